/*
 * Runs each routing window through the shared slow-link scenarios against one simulated switch
 * agent, which is started once for the whole test case. Each opener builds its form and keeps a
 * raw pointer for its lambdas. It returns the form with a Case that names the window's read button
 * and a write action. The table pairs each row name with its opener and a flag for whether it
 * writes, and the data function turns each entry into rows of window and scenario. Each row opens
 * a fresh window, shows it and hands it to SlowLink::Run, and a separate test checks that Stop
 * cuts an IP control read short.
 */
#include "binding/TvStatusPanel.h"
#include "guibase/TvMessageBox.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "support/SlowLink.h"
#include "support/WindowTest.h"
#include "windows/TBOOTCtrlTableForm.h"
#include "windows/TIPCtrlEdtForm.h"
#include "windows/TIP_Routing.h"
#include "windows/TIpCtrlForm.h"
#include "windows/TNewBootpCtrlForm.h"
#include "windows/TOSPFDefaultInfoOriginateForm.h"
#include "windows/TRouteRedistributForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using SlowLink::Opened;
using WindowTest::Choose;

namespace {

// How to open a window, and whether it writes at all (one that only reads gets the read scenarios).
struct RoutingEntry {
    // Each call builds a new form, so no window state carries from one scenario row to the next.
    std::function<Opened()> Open;
    // Defaults to true, so only entries that pass false, such as IP routing, skip the write
    // scenarios.
    bool Writes = true;
};

Opened OpenRedistribution() {
    auto form = std::make_unique<TRouteRedistributForm>(nullptr, "127.0.0.1");
    // The raw pointer captured by the lambdas stays valid because the form itself is moved into
    // the returned Opened next to the Case.
    TRouteRedistributForm* f = form.get();
    SlowLink::Case c{f, f->RefreshBtn, [f] {
                         WindowTest::SelectRow(f->ListView1, "static");
                         f->Edit1->setText("12");
                         f->EditBtn->click();
                     }};
    return {std::move(form), c};
}

Opened OpenIpControl() {
    auto form = std::make_unique<TIpCtrlForm>(nullptr, "127.0.0.1");
    TIpCtrlForm* f = form.get();
    SlowLink::Case c{f, f->btnRefresh, [f] {
                         WindowTest::SelectRow(f->ListView1, "192.168.10.1");
                         TIPCtrlEdtForm* d = f->EntryForm;
                         // The ARP choice is edited in the dialog the Edit button opens, and that
                         // dialog is filled and set from inside the lambda.
                         WindowTest::WhileModal(f->btnEdit, d, [d] {
                             // Picking the opposite of what the dialog shows makes the set a real
                             // change, whichever state the switch reported.
                             Choose(d->cbxARP,
                                    d->cbxARP->currentText() == "enabled" ? "disabled" : "enabled");
                             d->btnSet->click();
                         });
                     }};
    return {std::move(form), c};
}

Opened OpenBootp() {
    auto form = std::make_unique<TBOOTCtrlTableForm>(nullptr, "127.0.0.1");
    TBOOTCtrlTableForm* f = form.get();
    SlowLink::Case c{f, f->RefreshBtn, [f] {
                         TNewBootpCtrlForm* d = f->EntryForm;
                         WindowTest::WhileModal(f->AddBtn, d, [d] {
                             d->Edit1->setText("mgmt");
                             d->Edit2->setText("10.90.90.30");
                             d->DeleteBtn->click();
                         });
                     }};
    return {std::move(form), c};
}

Opened OpenOspfOrigination() {
    auto form = std::make_unique<TOSPFDefaultInfoOriginateForm>(nullptr, "127.0.0.1");
    TOSPFDefaultInfoOriginateForm* f = form.get();
    SlowLink::Case c{f, f->GetButton, [f] {
                         f->CheckBox4->setChecked(true);
                         f->MetricEdit->setText("321");
                         f->SetButton->click();
                     }};
    return {std::move(form), c};
}

Opened OpenIpRouting() {
    auto form = std::make_unique<TIP_Routing>(nullptr, "127.0.0.1");
    TIP_Routing* f = form.get();
    // There is no write action, which matches the false Writes flag this window has in the table.
    SlowLink::Case c{f, f->BT_Get, {}};
    return {std::move(form), c};
}

// The function-local static is built on the first call, so the data and test functions share one
// table, and .at throws std::out_of_range for a name that is not in it.
const std::map<QString, RoutingEntry>& RoutingWindows() {
    static const std::map<QString, RoutingEntry> windows = {
        {"Route redistribution", {OpenRedistribution}},
        {"IP control", {OpenIpControl}},
        {"BOOTP", {OpenBootp}},
        {"OSPF origination", {OpenOspfOrigination}},
        {"IP routing", {OpenIpRouting, false}},
    };
    return windows;
}

} // namespace

class TestSlowLinkRouting : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<SimSwitch> sim;

private slots:
    // StartAgent fills sim, and on failure the agent's own error text becomes the failure message.
    void initTestCase() { QVERIFY2(SlowLink::StartAgent(dir, sim), sim->Error().c_str()); }
    void cleanupTestCase() { SlowLink::StopAgent(sim); }
    // Points the windows at the simulator's port before every test function, including each data
    // row.
    void init() { WindowTest::UseSimulator(sim->Port()); }

    void EveryScenario_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("scenario");
        // Because std::map keeps its keys sorted, the rows come out grouped by window name in
        // alphabetical order.
        for (const auto& [name, entry] : RoutingWindows())
            SlowLink::AddRows(name, entry.Writes);
    }
    void EveryScenario() {
        QFETCH(QString, window);
        QFETCH(int, scenario);
        // The Opened must outlive Run, because the Case only points into the window it owns.
        Opened opened = RoutingWindows().at(window).Open();
        opened.Window->show();
        SlowLink::Run(*sim, opened.Case, scenario);
    }

    // Stop gives up a long read at once: the actions come back, the status line says so and nothing
    // more of the walk reaches the switch.
    void IpControlStopEndsTheRead() {
        TIpCtrlForm form(nullptr, "127.0.0.1");
        form.show();
        // Lets whatever the window does on showing finish first, so the Refresh below starts on a
        // quiet link.
        QVERIFY(SlowLink::Settled(*sim, &form));
        form.btnRefresh->click();
        QVERIFY(form.Waiting());
        QVERIFY(form.btnStop->isEnabled());
        form.btnStop->click();
        QVERIFY(!form.Waiting());
        QVERIFY(form.btnRefresh->isEnabled() && form.btnAdd->isEnabled());
        QVERIFY(form.StatusPanel0->text().contains("Stopped"));
        // Once the simulator's marker is seen, NothingAfter from the current log length checks
        // that no more of the stopped walk reaches the switch.
        QVERIFY(sim->AwaitMarker());
        QVERIFY(SlowLink::NothingAfter(*sim, sim->Log().size()));
        form.btnRefresh->click();
        QVERIFY(SlowLink::Settled(*sim, &form));
        // A full Refresh still works after Stop and shows both rows the simulator holds.
        QCOMPARE(form.RowCount(), 2);
    }
};

QTR_TEST_MAIN(TestSlowLinkRouting)
#include "tst_SlowLinkRouting.moc"
