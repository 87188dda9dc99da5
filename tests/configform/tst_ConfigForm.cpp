/*
 * Drives TConfigForm and its editor and list-view panels against a simulated switch that is
 * started once per run. A JournalWitness compares what the switch received with the tests' writes
 * after each test. A message-box hook records every box and answers with a preset button. Each
 * test builds a form and adds panels bound through Bind to a variable table, then shows the form,
 * which starts the first read. It then pumps events until the binding is idle and drives buttons
 * or dialogs, checking memo lines, edits, values read back from the switch and the simulator's
 * log.
 */
#include "base/TvException.h"
#include "binding/TvDedicatedWindow.h"
#include "binding/TvListViewModel.h"
#include "binding/TvSNMPRequest2Edits.h"
#include "catalog/CatalogOptions.h"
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
#include "support/JournalWitness.h"
#include "support/PumpUntil.h"
#include "support/SimSwitch.h"
#include "support/SimTables.h"
#include "support/WindowTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

// The system group: three writable texts and a read-only one.
constexpr TvSNMPVarDef kSystem[] = {
    {"1.3.6.1.2.1.1.1", "Description", synDisplayString, accReadOnly},
    {"1.3.6.1.2.1.1.4", "Contact", synDisplayString, accReadWrite},
    {"1.3.6.1.2.1.1.5", "Name", synDisplayString, accReadWrite},
    {"1.3.6.1.2.1.1.6", "Location", synDisplayString, accReadWrite},
    {nullptr},
};

// A single read-only row: it gives a layout with no writable rows, and in the paging test it is a
// page that must not be read while hidden.
constexpr TvSNMPVarDef kUpTime[] = {
    {"1.3.6.1.2.1.1.3", "Up Time", synTimeTicks, accReadOnly},
    {nullptr},
};

// Exactly one writable row, which gives the single "Set" layout with no check boxes.
constexpr TvSNMPVarDef kOneWritable[] = {
    {"1.3.6.1.2.1.1.1", "Description", synDisplayString, accReadOnly},
    {"1.3.6.1.2.1.1.6", "Location", synDisplayString, accReadWrite},
    {nullptr},
};

// A port list edited in the bit-map dialog.
constexpr TvSNMPVarDef kPorts[] = {
    {"1.3.6.1.4.1.59371.12.7.1.2", "Ports", synOctetHex, accReadWrite},
    {nullptr},
};

// Makes a binding owned by the given form; itemType and keyCount go straight to TvSNMPVarList. The
// scalar tables use the defaults 0, and the table tests pass 2 with 1 or 2.
std::unique_ptr<TvSNMPRequest2Edits> Bind(QWidget* owner, const TvSNMPVarDef* table, int itemType = 0,
                                          int keyCount = 0) {
    auto b = std::make_unique<TvSNMPRequest2Edits>(owner);
    b->Request.VarList.Assign(TvSNMPVarList(table, itemType, keyCount));
    return b;
}

// Values of `table` read now with a request of its own.
std::vector<std::string> ReadBack(const TvSNMPVarDef* table) {
    // The request is separate from any form binding, so the values come from the switch and not
    // from the form's edits.
    TvSNMPRequest request;
    request.VarList.Assign(TvSNMPVarList(table, 0, 0));
    request.GetStep(true);
    std::vector<std::string> values;
    for (int i = 0; i < request.VarList.Count(); ++i)
        values.push_back(request.VarList.Item(i).Text());
    return values;
}

QStringList MemoLines(const TSNMPPanel* panel) {
    const QString text = panel->MessagePanel->Memo->toPlainText();
    // QString::split on an empty string returns one empty element, so empty text is turned into an
    // empty list instead.
    return text.isEmpty() ? QStringList() : text.split('\n');
}

// Returns the display text of every row in one column, read from the view's model.
QStringList Column(const TSNMPListViewPanel* panel, int column) {
    QStringList cells;
    const QAbstractItemModel* model = panel->ListViewPanel->ListView->model();
    for (int r = 0; r < model->rowCount(); ++r)
        cells << model->index(r, column).data().toString();
    return cells;
}

// Selects the row whose first column equals key and then calls ListViewClick, after which the
// tests expect Edit and Delete to be enabled. QFAIL only returns from this helper.
void SelectRow(TSNMPListViewPanel* panel, const QString& key) {
    QTreeView* view = panel->ListViewPanel->ListView;
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == key) {
            view->selectionModel()->select(model->index(r, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            panel->ListViewClick();
            return;
        }
    QFAIL(qPrintable("no row " + key));
}

// Any control that is not a combo box yields an empty list.
QStringList ComboEntries(const QWidget* control) {
    QStringList entries;
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        for (int k = 0; k < combo->count(); ++k)
            entries << combo->itemText(k);
    return entries;
}

} // namespace

class TestConfigForm : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // A single simulator serves every test; it is created in initTestCase and read by cleanup.
    std::unique_ptr<SimSwitch> sim;
    // Every write of these tests is held against what the switch received.
    std::unique_ptr<JournalWitness> witness_;
    // Holds "title: text" for each message box of the current test; init clears it.
    QStringList boxes;
    // The button the hook returns. A test sets it before an action that asks a question, and init
    // resets it to Yes.
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    // The window's first read (posted at creation) has come back.
    bool Settled(TvSNMPRequest2Edits* b) {
        // True only once at least one reply has arrived and the binding is no longer busy.
        return PumpUntil([b] { return b->ReceivedCount > 0 && !b->Busy; });
    }

private slots:
    void initTestCase() {
        // The witness is created before the session and the simulator start.
        witness_ = std::make_unique<JournalWitness>();
        InitSNMPSession(dir.path().toStdString());
        sim = std::make_unique<SimSwitch>();
        QVERIFY2(sim->Start({"--log"}), sim->Error().c_str());
        // Every box goes to this hook, which records it and returns answer.
        TvMessageBox::SetHook([this](TvMessageBox::Kind, const QString& title, const QString& text) {
            boxes << title + ": " + text;
            return answer;
        });
    }
    void init() {
        // The form's windows are pointed back at the shared simulator before each test, because
        // CloseDuringAWalkWaits points them at a slower one.
        WindowTest::UseSimulator(sim->Port());
        boxes.clear();
        answer = QMessageBox::Yes;
    }
    void cleanup() {
        // Any mismatch between the witness and what the switch received fails the test that just
        // ran; the check is skipped when no simulator exists.
        const std::string faults = sim ? witness_->Compare(*sim) : std::string();
        QVERIFY2(faults.empty(), faults.c_str());
    }
    // An empty hook removes the recorder once all tests are done.
    void cleanupTestCase() { TvMessageBox::SetHook({}); }

    void ScalarWindowWritesOnlyTickedRows() {
        TConfigForm form(nullptr);
        TSNMPEditorPanel* panel = form.AddEditorPanel(Bind(&form, kSystem));
        TEditsPanel* rows = panel->EditsPanel;
        form.show();
        TvSNMPRequest2Edits* b = form.Binding(0);
        // Exactly one reply is expected from the read the form starts when shown.
        QVERIFY(PumpUntil([b] { return b->ReceivedCount == 1 && !b->Busy; }));
        QCOMPARE(qobject_cast<QLineEdit*>(rows->Row(2).Value)->text(), QString("QTR-5190MX"));
        QVERIFY(MemoLines(panel).last().startsWith("Get: (TvSNMP++) Ok!"));
        // The read-only row has no check box; Set Checked waits for a tick.
        QVERIFY(rows->Row(0).Check->isHidden());
        QVERIFY(!panel->Buttons->SetCheckedButton->isEnabled());

        // Both rows are changed but only row 1 is ticked, so Location keeps its old value when
        // read back.
        qobject_cast<QLineEdit*>(rows->Row(1).Value)->setText("ops@example.net");
        qobject_cast<QLineEdit*>(rows->Row(3).Value)->setText("Somewhere else");
        rows->Row(1).Check->click();
        QVERIFY(panel->Buttons->SetCheckedButton->isEnabled());
        panel->Buttons->SetCheckedButton->click();
        QVERIFY(PumpUntil([&] { return !panel->Binding()->Busy; }));
        QVERIFY(MemoLines(panel).last().startsWith("Set: (TvSNMP++) Ok!"));
        const auto values = ReadBack(kSystem);
        QCOMPARE(values[1], std::string("ops@example.net"));
        QCOMPARE(values[3], std::string("Rack 3, Server Room"));

        // A ticked empty row stops the write; nothing stays excluded afterwards.
        rows->Row(3).Check->click();
        qobject_cast<QLineEdit*>(rows->Row(3).Value)->clear();
        qobject_cast<QLineEdit*>(rows->Row(1).Value)->setText("never@example.net");
        // The memo's line count is kept to show afterwards that the refused write added no line.
        const int lines = MemoLines(panel).size();
        panel->Buttons->SetCheckedButton->click();
        QVERIFY(PumpUntil([&] { return !panel->Binding()->Busy; }));
        // The empty row is named.
        QCOMPARE(boxes, QStringList{"Warning: Some items are empty!\nLocation"});
        QCOMPARE(MemoLines(panel).size(), lines);
        QCOMPARE(ReadBack(kSystem)[1], std::string("ops@example.net"));
        // Every item must have the accExcluded bit clear after the refused write.
        for (int i = 0; i < b->Request.VarList.Count(); ++i)
            QCOMPARE(b->Request.VarList.Item(i).Access & accExcluded, 0);
        // Refresh reads the switch again, which fills the cleared Location edit with its stored
        // value.
        panel->Buttons->RefreshButton->click();
        QVERIFY(Settled(b));
        QCOMPARE(qobject_cast<QLineEdit*>(rows->Row(3).Value)->text(), QString("Rack 3, Server Room"));
        form.close();
    }

    void ButtonsFollowTheRows_data() {
        // The table column indexes the tables array in the test: 0 is kSystem, 1 is kOneWritable
        // and 2 is kUpTime.
        QTest::addColumn<int>("table");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("setCaption");
        QTest::newRow("several writable") << 0
                                          << QStringList{"RefreshButton", "SetCheckedButton",
                                                         "CheckAllButton", "ClearChecksButton", "CloseButton"}
                                          << "Set Checked";
        QTest::newRow("one writable")
            << 1 << QStringList{"RefreshButton", "SetCheckedButton", "CloseButton"} << "Set";
        QTest::newRow("read-only") << 2 << QStringList{"RefreshButton", "CloseButton"} << "Set Checked";
    }
    void ButtonsFollowTheRows() {
        QFETCH(int, table);
        QFETCH(QStringList, visible);
        QFETCH(QString, setCaption);
        // This order must match the data rows' table column.
        const TvSNMPVarDef* tables[] = {kSystem, kOneWritable, kUpTime};
        TConfigForm form(nullptr);
        TSNMPEditorPanel* panel = form.AddEditorPanel(Bind(&form, tables[table]));
        QStringList shown;
        // The form is never shown here, so visibility is taken relative to the button panel;
        // isVisible would be false for every button.
        for (QWidget* w : panel->Buttons->Members())
            if (w->isVisibleTo(panel->Buttons))
                shown << w->objectName();
        QCOMPARE(shown, visible);
        QCOMPARE(panel->Buttons->SetCheckedButton->text(), setCaption);
        if (table == 1) {
            // A single writable row: the Set button is ready and no check box is shown.
            QVERIFY(panel->Buttons->SetCheckedButton->isEnabled());
            for (int i = 0; i < panel->EditsPanel->RowCount(); ++i)
                QVERIFY(!panel->EditsPanel->Row(i).Check->isVisibleTo(panel->EditsPanel));
        }
    }

    void WrongStateIsRefused() {
        TConfigForm form(nullptr);
        form.AddEditorPanel(Bind(&form, kSystem));
        // Runs call and passes only if it throws a TvException with exactly this message;
        // returning without an exception fails.
        const auto refused = [&](auto call, const char* message) {
            try {
                call();
            } catch (const TvException& e) {
                QCOMPARE(QString::fromStdString(e.Message()), QString(message));
                return;
            }
            QFAIL("no error");
        };
        // Once an editor panel is added the form is an editor form, so adding a second panel or
        // switching to pages must be refused.
        refused([&] { form.AddEditorPanel(Bind(&form, kSystem)); }, "Can not change Type of a Config Form!");
        refused([&] { form.MakePaged(); }, "Can not change Type of a Config Form!");
        refused([&] { form.AddEditorPage("x", Bind(&form, kSystem)); },
                "Can not add editor page to a none-page pannel!");
        refused(
            [&] { form.AddListViewPage("x", Bind(&form, kSimVlanStatic, 2, 1), -1, nullptr, -1, nullptr); },
            "Can not add listview page to a none-page pannel!");
        // The refused calls must have changed neither the form's type nor its binding count.
        QCOMPARE(form.ConfigFormType(), TConfigForm::ftEditor);
        QCOMPARE(form.BindingCount(), 1);
        TConfigForm table(nullptr);
        refused(
            [&] {
                // The status value given for the add is refused, and the message names it.
                table.AddListViewPanel(Bind(&table, kSimVlanStatic, 2, 1), 3, "createAndWait", -1, nullptr);
            },
            "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndWait");
    }

    void PagesReadOnlyTheVisiblePage() {
        TConfigForm form(nullptr);
        form.MakePaged();
        form.AddEditorPage("First", Bind(&form, kSystem));
        form.AddEditorPage("Second", Bind(&form, kUpTime));
        auto* third = form.AddEditorPage("Third", Bind(&form, kOneWritable));
        form.show();
        // Only the first page is visible after show, so only its binding reads.
        QVERIFY(PumpUntil([&] { return form.Binding(0)->ReceivedCount == 1 && !form.Binding(0)->Busy; }));
        // The wait gives the hidden pages time to read if they were going to; their counts must
        // stay zero.
        QTest::qWait(50);
        QCOMPARE(form.Binding(1)->ReceivedCount, 0);
        QCOMPARE(form.Binding(2)->ReceivedCount, 0);
        form.PageControl()->setCurrentIndex(2);
        QVERIFY(PumpUntil([&] { return form.Binding(2)->ReceivedCount == 1 && !form.Binding(2)->Busy; }));
        QCOMPARE(form.CurrentBinding(), form.Binding(2));
        // Switching to the third page turns off the first page's request.
        QVERIFY(!form.Binding(0)->Request.Enabled);
        QCOMPARE(form.Binding(1)->ReceivedCount, 0);
        QCOMPARE(qobject_cast<QLineEdit*>(third->EditsPanel->Row(1).Value)->text(),
                 QString("Rack 3, Server Room"));
        form.close();
    }

    void TableAddEditDelete() {
        TConfigForm form(nullptr);
        form.setWindowTitle("VLAN Static Table : 127.0.0.1");
        TSNMPListViewPanel* panel =
            form.AddListViewPanel(Bind(&form, kSimVlanStatic, 2, 1), 3, "CreateAndGo", 3, "destroy");
        TEditsPanel* rows = panel->EditsPanel;
        TvSNMPRequest2Edits* b = form.Binding(0);
        form.show();
        // The simulated table starts with two rows, so the walk reports two replies.
        QVERIFY(PumpUntil([&] { return b->ReceivedCount == 2 && !b->Busy; }));
        QCOMPARE(Column(panel, 0), (QStringList{"1", "2"}));
        QCOMPARE(panel->Buttons->CountText->text(), QString("2"));
        // With no row selected, Edit and Delete stay disabled.
        QVERIFY(!panel->Buttons->EditButton->isEnabled());
        QVERIFY(!panel->Buttons->DeleteButton->isEnabled());

        // Add: keys ticked and locked, status fixed to the add value; the new row appears after the refresh.
        QStringList addLooks;
        // Add opens a modal dialog and click() returns only after it closes, so a zero-delay timer
        // drives the dialog from inside its event loop.
        QTimer::singleShot(0, this, [&] {
            QDialog* dialog = panel->OpenDialog();
            QVERIFY(dialog);
            addLooks << dialog->windowTitle();
            const EditRow& key = rows->Row(0);
            // "key 1 0" means the key row is ticked and its check box is locked.
            addLooks << QString("key %1 %2").arg(key.Check->isChecked()).arg(key.Check->isEnabled());
            addLooks << "status " + qobject_cast<QComboBox*>(rows->Row(3).Value)->currentText() +
                            (rows->Row(3).Value->isEnabled() ? " open" : " fixed");
            qobject_cast<QLineEdit*>(key.Value)->setText("7");
            qobject_cast<QLineEdit*>(rows->Row(1).Value)->setText("seven");
            rows->Row(1).Check->click();
            // The dialog's Set writes the new row and closes the dialog; afterwards OpenDialog
            // must be null.
            dialog->findChild<QPushButton*>("SetCheckedButton")->click();
        });
        panel->Buttons->AddButton->click();
        QCOMPARE(addLooks,
                 (QStringList{"VLAN Static Table : 127.0.0.1 (Add)", "key 1 0", "status createAndGo fixed"}));
        QVERIFY(!panel->OpenDialog());
        // The third reply is the refresh that follows the add.
        QVERIFY(PumpUntil([&] { return b->ReceivedCount == 3 && !b->Busy; }));
        QCOMPARE(Column(panel, 0), (QStringList{"1", "2", "7"}));
        QCOMPARE(Column(panel, 1).last(), QString("seven"));
        QVERIFY(MemoLines(panel).join('\n').contains("Set: (TvSNMP++) Ok!"));

        // Edit: the status list offers neither the add nor the delete value, and gets both back after.
        SelectRow(panel, "7");
        QVERIFY(panel->Buttons->EditButton->isEnabled());
        QStringList during;
        QTimer::singleShot(0, this, [&] {
            QDialog* dialog = panel->OpenDialog();
            QVERIFY(dialog);
            during = ComboEntries(rows->Row(3).Value);
            QVERIFY(!rows->Row(0).Check->isVisibleTo(rows));
            qobject_cast<QLineEdit*>(rows->Row(1).Value)->setText("renamed");
            rows->Row(1).Check->click();
            dialog->findChild<QPushButton*>("SetCheckedButton")->click();
        });
        panel->Buttons->EditButton->click();
        // During the edit only "active" is offered; the full list comes back once the dialog is
        // gone.
        QCOMPARE(during, QStringList{"active"});
        QCOMPARE(ComboEntries(rows->Row(3).Value), (QStringList{"active", "createAndGo", "destroy"}));
        QVERIFY(PumpUntil([&] { return !b->Busy && Column(panel, 1).contains("renamed"); }));

        // Delete asks first; No sends nothing.
        SelectRow(panel, "7");
        // With No as the answer, Delete must ask once and send nothing, so row 7 stays.
        answer = QMessageBox::No;
        panel->Buttons->DeleteButton->click();
        // The question names the line it deletes.
        QCOMPARE(boxes, QStringList{"Delete: Are you sure to delete ?\nIndex: 7"});
        QVERIFY(Column(panel, 0).contains("7"));
        answer = QMessageBox::Yes;
        SelectRow(panel, "7");
        // Only log text written after this offset counts, so earlier sets are ignored.
        const size_t logBefore = sim->Log().size();
        panel->Buttons->DeleteButton->click();
        QVERIFY(PumpUntil([&] { return !b->Busy && !Column(panel, 0).contains("7"); }));
        // Exactly one variable was written: the row-status column at the row's index.
        QStringList sets;
        for (const QString& line : QString::fromStdString(sim->Log().substr(logBefore)).split('\n'))
            if (line.startsWith("SET"))
                sets << line.section(' ', -1);
        // The expected OID is the status column's OID with the row index 7 appended, written with
        // a leading dot.
        QCOMPARE(sets, QStringList{"." + QString::fromStdString(b->Request.VarList.Item(3).Oid) + ".7"});
        QCOMPARE(Column(panel, 0), (QStringList{"1", "2"}));
        for (int i = 0; i < b->Request.VarList.Count(); ++i)
            QCOMPARE(b->Request.VarList.Item(i).Access & accExcluded, 0);
        // The binding is still in asynchronous mode after the add, edit and delete.
        QVERIFY(b->Asynchronous);
        form.close();
    }

    void AddDialogKeepsEmptyRowsOpen() {
        // Pressing Set with the key empty must warn and leave the add dialog open; the dialog is
        // then closed with Close, and no row is added.
        TConfigForm form(nullptr);
        TSNMPListViewPanel* panel =
            form.AddListViewPanel(Bind(&form, kSimVlanStatic, 2, 1), 3, "createAndGo", 3, "destroy");
        form.show();
        QVERIFY(Settled(form.Binding(0)));
        bool stillOpen = false;
        QTimer::singleShot(0, this, [&] {
            QDialog* dialog = panel->OpenDialog();
            dialog->findChild<QPushButton*>("SetCheckedButton")->click(); // the key is still empty
            stillOpen = dialog->isVisible();
            dialog->findChild<QPushButton*>("CloseButton")->click();
        });
        panel->Buttons->AddButton->click();
        QVERIFY(stillOpen);
        QCOMPARE(boxes, QStringList{"Warning: Some items are empty!\nIndex"});
        QVERIFY(Settled(form.Binding(0)));
        QCOMPARE(Column(panel, 0), (QStringList{"1", "2"}));
        form.close();
    }

    void HintShowsEveryColumn() {
        TConfigForm form(nullptr);
        TSNMPListViewPanel* panel =
            form.AddListViewPanel(Bind(&form, kSimVlanStatic, 2, 1), -1, nullptr, -1, nullptr);
        form.show();
        QVERIFY(PumpUntil([&] { return form.Binding(0)->ReceivedCount == 2 && !form.Binding(0)->Busy; }));
        QVERIFY(panel->Buttons->AddButton->isHidden());
        QVERIFY(panel->Buttons->DeleteButton->isHidden());
        QTreeView* view = panel->ListViewPanel->ListView;
        // Pending events are processed so the view has laid out its rows before visualRect is
        // asked for.
        QCoreApplication::processEvents();
        const QPoint first = view->visualRect(view->model()->index(0, 0)).center();
        // Each line of the hint is a column name padded with tabs, then two spaces and the cell
        // text of the row under the point.
        QCOMPARE(panel->HintAt(first),
                 QString("Index" + QString(14, '\t') + "  1\n" + "Static Name" + QString(8, '\t') +
                         "  name1\n" + "Static Egress Ports  FFFFFFF0\n" +
                         "Static Row Status\t\t  active\n"));
        // A point near the bottom of the viewport lies below the two rows and gives no hint.
        QVERIFY(panel->HintAt(QPoint(5, view->viewport()->height() - 2)).isEmpty());
        form.close();
    }

    void CloseDuringAWalkWaits_data() {
        QTest::addColumn<bool>("asynchronous");
        QTest::newRow("event pump") << true;
        QTest::newRow("blocking") << false;
    }
    void CloseDuringAWalkWaits() {
        QFETCH(bool, asynchronous);
        // A blocking walk lets timers run only while it waits for a reply: a slow link makes it wait.
        SimSwitch slow;
        if (!asynchronous) {
            QVERIFY2(slow.Start({"--delay", "30"}), slow.Error().c_str());
            WindowTest::UseSimulator(slow.Port());
            gSNMPTimeout = 200;
        }
        // The form is held in a unique_ptr so the test can destroy it itself and then check
        // through the QPointer that it is gone.
        auto form = std::make_unique<TConfigForm>(nullptr);
        TSNMPListViewPanel* panel =
            form->AddListViewPanel(Bind(form.get(), kSimFdb, 2, 2), -1, nullptr, -1, nullptr);
        TvSNMPRequest2Edits* b = form->Binding(0);
        b->Asynchronous = asynchronous;
        // The blocking walk is capped at 400 rows, the exact count checked after the close.
        if (!asynchronous)
            b->MaxRows = 400;
        QPointer<TConfigForm> watch(form.get());
        // Close once a few hundred rows are in: from the event loop, which ends the walk at once, or from
        // inside the blocking walk, which holds the close until the walk has finished.
        QTimer closer;
        bool busyShown = false;
        // Every 5 ms the timer checks whether more than 200 rows or replies are in before closing.
        connect(&closer, &QTimer::timeout, this, [&] {
            if (panel->ListViewPanel->ListView->model()->rowCount() > 200 || b->ReceivedCount > 200) {
                closer.stop();
                // The running read shows.
                busyShown = panel->cursor().shape() == Qt::BusyCursor;
                form->close();
            }
        });
        closer.start(5);
        form->show();
        // The pump waits up to 30000 for the form to be hidden.
        QVERIFY(PumpUntil([&] { return !form->isVisible(); }, 30000));
        // A closed form holds no bindings and reports that it is closing.
        QCOMPARE(form->BindingCount(), 0);
        QVERIFY(form->Closing());
        QVERIFY(busyShown);
        // The walk's outcome depends on the mode: the asynchronous walk stops early, while the
        // blocking walk runs to its 400-row cap.
        const int rows = panel->ListViewPanel->ListView->model()->rowCount();
        if (asynchronous) {
            QVERIFY2(rows < 4000, qPrintable(QString::number(rows))); // given up at once
        } else {
            QCOMPARE(rows, 400);
            QVERIFY(panel->Buttons->CountText->text().toInt() > 0);
        }
        // After the reset and a short pump, the QPointer must be null, so the form is really gone.
        form.reset();
        QTest::qWait(50);
        QVERIFY(!watch);
    }

    void BitmapDialogSetsTheBits_data() {
        QTest::addColumn<bool>("afterFirstRead");
        QTest::newRow("after the first read") << true;
        QTest::newRow("while the first read runs") << false;
    }
    void BitmapDialogSetsTheBits() {
        QFETCH(bool, afterFirstRead);
        TConfigForm form(nullptr);
        TSNMPEditorPanel* panel = form.AddEditorPanel(Bind(&form, kPorts));
        TEditsPanel* rows = panel->EditsPanel;
        // The octet row is given 20 and 28, which lays out 28 bits on two lines of 20, so bits 0
        // and 19 share the first line and bits 20 and 27 the second.
        rows->SetOctetItem(0, 20, 28);
        form.show();
        if (!afterFirstRead) {
            // The dialog would work on values the read is about to replace: refused, with a status line.
            QCoreApplication::sendPostedEvents(&form, TConfigForm::WM_CONFIG_REFRESH);
            QVERIFY(form.Binding(0)->Busy);
            rows->OpenBitmapDialog(0);
            // No modal dialog may be open while the read runs.
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(MemoLines(panel).last().contains(TvDedicatedWindow::kWaitingMessage));
        }
        QVERIFY(Settled(form.Binding(0)));
        auto* edit = qobject_cast<QLineEdit*>(rows->Row(0).Value);
        // The octet edit is read-only; its value changes only through the dialog.
        QVERIFY(edit->isReadOnly());
        QList<QPoint> places;
        QTimer driver;
        // OpenBitmapDialog blocks while its dialog runs, so this timer polls for the modal named
        // BitmapDialog and works it from inside. It records four bit positions, clears every bit,
        // ticks Bit2 and presses OK.
        connect(&driver, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "BitmapDialog")
                return;
            driver.stop();
            for (int n : {0, 19, 20, 27})
                places << dialog->findChild<QCheckBox*>(QString("Bit%1").arg(n))->pos();
            dialog->findChild<QPushButton*>("ClearChecks")->click();
            dialog->findChild<QCheckBox*>("Bit2")->setChecked(true);
            dialog->findChild<QPushButton*>("OK")->click();
        });
        driver.start(5);
        rows->OpenBitmapDialog(0);
        QCOMPARE(places.size(), 4);
        // Two lines: 1 to 20 and 21 to 28.
        QCOMPARE(places[0].y(), places[1].y());
        QCOMPARE(places[2].x(), places[0].x());
        QVERIFY(places[2].y() > places[0].y());
        QCOMPARE(places[3].y(), places[2].y());
        QVERIFY2(edit->text().startsWith("200000"), qPrintable(edit->text()));
        // The dialog's value is in both the edit and the binding's variable.
        QCOMPARE(form.Binding(0)->Request.VarList.Item(0).Text().substr(0, 6), std::string("200000"));
        // The last memo line is still the first read's Get, so the dialog wrote nothing to the
        // switch.
        QVERIFY(MemoLines(panel).last().startsWith("Get: (TvSNMP++) Ok!"));
        form.close();
    }

    void MulticastEntries_data() {
        // In these cases a first piece from 224 to 239 counts as multicast. An empty inner piece
        // is ignored, but a leading or trailing dot fails, as do three pieces and a piece above
        // 255. Only the leading digits of a piece are read.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("multicast");
        QTest::newRow("lowest") << "224.1.1.1" << true;
        QTest::newRow("highest") << "239.255.255.255" << true;
        QTest::newRow("unicast") << "223.1.1.1" << false;
        QTest::newRow("empty piece ignored") << "224.1..1.1" << true;
        QTest::newRow("leading dot") << ".224.1.1.1" << false;
        QTest::newRow("trailing dot") << "224.1.1.1." << false;
        QTest::newRow("three pieces") << "224.1.1" << false;
        QTest::newRow("piece too big") << "224.1.256.1" << false;
        QTest::newRow("leading number of a piece") << "230.1x.2.3" << true;
    }
    void MulticastEntries() {
        QFETCH(QString, text);
        QFETCH(bool, multicast);
        QCOMPARE(IsMulticastAddress(text), multicast);
    }

    void ConstraintRefusedNothingSent() {
        TConfigForm form(nullptr);
        TSNMPEditorPanel* panel = form.AddEditorPanel(Bind(&form, kSystem));
        // Row 3 gets a format that the long text below does not meet.
        panel->SetVarFormat(3, "%s{l5}");
        form.show();
        QVERIFY(Settled(form.Binding(0)));
        TEditsPanel* rows = panel->EditsPanel;
        qobject_cast<QLineEdit*>(rows->Row(3).Value)->setText("far too long a place");
        rows->Row(3).Check->click();
        panel->Buttons->SetCheckedButton->click();
        QVERIFY(PumpUntil([&] { return !panel->Binding()->Busy; }));
        // The refusal shows exactly one box, and the switch keeps its old Location.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(ReadBack(kSystem)[3], std::string("Rack 3, Server Room"));
        // Giving the read-only row a format must not throw.
        try {
            panel->SetVarFormat(0, "%s");
        } catch (const TvException&) {
            QFAIL("a read-only edit takes a format");
        }
        form.close();
    }
};

QTR_TEST_MAIN(TestConfigForm)
#include "tst_ConfigForm.moc"
