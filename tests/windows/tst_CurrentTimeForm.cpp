/*
 * Checks the current-time window against a simulated switch whose time objects come from a data
 * file written in initTestCase: a capacity octet string, a clock octet string and a read-only
 * reset integer under kTime. Each test writes the values it needs to the switch, builds a
 * TCurrentTimeForm, which starts its read on construction, and waits for the form's binding to go
 * idle before checking the fields and the memo. A hook records the text of every message box and
 * answers Ok, and after each test the JournalWitness compares the writes it journaled with what
 * the switch received.
 */
#include "binding/TvSNMPRequest2Edits.h"
#include "guibase/TvMessageBox.h"
#include "guibase/TvWindowRegistry.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "support/JournalWitness.h"
#include "support/PumpUntil.h"
#include "support/SimSwitch.h"
#include "support/WindowTest.h"
#include "values/TvDateTime.h"
#include "windows/TCurrentTimeForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <memory>

using WindowTest::ReadSwitch;
using WindowTest::WriteSwitch;

namespace {

// Prefix of the three time objects; the data file appends "1.0", "2.0" and "3.0", while
// WriteSwitch and ReadSwitch are given "1" or "2".
const std::string kTime = "1.3.6.1.4.1.59371.12.10.";

// The text after the memo's last newline, or the whole text when there is none; a memo that ends
// in a newline gives an empty string.
QString LastMemoLine(const QPlainTextEdit* memo) {
    return memo->toPlainText().section('\n', -1);
}

} // namespace

class TestCurrentTimeForm : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // A switch whose capacity the test may change and whose clock stands still.
    std::unique_ptr<SimSwitch> sim;
    // Every write of these tests is held against what the switch received.
    std::unique_ptr<JournalWitness> witness_;
    // Texts of the boxes shown, in order; init empties it before each test and each data row.
    QStringList boxes;

    // True once the form's binding is no longer Busy; the form starts its read when it is
    // constructed, so this follows construction or a button click.
    static bool ReadDone(TCurrentTimeForm& form) {
        return PumpUntil([&] { return !form.Binding()->Busy; });
    }
    // Keeps the last space-separated field of each SET line logged after offset `from`; with
    // `from` taken from Log().size() just before an action, only that action's writes count, e.g.
    // one clock write gives {"." + kTime + "2.0"}.
    QStringList SetsSince(size_t from) const {
        QStringList sets;
        for (const QString& line : QString::fromStdString(sim->Log().substr(from)).split('\n'))
            if (line.startsWith("SET"))
                sets << line.section(' ', -1);
        return sets;
    }

private slots:
    void initTestCase() {
        witness_ = std::make_unique<JournalWitness>();
        InitSNMPSession(dir.path().toStdString());
        const QString data = dir.filePath("time.data");
        // The simulator data: a read-only and a read-write community, then capacity (1.0) and
        // clock (2.0) as writable hex octets and the reset state (3.0) as a read-only integer.
        std::ofstream out(data.toStdString());
        out << "community rdcomm ro\ncommunity wrtcomm rw\n"
            << kTime << "1.0 HEX rw A0 {1..4}\n"
            << kTime << "2.0 HEX rw 07D801170D1E0F002B0000 {8..11}\n"
            << kTime << "3.0 INTEGER ro 2 {1,2}\n";
        out.close();
        // Checked after close, so a failed write or close stops the suite before the simulator
        // starts on a partial file.
        QVERIFY(out);
        sim = std::make_unique<SimSwitch>();
        // --log makes the simulator keep the request log that SetsSince reads.
        QVERIFY2(sim->Start({"--data", data.toStdString(), "--log"}), sim->Error().c_str());
        TvMessageBox::SetHook([this](TvMessageBox::Kind, const QString&, const QString& text) {
            boxes << text;
            return QMessageBox::Ok;
        });
    }
    void init() {
        WindowTest::UseSimulator(sim->Port());
        boxes.clear();
    }
    void cleanup() {
        // sim is null when initTestCase failed before creating it; there is then nothing to
        // compare.
        const std::string faults = sim ? witness_->Compare(*sim) : std::string();
        QVERIFY2(faults.empty(), faults.c_str());
    }
    void cleanupTestCase() { TvMessageBox::SetHook({}); }

    void RegisteredForItsMenuEntry() { QVERIFY(TvWindowRegistry::Find("TCurrentTimeForm")); }

    // Capacity octets against the text shown. By these rows 0x80 names systemTime, 0x40 SNTP, 0x20
    // SummerTime and 0x10 realTimeClock, and the low four bits, which have no names, appear as
    // "other (0x..)". Every row starts with a space; when another name is present without
    // systemTime the first slot stays empty (" ,SNTP"), but with no named bit at all (0F) only the
    // other part follows the space.
    void CapacityNamesTheClock_data() {
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("shown");
        QTest::newRow("A0") << "A0"
                            << " systemTime,SummerTime";
        QTest::newRow("40") << "40"
                            << " ,SNTP";
        QTest::newRow("F0") << "F0"
                            << " systemTime,SNTP,SummerTime,realTimeClock";
        QTest::newRow("10") << "10"
                            << " ,realTimeClock";
        QTest::newRow("0F: bits without a name shown as they are") << "0F"
                                                                   << " other (0x0F)";
        QTest::newRow("A3") << "A3"
                            << " systemTime,SummerTime,other (0x03)";
        // Only the first octet names capabilities, whatever follows it.
        QTest::newRow("A0 40") << "A040"
                               << " systemTime,SummerTime";
        QTest::newRow("0F F0") << "0FF0"
                               << " other (0x0F)";
    }
    void CapacityNamesTheClock() {
        QFETCH(QString, capacity);
        QFETCH(QString, shown);
        // Written before the form exists, because the form reads only when constructed.
        WriteSwitch(kTime + "1", synOctetHex, capacity.toStdString());
        TCurrentTimeForm form(nullptr);
        QVERIFY(ReadDone(form));
        QCOMPARE(form.timecapacityEdit->text(), shown);
        QVERIFY(!form.timecapacityEdit->isEnabled());
        // The raw capacity hex sits in a hidden field while the visible one holds the names.
        QVERIFY(form.tempText->isHidden());
        QCOMPARE(form.tempText->text(), capacity);
        // The clock still holds the data file's initial octets, which the form shows as this text;
        // no earlier test changes it.
        QCOMPARE(form.currentclockEdit->text(), QString("2008-1-23,13:30:15.0"));
        // The reset object holds 2 in the data file, which the combo shows as "false".
        QCOMPARE(form.cbxReset->currentText(), QString("false"));
        QVERIFY(!form.cbxReset->isEnabled());
        QVERIFY2(LastMemoLine(form.Memo1).startsWith("Get: (TvSNMP++) Ok!"),
                 qPrintable(LastMemoLine(form.Memo1)));
    }

    // Clocks typed before Set: a text the form accepts gives the expected octets on the switch,
    // any other gives one box and no write. Missing seconds or a missing time become zero, as
    // "hours and minutes" and "date alone" show, and an empty field has its own message in place
    // of kBadClockMessage.
    void SetSendsOnlyARealClock_data() {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("octets"); // on the switch afterwards; empty: nothing sent
        QTest::newRow("empty") << ""
                               << "The Current Edit should not be empty!"
                               << "";
        QTest::newRow("example") << "2007-5-26,15:30:15.0"
                                 << ""
                                 << "07D7051A0F1E0F002B0000";
        QTest::newRow("hours and minutes") << "2007-5-26,15:30"
                                           << ""
                                           << "07D7051A0F1E00002B0000";
        QTest::newRow("date alone") << "2009-12-31"
                                    << ""
                                    << "07D90C1F000000002B0000";
        QTest::newRow("30 February") << "2007-2-30,15:30:15.0" << TCurrentTimeForm::kBadClockMessage << "";
        QTest::newRow("other format") << "26/05/2007 15:30" << TCurrentTimeForm::kBadClockMessage << "";
        QTest::newRow("words") << "now" << TCurrentTimeForm::kBadClockMessage << "";
    }
    void SetSendsOnlyARealClock() {
        QFETCH(QString, clock);
        QFETCH(QString, box);
        QFETCH(QString, octets);
        // Resets the clock, so each row starts from the same octets and the refused rows can check
        // that nothing changed them.
        WriteSwitch(kTime + "2", synOctetHex, "07D801170D1E0F002B0000");
        TCurrentTimeForm form(nullptr);
        // Shown so that focus can move; the refused rows check where focus ends up.
        form.show();
        QVERIFY(ReadDone(form));
        form.currentclockEdit->setText(clock);
        // Focus is moved away from the clock field, so a refused clock can be seen to send focus
        // back to it.
        form.GetButton->setFocus();
        const size_t from = sim->Log().size();
        const int lines = form.Memo1->document()->blockCount();
        form.SetButton->click();
        // The validation box comes up inside click(), before any events are pumped.
        QCOMPARE(boxes, box.isEmpty() ? QStringList{} : QStringList{box});
        QVERIFY(PumpUntil([&] { return !form.Binding()->Busy; }));
        if (octets.isEmpty()) {
            QCOMPARE(SetsSince(from), QStringList{});
            QCOMPARE(form.focusWidget(), form.currentclockEdit);
            // A refused clock adds no memo line.
            QCOMPARE(form.Memo1->document()->blockCount(), lines);
            QCOMPARE(ReadSwitch(kTime + "2", synOctetHex), std::string("07D801170D1E0F002B0000"));
        } else {
            // Exactly one SET, of the clock object alone.
            QCOMPARE(SetsSince(from), QStringList{"." + QString::fromStdString(kTime) + "2.0"});
            QVERIFY2(LastMemoLine(form.Memo1).startsWith("Set: (TvSNMP++) Ok!"),
                     qPrintable(LastMemoLine(form.Memo1)));
            QCOMPARE(QString::fromStdString(ReadSwitch(kTime + "2", synOctetHex)), octets);
        }
        // After Set, capacity and reset stay as read-only as the read left them.
        QVERIFY(!form.timecapacityEdit->isEnabled());
        QVERIFY(!form.cbxReset->isEnabled());
    }

    void RefreshAndErrorsGoToTheMemo() {
        WriteSwitch(kTime + "1", synOctetHex, "40");
        TCurrentTimeForm form(nullptr);
        QVERIFY(ReadDone(form));
        QCOMPARE(form.timecapacityEdit->text(), QString(" ,SNTP"));
        WriteSwitch(kTime + "1", synOctetHex, "A0");
        // Get reads again, so the changed capacity shows without a new form.
        form.GetButton->click();
        QVERIFY(ReadDone(form));
        QCOMPARE(form.timecapacityEdit->text(), QString(" systemTime,SummerTime"));
        // A switch that does not answer: the timeout is a line of its own; the fields stay.
        form.Binding()->Request.Target.Port = 1;
        form.GetButton->click();
        QVERIFY(ReadDone(form));
        QVERIFY2(LastMemoLine(form.Memo1).startsWith("Get: ") && !LastMemoLine(form.Memo1).contains("Ok!"),
                 qPrintable(LastMemoLine(form.Memo1)));
        QCOMPARE(form.timecapacityEdit->text(), QString(" systemTime,SummerTime"));
        // Three lines, one per read: on construction, the refresh and the timeout.
        QCOMPARE(form.Memo1->document()->blockCount(), 3);
    }

    // The simulated switch's own data serves the window and takes its clock.
    void DefaultSwitchServesTheWindow() {
        // Started without a data file, so it serves its own objects; setting gSNMPDevice.Port
        // points the new form at it.
        SimSwitch standard;
        QVERIFY2(standard.Start(), standard.Error().c_str());
        gSNMPDevice.Port = standard.Port();
        TCurrentTimeForm form(nullptr);
        QVERIFY(ReadDone(form));
        QVERIFY2(LastMemoLine(form.Memo1).startsWith("Get: (TvSNMP++) Ok!"),
                 qPrintable(LastMemoLine(form.Memo1)));
        // Only checks that the shown clock parses back into checked bytes, since the value comes
        // from this switch's own data.
        QVERIFY(TvDateTime::ReadChecked(ToBytes(form.currentclockEdit->text())));
        QCOMPARE(form.cbxReset->currentText(), QString("false"));
        form.currentclockEdit->setText("2007-5-26,15:30:15.0");
        form.SetButton->click();
        QVERIFY(ReadDone(form));
        QVERIFY2(LastMemoLine(form.Memo1).startsWith("Set: (TvSNMP++) Ok!"),
                 qPrintable(LastMemoLine(form.Memo1)));
    }

    void Screenshot() {
        WriteSwitch(kTime + "1", synOctetHex, "A0");
        TCurrentTimeForm form(nullptr);
        // The title the picture shows is set by hand.
        form.setWindowTitle("Current Time: 127.0.0.1");
        form.show();
        QVERIFY(ReadDone(form));
        // Grabbed only after the window is exposed, so the picture has been painted.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.grab().save(QCoreApplication::applicationDirPath() + "/current_time.png"));
    }
};

QTR_TEST_MAIN(TestCurrentTimeForm)
#include "tst_CurrentTimeForm.moc"
