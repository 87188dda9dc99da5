/*
 * Tests the summer time window against a simulated switch: a Refresh reads the status first and
 * then the offset with only the rows of that status, each rule row shows its octets in composite
 * parts, a Set checks every input before writing, and writes go in two stages, status first. Each
 * test puts a rule on the switch with PutRule, opens the form, waits with Settled, and reads the
 * agent log from a remembered offset through ArcsSince to see which arcs were read or written.
 * Message boxes are collected in `boxes`, and after each test the journal witness holds the writes
 * against what the switch received. Only one exchange may be on its way at a time, which
 * OneExchangeAtATime and CloseBetweenTheStages check.
 */
#include "binding/TvSNMPRequest2Edits.h"
#include "configform/TCtrlBtnPanel.h"
#include "configform/TEditsPanel.h"
#include "configform/TMsgPanel.h"
#include "configform/TSNMPEditorPanel.h"
#include "guibase/TvMessageBox.h"
#include "guibase/TvWindowRegistry.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "support/JournalWitness.h"
#include "support/PumpUntil.h"
#include "support/SimSwitch.h"
#include "support/WindowTest.h"
#include "windows/TSummerTimeForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using WindowTest::kSnmpInSetRequests;
using WindowTest::ReadSwitch;
using WindowTest::WriteSwitch;

namespace {

// Arc 1 is the status, 2 the offset, 3 and 4 the repeating start and end, 5 and 6 the annual start
// and end.
const std::string kRule = "1.3.6.1.4.1.59371.12.10.12.";

// The rule on the switch: status, offset and the four time values in hex.
void PutRule(int status, int offset = 60, const char* repeatStart = "010001030200",
             const char* repeatEnd = "000001090300", const char* annualStart = "1F030200",
             const char* annualEnd = "1F0A0300") {
    // Each arc is written in its own request, status first; by the test rows below, the default
    // repeating start "010001030200" shows as Mar, 1st, Sun, 2, 0.
    WriteSwitch(kRule + "1", synInteger, std::to_string(status));
    WriteSwitch(kRule + "2", synInteger, std::to_string(offset));
    WriteSwitch(kRule + "3", synOctetHex, repeatStart);
    WriteSwitch(kRule + "4", synOctetHex, repeatEnd);
    WriteSwitch(kRule + "5", synOctetHex, annualStart);
    WriteSwitch(kRule + "6", synOctetHex, annualEnd);
}

QWidget* Part(TSummerTimeForm& form, int row, const char* name) {
    // Parts are found by object name, e.g. row 2 and "Hour" give "Row2Hour".
    return form.findChild<QWidget*>(QString("Row%1%2").arg(row).arg(name));
}

// Parts in screen order: repeating Month, Week, Weekday, Hour, Minute; annual Day, Month, Hour, Minute.
QStringList PartTexts(TSummerTimeForm& form, int row) {
    QStringList texts;
    // Rule rows start at 2, so row 2 is Composites[0] and row 5 is Composites[3].
    for (int k = 0; k < form.Composites[size_t(row - 2)].PartCount(); ++k) {
        QWidget* part = form.Composites[size_t(row - 2)].Part(k);
        // Combo parts give their chosen text and edit parts their text; other widgets add nothing.
        if (auto* combo = qobject_cast<QComboBox*>(part))
            texts << combo->currentText();
        else if (auto* edit = qobject_cast<QLineEdit*>(part))
            texts << edit->text();
    }
    return texts;
}

void SetParts(TSummerTimeForm& form, int row, const QStringList& texts) {
    for (int k = 0; k < texts.size(); ++k) {
        QWidget* part = form.Composites[size_t(row - 2)].Part(k);
        if (auto* combo = qobject_cast<QComboBox*>(part)) {
            // An empty text leaves the combo with nothing chosen, which is how a missing weekday
            // or month is tested.
            if (texts[k].isEmpty())
                combo->setCurrentIndex(-1);
            else
                combo->setCurrentText(texts[k]);
        } else if (auto* edit = qobject_cast<QLineEdit*>(part)) {
            edit->setText(texts[k]);
        }
    }
}

// 1 when the row and its composite are shown, 0 when both are hidden, -1 when they disagree.
int RowShown(TSummerTimeForm& form, int row) {
    const EditRow& r = form.Panel->EditsPanel->Row(row);
    // Before the form is shown every child reports isVisible false, so the widget's own hidden
    // flag is read instead.
    const bool label = form.isVisible() ? r.Label->isVisible() : !r.Label->isHidden();
    QWidget* host = form.Composites[size_t(row - 2)].Host();
    const bool composite = form.isVisible() ? host->isVisible() : !host->isHidden();
    return label != composite ? -1 : label ? 1 : 0;
}

} // namespace

class TestSummerTimeForm : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<SimSwitch> sim;
    // Every write of these tests is held against what the switch received.
    std::unique_ptr<JournalWitness> witness_;
    QStringList boxes;

    // Arcs of the rule that the agent logged for `kind` ("GET" or "SET") after `from`, in order.
    QStringList ArcsSince(size_t from, const char* kind = "SET") const {
        QStringList arcs;
        const QString prefix = "." + QString::fromStdString(kRule);
        // Each log line ends with the OID; the arc is the first component after the rule prefix,
        // e.g. the rule prefix then "3.0" gives "3".
        for (const QString& line : QString::fromStdString(sim->Log().substr(from)).split('\n')) {
            // GETNEXT lines also start with "GET", so they are excluded explicitly.
            if (!line.startsWith(kind) || line.startsWith("GETNEXT"))
                continue;
            const QString oid = line.section(' ', -1);
            if (oid.startsWith(prefix))
                arcs << oid.mid(prefix.size()).section('.', 0, 0);
        }
        return arcs;
    }
    // Read from the switch's counter, so it counts requests, not the values inside them.
    static long SetRequests() { return std::stol(ReadSwitch(kSnmpInSetRequests)); }
    // The window's reads or writes have been answered.
    static bool Settled(TSummerTimeForm& form) {
        // PumpUntil keeps the event loop running, so replies can arrive while waiting.
        return PumpUntil([&] { return !form.Waiting(); });
    }
    static QString LastLine(TSummerTimeForm& form) {
        const QString text = form.Panel->MessagePanel->Memo->toPlainText();
        // Only the text after the memo's last newline.
        return text.section('\n', -1);
    }

private slots:
    void initTestCase() {
        witness_ = std::make_unique<JournalWitness>();
        InitSNMPSession(dir.path().toStdString());
        sim = std::make_unique<SimSwitch>();
        QVERIFY2(sim->Start({"--log"}), sim->Error().c_str());
        TvMessageBox::SetHook([this](TvMessageBox::Kind, const QString& title, const QString& text) {
            boxes << title + ": " + text;
            // Every box is acknowledged; no test here needs a Yes.
            return QMessageBox::Ok;
        });
    }
    void init() {
        WindowTest::UseSimulator(sim->Port());
        boxes.clear();
    }
    void cleanup() {
        const std::string faults = sim ? witness_->Compare(*sim) : std::string();
        QVERIFY2(faults.empty(), faults.c_str());
    }
    void cleanupTestCase() { TvMessageBox::SetHook({}); }

    void RegisteredForItsMenuEntry() { QVERIFY(TvWindowRegistry::Find("TSummerTimeForm")); }

    // Status first, then the offset and the rows of that status only.
    void RefreshReadsInTwoStages_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QList<int>>("shown");
        // The first stage reads arc 1 alone; the second reads arc 1 again with the offset and then
        // the two arcs of that status, so a disabled rule reads no time arcs.
        QTest::newRow("disable") << 0 << QStringList{"1", "1", "2"} << QList<int>{};
        QTest::newRow("repeating") << 1 << QStringList{"1", "1", "2", "3", "4"} << QList<int>{2, 3};
        QTest::newRow("annual") << 2 << QStringList{"1", "1", "2", "5", "6"} << QList<int>{4, 5};
    }
    // Visibility is checked before and after showing, since hidden flags and visibility are read
    // differently in each state.
    void RefreshReadsInTwoStages() {
        QFETCH(int, status);
        QFETCH(QStringList, reads);
        QFETCH(QList<int>, shown);
        PutRule(status);
        const size_t from = sim->Log().size();
        TSummerTimeForm form(nullptr, "127.0.0.1");
        QVERIFY(Settled(form));
        QCOMPARE(form.windowTitle(), QString("Summer Time : 127.0.0.1"));
        QCOMPARE(ArcsSince(from, "GET"), reads);
        for (int row = 2; row <= 5; ++row)
            QCOMPARE(RowShown(form, row), shown.contains(row) ? 1 : 0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int row = 2; row <= 5; ++row)
            QCOMPARE(RowShown(form, row), shown.contains(row) ? 1 : 0);
        QVERIFY2(LastLine(form).startsWith("Get: (TvSNMP++) Ok!"), qPrintable(LastLine(form)));
        QCOMPARE(form.OffsetEdit()->text(), QString("60"));
        // Choosing another status changes the rows at once.
        form.StatusCombo()->setCurrentText("annual");
        QCOMPARE((QList<int>{RowShown(form, 2), RowShown(form, 3), RowShown(form, 4), RowShown(form, 5)}),
                 (QList<int>{0, 0, 1, 1}));
        form.StatusCombo()->setCurrentText("disable");
        for (int row = 2; row <= 5; ++row)
            QCOMPARE(RowShown(form, row), 0);
        // A later Refresh reads by the switch's status again, whatever a Set excluded before.
        form.StatusCombo()->setCurrentText("repeating");
        // The switch still holds `status`, so the second stage reads the same arcs as the first
        // Refresh, not those of the combo.
        const size_t again = sim->Log().size();
        form.Panel->Buttons->RefreshButton->click();
        QVERIFY(Settled(form));
        QCOMPARE(ArcsSince(again, "GET"), reads);
    }

    // The parts show the octets of the rule; the weekday is two octets.
    void PartsShowTheRule_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("startParts");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("endParts");
        // The octets run week, weekday in two, month, hour, minute: "010007030200" is 1st, weekday
        // 00 07 shown as Sat, Mar, 2, 0; week 00 shows as last. The screen puts the month first.
        QTest::newRow("weekday 00 07") << 1 << "010007030200" << QStringList{"Mar", "1st", "Sat", "2", "0"}
                                       << "0000010A0300" << QStringList{"Oct", "last", "Sun", "3", "0"};
        QTest::newRow("4th Wednesday") << 1 << "040004041E3B" << QStringList{"Apr", "4th", "Wed", "30", "59"}
                                       << "030006091700" << QStringList{"Sep", "3rd", "Fri", "23", "0"};
        // The annual octets run day, month, hour, minute: "1F030200" is 31, Mar, 2, 0.
        QTest::newRow("annual") << 2 << "1F030200" << QStringList{"31", "Mar", "2", "0"} << "010C171E"
                                << QStringList{"1", "Dec", "23", "30"};
    }
    void PartsShowTheRule() {
        QFETCH(int, status);
        QFETCH(QString, start);
        QFETCH(QStringList, startParts);
        QFETCH(QString, end);
        QFETCH(QStringList, endParts);
        // A repeating rule goes into arcs 3 and 4; an annual rule keeps the default repeating
        // values and fills arcs 5 and 6.
        if (status == 1)
            PutRule(1, 60, start.toLatin1().constData(), end.toLatin1().constData());
        else
            PutRule(2, 60, "010001030200", "000001090300", start.toLatin1().constData(),
                    end.toLatin1().constData());
        TSummerTimeForm form(nullptr, "127.0.0.1");
        QVERIFY(Settled(form));
        // The repeating rows are 2 and 3, the annual rows 4 and 5.
        const int first = status == 1 ? 2 : 4;
        QCOMPARE(PartTexts(form, first), startParts);
        QCOMPARE(PartTexts(form, first + 1), endParts);
        QCOMPARE(form.Composites[size_t(first - 2)].Text(), QString("-"));
        QCOMPARE(qobject_cast<QLineEdit*>(Part(form, first, "Hour"))->placeholderText(), QString("Hour"));
    }

    // Every check before a write, and what each write sent.
    void SetChecksAndWritesInTwoStages_data() {
        QTest::addColumn<QString>("status");
        // Row 0 is the status, row 1 the offset, rows 2 to 5 the rule rows.
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QStringList>("first");  // parts of the start row of the mode
        QTest::addColumn<QStringList>("second"); // parts of the end row
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("written"); // hex of the two rows of the mode after the write

        const QStringList march{"Mar", "1st", "Sun", "2", "0"};
        const QStringList october{"Oct", "last", "Sat", "3", "0"};
        const QString offsetMessage = "Error: Summer Time Offset must chosed from {30, 60, 90, 120}.";
        const QString timeError = "Error: Time error.";
        const QString sameMonth = "Error: From month and To month should not be the same.";

        // Only the offset is ticked, so the status check is passed and the offset check refuses 45
        // before anything is sent.
        QTest::newRow("offset 45") << "repeating" << QList<int>{1} << "45" << march << october
                                   << offsetMessage << QStringList{} << 0 << QStringList{};
        // Status and offset go in two requests: the status alone, then the offset.
        QTest::newRow("offset 90") << "repeating" << QList<int>{0, 1} << "90" << march << october << ""
                                   << QStringList{"1", "2"} << 2 << QStringList{};
        QTest::newRow("offset 150") << "disable" << QList<int>{1} << "150" << march << october
                                    << offsetMessage << QStringList{} << 0 << QStringList{};
        QTest::newRow("offset not a number") << "disable" << QList<int>{1} << "3x" << march << october
                                             << offsetMessage << QStringList{} << 0 << QStringList{};
        QTest::newRow("disable") << "disable" << QList<int>{0, 1} << "30" << march << october << ""
                                 << QStringList{"1", "2"} << 2 << QStringList{};
        // The status stage comes first, then both repeating rows in one request; the end row's
        // "0000070A0300" is last, Sat, Oct, 3, 0.
        QTest::newRow("repeating rule")
            << "repeating" << QList<int>{0, 2, 3} << "60" << march << october << ""
            << QStringList{"1", "3", "4"} << 2 << QStringList{"010001030200", "0000070A0300"};
        QTest::newRow("repeating, same month")
            << "repeating" << QList<int>{2, 3} << "60" << march << QStringList{"Mar", "last", "Sat", "3", "0"}
            << sameMonth << QStringList{} << 0 << QStringList{};
        // The month check needs both rows ticked, so the start row alone goes out in one request
        // and the end row keeps the default "000001090300".
        QTest::newRow("repeating, same month, one row ticked")
            << "repeating" << QList<int>{2} << "60" << QStringList{"Apr", "2nd", "Mon", "1", "15"}
            << QStringList{"Apr", "last", "Sat", "3", "0"} << "" << QStringList{"3"} << 1
            << QStringList{"02000204010F", "000001090300"};
        // An hour of 24 or a minute of 60 is out of range and refused before any write.
        QTest::newRow("repeating, hour 24")
            << "repeating" << QList<int>{2} << "60" << QStringList{"Mar", "1st", "Sun", "24", "0"} << october
            << timeError << QStringList{} << 0 << QStringList{};
        QTest::newRow("repeating, minute 60")
            << "repeating" << QList<int>{3} << "60" << march << QStringList{"Oct", "last", "Sat", "3", "60"}
            << timeError << QStringList{} << 0 << QStringList{};
        QTest::newRow("repeating, no weekday")
            << "repeating" << QList<int>{2} << "60" << QStringList{"Mar", "1st", "", "2", "0"} << october
            << timeError << QStringList{} << 0 << QStringList{};
        QTest::newRow("repeating, empty hour")
            << "repeating" << QList<int>{2} << "60" << QStringList{"Mar", "1st", "Sun", "", "0"} << october
            << timeError << QStringList{} << 0 << QStringList{};
        // April has 30 days, so 30 April passes while 31 April and 29 February below are refused.
        QTest::newRow("annual 30 April")
            << "annual" << QList<int>{0, 4, 5} << "60" << QStringList{"30", "Apr", "2", "30"}
            << QStringList{"1", "Oct", "3", "0"} << "" << QStringList{"1", "5", "6"} << 2
            << QStringList{"1E04021E", "010A0300"};
        QTest::newRow("annual 31 April")
            << "annual" << QList<int>{4} << "60" << QStringList{"31", "Apr", "2", "0"}
            << QStringList{"1", "Oct", "3", "0"} << timeError << QStringList{} << 0 << QStringList{};
        QTest::newRow("annual 29 February")
            << "annual" << QList<int>{5} << "60" << QStringList{"1", "Apr", "2", "0"}
            << QStringList{"29", "Feb", "3", "0"} << timeError << QStringList{} << 0 << QStringList{};
        // Day 0 is refused like a day past the end of the month.
        QTest::newRow("annual day 0")
            << "annual" << QList<int>{4} << "60" << QStringList{"0", "Apr", "2", "0"}
            << QStringList{"1", "Oct", "3", "0"} << timeError << QStringList{} << 0 << QStringList{};
        QTest::newRow("annual, no month")
            << "annual" << QList<int>{4} << "60" << QStringList{"3", "", "2", "0"}
            << QStringList{"1", "Oct", "3", "0"} << timeError << QStringList{} << 0 << QStringList{};
        QTest::newRow("annual, same month")
            << "annual" << QList<int>{4, 5} << "60" << QStringList{"1", "Apr", "2", "0"}
            << QStringList{"30", "Apr", "3", "0"} << sameMonth << QStringList{} << 0 << QStringList{};
        QTest::newRow("status ticked, none chosen")
            << "" << QList<int>{0, 1} << "60" << march << october
            << "Error: Please choose Summer Time Status." << QStringList{} << 0 << QStringList{};
        // With no status chosen and the status row not ticked, nothing is sent and no box is
        // shown, though the offset is ticked and valid.
        QTest::newRow("no status, not ticked")
            << "" << QList<int>{1} << "60" << march << october << "" << QStringList{} << 0 << QStringList{};
    }
    void SetChecksAndWritesInTwoStages() {
        QFETCH(QString, status);
        QFETCH(QList<int>, ticks);
        QFETCH(QString, offset);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, box);
        QFETCH(QStringList, sets);
        QFETCH(int, requests);
        QFETCH(QStringList, written);
        // Every row starts from the same repeating rule, so an unticked row is compared with the
        // default values.
        PutRule(1);
        TSummerTimeForm form(nullptr, "127.0.0.1");
        QVERIFY(Settled(form));
        TEditsPanel* rows = form.Panel->EditsPanel;
        if (status.isEmpty())
            form.StatusCombo()->setCurrentIndex(-1);
        else
            form.StatusCombo()->setCurrentText(status);
        form.OffsetEdit()->setText(offset);
        // The start row of the chosen mode; a disabled or empty status has no rule rows to fill.
        const int row = status == "annual" ? 4 : 2;
        if (status != "disable" && !status.isEmpty()) {
            SetParts(form, row, first);
            SetParts(form, row + 1, second);
        }
        for (int r : ticks)
            rows->CheckRow(r);
        const size_t from = sim->Log().size();
        const long setsBefore = SetRequests();
        form.Panel->Buttons->SetCheckedButton->click();
        QVERIFY(Settled(form));
        QCOMPARE(boxes, box.isEmpty() ? QStringList{} : QStringList{box});
        QCOMPARE(ArcsSince(from), sets);
        // Counts requests, not arcs: two stages make two, a refused Set makes none.
        QCOMPARE(SetRequests() - setsBefore, long(requests));
        if (requests > 0)
            QVERIFY2(LastLine(form).startsWith("Set: (TvSNMP++) Ok!"), qPrintable(LastLine(form)));
        // The offset, once written, must read back as typed.
        if (sets.contains("2"))
            QCOMPARE(ReadSwitch(kRule + "2"), offset.toStdString());
        if (!written.isEmpty()) {
            // Row 2 is written to arc 3 and row 4 to arc 5; the next arc holds the end row.
            QCOMPARE(QString::fromStdString(ReadSwitch(kRule + std::to_string(row + 1), synOctetHex)),
                     written[0]);
            QCOMPARE(QString::fromStdString(ReadSwitch(kRule + std::to_string(row + 2), synOctetHex)),
                     written[1]);
        }
        // Nothing stays excluded for the next read or write.
        for (int i = 0; i < form.Binding()->Request.VarList.Count(); ++i)
            QCOMPARE(form.Binding()->Request.VarList.Item(i).Access & accExcluded, 0);
    }

    // The status went in, the offset did not: the operator learns what the switch now holds.
    void EmptyOffsetStopsTheSecondStage() {
        PutRule(1, 60);
        TSummerTimeForm form(nullptr, "127.0.0.1");
        QVERIFY(Settled(form));
        form.StatusCombo()->setCurrentText("annual");
        form.OffsetEdit()->clear();
        form.Panel->EditsPanel->CheckRow(0);
        form.Panel->EditsPanel->CheckRow(1);
        const size_t from = sim->Log().size();
        form.Panel->Buttons->SetCheckedButton->click();
        QVERIFY(Settled(form));
        // The empty offset is named after the status had already gone out.
        QCOMPARE(boxes, QStringList{"Warning: Some items are empty!\nOffset"});
        QCOMPARE(ArcsSince(from), QStringList{"1"});
        // The status now reads 2 for annual while the offset keeps its old 60.
        QCOMPARE(ReadSwitch(kRule + "1"), std::string("2"));
        QCOMPARE(ReadSwitch(kRule + "2"), std::string("60"));
        QVERIFY2(LastLine(form).contains("Summer Time Status was written; the Offset and times were not!"),
                 qPrintable(LastLine(form)));
    }

    // The switch refuses the second stage after it took the status: the memo says what the switch now
    // runs.
    void RefusedSecondStageIsReported() {
        PutRule(1, 60);
        TSummerTimeForm form(nullptr, "127.0.0.1");
        QVERIFY(Settled(form));
        form.StatusCombo()->setCurrentText("disable");
        form.OffsetEdit()->setText("90");
        form.Panel->EditsPanel->CheckRow(0);
        form.Panel->EditsPanel->CheckRow(1);
        const size_t from = sim->Log().size();
        form.Panel->Buttons->SetCheckedButton->click();
        // The status is on its way; the offset will go with a community the switch refuses to write.
        QVERIFY(form.Waiting());
        // Changed only after the first request left, so it reaches the second stage alone.
        form.Binding()->Request.Target.WriteCommunity = "rdcomm";
        QVERIFY(Settled(form));
        QCOMPARE(boxes, QStringList{});
        // The agent logs no SET of a community that may not write: the status alone is seen.
        QCOMPARE(ArcsSince(from), QStringList{"1"});
        const QStringList memo = form.Panel->MessagePanel->Memo->toPlainText().split('\n');
        // The last three memo lines are the status Set, the failed offset Set, and the summary.
        QVERIFY(memo.size() >= 3);
        QVERIFY2(memo[memo.size() - 3].startsWith("Set: (TvSNMP++) Ok!"), qPrintable(memo.join('\n')));
        QVERIFY2(memo[memo.size() - 2].startsWith("Set: ") && !memo[memo.size() - 2].contains("Ok!"),
                 qPrintable(memo.join('\n')));
        // The status reads 0 for disable, the offset still 60.
        QCOMPARE(ReadSwitch(kRule + "1"), std::string("0"));
        QCOMPARE(ReadSwitch(kRule + "2"), std::string("60"));
        QVERIFY2(LastLine(form).contains("Summer Time Status was written; the Offset and times were not!"),
                 qPrintable(LastLine(form)));
    }

    // One exchange at a time: while the two-stage read is on its way, Set and Refresh are refused and
    // nothing more is sent; while the two-stage write is, a second Set and a Refresh are refused and the
    // switch sees each stage once.
    void OneExchangeAtATime() {
        PutRule(1, 60);
        size_t from = sim->Log().size();
        TSummerTimeForm form(nullptr, "127.0.0.1");
        QPushButton* refresh = form.Panel->Buttons->RefreshButton;
        QPushButton* set = form.Panel->Buttons->SetCheckedButton;
        // The constructor has already started the read, so this tick happens while it is on its
        // way.
        form.Panel->EditsPanel->CheckRow(1);
        QVERIFY(form.Waiting());
        QVERIFY(!refresh->isEnabled() && !set->isEnabled());
        // Refused while waiting; the memo says why and nothing is sent.
        form.Set();
        QVERIFY2(LastLine(form).contains(TvDedicatedWindow::kWaitingMessage), qPrintable(LastLine(form)));
        // Refused as well: the log below holds a single two-stage read of a repeating rule.
        form.Refresh();
        QVERIFY(Settled(form));
        QVERIFY(sim->AwaitMarker());
        QCOMPARE(ArcsSince(from, "GET"), (QStringList{"1", "1", "2", "3", "4"}));
        QCOMPARE(ArcsSince(from), QStringList{});
        QVERIFY(refresh->isEnabled() && set->isEnabled());

        form.StatusCombo()->setCurrentText("disable");
        form.OffsetEdit()->setText("120");
        form.Panel->EditsPanel->CheckRow(0);
        from = sim->Log().size();
        const long setsBefore = SetRequests();
        // The second Set and the Refresh come while the first write is waiting and are refused.
        form.Set();
        QVERIFY(form.Waiting());
        form.Set();
        form.Refresh();
        QVERIFY(Settled(form));
        QVERIFY(sim->AwaitMarker());
        // Each stage reached the switch once: status, then offset, in two requests.
        QCOMPARE(ArcsSince(from), (QStringList{"1", "2"}));
        QCOMPARE(ArcsSince(from, "GET"), QStringList{});
        QCOMPARE(SetRequests() - setsBefore, 2L);
        QCOMPARE(ReadSwitch(kRule + "2"), std::string("120"));
    }

    // Closed while the status is on its way: the second stage never leaves.
    void CloseBetweenTheStages() {
        PutRule(1, 60);
        auto form = std::make_unique<TSummerTimeForm>(nullptr, "127.0.0.1");
        form->show();
        QVERIFY(Settled(*form));
        form->StatusCombo()->setCurrentText("disable");
        form->OffsetEdit()->setText("30");
        form->Panel->EditsPanel->CheckRow(0);
        form->Panel->EditsPanel->CheckRow(1);
        const size_t from = sim->Log().size();
        form->Panel->Buttons->SetCheckedButton->click();
        QVERIFY(form->Waiting());
        form->close();
        // Closing stops the waiting, so the second stage can no longer be sent.
        QVERIFY(!form->Waiting());
        form.reset();
        // Gives the status reply time to arrive after the form is gone.
        QTest::qWait(100); // the answer comes back to no window
        QVERIFY(sim->AwaitMarker());
        QCOMPARE(ArcsSince(from), QStringList{"1"});
        // The offset was never written, so the old value stays.
        QCOMPARE(ReadSwitch(kRule + "2"), std::string("60"));
    }

    void Screenshot() {
        // The rule of the "weekday 00 07" row, saved as an image beside the test program.
        PutRule(1, 60, "010007030200", "0000010A0300");
        TSummerTimeForm form(nullptr, "127.0.0.1");
        form.show();
        QVERIFY(Settled(form));
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.grab().save(QCoreApplication::applicationDirPath() + "/summer_time.png"));
    }
};

QTR_TEST_MAIN(TestSummerTimeForm)
#include "tst_SummerTimeForm.moc"
