/*
 * Opens one scalar-group window and one table window against a simulated agent on a slow link, and
 * runs every SlowLink scenario on each: two refreshes in a row, a write while a read is running, a
 * close while a read is running, and a close while the window's own write is on its way. Panel
 * bundles the form, its panel and a lambda that makes one valid change through the window's own
 * buttons. Settled waits until binding 0 is idle and the agent's marker has been seen, so each
 * scenario starts and ends at rest. Each scenario reads the agent's log from an offset taken just
 * before its action.
 */
#include "binding/TvDedicatedWindow.h"
#include "binding/TvSNMPRequest2Edits.h"
#include "configform/TConfigForm.h"
#include "configform/TCtrlBtnPanel.h"
#include "configform/TEditsPanel.h"
#include "configform/TListViewPanel.h"
#include "configform/TMsgPanel.h"
#include "configform/TSNMPEditorPanel.h"
#include "configform/TSNMPListViewPanel.h"
#include "guibase/TvMessageBox.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "support/SimTables.h"
#include "support/SlowLink.h"
#include "support/WindowTest.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Four system-group variables, the first read-only and the rest writable; the null entry ends the
// table.
constexpr TvSNMPVarDef kPanelSystem[] = {
    {"1.3.6.1.2.1.1.1", "Description", synDisplayString, accReadOnly},
    {"1.3.6.1.2.1.1.4", "Contact", synDisplayString, accReadWrite},
    {"1.3.6.1.2.1.1.5", "Name", synDisplayString, accReadWrite},
    {"1.3.6.1.2.1.1.6", "Location", synDisplayString, accReadWrite},
    {nullptr},
};

// The binding is created with `owner` as its parent widget, and its request's variable list is
// assigned from `table` with the given item type and key count.
std::unique_ptr<TvSNMPRequest2Edits> BindTable(QWidget* owner, const TvSNMPVarDef* table, int itemType,
                                               int keys) {
    auto b = std::make_unique<TvSNMPRequest2Edits>(owner);
    b->Request.VarList.Assign(TvSNMPVarList(table, itemType, keys));
    return b;
}

// A generic window of one scalar group or one table, as the menu builds them, and how to use it.
struct Panel {
    std::unique_ptr<TConfigForm> Form;
    TSNMPPanel* View = nullptr;
    std::function<void()> Write; // a valid change, sent with the window's own write
};

// Row 3 is the fourth entry of kPanelSystem, Location. The tick box is clicked only when it is
// unticked, because a click toggles it and a second click would leave the row out of the write.
Panel OpenScalar() {
    Panel p;
    p.Form = std::make_unique<TConfigForm>(nullptr);
    TSNMPEditorPanel* editor = p.Form->AddEditorPanel(BindTable(p.Form.get(), kPanelSystem, 0, 0));
    p.View = editor;
    p.Write = [editor] {
        qobject_cast<QLineEdit*>(editor->EditsPanel->Row(3).Value)->setText("slow closet");
        if (!editor->EditsPanel->IsRowTicked(3))
            editor->EditsPanel->Row(3).Check->click();
        editor->Buttons->SetCheckedButton->click();
    };
    return p;
}

// The write selects the row whose text is "2" and calls ListViewClick so that the panel takes up
// that selection before Delete is pressed.
Panel OpenTable() {
    Panel p;
    p.Form = std::make_unique<TConfigForm>(nullptr);
    TSNMPListViewPanel* table = p.Form->AddListViewPanel(BindTable(p.Form.get(), kSimVlanStatic, 2, 1), 3,
                                                         "createAndGo", 3, "destroy");
    p.View = table;
    p.Write = [table] {
        WindowTest::SelectRow(table->ListViewPanel->ListView, "2");
        table->ListViewClick();
        table->Buttons->DeleteButton->click();
    };
    return p;
}

// A form with no binding 0 counts as idle, so the check also holds once the window has let its
// bindings go.
bool Idle(TConfigForm& form) {
    return !form.Binding(0) || !form.Binding(0)->Busy;
}

} // namespace

class TestSlowLinkPanels : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<SimSwitch> sim;

    // Both steps must succeed: the binding stops being busy and the agent reports its marker, so
    // nothing is still in flight.
    bool Settled(TConfigForm& form) {
        return PumpUntil([&] { return Idle(form); }) && sim->AwaitMarker();
    }

private slots:
    void initTestCase() { QVERIFY2(SlowLink::StartAgent(dir, sim), sim->Error().c_str()); }
    void cleanupTestCase() { SlowLink::StopAgent(sim); }
    // Runs before each data row, so every window opened by the test talks to the simulator's port.
    void init() { WindowTest::UseSimulator(sim->Port()); }

    // SlowLink::AddRows adds the scenario rows once for each window kind, which gives every
    // scenario on both windows.
    void EveryScenario_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("scenario");
        SlowLink::AddRows("scalar group");
        SlowLink::AddRows("table");
    }
    void EveryScenario() {
        QFETCH(QString, window);
        QFETCH(int, scenario);
        const bool table = window == "table";
        Panel p = table ? OpenTable() : OpenScalar();
        TConfigForm& form = *p.Form;
        QPushButton* refresh = p.View->Buttons->RefreshButton;
        form.show();
        QVERIFY(Settled(form));
        // The helper drives this scenario from start to end, so nothing below applies to it.
        if (scenario == SlowLink::kRefreshTwice) {
            SlowLink::RefreshTwice(
                *sim, [&] { return !Idle(form); }, refresh);
            return;
        }
        // The refresh must leave the form busy, because the cases below all act while that read is
        // still running.
        refresh->click();
        QVERIFY(!Idle(form));
        // Only the log written after this offset is searched for set requests.
        const size_t start = sim->Log().size();
        switch (scenario) {
        case SlowLink::kSetDuringRead:
            // Refused (a table's rows are gone while they are read again, and Delete with them; a
            // group says why in its message lines); nothing written, then or later.
            p.Write();
            if (!table)
                QVERIFY(
                    p.View->MessagePanel->Memo->toPlainText().contains(TvDedicatedWindow::kWaitingMessage));
            QVERIFY(Settled(form));
            QCOMPARE(SlowLink::Sets(*sim, start), QStringList());
            break;
        case SlowLink::kCloseDuringRead:
            // The predicate tells CloseNow that the read is still under way: a binding exists and
            // it is busy.
            SlowLink::CloseNow(*sim, &form, [&] { return form.BindingCount() > 0 && !Idle(form); });
            break;
        default: {
            // The write goes through the event pump: closing while it is on its way closes the window at
            // once, the write already sent is the only one, and nothing else is sent.
            QVERIFY(Settled(form));
            const size_t before = sim->Log().size();
            p.Write();
            QVERIFY(!Idle(form));
            bool loopRan = false;
            // A zero-time timer runs only if the event loop turns. When loopRan is still false
            // after close(), close() has returned without pumping events.
            QTimer::singleShot(0, &form, [&loopRan] { loopRan = true; });
            form.close();
            QVERIFY(!loopRan);
            QVERIFY(!form.isVisible());
            // The first marker makes sure the agent has logged the write already sent, so exactly
            // one set is counted. The second marker makes sure that no later set is still on its
            // way.
            QVERIFY(sim->AwaitMarker());
            QCOMPARE(SlowLink::Sets(*sim, before).size(), 1);
            QVERIFY(sim->AwaitMarker());
            QVERIFY(SlowLink::NothingAfter(*sim, sim->Log().size()));
            break;
        }
        }
    }
};

QTR_TEST_MAIN(TestSlowLinkPanels)
#include "tst_SlowLinkPanels.moc"
