/*
 * Drives the BOOTP control table window against a simulated switch that logs every request, so
 * each test can tell from the log which SETs went out. Message boxes go through a hook: Yes/No
 * questions are recorded in `questions` and answered with `answer`, and every other box is
 * recorded in `boxes`, warnings with a prefix. After each test, cleanup has the journal witness
 * compare every write with what the switch received. QtTest runs the slots in declaration order on
 * one shared form and switch, so servers added on System and mgmt by one test are still there in
 * the next.
 */
#include "binding/TvSNMPRequest2Edits.h"
#include "catalog/CatalogIPWindows.h"
#include "guibase/TvMessageBox.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "support/JournalWitness.h"
#include "support/PumpUntil.h"
#include "support/SimSwitch.h"
#include "support/SlowLink.h"
#include "support/WindowTest.h"
#include "windows/TBOOTCtrlTableForm.h"
#include "windows/TNewBootpCtrlForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace WindowTest;

namespace {

// Prefix of the State column's OIDs; a row's index is appended to it.
const QString kState = "1.3.6.1.4.1.59371.11.69.2.3.3.1.7.1.3.";

// The State OID of the row of `name` and `server`: the name is length-prefixed.
QString StateOid(const QString& name, const QString& server) {
    QString index = QString::number(name.size());
    for (QChar c : name)
        index += "." + QString::number(c.unicode());
    return kState + index + "." + server;
}

} // namespace

// Each test starts with boxes and questions empty and answer Yes, and ends with the witness check.
class TestBOOTCtrlTableForm : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<SimSwitch> sim;
    // Every write of these tests is held against what the switch received.
    std::unique_ptr<JournalWitness> witness_;
    // Built once in initTestCase and shared by every test, so table contents carry from one test
    // to the next.
    std::unique_ptr<TBOOTCtrlTableForm> form;
    QStringList boxes;     // every box but the questions
    QStringList questions; // Yes/No questions, answered with `answer`
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    // The table and the interface names beside it are in.
    bool Settled() {
        // True once PumpUntil has seen the form stop waiting, both for the table read and for the
        // interface names.
        return PumpUntil([this] { return !form->Waiting(); });
    }
    // Fills the modal Add dialog and clicks its DeleteBtn, the click that, in these tests, sends
    // the new row. stayedOpen records whether the dialog was still shown right after that click,
    // before WhileModal closes it. The return value is the list of boxes shown meanwhile, with
    // boxes cleared first so it holds only those.
    QStringList Add(const QString& name, const QString& server, bool* stayedOpen = nullptr) {
        boxes.clear();
        WhileModal(form->AddBtn, form->EntryForm, [&] {
            form->EntryForm->Edit1->setText(name);
            form->EntryForm->Edit2->setText(server);
            form->EntryForm->DeleteBtn->click();
            if (stayedOpen)
                *stayedOpen = form->EntryForm->isVisible();
        });
        return boxes;
    }
    // The memo's non-empty lines; the newest result is the last one.
    QStringList MemoLines() const { return form->Memo1->toPlainText().split('\n', Qt::SkipEmptyParts); }

private slots:
    // The witness comes first so it covers every write. The form is made last, once the session
    // points at the simulator and the hook is set, so its first read goes to the simulator and any
    // box it shows reaches the hook.
    void initTestCase() {
        witness_ = std::make_unique<JournalWitness>();
        InitSNMPSession(dir.path().toStdString());
        sim = std::make_unique<SimSwitch>();
        QVERIFY2(sim->Start({"--log"}), sim->Error().c_str());
        WindowTest::UseSimulator(sim->Port());
        TvMessageBox::SetHook([this](TvMessageBox::Kind kind, const QString&, const QString& text) {
            if (kind == TvMessageBox::Kind::YesNo) {
                questions << text;
                return answer;
            }
            boxes << (kind == TvMessageBox::Kind::Warning ? "Warning: " : "") + text;
            return QMessageBox::Ok;
        });
        form = std::make_unique<TBOOTCtrlTableForm>(nullptr, "127.0.0.1");
        form->show();
        QVERIFY(Settled());
    }
    void init() {
        boxes.clear();
        questions.clear();
        answer = QMessageBox::Yes;
    }
    void cleanup() {
        // When the switch never started there is nothing to compare, and the test passes on that
        // point.
        const std::string faults = sim ? witness_->Compare(*sim) : std::string();
        QVERIFY2(faults.empty(), faults.c_str());
    }
    void cleanupTestCase() {
        // The form is destroyed while the hook is still set, because the hook captures this test
        // object.
        form.reset();
        TvMessageBox::SetHook({});
    }

    // The switch starts with one server on System, and the first read leaves "Ok!" as the memo's
    // last line.
    void OpensWithTheServers() {
        QCOMPARE(form->windowTitle(), QString("BOOTP Ctrl Table: 127.0.0.1"));
        QCOMPARE(Row(form->ListView1, 0), (QStringList{"System", "10.90.90.5", "valid"}));
        QVERIFY(MemoLines().last().startsWith("Get: (TvSNMP++) Ok!"));
        QVERIFY(form->ComboBox1->isHidden());
    }

    // Malformed, loopback, zero, multicast and broadcast addresses all get the same warning, and
    // the dialog stays open.
    void AddChecksTheServerAddress() {
        const size_t before = sim->Log().size();
        const struct {
            const char* server;
            bool refused;
        } cases[] = {{"10.1.1", true}, {"127.0.0.1", true}, {"0.0.0.0", true},  {"224.0.0.1", true},
                     {"1.2.3.", true}, {"", true},          {"10.9.9.x", true}, {"255.255.255.255", true}};
        for (const auto& c : cases) {
            bool open = false;
            QCOMPARE(Add("System", c.server, &open),
                     QStringList{"Warning: Invalid Bootp Server IP Address."});
            QVERIFY(open);
        }
        QCOMPARE(form->EntryForm->windowTitle(), QString("BOOTP Ctrl Table: 127.0.0.1 (Add)"));
        QVERIFY(Sets(sim->Log(), before).isEmpty());
    }

    // A relay listens on an interface of the switch: a name no IP interface has is refused, naming those
    // the switch has.
    void AddNeedsAnInterfaceOfTheSwitch() {
        // The interface names may still be loading; Add is only tried once they are in.
        QVERIFY(PumpUntil([&] { return !form->Waiting(); }));
        const size_t before = sim->Log().size();
        bool open = false;
        const QStringList shown = Add("nosuch", "10.90.90.6", &open);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(
                     "Warning: The switch has no IP interface named \"nosuch\".\nIts interfaces: "),
                 qPrintable(shown[0]));
        QVERIFY(shown[0].contains("System"));
        QVERIFY(open);
        QVERIFY(sim->AwaitMarker());
        QVERIFY(Sets(sim->Log(), before).isEmpty());
    }

    // System starts with one server. Three more, each sent as one SET of its own State OID, make
    // four.
    void FourServersPerInterface() {
        size_t before = sim->Log().size();
        // The log size is taken again after each add so each check sees only that add's SET.
        for (const QString server : {"10.90.90.6", "10.90.90.7", "10.90.90.8"}) {
            QCOMPARE(Add("System", server), QStringList{});
            QVERIFY(Settled());
            QCOMPARE(Sets(sim->Log(), before), QStringList{StateOid("System", server)});
            before = sim->Log().size();
        }
        // The dialog empties its fields after a write.
        QVERIFY(form->EntryForm->Edit1->text().isEmpty());
        QCOMPARE(Column(form->ListView1, 1).size(), 4);

        // A fifth server on System is refused before anything is sent.
        bool open = false;
        QCOMPARE(Add("System", "10.90.90.9", &open),
                 QStringList{"Warning: One Interface Can Only With Four Bootp Servers"});
        QVERIFY(open);
        QVERIFY(Sets(sim->Log(), before).isEmpty());
        // Another interface has servers of its own.
        QCOMPARE(Add("mgmt", "10.90.90.9"), QStringList{});
        QVERIFY(Settled());
        QCOMPARE(Sets(sim->Log(), before), QStringList{StateOid("mgmt", "10.90.90.9")});
        QVERIFY(SelectRow(form->ListView1, "mgmt"));
        QCOMPARE(Row(form->ListView1, form->Binding()->SelectedRow()),
                 (QStringList{"mgmt", "10.90.90.9", "valid"}));
    }

    // Delete without a selection warns and sends nothing.
    void DeleteRemovesTheChosenServer() {
        size_t before = sim->Log().size();
        form->ListView1->clearSelection();
        form->DeleteBtn->click();
        QCOMPARE(boxes, QStringList{"Warning: Please select a row to delete."});
        QVERIFY(Sets(sim->Log(), before).isEmpty());

        // Selecting a row fills the entry dialog's fields, as Edit2 shows.
        QVERIFY(SelectRow(form->ListView1, "10.90.90.7", 1));
        QCOMPARE(form->EntryForm->Edit2->text(), QString("10.90.90.7"));
        form->DeleteBtn->click();
        QCOMPARE(
            questions,
            QStringList{"Are you sure to delete ?\nInterface Name: System, Bootp Server IP: 10.90.90.7"});
        QVERIFY(Settled());
        QCOMPARE(Sets(sim->Log(), before), QStringList{StateOid("System", "10.90.90.7")});
        QVERIFY(!Column(form->ListView1, 1).contains("10.90.90.7"));
        QVERIFY(MemoLines().last().startsWith("Get: (TvSNMP++) Ok!"));
        // With a server fewer the interface takes one again.
        QCOMPARE(Add("System", "10.90.90.10"), QStringList{});
        QVERIFY(Settled());
        QVERIFY(Column(form->ListView1, 1).contains("10.90.90.10"));
    }

    // Delete asks first, naming the server by its interface and address; on No nothing is sent.
    void DeleteAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("answered no") << false;
        QTest::newRow("answered yes") << true;
    }
    // The row is added here so each run deletes its own row.
    void DeleteAsksFirst() {
        QFETCH(bool, yes);
        QCOMPARE(Add("mgmt", "10.90.90.21"), QStringList{});
        QVERIFY(Settled());
        QVERIFY(SelectRow(form->ListView1, "10.90.90.21", 1));
        answer = yes ? QMessageBox::Yes : QMessageBox::No;
        const size_t before = sim->Log().size();
        form->DeleteBtn->click();
        QCOMPARE(questions,
                 QStringList{"Are you sure to delete ?\nInterface Name: mgmt, Bootp Server IP: 10.90.90.21"});
        QVERIFY(Settled());
        QVERIFY(sim->AwaitMarker());
        QCOMPARE(Sets(sim->Log(), before),
                 yes ? QStringList{StateOid("mgmt", "10.90.90.21")} : QStringList{});
        QCOMPARE(Column(form->ListView1, 1).contains("10.90.90.21"), !yes);
        // On No the row is deleted after all, so later tests find mgmt as before.
        if (!yes) {
            answer = QMessageBox::Yes;
            form->DeleteBtn->click();
            QVERIFY(Settled());
            QVERIFY(!Column(form->ListView1, 1).contains("10.90.90.21"));
        }
    }

    // Closing gives up the Delete in flight at once: no read-back follows it, and a second Delete asked
    // for while it waits never leaves (it used to wait for the first in a loop, and go out after the
    // window had closed meanwhile).
    void CloseEndsTheDelete_data() {
        QTest::addColumn<bool>("again");
        QTest::newRow("delete, then close") << false;
        QTest::newRow("delete again while waiting, closing meanwhile") << true;
    }
    // A second window on the same switch sends the Delete, while the shared form stays untouched.
    // The Delete disables all three buttons while it waits.
    void CloseEndsTheDelete() {
        QFETCH(bool, again);
        form->RefreshBtn->click();
        QVERIFY(Settled());
        QCOMPARE(Add("mgmt", "10.90.90.22"), QStringList{});
        QVERIFY(Settled());
        TBOOTCtrlTableForm window(nullptr, "127.0.0.1");
        window.show();
        QVERIFY(PumpUntil([&window] { return !window.Waiting(); }));
        QVERIFY(SelectRow(window.ListView1, "10.90.90.22", 1));
        const size_t start = sim->Log().size();
        window.DeleteBtn->click();
        QVERIFY(window.Waiting());
        QVERIFY(!window.DeleteBtn->isEnabled() && !window.RefreshBtn->isEnabled() &&
                !window.AddBtn->isEnabled());
        if (again) {
            // The close is queued before the second Delete, so it fires while that Delete waits,
            // and the window ends invisible.
            QTimer::singleShot(0, &window, [&window] { window.close(); });
            window.DeleteBtnClick();
            QVERIFY(window.Memo1->toPlainText().contains(TvDedicatedWindow::kWaitingMessage));
            QVERIFY(PumpUntil([&window] { return !window.isVisible(); }));
        } else {
            window.close();
            QVERIFY(!window.isVisible());
        }
        // Whichever way it was closed, the window is no longer waiting, and exactly one SET
        // reached the switch. Without the second Delete, the last request is that SET, with no
        // read-back Get after it, and the memo does not change once the window has closed.
        QVERIFY(!window.Waiting());
        const QString memo = window.Memo1->toPlainText();
        QVERIFY(sim->AwaitMarker());
        QVERIFY(SlowLink::NothingAfter(*sim, sim->Log().size()));
        QCOMPARE(Sets(sim->Log(), start), QStringList{StateOid("mgmt", "10.90.90.22")});
        if (!again)
            QVERIFY(SlowLink::Requests(*sim, start).last().startsWith("SET"));
        QCOMPARE(window.Memo1->toPlainText(), memo);
    }

    void ARefusedWriteIsAnError() {
        // Writing with the read community makes the switch refuse the SET. The write community is
        // restored before the checks, which then need a "Set: " line without "Ok!" and an
        // unchanged row count.
        TvSNMPRequest& request = form->Binding()->Request;
        request.Target.WriteCommunity = "rdcomm"; // read-only
        const int rows = Column(form->ListView1, 0).size();
        QCOMPARE(Add("mgmt", "10.90.90.11"), QStringList{});
        QVERIFY(Settled());
        request.Target.WriteCommunity = "wrtcomm";
        const QString last = MemoLines().last();
        QVERIFY2(last.startsWith("Set: ") && !last.contains("Ok!"), qPrintable(last));
        QCOMPARE(Column(form->ListView1, 0).size(), rows);
    }
};

QTR_TEST_MAIN(TestBOOTCtrlTableForm)
#include "tst_BOOTCtrlTableForm.moc"
