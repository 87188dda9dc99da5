/*
 * Drives the member switch information window and its edit dialog against a simulated switch
 * started once for the whole case, checking what the listing shows, which message boxes appear and
 * which SET requests reach the switch. Every message box goes through a hook set in initTestCase:
 * it records the title and text in boxes_ and answers yes/no questions with answer_, which init
 * resets to Yes before each test. Tests note the length of the simulator's log before acting and
 * read back only the SET lines logged after it. After each test, cleanup compares the journal
 * witness with the simulator.
 */
#include "binding/TvListViewModel.h"
#include "binding/TvSNMPRequest2Edits.h"
#include "catalog/TvMemberSwitchData.h"
#include "guibase/TvMessageBox.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "support/JournalWitness.h"
#include "support/PumpUntil.h"
#include "support/SimSwitch.h"
#include "support/WindowTest.h"
#include "windows/TMSEditForm.h"
#include "windows/TMSInformationForm.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <memory>

class TestMemberSwitch : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Created in initTestCase; readErrorsGoToTheMemo stops and restarts it, so it is running again
    // for cleanup.
    std::unique_ptr<SimSwitch> sim_;
    // Every write of these tests is held against what the switch received.
    std::unique_ptr<JournalWitness> witness_;
    // Each message box shown, as "title: text", in the order shown; cleared by init.
    QStringList boxes_;
    QMessageBox::StandardButton answer_ = QMessageBox::Yes; // to every question

    // Takes the simulator log from byte offset `from` on, keeps the lines starting with SET and
    // returns the last space-separated field of each, in log order; an empty list means no SET was
    // logged since `from`.
    QStringList SetsSince(size_t from) const {
        QStringList sets;
        for (const QString& line : QString::fromStdString(sim_->Log().substr(from)).split('\n'))
            if (line.startsWith("SET"))
                sets << line.section(' ', -1);
        return sets;
    }
    // Reads column 0 of every row from top to bottom, so comparisons of the result also check row
    // order.
    static QStringList Ids(const TMSInformationForm& form) {
        QStringList ids;
        const TvListViewModel* model = form.Listing()->ListModel();
        for (int row = 0; row < model->RowCount(); ++row)
            ids << model->Cell(row, 0);
        return ids;
    }
    // The listing has been read (again) and shows `ids`.
    static bool Lists(const TMSInformationForm& form, const QStringList& ids) {
        // Both conditions are needed: while a re-read is still busy the old rows can already equal
        // `ids`, and checking the IDs alone would pass too early.
        return PumpUntil([&] { return !form.Listing()->Busy && Ids(form) == ids; });
    }
    static void Select(TMSInformationForm& form, const QString& id) {
        // indexOf gives -1 for an ID that is not listed, and QVERIFY then fails the test and
        // returns before anything is selected.
        const int row = static_cast<int>(Ids(form).indexOf(id));
        QVERIFY(row >= 0);
        // ClearAndSelect with Rows replaces any earlier selection with the whole row; a selected
        // row is what enables the Delete button.
        form.ListView1->selectionModel()->select(form.Listing()->ListModel()->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
    }

private slots:
    void initTestCase() {
        witness_ = std::make_unique<JournalWitness>();
        QVERIFY(dir_.isValid());
        InitSNMPSession(dir_.path().toStdString());
        sim_ = std::make_unique<SimSwitch>();
        // If the simulator cannot start, its error text becomes the failure message.
        QVERIFY2(sim_->Start({"--log"}), sim_->Error().c_str());
        TvMessageBox::SetHook([this](TvMessageBox::Kind kind, const QString& title, const QString& text) {
            boxes_ << title + ": " + text;
            // Only YesNo boxes consult answer_; every other kind is answered Ok.
            return kind == TvMessageBox::Kind::YesNo ? answer_ : QMessageBox::Ok;
        });
    }
    void init() {
        // Points the windows at the simulator's port before each test.
        WindowTest::UseSimulator(sim_->Port());
        boxes_.clear();
        answer_ = QMessageBox::Yes;
    }
    void cleanup() {
        // sim_ is null only if initTestCase failed before creating it; then no comparison is made,
        // and the empty fault string passes.
        const std::string faults = sim_ ? witness_->Compare(*sim_) : std::string();
        QVERIFY2(faults.empty(), faults.c_str());
    }
    // Removes the hook, whose lambda captures this.
    void cleanupTestCase() { TvMessageBox::SetHook({}); }

    void listsTheMemberSwitches() {
        TMSInformationForm form(nullptr);
        QVERIFY(Lists(form, {"1", "2"}));
        QCOMPARE(form.StaticText1->text(), QString("2"));
        QCOMPARE(form.Listing()->Request.Target.Timeout, 500);
        QVERIFY(form.Listing()->Asynchronous);
        QCOMPARE(form.Listing()->ListModel()->Cell(1, 1), QString("QTR-5120"));
        QVERIFY(form.Memo1->toPlainText().startsWith("Get: (TvSNMP++) Ok!"));
        QVERIFY(!form.DeleteButton->isEnabled());
        Select(form, "2");
        QVERIFY(form.DeleteButton->isEnabled());
        // A refresh clears the selection, so Delete is disabled until a row is selected again.
        form.GetButton->click();
        QVERIFY(!form.DeleteButton->isEnabled());
        QVERIFY(Lists(form, {"1", "2"}));
    }

    // Each row shows which check fires first: a listed ID is refused before the empty candidate is
    // noticed, and a missing ID is reported before a missing candidate.
    void addChecksInOrder_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("focus");
        QTest::newRow("listed ID, other fields empty")
            << "2"
            << ""
            << "Warning: There is already a record with the same Member Siwitch ID. Please modified it."
            << "";
        QTest::newRow("no ID") << ""
                               << ""
                               << ": Member Siwitch ID is needed."
                               << "MSIDEdit";
        QTest::newRow("no candidate") << "5"
                                      << ""
                                      << ": Member Candidate ID is needed."
                                      << "KeyIDEdit";
    }
    void addChecksInOrder() {
        QFETCH(QString, id);
        QFETCH(QString, candidate);
        QFETCH(QString, box);
        QFETCH(QString, focus);
        TMSInformationForm form(nullptr);
        QVERIFY(Lists(form, {"1", "2"}));
        TMSEditForm& dialog = *form.EditForm();
        dialog.EditMode = TMSEditForm::Mode::Add;
        dialog.SelectRowStatus("createAndGo");
        dialog.show();
        QVERIFY(dialog.MSIDEdit->text().isEmpty());
        dialog.MSIDEdit->setText(id);
        dialog.KeyIDEdit->setText(candidate);
        const size_t from = sim_->Log().size();
        dialog.SetButton->click();
        const QString app = QApplication::applicationName();
        QCOMPARE(boxes_.size(), 1);
        // A box text starting with ':' has the application name as its title, so "MyApp" plus ":
        // Member Siwitch ID is needed." is expected.
        QCOMPARE(boxes_[0], box.startsWith(':') ? app + box : box);
        QVERIFY(dialog.isVisible());
        // The duplicate row leaves focus unchecked; the other two rows expect focus on the empty
        // field.
        if (!focus.isEmpty())
            QCOMPARE(dialog.focusWidget()->objectName(), focus);
        // The marker is awaited before the log is read, so an empty SET list does not just mean a
        // write that has not arrived yet.
        QVERIFY(sim_->AwaitMarker());
        QCOMPARE(SetsSince(from), QStringList{});
    }

    void addThenDelete() {
        TMSInformationForm form(nullptr);
        QVERIFY(Lists(form, {"1", "2"}));
        const size_t from = sim_->Log().size();
        bool filled = false;
        // AddButton's click runs the dialog as the active modal widget, so the dialog is filled
        // from a zero-delay timer that fires inside that loop; `filled` shows the timer found the
        // dialog.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<TMSEditForm*>(QApplication::activeModalWidget());
            // With no modal dialog active, `filled` stays false and the check after the click
            // fails.
            if (!dialog)
                return;
            filled = true;
            QCOMPARE(dialog->windowTitle(), QString("MS Add"));
            QCOMPARE(dialog->Row_Status->currentText(), QString("createAndGo"));
            QVERIFY(!dialog->Row_Status->isEnabled());
            QVERIFY(dialog->KeyIDEdit->isEnabled());
            dialog->MSIDEdit->setText("5");
            dialog->KeyIDEdit->setText("3");
            dialog->MS_Password->setText("member5pw");
            dialog->SetButton->click();
        });
        form.AddButton->click();
        QVERIFY(filled);
        QVERIFY(boxes_.isEmpty());
        QVERIFY(Lists(form, {"1", "2", "5"}));
        const QString column = ".1.3.6.1.4.1.59371.12.8.1.3.1.";
        // One SET per field, each instance ending in the new MS ID 5; the last column is the one
        // the delete below sends alone as row status.
        QCOMPARE(SetsSince(from), (QStringList{column + "8.5", column + "9.5", column + "10.5"}));
        QCOMPARE(form.StaticText1->text(), QString("3"));
        QVERIFY2(form.EditForm()->MS_Password->text().isEmpty(), "the password does not stay in the dialog");

        // Delete asks first, naming the member; then it sends the row status alone, with the MS ID as
        // instance.
        Select(form, "5");
        const size_t before = sim_->Log().size();
        form.DeleteButton->click();
        QCOMPARE(boxes_, QStringList{"Delete: Are you sure to delete ?\nMS ID: 5"});
        QVERIFY(Lists(form, {"1", "2"}));
        QCOMPARE(SetsSince(before), QStringList{column + "10.5"});
        QCOMPARE(form.StaticText1->text(), QString("2"));
        QVERIFY(!form.DeleteButton->isEnabled());
        // The delete sends only the row status, yet afterwards no variable of the dialog's binding
        // is left with accExcluded set.
        const TvSNMPVarList& list = form.EditForm()->Binding->Request.VarList;
        for (int i = 0; i < list.Count(); ++i)
            QCOMPARE(list.Item(i).Access & accExcluded, 0);
        QVERIFY(form.Memo1->toPlainText().contains("Set: (TvSNMP++) Ok!"));
    }

    // Delete asks before anything is sent; No sends nothing and keeps the member.
    void deleteDeclinedSendsNothing() {
        TMSInformationForm form(nullptr);
        QVERIFY(Lists(form, {"1", "2"}));
        Select(form, "2");
        answer_ = QMessageBox::No;
        const size_t from = sim_->Log().size();
        form.DeleteButton->click();
        QCOMPARE(boxes_, QStringList{"Delete: Are you sure to delete ?\nMS ID: 2"});
        QVERIFY(sim_->AwaitMarker());
        QCOMPARE(SetsSince(from), QStringList{});
        // Declining leaves the form not waiting, the list unread and the selection kept, so Delete
        // stays enabled.
        QVERIFY(!form.Waiting());
        QCOMPARE(Ids(form), (QStringList{"1", "2"}));
        QVERIFY(form.DeleteButton->isEnabled());
    }

    // While the list is read, Add, Delete and a second Refresh are refused: nothing is written and the
    // list is read once.
    void oneExchangeAtATime() {
        TMSInformationForm form(nullptr);
        QVERIFY(Lists(form, {"1", "2"}));
        Select(form, "2");
        const size_t from = sim_->Log().size();
        form.GetButtonClick();
        QVERIFY(form.Waiting());
        QVERIFY(!form.GetButton->isEnabled() && !form.AddButton->isEnabled());
        // The slots are called directly, because click() on a disabled button does nothing; this
        // way the form's own refusal is what gets tested.
        form.GetButtonClick();
        form.AddButtonClick();
        form.DeleteButtonClick();
        TMSEditForm& dialog = *form.EditForm();
        dialog.EditMode = TMSEditForm::Mode::Add;
        dialog.MSIDEdit->setText("6");
        dialog.KeyIDEdit->setText("3");
        dialog.SelectRowStatus("createAndGo");
        // The dialog's Set is also refused while the read is pending, and the waiting message goes
        // to the memo.
        dialog.SetButtonClick();
        QVERIFY(form.Memo1->toPlainText().contains(TvDedicatedWindow::kWaitingMessage));
        QVERIFY(Lists(form, {"1", "2"}));
        QVERIFY(sim_->AwaitMarker());
        QCOMPARE(SetsSince(from), QStringList{});
        // A walk asks the first column it reads (the key is not read) from its start once.
        const QString firstColumn = ".1.3.6.1.4.1.59371.12.8.1.3.1.2";
        int walks = 0;
        for (const QString& line : QString::fromStdString(sim_->Log().substr(from)).split('\n'))
            walks += line.startsWith("GETNEXT") && line.endsWith(" " + firstColumn);
        QCOMPARE(walks, 1);
        QVERIFY(boxes_.isEmpty());
    }

    void deleteWithoutSelection() {
        TMSInformationForm form(nullptr);
        QVERIFY(Lists(form, {"1", "2"}));
        form.DeleteButtonClick();
        // With no row selected, the form shows a box with the application name as its title and
        // sends nothing.
        QCOMPARE(boxes_, QStringList{QApplication::applicationName() + ": Choose the item first."});
        QVERIFY(!form.DeleteButton->isEnabled());
    }

    void countFollowsDownToAnEmptyTable() {
        TMSInformationForm form(nullptr);
        QVERIFY(Lists(form, {"1", "2"}));
        Select(form, "1");
        form.DeleteButton->click();
        QVERIFY(Lists(form, {"2"}));
        QCOMPARE(form.StaticText1->text(), QString("1"));
        Select(form, "2");
        form.DeleteButton->click();
        QVERIFY(Lists(form, {}));
        QCOMPARE(form.StaticText1->text(), QString("0"));
    }

    void readErrorsGoToTheMemo() {
        TMSInformationForm form(nullptr);
        // Qt Test runs slots in declaration order, so countFollowsDownToAnEmptyTable has already
        // emptied the simulator's table.
        QVERIFY(Lists(form, {}));
        sim_->Stop();
        // Lowered from 500 so the read against the stopped simulator times out quickly.
        form.Listing()->Request.Target.Timeout = 20;
        form.GetButton->click();
        QVERIFY(PumpUntil([&] { return form.Memo1->toPlainText().contains("timed out"); }));
        QVERIFY(boxes_.isEmpty());
        // Restarting leaves the simulator running for cleanup's comparison and for any later test.
        QVERIFY(sim_->Restart());
    }
};

QTR_TEST_MAIN(TestMemberSwitch)
#include "tst_MemberSwitch.moc"
