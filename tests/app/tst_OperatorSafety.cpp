/*
 * Checks what an operator can do to the switch through the configuration windows. One main window
 * is created for the whole case, pointed at a SimSwitch started with --log. Each test opens a
 * catalog window through Open, drives its widgets as a person would, and checks two things: the
 * boxes raised through the TvMessageBox hook and the SET and GET lines logged by the switch since
 * a mark. After every test, cleanup holds the JournalWitness against what the switch received. The
 * last tests check LED texts, window placement and sorting directly, without opening a window.
 */
#include "app/TfrmMain.h"
#include "app/TvMainMenu.h"
#include "base/TvSNMPVarDef.h"
#include "binding/TvDedicatedWindow.h"
#include "binding/TvLedShape.h"
#include "binding/TvListSortProxy.h"
#include "binding/TvListViewModel.h"
#include "binding/TvSNMPRequest2Edits.h"
#include "catalog/TvCatalog.h"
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
#include "support/RecipeWindowRun.h"
#include "support/SimSwitch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The front-panel seams do nothing, so no LED reads or releases reach the switch log.
// OpenRecipeWindow is made public for the helpers.
class SafetyProbeMain : public TfrmMain {
public:
    using TfrmMain::OpenRecipeWindow;

protected:
    void BuildFrontPanel() override {}
    void ReadRmonState() override {}
    void ReleaseFrontPanel() override {}
};

// A UDP port on the loopback that takes datagrams and never answers.
class SilentAgent {
public:
    // Binding to port 0 on the loopback lets the system choose a free port, which getsockname
    // reads back. If any step fails the port stays 0, and the test checks for that. Nothing ever
    // reads the socket, so requests go unanswered.
    SilentAgent() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
    }
    // Closes the descriptor only if the socket was created.
    ~SilentAgent() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Copying is deleted so the descriptor is closed exactly once.
    SilentAgent(const SilentAgent&) = delete;
    SilentAgent& operator=(const SilentAgent&) = delete;
    std::uint16_t Port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

// qobject_cast returns null when the page holds another kind of panel; callers dereference the
// result directly, so it is used only on editor pages.
TSNMPEditorPanel* Editor(const TConfigForm& form, int page = 0) {
    return qobject_cast<TSNMPEditorPanel*>(form.Panel(page));
}

// True once the first binding exists, is no longer busy, and its page's message memo holds some
// text; false while any of these is missing.
bool FirstReadShown(const TConfigForm& form) {
    const TvSNMPRequest2Edits* b = form.Binding(0);
    const TSNMPPanel* panel = form.Panel(0);
    return b && !b->Busy && panel && panel->MessagePanel &&
           !panel->MessagePanel->Memo->toPlainText().isEmpty();
}

} // namespace

class TestOperatorSafety : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    std::unique_ptr<SimSwitch> sim_;
    // Every write of these tests is held against what the switch received.
    std::unique_ptr<JournalWitness> witness_;
    // Created once in initTestCase and shared by every test; windows are opened beside it.
    std::unique_ptr<SafetyProbeMain> main_;
    QStringList boxes_;
    // The reply the hook gives every box; init resets it to Yes.
    QMessageBox::StandardButton answer_ = QMessageBox::Yes;

    // Opens the entry's window, runs `inside` once its first read is done, then closes it.
    void Open(const char* name, const std::function<void(TConfigForm&)>& inside) {
        // A name missing from the catalog fails here, and QVERIFY2 returns from Open without
        // opening anything.
        const TvWindowRecipe* recipe = TvCatalog::FindRecipe(name);
        QVERIFY2(recipe, name);
        const bool ran = RunInRecipeWindow(*main_, *recipe, [&](TConfigForm& form) {
            // A failed check returns early: the window closes all the same.
            struct Closer {
                // The destructor runs on every way out of the lambda, including a failed QVERIFY.
                // It first sets the reply to Yes so any discard question is accepted, then closes
                // the form, so no window outlives its test.
                TConfigForm& form;
                QMessageBox::StandardButton& answer;
                ~Closer() {
                    answer = QMessageBox::Yes; // whatever was typed may go
                    form.close();
                }
            } closer{form, answer_};
            // The result is ignored: activation may not happen on every platform, and the test
            // goes on regardless.
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form);
            QElapsedTimer clock;
            clock.start();
            // Waits up to 60000 ms for the first read; the time it took is logged.
            QVERIFY(PumpUntil([&] { return FirstReadShown(form); }, 60000));
            qInfo("%s: first read %lld ms", name, clock.elapsed());
            inside(form);
        });
        // False means RunInRecipeWindow never ran the body for this entry.
        QVERIFY2(ran, name);
    }

    // The variables the switch was asked to write since `from` (an offset into its log).
    // Clicks Set Checked and waits for the switch's answer: the write goes through the event pump.
    static void SetChecked(TSNMPEditorPanel* panel) {
        // The click only starts the write; pumping events until the binding is gone or idle lets
        // the answer arrive.
        panel->Buttons->SetCheckedButton->click();
        QVERIFY(PumpUntil([panel] { return !panel->Binding() || !panel->Binding()->Busy; }));
    }
    // Log is cut at the offset and split into lines; each line starting with SET contributes its
    // last space-separated field. A line "SET a b" gives "b".
    QStringList SetsSince(size_t from) const {
        QStringList sets;
        for (const QString& line : QString::fromStdString(sim_->Log().substr(from)).split('\n'))
            if (line.startsWith("SET"))
                sets << line.section(' ', -1);
        return sets;
    }
    // Counts lines starting with GET since the offset, that is, how many reads the switch
    // answered.
    int ReadsSince(size_t from) const {
        int reads = 0;
        for (const QString& line : QString::fromStdString(sim_->Log().substr(from)).split('\n'))
            reads += line.startsWith("GET") ? 1 : 0;
        return reads;
    }

    // Types `text` over the row's value as the operator does and leaves the field with Tab.
    static void TypeAndLeave(TEditsPanel* rows, int row, const QString& text) {
        // selectAll makes the typed text replace the old value; the Tab then leaves the field,
        // which is when its value is checked.
        QLineEdit* edit = rows->Row(row).Edit();
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

private slots:
    // Boxes are recorded as "title: text". The switch is started with --log so SetsSince and
    // ReadsSince have lines to read. The main window starts with /v1 and the two communities.
    void initTestCase() {
        witness_ = std::make_unique<JournalWitness>();
        QVERIFY(root_.isValid());
        QVERIFY(QDir().mkpath(root_.path() + "/suite"));
        QVERIFY(QDir::setCurrent(root_.path()));
        TvMessageBox::SetHook([this](TvMessageBox::Kind, const QString& title, const QString& text) {
            boxes_ << title + ": " + text;
            return answer_;
        });
        sim_ = std::make_unique<SimSwitch>();
        QVERIFY2(sim_->Start({"--log"}), sim_->Error().c_str());
        main_ = std::make_unique<SafetyProbeMain>();
        main_->SetProgramFile((root_.path() + "/suite/qtr5190mx").toStdString());
        QVERIFY(main_->FormCreate({"/I127.0.0.1", "/v1", "/Rrdcomm", "/Wwrtcomm"}));
    }
    void init() {
        // Restored before each test, since the start-up and earlier tests change these globals.
        gSNMPDevice.Port = sim_->Port();
        gSNMPSecurity.Version = 1;
        gSNMPTimeout = 100;
        boxes_.clear();
        answer_ = QMessageBox::Yes;
    }
    void cleanup() {
        // Compare returns a text listing the differences; an empty text means the switch received
        // exactly what was recorded.
        const std::string faults = sim_ ? witness_->Compare(*sim_) : std::string();
        QVERIFY2(faults.empty(), faults.c_str());
    }
    void cleanupTestCase() {
        // The main window is destroyed while the hook is still installed.
        main_.reset();
        TvMessageBox::SetHook({});
    }

    // An address part that does not fit its octet, or a fifth part, is refused when the field is left
    // and again at Set Checked; the text stays for mending and nothing reaches the switch.
    void PartialAddressesAreRefusedWithNothingSent_data() {
        // One octet above 255 and one address with a fifth part.
        QTest::addColumn<QString>("typed");
        QTest::newRow("octet too large") << "300.1.1.1";
        QTest::newRow("five parts") << "1.2.3.4.5";
    }
    void PartialAddressesAreRefusedWithNothingSent() {
        QFETCH(QString, typed);
        Open("SNTP1", [&](TConfigForm& form) {
            TEditsPanel* rows = Editor(form)->EditsPanel;
            // Row 2 must be the Server1 address row, so the row index in this test points at the
            // intended field.
            QCOMPARE(rows->Row(2).Label->text(), QString("Server1 IP Addr"));
            const size_t mark = sim_->Log().size();
            rows->Row(2).Check->click();
            TypeAndLeave(rows, 2, typed);
            const QString message =
                "Error: \"Server1 IP Addr\": \"" + typed +
                "\" is not an IP address: four numbers from 0 to 255 separated by points.";
            // The refusal is raised once when the field is left.
            QCOMPARE(boxes_, QStringList{message});
            QCOMPARE(rows->Row(2).Edit()->text(), typed);
            SetChecked(Editor(form));
            // Set Checked raises the same refusal a second time and sends nothing.
            QCOMPARE(boxes_, (QStringList{message, message}));
            QCOMPARE(SetsSince(mark), QStringList());
            // Mended, it goes out.
            rows->Row(2).Edit()->setText("10.1.1.1");
            SetChecked(Editor(form));
            // After the mend exactly one variable is written: the Server1 address row's.
            QCOMPARE(SetsSince(mark), QStringList{".1.3.6.1.4.1.59371.12.10.11.3.0"});
        });
    }

    // "Check All" leaves the reset row unticked; ticked by hand it is written only after Yes, with a
    // question that names what happens; its harmless value needs no question.
    void ResetIsWrittenOnlyAfterYesAndNeverByCheckAll() {
        const QString systemReset = ".1.3.6.1.4.1.59371.12.1.2.3.0";
        Open("BasicConfig2", [&](TConfigForm& form) {
            TSNMPEditorPanel* panel = Editor(form);
            TEditsPanel* rows = panel->EditsPanel;
            QCOMPARE(rows->Row(0).Label->text(), QString("System Reset"));
            // The reset row is marked disruptive, so Check All ticks only rows 1 and 2, and only
            // their two variables are sent.
            QVERIFY(rows->IsDisruptiveRow(0));
            size_t mark = sim_->Log().size();
            panel->Buttons->CheckAllButton->click();
            QVERIFY(!rows->IsRowTicked(0));
            QVERIFY(rows->IsRowTicked(1) && rows->IsRowTicked(2));
            SetChecked(panel);
            QVERIFY(boxes_.isEmpty());
            QCOMPARE(SetsSince(mark).size(), 2);
            QVERIFY(!SetsSince(mark).contains(systemReset));

            panel->Buttons->ClearChecksButton->click();
            rows->Row(0).Check->click();
            rows->SetRowValue(0, "warm-start");
            // Answered No and then Yes: each time exactly one question is raised; No sends
            // nothing, and Yes sends only the reset variable.
            for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
                boxes_.clear();
                answer_ = answer;
                mark = sim_->Log().size();
                SetChecked(panel);
                QCOMPARE(boxes_.size(), 1);
                QVERIFY2(boxes_[0].startsWith(
                             "Confirm: \"System Reset\" = \"warm-start\": writing it restarts the "
                             "switch"),
                         qPrintable(boxes_[0]));
                QCOMPARE(SetsSince(mark),
                         answer == QMessageBox::Yes ? QStringList{systemReset} : QStringList());
            }
            boxes_.clear();
            // With the harmless value no question is raised, and the variable is written directly.
            rows->SetRowValue(0, "no-reset");
            mark = sim_->Log().size();
            SetChecked(panel);
            QVERIFY(boxes_.isEmpty());
            QCOMPARE(SetsSince(mark), QStringList{systemReset});
        });
        // The one-row "Reset" window writes at once only what resets nothing.
        Open("Reset1", [&](TConfigForm& form) {
            TSNMPEditorPanel* panel = Editor(form);
            // The single-row window labels its send button "Set" and still asks before a value
            // that resets.
            QCOMPARE(panel->Buttons->SetCheckedButton->text(), QString("Set"));
            panel->EditsPanel->SetRowValue(0, "system");
            answer_ = QMessageBox::No;
            const size_t mark = sim_->Log().size();
            SetChecked(panel);
            QCOMPARE(boxes_.size(), 1);
            QVERIFY(
                boxes_[0].startsWith("Confirm: \"Reset\" = \"system\": writing it resets the configuration"));
            QCOMPARE(SetsSince(mark), QStringList());
        });
    }

    // Enter after typing keeps the typed value: no button is pressed, nothing is read again. Refresh
    // and Close then ask before the change is given up.
    void EnterKeepsTheTypedValueAndDiscardingAsks() {
        Open("SNTP1", [&](TConfigForm& form) {
            TSNMPEditorPanel* panel = Editor(form);
            // Row 4 is the Poll Interval row named in the discard question.
            QLineEdit* edit = panel->EditsPanel->Row(4).Edit();
            const size_t mark = sim_->Log().size();
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, "45");
            // Both Return and Enter are pressed; afterwards the text must still be "45", the form
            // still open, and no read sent.
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Enter);
            QCoreApplication::processEvents();
            QCOMPARE(edit->text(), QString("45"));
            QVERIFY(form.isVisible());
            QCOMPARE(ReadsSince(mark), 0);
            // No push button may be default or auto-default, so Enter never presses one.
            for (const QPushButton* b : form.findChildren<QPushButton*>())
                QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));

            const QString question =
                "These values were changed and not sent:\nPoll Interval\n\nDiscard them?";
            // With No, Refresh neither reads nor restores the value, and Close returns false with
            // the form still open.
            answer_ = QMessageBox::No;
            panel->Buttons->RefreshButton->click();
            QCOMPARE(boxes_, QStringList{"Refresh: " + question});
            QCOMPARE(ReadsSince(mark), 0);
            QCOMPARE(edit->text(), QString("45"));
            boxes_.clear();
            QVERIFY(!form.close());
            QCOMPARE(boxes_, QStringList{"Close: " + question});
            QVERIFY(form.isVisible());
            // Sent, the change is no longer pending.
            boxes_.clear();
            // Once the row is ticked and sent, it is no longer pending: Refresh raises no question
            // and a read follows.
            panel->EditsPanel->Row(4).Check->click();
            SetChecked(panel);
            QVERIFY(PumpUntil([&] { return !form.Binding(0)->Busy; }));
            panel->Buttons->RefreshButton->click();
            QVERIFY(boxes_.isEmpty());
            QVERIFY(PumpUntil([&] { return ReadsSince(mark) > 0; }));
        });
    }

    void EmptyRowsAreNamed() {
        Open("SNTP1", [&](TConfigForm& form) {
            TSNMPEditorPanel* panel = Editor(form);
            TEditsPanel* rows = panel->EditsPanel;
            const size_t mark = sim_->Log().size();
            // Rows 2 and 3 are both ticked and emptied, so one warning must name both labels, in
            // row order.
            for (int row : {2, 3}) {
                rows->Row(row).Check->click();
                rows->Row(row).Edit()->clear();
            }
            SetChecked(panel);
            QCOMPARE(boxes_, QStringList{"Warning: Some items are empty!\nServer1 IP Addr\nServer2 IP Addr"});
            QCOMPARE(SetsSince(mark), QStringList());
        });
    }

    // A write to a switch that never answers: the click returns at once and the windows stay live
    // while the write's tries time out; then the status line says it failed, never Ok.
    void WriteToASilentAgentLeavesTheWindowLive() {
        // The port is 0 if the socket could not be set up, so a failed setup is caught here.
        SilentAgent silent;
        QVERIFY(silent.Port() != 0);
        Open("SNTP1", [&](TConfigForm& form) {
            TSNMPEditorPanel* panel = Editor(form);
            TvSNMPRequest2Edits* binding = form.Binding(0);
            binding->Request.Target.Port = silent.Port();
            // The existing comment reads Timeout 40 as 0.4 s; Retries 1 makes two tries.
            binding->Request.Target.Timeout = 40; // 0.4 s, two tries
            binding->Request.Target.Retries = 1;
            panel->EditsPanel->Row(4).Check->click();
            panel->EditsPanel->SetRowValue(4, "60");
            panel->Buttons->SetCheckedButton->click();
            // Busy right after the click, with no modal widget open: the write runs in the
            // background and the window stays usable.
            QVERIFY(binding->Busy);
            QVERIFY(!QApplication::activeModalWidget());
            // A second write meanwhile is refused, with the reason.
            panel->Buttons->SetCheckedButton->click();
            QVERIFY(panel->MessagePanel->Memo->toPlainText().contains(TvDedicatedWindow::kWaitingMessage));
            QVERIFY(PumpUntil([&] { return !binding->Busy; }));
            // The memo's last line reports the write's end, which must start with "Set: " and must
            // not contain "Ok!".
            const QString last = panel->MessagePanel->Memo->toPlainText().section('\n', -1);
            QVERIFY2(last.startsWith("Set: ") && !last.contains("Ok!"), qPrintable(last));
        });
    }

    // Table windows an operator can read: columns as wide as their contents, the window widened for
    // them, numbers sorted as numbers, and a filter that narrows the lines.
    void ForwardingTableIsReadableSortableAndFilterable() {
        Open("ForwardingFiltering1", [&](TConfigForm& form) {
            auto* panel = qobject_cast<TSNMPListViewPanel*>(form.Panel(0));
            QVERIFY(panel);
            TvSNMPRequest2Edits* binding = form.Binding(0);
            // Waits until the table read has finished and received at least one line.
            QVERIFY(PumpUntil([&] { return !binding->Busy && binding->ReceivedCount > 0; }));
            QTreeView* view = panel->ListViewPanel->ListView;
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QHeaderView* header = view->header();
            // No cell of the first lines and no caption is cut short.
            for (int k = 0; k < header->count(); ++k) {
                const QFontMetrics metrics = view->fontMetrics();
                int widest =
                    metrics.horizontalAdvance(view->model()->headerData(k, Qt::Horizontal).toString());
                // Each column must be wider than its caption and than any of the first 20 cells.
                for (int r = 0; r < 20; ++r)
                    widest = std::max(
                        widest, metrics.horizontalAdvance(view->model()->index(r, k).data().toString()));
                QVERIFY2(header->sectionSize(k) > widest, qPrintable(QString::number(k)));
            }
            QVERIFY2(view->viewport()->width() >= header->length(),
                     qPrintable(QString("%1 < %2").arg(view->viewport()->width()).arg(header->length())));
            // The form must have been widened beyond 277 to fit the columns.
            QVERIFY(form.width() > 277);

            // A click on "Port" sorts the lines by port number, 2 before 10.
            const int rows = view->model()->rowCount();
            QVERIFY(rows > 20);
            // Column 2 is sorted ascending; each port must be at least the one before it. previous
            // starts at -1 so a port of 0 passes.
            header->setSortIndicator(2, Qt::AscendingOrder);
            int previous = -1;
            for (int r = 0; r < rows; ++r) {
                const int port = view->model()->index(r, 2).data().toInt();
                QVERIFY(port >= previous);
                previous = port;
            }
            // A selected line is the row it shows, sorted or not.
            view->selectionModel()->select(view->model()->index(rows - 1, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            const int source = binding->SelectedRow();
            QCOMPARE(binding->ListModel()->Cell(source, 1),
                     view->model()->index(rows - 1, 1).data().toString());
            QCOMPARE(QString::fromStdString(binding->Request.VarList.Item(1).Text()),
                     view->model()->index(rows - 1, 1).data().toString());

            // Ctrl+F opens the filter; typing narrows the lines; Escape gives them all back.
            QLineEdit* filter = panel->ListViewPanel->FilterEdit;
            QVERIFY(!filter->isVisible());
            // Ctrl+F on the view shows the filter field, which starts hidden.
            QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
            QVERIFY(filter->isVisible());
            // Typing the first row's address must leave at least one line but fewer than before.
            const QString address = view->model()->index(0, 1).data().toString();
            QTest::keyClicks(filter, address);
            QVERIFY(view->model()->rowCount() >= 1);
            QVERIFY(view->model()->rowCount() < rows);
            // Every remaining line holds the address, case-insensitively, in one of its columns.
            for (int r = 0; r < view->model()->rowCount(); ++r) {
                bool found = false;
                for (int k = 0; k < view->model()->columnCount(); ++k)
                    found |=
                        view->model()->index(r, k).data().toString().contains(address, Qt::CaseInsensitive);
                QVERIFY(found);
            }
            // Escape hides the filter and restores every line, but must not close the form.
            QTest::keyClick(filter, Qt::Key_Escape);
            QVERIFY(form.isVisible());
            QVERIFY(!filter->isVisible());
            QCOMPARE(view->model()->rowCount(), rows);
            QCOMPARE(view->accessibleName(), form.windowTitle());

            const QString dir = QCoreApplication::applicationDirPath();
            // An indicator of -1 removes the sort before the picture is taken.
            header->setSortIndicator(-1, Qt::AscendingOrder);
            view->scrollToTop();
            QCoreApplication::processEvents();
            QVERIFY(form.grab().save(dir + "/forwarding-table-after.png"));
            qInfo("forwarding table %dx%d grabbed to %s", form.width(), form.height(), qPrintable(dir));
        });
    }

    // In the Add dialog too a bad address is refused with nothing sent, and closing asks before the
    // typed value is given up.
    void AddDialogRefusesAndAsksBeforeDiscarding() {
        Open("SysLog", [&](TConfigForm& form) {
            // Page 1 of the SysLog window holds the table with an Add button.
            form.PageControl()->setCurrentIndex(1);
            auto* panel = qobject_cast<TSNMPListViewPanel*>(form.Panel(1));
            QVERIFY(panel);
            QVERIFY(PumpUntil([&] { return !form.Binding(1)->Busy && form.Binding(1)->ReceivedCount > 0; }));
            const size_t mark = sim_->Log().size();
            bool stillOpen = false;
            bool closed = false;
            // The Add click does not return until its dialog has closed, so the dialog is driven
            // from a zero timer that fires inside it; the results are read back afterwards.
            QTimer::singleShot(0, this, [&] {
                QDialog* dialog = panel->OpenDialog();
                QVERIFY(dialog);
                dialog->activateWindow();
                (void)QTest::qWaitForWindowActive(dialog);
                TEditsPanel* rows = panel->EditsPanel;
                QCOMPARE(rows->Row(1).Label->text(), QString("IP Address"));
                rows->Row(0).Edit()->setText("5");
                rows->Row(1).Check->click();
                // Typed (the field is not left: the check before sending refuses it).
                QLineEdit* edit = rows->Row(1).Edit();
                edit->selectAll();
                QTest::keyClicks(edit, "300.1.1.1");
                // Set Checked refuses the address, which raises the first box. Close answered No
                // keeps the dialog open, and Close answered Yes closes it; each close raises the
                // same discard question.
                dialog->findChild<QPushButton*>("SetCheckedButton")->click();
                answer_ = QMessageBox::No;
                dialog->findChild<QPushButton*>("CloseButton")->click();
                stillOpen = dialog->isVisible();
                answer_ = QMessageBox::Yes;
                dialog->findChild<QPushButton*>("CloseButton")->click();
                closed = !dialog->isVisible();
            });
            panel->Buttons->AddButton->click();
            QVERIFY(stillOpen);
            QVERIFY(closed);
            const QString refused =
                "Error: \"IP Address\": \"300.1.1.1\" is not an IP address: four numbers from 0 "
                "to 255 separated by points.";
            const QString question =
                "Close: These values were changed and not sent:\nIP Address\n\nDiscard them?";
            QCOMPARE(boxes_, (QStringList{refused, question, question}));
            QCOMPARE(SetsSince(mark), QStringList());
        });
    }

    // A table read row by row with blocking exchanges still ends and reports.
    void BlockingTableReadEnds() {
        Open("DatabaseTable1", [&](TConfigForm& form) {
            // A blocking table read still finishes, and its report starts with the Ok text.
            QVERIFY(form.Panel(0)->MessagePanel->Memo->toPlainText().startsWith("Get: (TvSNMP++) Ok!"));
        });
    }

    // The delete question names the line it will delete.
    void DeleteQuestionNamesTheRow() {
        Open("SysLog", [&](TConfigForm& form) {
            form.PageControl()->setCurrentIndex(1);
            auto* panel = qobject_cast<TSNMPListViewPanel*>(form.Panel(1));
            QVERIFY(panel);
            QVERIFY(PumpUntil([&] { return !form.Binding(1)->Busy && form.Binding(1)->ReceivedCount > 0; }));
            QTreeView* view = panel->ListViewPanel->ListView;
            // Selects the second line of the table; the question must name its index, which reads
            // 2 here. Answered No, it deletes nothing.
            view->selectionModel()->select(view->model()->index(1, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            answer_ = QMessageBox::No;
            const size_t mark = sim_->Log().size();
            panel->Buttons->DeleteButton->click();
            QCOMPARE(boxes_, QStringList{"Delete: Are you sure to delete ?\nIndex: 2"});
            QCOMPARE(SetsSince(mark), QStringList());
        });
    }

    // Tab reaches each row's check box in screen order, Space ticks it; fields, boxes and labels carry
    // their row's label for assistive technology.
    void RowsWorkFromTheKeyboardAndCarryTheirNames() {
        Open("SNTP1", [&](TConfigForm& form) {
            TSNMPEditorPanel* panel = Editor(form);
            TEditsPanel* rows = panel->EditsPanel;
            // Tab goes from row 0's box to its field, then skips read-only row 1 to reach row 2's
            // box.
            rows->Row(0).Check->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), rows->Row(0).Check);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), rows->Row(0).Value);
            // Row 1 is read-only: neither its box nor its field takes the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), rows->Row(2).Check);
            QVERIFY(!rows->IsRowTicked(2));
            // Space ticks the focused box, which enables Set Checked.
            QTest::keyClick(rows->Row(2).Check, Qt::Key_Space);
            QVERIFY(rows->IsRowTicked(2));
            QVERIFY(panel->Buttons->SetCheckedButton->isEnabled());
            // Each row's field and box carry the label text as their accessible name, and the
            // label's buddy is the field.
            for (int r = 0; r < rows->RowCount(); ++r) {
                const QString label = rows->Row(r).Label->text();
                QCOMPARE(rows->Row(r).Value->accessibleName(), label);
                QCOMPARE(rows->Row(r).Check->accessibleName(), label);
                QCOMPARE(rows->Row(r).Label->buddy(), rows->Row(r).Value);
            }
            // The message panel shows a long status line whole, wrapped.
            QCOMPARE(panel->MessagePanel->Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        });
    }

    // The tooltip and the accessible name are both built from the LED's name, its colour and
    // whether it blinks; black reads "dark".
    void LedsTellTheirPortAndState() {
        TvLedShape led(nullptr);
        led.SetName("Port 5");
        const struct {
            TvLedColor color;
            bool blinking;
            const char* text;
        } cases[] = {
            {kLedGreen, true, "Port 5: green, blinking"},
            {kLedOrange, false, "Port 5: orange"},
            {kLedBlack, true, "Port 5: dark"},
        };
        for (const auto& c : cases) {
            led.Describe(c.color, c.blinking);
            QCOMPARE(led.toolTip(), QString(c.text));
            QCOMPARE(led.accessibleName(), QString(c.text));
        }
    }

    void MainWindowOpensOnTheScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("placed");
        // Room to spare: the window is centred, at x = (1920-925)/2 = 497 and y = (1050-160)/2 =
        // 445.
        QTest::newRow("room to spare")
            << QSize(925, 160) << QRect(0, 0, 1920, 1050) << QRect(497, 445, 925, 160);
        // A display scaled by 2: fewer logical pixels than the window wants.
        QTest::newRow("scaled display")
            << QSize(925, 160) << QRect(0, 0, 683, 384) << QRect(0, 112, 683, 160);
        // The screen's own origin is kept: x 1920, width cut to 800, y = 30+(570-160)/2 = 235.
        QTest::newRow("second screen")
            << QSize(925, 160) << QRect(1920, 30, 800, 570) << QRect(1920, 235, 800, 160);
    }
    void MainWindowOpensOnTheScreen() {
        QFETCH(QSize, size);
        QFETCH(QRect, room);
        QFETCH(QRect, placed);
        QCOMPARE(TfrmMain::PlaceOnScreen(size, room), placed);
        QVERIFY(room.contains(placed));
    }

    void SortingComparesNumbersAndAddressesByValue() {
        const struct {
            const char* a;
            const char* b;
            int syntax;
            int sign;
        } cases[] = {
            {"2", "10", synInteger, -1},
            {"-5", "3", synInteger, -1},
            {"9.1.1.1", "10.1.1.1", synIpAddress, -1},
            {"10.1.1.9", "10.1.1.10", synIpAddress, -1},
            {"Port 2", "Port 10", synDisplayString, -1},
            {"001A2B000000", "00094F000000", synMacAddress, 1},
            {"0a", "0B", synOctetHex, -1},
            {"learned", "Learned", synDisplayString, 0},
            {"7", "7", synGauge32, 0},
        };
        // Only the sign of Compare is checked. Addresses compare octet by octet; MAC and hex text
        // compare by value, so 001A2B sorts after 00094F; display strings compare
        // case-insensitively, with embedded numbers by value.
        for (const auto& c : cases) {
            const int got = TvListSortProxy::Compare(c.a, c.b, c.syntax);
            QVERIFY2((got > 0) - (got < 0) == c.sign, c.a);
        }
    }

    // Lines of a read sort by the values read: a time of a day comes after one of hours, counters apart
    // by less than a double can tell are told apart, and INTEGERs keep their sign.
    void ReadLinesSortByTheirValues() {
        // Helpers build TvItemValue cells: one from a signed number of a given type, one from a
        // Counter64.
        const auto number = [](TvValueType type, std::int64_t n) {
            TvSnmpValue v;
            v.Type = type;
            v.Int = n;
            return TvItemValue(v);
        };
        const auto counter = [](std::uint64_t n) {
            TvSnmpValue v;
            v.Type = TvValueType::Counter64;
            v.Counter64 = n;
            return TvItemValue(v);
        };
        TvListViewModel model;
        model.SetColumns({"Up", "Octets", "Delta"},
                         {{synTimeTicks, nullptr}, {synCounter64, nullptr}, {synInteger, nullptr}});
        // 2^53 and 2^53+1 are the same value as a double, so only an exact 64-bit comparison tells
        // these counters apart.
        const std::uint64_t big = 1ull << 53;
        model.Append(
            {number(TvValueType::TimeTicks, 8640000), counter(big + 1), number(TvValueType::Integer, 3)});
        model.Append(
            {number(TvValueType::TimeTicks, 8639999), counter(big), number(TvValueType::Integer, -5)});
        model.Append({number(TvValueType::TimeTicks, 100), counter(5), number(TvValueType::Integer, 2)});
        model.Flush();
        TvListSortProxy proxy;
        proxy.setSourceModel(&model);
        proxy.SetSyntaxes({synTimeTicks, synCounter64, synInteger});
        const auto column = [&proxy](int c) {
            QStringList cells;
            for (int r = 0; r < proxy.rowCount(); ++r)
                cells << proxy.index(r, c).data().toString();
            return cells;
        };
        proxy.sort(0, Qt::AscendingOrder);
        // TimeTicks count hundredths: 100 is 0:00:01.00, 8639999 is 23:59:59.99 and 8640000 is 1
        // day. Sorting by text would put the day first.
        QCOMPARE(column(0), (QStringList{"0:00:01.00", "23:59:59.99", "1 day 0:00:00.00"}));
        proxy.sort(1, Qt::AscendingOrder);
        QCOMPARE(column(1), (QStringList{"5", "9007199254740992", "9007199254740993"}));
        proxy.sort(2, Qt::DescendingOrder);
        // Descending order puts -5 last, so the sign is kept.
        QCOMPARE(column(2), (QStringList{"3", "2", "-5"}));
    }
};

QTR_TEST_MAIN(TestOperatorSafety)
#include "tst_OperatorSafety.moc"
