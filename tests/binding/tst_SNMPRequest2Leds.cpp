/*
 * Drives TvSNMPRequest2Leds against a simulated LED switch and checks LED colours, blinking,
 * polling, the status-panel line and where LED shapes are placed. Each test sets the value the
 * switch reports with SetLeds, builds a binding on a fresh window through MakeBinding, reads it
 * with Read or Start, then compares the shapes and the panel text. initTestCase must run first: it
 * opens the SNMP session in a temporary directory, starts the switch and installs a message-box
 * hook. init points the window helper at the switch's port before each test, and cleanup fails the
 * test if any message box was shown.
 */
#include "base/ErrorCatalog.h"
#include "binding/TvSNMPRequest2Leds.h"
#include "binding/TvStatusPanel.h"
#include "catalog/TvFrontPanel.h"
#include "guibase/TvMessageBox.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "support/LedSwitch.h"
#include "support/PumpUntil.h"
#include "support/WindowTest.h"

#include <QFrame>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Lets std::string serve as a QTest data column, which the value column of
// readingColoursTheLed_data needs.
Q_DECLARE_METATYPE(std::string)

namespace {

// Each int becomes one char of the string, so 0x82 keeps its byte value even where char is signed,
// and a value such as 0 gives an embedded zero byte that std::string keeps.
std::string Octets(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

// Anchored pattern for the panel text "Get: <error> Request:<name>. Receive at hh:mm:ss <am/pm>."
// with a 12-hour clock (hours 01 to 12) and the system locale's am and pm texts. Error and name
// are escaped, so the parentheses in "(SNMPClass) SNMP request timed out!" match literally; the
// name " Led Status" yields "Request: Led Status".
QRegularExpression LedStatusLine(const QString& error, const QString& name) {
    const QLocale locale = QLocale::system();
    return QRegularExpression(
        "^Get: " + QRegularExpression::escape(error) + " Request:" + QRegularExpression::escape(name) +
        "\\. Receive at (0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d (" + QRegularExpression::escape(locale.amText()) +
        "|" + QRegularExpression::escape(locale.pmText()) + ")\\.$");
}

constexpr TvLedColorPair kGreenOnlyTable[] = {{2, kLedGreen}, {0, kNoLedColor}};
// The final kNoLedColor is what valueTooShortForAMapWithoutAbsentColourFailsTheReading depends on:
// with it, a value too short for an LED's octet fails the whole reading instead of painting that
// LED.
const TvSNMPLedColorMapList kNoAbsentColour(kGreenOnlyTable, 7, 0x80, kLedBlack, kNoLedColor);

} // namespace

class TestSNMPRequest2Leds : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Lives from initTestCase to cleanupTestCase, so every test talks to the same switch.
    std::unique_ptr<LedSwitch> switch_;
    std::unique_ptr<QMainWindow> window_;
    // Owned by the window's status bar; it is recreated in init and destroyed with window_ in
    // cleanup, so it is not valid between tests.
    TvStatusPanel* panel_ = nullptr;
    // Each message box shown during the current test, as "title: text".
    QStringList boxes_;

    // A binding of the LED status value with `count` LEDs at octets first, first + 1 ... of `map`.
    std::unique_ptr<TvSNMPRequest2Leds> MakeBinding(const TvSNMPLedColorMapList& map, int first,
                                                    int count = 1) {
        // Parented to the window, like its shapes, so resetting window_ tears down both.
        auto b = std::make_unique<TvSNMPRequest2Leds>(window_.get());
        b->Request.VarList.Assign(TvSNMPVarList(kFrontPanelLedStatus, TvSNMPVarList::itInstance, 0));
        // The leading space in the name is why status lines read "Request: Led Status".
        b->Request.VarList.Instance = "1";
        b->Request.VarList.Name = " Led Status";
        for (int i = 0; i < count; ++i)
            b->AddLed(0, first + i, map, new TvLedShape(window_.get()));
        // Without a status target Get would write no panel line for the tests to match.
        b->SetStatusTarget(panel_);
        return b;
    }
    // at() throws for an index past the last LED instead of reading out of range.
    static TvLedShape* Shape(const TvSNMPRequest2Leds& b, int i = 0) { return b.Leds().at(size_t(i)).Shape; }

    // Sends one read and waits for its end.
    static bool Read(TvSNMPRequest2Leds& b) {
        b.Get();
        // True once Busy has cleared while events are pumped.
        return PumpUntil([&] { return !b.Busy; });
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        InitSNMPSession(dir_.path().toStdString());
        switch_ = std::make_unique<LedSwitch>();
        QVERIFY2(switch_->Start(Octets({1, 3, 0})), switch_->Error().c_str());
        // Returning Ok keeps any box from blocking the test; the text is kept so cleanup can
        // report it.
        TvMessageBox::SetHook([this](TvMessageBox::Kind, const QString& title, const QString& text) {
            boxes_ << title + ": " + text;
            return QMessageBox::Ok;
        });
    }
    void cleanupTestCase() {
        // The hook captures this, so it is cleared before the fixture goes away.
        TvMessageBox::SetHook({});
        switch_.reset();
    }
    void init() {
        // Must precede creating the window so the window uses the switch's port.
        WindowTest::UseSimulator(switch_->Port());
        window_ = std::make_unique<QMainWindow>();
        panel_ = new TvStatusPanel(window_->statusBar());
        boxes_.clear();
    }
    void cleanup() {
        // The window goes first so the binding's shapes and the panel are gone before the boxes
        // check.
        window_.reset();
        QVERIFY2(boxes_.isEmpty(), qPrintable(boxes_.join('\n')));
    }

    void ledModeDefaults_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("wantMode");
        QTest::addColumn<int>("wantHeader");
        // Zero mode and a negative header fall back to 1 and 4, the defaults checked before
        // SetLedMode, while mode 2 with header 3 is kept.
        QTest::newRow("zero and negative") << 0 << -1 << 1 << 4;
        QTest::newRow("front panel") << 2 << 3 << 2 << 3;
    }
    void ledModeDefaults() {
        QFETCH(int, mode);
        QFETCH(int, header);
        TvSNMPRequest2Leds b(nullptr);
        QCOMPARE(b.LedMode, 1);
        QCOMPARE(b.HeaderLength, 4);
        b.SetLedMode(mode, header);
        QFETCH(int, wantMode);
        QFETCH(int, wantHeader);
        QCOMPARE(b.LedMode, wantMode);
        QCOMPARE(b.HeaderLength, wantHeader);
    }

    // Values written into the switch and read back through the binding.
    void readingColoursTheLed_data() {
        QTest::addColumn<std::string>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("octet");
        QTest::addColumn<const TvSNMPLedColorMapList*>("map");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<bool>("blinking");
        // One LED per octet: octet 1 of {0, 0x82} is 0x82, which reads as green and blinking,
        // whereas 0x02 later reads as steady green.
        QTest::newRow("single mode 0x82 green blinking")
            << Octets({0, 0x82}) << 1 << 4 << 1 << &PortLedColors << uint(kLedGreen) << true;
        // Paired mode with header 3 and octet 5 reads octets 5 and 6; here 01 02 comes out as the
        // absent colour, black.
        QTest::newRow("paired 01 02 absent")
            << Octets({0, 0, 0, 0, 0, 1, 2}) << 2 << 3 << 5 << &PortLedColors << uint(kLedBlack) << false;
        QTest::newRow("paired 80 01 orange blinking")
            << Octets({0, 0, 0, 0, 0, 0x80, 1}) << 2 << 3 << 5 << &PortLedColors << uint(kLedOrange) << true;
        // Octet 7 lies past a two-byte value, so the LED gets the absent colour instead of failing
        // the reading.
        QTest::newRow("beyond the value absent")
            << Octets({2, 2}) << 1 << 4 << 7 << &PortLedColors << uint(kLedBlack) << false;
        QTest::newRow("zero octets inside the value")
            << Octets({0, 0, 0, 0, 0, 0x00, 2}) << 2 << 3 << 5 << &PortLedColors << uint(kLedGreen) << false;
    }
    void readingColoursTheLed() {
        QFETCH(std::string, value);
        QFETCH(int, mode);
        QFETCH(int, header);
        QFETCH(int, octet);
        QFETCH(const TvSNMPLedColorMapList*, map);
        QFETCH(uint, colour);
        QFETCH(bool, blinking);
        switch_->SetLeds(value);
        auto b = MakeBinding(*map, octet);
        b->SetLedMode(mode, header);
        QVERIFY(Read(*b));
        QCOMPARE(b->Leds()[0].Color, colour);
        QCOMPARE(b->Leds()[0].Blinking, blinking);
        // The blink timer runs exactly when the LED blinks, so a steady reading leaves no timer.
        QCOMPARE(b->BlinkTimerActive(), blinking);
        QVERIFY2(LedStatusLine("(TvSNMP++) Ok!", " Led Status").match(panel_->text()).hasMatch(),
                 qPrintable(panel_->text()));
    }

    void blinkingAlternatesForSevenTicksThenRests() {
        switch_->SetLeds(Octets({0, 0x82}));
        auto b = MakeBinding(PortLedColors, 1);
        b->Asynchronous = false; // no event loop: the steps below are the only blink ticks
        b->Get();
        // Starts with the colour painted by Get itself, which is lit green.
        QList<uint> seen{Shape(*b)->Color()};
        for (int tick = 0; tick < 9; ++tick) {
            b->BlinkStep();
            seen << Shape(*b)->Color();
        }
        const uint G = kLedGreen, K = kLedBlack;
        // Seven alternating colours, then steady green with the timer stopped, even though
        // BlinkStep is still called twice more.
        QCOMPARE(seen, (QList<uint>{G, K, G, K, G, K, G, G, G, G}));
        QVERIFY(!b->BlinkTimerActive());

        // A new reading starts the flashing again, from where the shape stands (lit this time).
        b->Get();
        QVERIFY(b->BlinkTimerActive());
        seen = {Shape(*b)->Color()};
        for (int tick = 0; tick < 8; ++tick) {
            b->BlinkStep();
            seen << Shape(*b)->Color();
        }
        // This time ticks 1 to 7 start from black because the shape was lit, and tick 8 settles on
        // green.
        QCOMPARE(seen, (QList<uint>{K, G, K, G, K, G, K, G, G}));
    }

    void blinkTimerStopsWhenNothingCanChange() {
        switch_->SetLeds(Octets({0, 0x82}));
        auto b = MakeBinding(PortLedColors, 1);
        QVERIFY(Read(*b));
        QVERIFY(b->BlinkTimerActive());
        QVERIFY(PumpUntil([&] { return !b->BlinkTimerActive(); }));
        QCOMPARE(Shape(*b)->Color(), uint(kLedGreen));
        QCOMPARE(Shape(*b)->Repaints(), 7); // on, then six more flips, then steady

        // Steady LEDs: a second identical reading repaints nothing and starts no timer.
        switch_->SetLeds(Octets({0, 0x02}));
        QVERIFY(Read(*b));
        QVERIFY(Read(*b));
        // Still 7: the two steady readings after blinking ended on green changed no colour, so
        // neither repainted.
        QCOMPARE(Shape(*b)->Repaints(), 7);
        QVERIFY(!b->BlinkTimerActive());
    }

    void valueTooShortForAMapWithoutAbsentColourFailsTheReading() {
        switch_->SetLeds(Octets({0, 2}));
        auto b = MakeBinding(kNoAbsentColour, 1, 2); // octets 1 and 2; the value has no octet 2
        QVERIFY(Read(*b));
        // The status line carries the catalog text for code -519 instead of the Ok text.
        QVERIFY2(LedStatusLine(QString::fromLatin1(CatalogText(-519).c_str()), " Led Status")
                     .match(panel_->text())
                     .hasMatch(),
                 qPrintable(panel_->text()));
        QCOMPARE(Shape(*b)->Color(), uint(kLedBlack)); // the failed reading painted nothing
    }

    // The switch goes away and comes back: dark LEDs and timeout lines meanwhile, polling throughout.
    void failedPollsDarkenAndPollingRecovers() {
        switch_->SetLeds(Octets({0, 0x02}));
        auto b = MakeBinding(PortLedColors, 1);
        // Start(30) reports a PollInterval of 300, ten times its argument.
        b->Request.Target.Timeout = 15;
        b->Start(30);
        QVERIFY(b->Polling());
        QCOMPARE(b->PollInterval(), 300);
        QVERIFY(PumpUntil([&] { return Shape(*b)->Color() == kLedGreen; }));

        // With the switch gone, each poll times out; the LED goes dark but polling carries on.
        switch_->Sim().Stop();
        const QRegularExpression timeout =
            LedStatusLine("(SNMPClass) SNMP request timed out!", " Led Status");
        QVERIFY(PumpUntil([&] { return timeout.match(panel_->text()).hasMatch(); }));
        QCOMPARE(Shape(*b)->Color(), uint(kLedBlack));
        QVERIFY(b->Polling());

        QVERIFY2(switch_->Sim().Restart(), switch_->Error().c_str());
        switch_->SetLeds(Octets({0, 0x01}));
        // Orange can only appear through a poll after the restart, which proves polling recovered.
        QVERIFY(PumpUntil([&] { return Shape(*b)->Color() == kLedOrange; }));
        QVERIFY(LedStatusLine("(TvSNMP++) Ok!", " Led Status").match(panel_->text()).hasMatch());
        b->Stop();
        // Lets the last outstanding request finish before b is destroyed.
        QVERIFY(PumpUntil([&] { return b->Request.Outstanding == 0; }));
    }

    void stopDarkensAndALateReplyDoesNotRelight() {
        switch_->SetLeds(Octets({0, 0x82}));
        auto b = MakeBinding(PortLedColors, 1);
        // Start sends the first read at once, so Busy is already true on the next line.
        b->Start(300);
        QVERIFY(b->Busy);
        b->Stop();
        QVERIFY(!b->Polling());
        QVERIFY(PumpUntil([&] { return !b->Busy; }));
        // The reply to the read sent before Stop arrived with a blinking value, yet the LED stays
        // dark and no blink timer starts.
        QCOMPARE(Shape(*b)->Color(), uint(kLedBlack));
        QVERIFY(!b->BlinkTimerActive());
    }

    void addLedsPlacesShapesInThePanel() {
        auto* frame = new QFrame(window_.get());
        frame->setFrameShape(QFrame::Panel);
        TvSNMPRequest2Leds b(window_.get());
        // Positions are parsed from the comma list "3,5,7"; the 14-pixel step between shapes
        // equals the 8 passed plus the width 6, so p = 1 sits at x 16.
        QVERIFY(b.AddLeds(0, "3,5,7", PortLedColors, frame, 2, 8, TvLedShape::Circle, 6, 5));
        QCOMPARE(frame->frameShape(), QFrame::NoFrame);
        QCOMPARE(b.Leds().size(), size_t(3));
        for (int p = 0; p < 3; ++p) {
            const TvLedShape* s = Shape(b, p);
            QCOMPARE(s->parentWidget(), frame);
            QCOMPARE(s->geometry(), QRect(2 + p * 14, 1, 6, 5));
            QCOMPARE(s->ShapeKind(), TvLedShape::Circle);
            QCOMPARE(b.Leds()[size_t(p)].ByteIndex, 3 + 2 * p);
        }
        // A non-numeric or negative entry makes the whole call fail, and the valid "3" before it
        // adds no LED either, so the count stays 3.
        QVERIFY(!b.AddLeds(0, "3,x", PortLedColors, frame, 0, 8, TvLedShape::Rectangle, 6, 6));
        QVERIFY(!b.AddLeds(0, "3,-1", PortLedColors, frame, 0, 8, TvLedShape::Rectangle, 6, 6));
        QCOMPARE(b.Leds().size(), size_t(3));
    }
};

QTR_TEST_MAIN(TestSNMPRequest2Leds)
#include "tst_SNMPRequest2Leds.moc"
