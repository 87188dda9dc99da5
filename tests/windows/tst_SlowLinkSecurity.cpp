/*
 * Runs the SSL and MD5 windows through every shared slow-link scenario against one simulated
 * switch agent. Each opener builds its form and returns it with a Case that names its read button
 * and a write changing one setting. A map keyed by window name feeds both the data function, which
 * adds the scenario rows for each name, and the test, which opens a fresh window per row and hands
 * it to SlowLink::Run. The agent starts once for the test case, and its port is set before each
 * test function.
 */
#include "guibase/TvMessageBox.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "support/SlowLink.h"
#include "support/WindowTest.h"
#include "windows/TMd5EditForm.h"
#include "windows/TMd5InformationForm.h"
#include "windows/TSSLManagementForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

using SlowLink::Opened;

namespace {

Opened OpenSsl() {
    auto form = std::make_unique<TSSLManagementForm>(nullptr);
    TSSLManagementForm* f = form.get();
    // The write only changes the cache timeout before Set, so one field drives every write
    // scenario.
    SlowLink::Case c{f, f->btnGet, [f] {
                         f->edtCacheTimeOut->setText("777");
                         f->btnSet->click();
                     }};
    return {std::move(form), c};
}

Opened OpenMd5() {
    auto form = std::make_unique<TMd5InformationForm>(nullptr, "127.0.0.1");
    TMd5InformationForm* f = form.get();
    SlowLink::Case c{f, f->GetButton, [f] {
                         // The MD5 write goes through the dialog the Add button opens, where the
                         // key ID and key are filled before Set.
                         TMd5EditForm* dialog = f->EditForm();
                         WindowTest::WhileModal(f->AddButton, dialog, [dialog] {
                             dialog->KeyIDEdit->setText("9");
                             dialog->KeyEdit->setText("slowkey");
                             dialog->SetButton->click();
                         });
                     }};
    return {std::move(form), c};
}

const std::map<QString, std::function<Opened()>>& SecurityWindows() {
    static const std::map<QString, std::function<Opened()>> windows = {
        {"SSL", OpenSsl},
        {"MD5", OpenMd5},
    };
    return windows;
}

} // namespace

class TestSlowLinkSecurity : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<SimSwitch> sim;

private slots:
    void initTestCase() { QVERIFY2(SlowLink::StartAgent(dir, sim), sim->Error().c_str()); }
    void cleanupTestCase() { SlowLink::StopAgent(sim); }
    void init() { WindowTest::UseSimulator(sim->Port()); }

    void EveryScenario_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("scenario");
        for (const auto& [name, open] : SecurityWindows())
            SlowLink::AddRows(name);
    }
    void EveryScenario() {
        QFETCH(QString, window);
        QFETCH(int, scenario);
        Opened opened = SecurityWindows().at(window)();
        opened.Window->show();
        SlowLink::Run(*sim, opened.Case, scenario);
    }
};

QTR_TEST_MAIN(TestSlowLinkSecurity)
#include "tst_SlowLinkSecurity.moc"
