/*
 * Drives the main window's front-panel LED binding against a local LED simulator that serves a
 * chosen status octet string and RMON state, then checks where the LED squares sit, their colours,
 * blinking, the status line, the RMON menu entries, the spanning-tree read and teardown. Each test
 * writes a device profile holding the agent port into a temporary tree and creates the window
 * through FormCreate with command-line style options. A hook records every message box as "title:
 * text" and answers Yes. init puts the simulator back to all-lit LEDs and RMON state 3, and
 * cleanup fails any test that left a recorded box behind.
 */
#include "app/TfrmMain.h"
#include "app/TvMainMenu.h"
#include "base/ErrorCatalog.h"
#include "binding/TvSNMPRequest2Leds.h"
#include "binding/TvStatusPanel.h"
#include "guibase/TvMessageBox.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "support/LedSwitch.h"
#include "support/PumpUntil.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Lets QTest data columns carry std::string, which the LED status rows below use.
Q_DECLARE_METATYPE(std::string)

namespace {

// The seams start-up calls, open to the tests.
class OpenMain : public TfrmMain {
public:
    using TfrmMain::ReadRmonState;
    using TfrmMain::ReadStpVersion;
    using TfrmMain::ReleaseFrontPanel;
};

// Power 1, console 2, spare; every port lit steady, copper ports colour 2, combo and GE ports colour 3.
std::string AllLit(int length = 59) {
    // Three header octets, then two per port for 28 ports: 3 + 56 = 59 octets, the default length.
    std::string s = {1, 2, 0};
    // Each port gets state 0; ports 1 to 24 get colour 2 and ports 25 to 28 get colour 3.
    for (int p = 1; p <= 28; ++p) {
        s += char(0);
        s += char(p <= 24 ? 2 : 3);
    }
    // A shorter length cuts from the end: AllLit(39) keeps the header and ports 1 to 18 whole,
    // since 3 + 2 × 18 = 39.
    s.resize(size_t(length));
    return s;
}
std::string Port(std::string s, int port, int state, int colour) {
    // Port p's state is octet 2p+1 and its colour octet 2p+2, after the header: port 1 uses octets
    // 3 and 4, port 28 uses octets 57 and 58. s must be long enough to hold the port.
    s[size_t(2 * port + 1)] = char(state);
    s[size_t(2 * port + 2)] = char(colour);
    return s;
}
std::string Header(std::string s, int power, int console) {
    // Octets 0 and 1 hold the power and console LEDs.
    s[0] = char(power);
    s[1] = char(console);
    return s;
}

// One letter per LED, power, console, then ports 1 to 28: G green, O orange, K black.
QString Letters(const TfrmMain& w, bool painted) {
    QString out;
    for (const auto& led : w.FrontPanel()->Leds()) {
        // Without painted, this is the colour the binding decoded; with painted, the colour the
        // square itself reports. Any other colour prints '?'.
        const TvLedColor c = painted ? led.Shape->Color() : led.Color;
        out += c == kLedGreen ? 'G' : c == kLedOrange ? 'O' : c == kLedBlack ? 'K' : '?';
    }
    return out;
}
QString BlinkMarks(const TfrmMain& w) {
    QString out;
    for (const auto& led : w.FrontPanel()->Leds())
        out += led.Blinking ? '*' : '.';
    return out;
}

// Top-left corners of the LED windows on the picture, in binding order.
QList<QPoint> LedWindows() {
    // Power and console first, then ports 1 to 12 and 13 to 24 in steps of 14 pixels (port 12 at x
    // = 432 + 14 × 11 = 586), then four fixed points: 30 corners, one per LED.
    QList<QPoint> at{{67, 37}, {67, 53}};
    for (int n = 1; n <= 12; ++n)
        at << QPoint(432 + 14 * (n - 1), 7);
    for (int n = 13; n <= 24; ++n)
        at << QPoint(618 + 14 * (n - 13), 7);
    at << QPoint(803, 7) << QPoint(852, 7) << QPoint(115, 37) << QPoint(115, 71);
    return at;
}

// One G for each of the 30 LEDs: power, console and 28 ports.
const QString kAllG = QString(30, 'G');

} // namespace

class TestFrontPanel : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    // Started once in initTestCase and shared by every test; init resets its LEDs and RMON state.
    std::unique_ptr<LedSwitch> switch_;
    // Boxes shown during the current test; cleanup fails the test unless the test cleared them.
    QStringList boxes_;

    std::unique_ptr<OpenMain> Open(std::uint16_t port, int version = 1) {
        // The port comes from the standalone device profile, as an operator would keep it.
        const QString folder = root_.path() + "/tarvo_ems/QTR5190MX";
        QFile profile(folder + "/127.0.0.1.cfg");
        if (!profile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return nullptr;
        profile.write("[Program Information]\r\nVersion=" + QByteArray::number(version) +
                      "\r\nAgentPort=" + QByteArray::number(port) + "\r\n");
        profile.close();
        auto w = std::make_unique<OpenMain>();
        w->SetProgramFile((folder + "/qtr5190mx").toStdString());
        const bool created = w->FormCreate({"/I127.0.0.1", "/v1", "/Rrdcomm", "/Wwrtcomm"});
        return created ? std::move(w) : nullptr;
    }
    // Starts one LED read and pumps events until the binding is no longer Busy; false if PumpUntil
    // gives up first.
    static bool Read(TfrmMain& w) {
        w.FrontPanel()->Get();
        return PumpUntil([&] { return !w.FrontPanel()->Busy; });
    }
    // Returns the Statistics1 entry's state. History1 and AlarmEvent1 are expected to match it,
    // but a mismatch only warns and never fails the test.
    bool RmonAllowed(const TfrmMain& w) {
        const bool s = w.MainMenu().IsAllowed("Statistics1");
        if (s != w.MainMenu().IsAllowed("History1") || s != w.MainMenu().IsAllowed("AlarmEvent1"))
            qWarning("the three RMON entries disagree");
        return s;
    }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        QVERIFY(QDir().mkpath(root_.path() + "/tarvo_ems/QTR5190MX"));
        QVERIFY(QDir::setCurrent(root_.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, root_.path() + "/etc");
        // Every box is answered Yes, which also confirms the exit question in the close test.
        TvMessageBox::SetHook([this](TvMessageBox::Kind, const QString& title, const QString& text) {
            boxes_ << title + ": " + text;
            return QMessageBox::Yes;
        });
        InitSNMPSession(""); // the switch is written to before any window opens the session
        switch_ = std::make_unique<LedSwitch>();
        QVERIFY2(switch_->Start(AllLit()), switch_->Error().c_str());
    }
    void cleanupTestCase() {
        TvMessageBox::SetHook({});
        switch_.reset();
    }
    void init() {
        // Each test starts with all LEDs lit and RMON state 3, which the window shows as
        // "enabled".
        switch_->SetLeds(AllLit());
        switch_->SetRmonState(3);
        boxes_.clear();
    }
    void cleanup() { QVERIFY2(boxes_.isEmpty(), qPrintable(boxes_.join('\n'))); }

    void ledsSitOnTheWindowsOfThePicture() {
        auto w = Open(switch_->Port());
        QVERIFY(w);
        const QPixmap picture = w->Image1->pixmap();
        QCOMPARE(picture.size(), QSize(919, 113)); // decoded from the embedded JPEG
        const QImage image = picture.toImage();
        const QList<QPoint> windows = LedWindows();
        const auto& leds = w->FrontPanel()->Leds();
        QCOMPARE(int(leds.size()), windows.size());
        for (int i = 0; i < windows.size(); ++i) {
            const TvLedShape* shape = leds[size_t(i)].Shape;
            // Positions are measured in the scroll area's content widget, which is where the
            // picture's coordinates apply.
            const QPoint at = shape->mapTo(w->ScrollBox1->widget(), QPoint(0, 0));
            QCOMPARE(at, windows[i]);
            QCOMPARE(shape->size(), QSize(6, 6));
            // The picture's LED window under the square is a dark recess.
            QVERIFY2(QColor(image.pixel(at + QPoint(3, 3))).lightness() < 80, qPrintable(QString::number(i)));
        }
        for (QFrame* panel : w->LedPanels)
            QCOMPARE(panel->frameShape(), QFrame::NoFrame);
        // The binding polls every 3000 ms with a 300 ms request timeout.
        QVERIFY(w->FrontPanel()->Polling());
        QCOMPARE(w->FrontPanel()->PollInterval(), 3000);
        QCOMPARE(w->FrontPanel()->Request.Target.Timeout, 300);
        // The test ends only after the first read has finished, so none is outstanding when the
        // window goes.
        QVERIFY(PumpUntil([&] { return !w->FrontPanel()->Busy; }));
    }

    void ledsFollowTheStatusValue_data() {
        QTest::addColumn<std::string>("value");
        QTest::addColumn<QString>("colours");
        QTest::addColumn<QString>("blinking");
        const QString steady(30, '.');
        QTest::newRow("all lit") << AllLit() << kAllG << steady;
        // State 1 shows the port black whatever its colour octet. Letters run power, console, then
        // ports, so port 2 is the fourth letter.
        QTest::newRow("port 2 dark whatever its colour octet")
            << Port(AllLit(), 2, 1, 2) << "GGGK" + QString(26, 'G') << steady;
        // 0x81 marks port 1 as blinking, which puts '*' third, while its colour letter stays G.
        QTest::newRow("port 1 blinking green")
            << Port(AllLit(), 1, 0x81, 2) << kAllG << "..*" + QString(27, '.');
        QTest::newRow("port 1 steady green") << Port(AllLit(), 1, 0x00, 2) << kAllG << steady;
        // Port 25 is the 27th letter; colour 2 shows orange there, while the same octet is green
        // on ports 1 to 24.
        QTest::newRow("colour 2: combo orange, copper green")
            << Port(AllLit(), 25, 0, 2) << QString(26, 'G') + "OGGG" << steady;
        QTest::newRow("console 3 black, power 3 green")
            << Header(AllLit(), 3, 3) << "GK" + QString(28, 'G') << steady;
        QTest::newRow("39 octets: ports 19 to 28 black")
            << AllLit(39) << QString(20, 'G') + QString(10, 'K') << steady;
        // Only the power and console octets remain, so all 28 ports show black.
        QTest::newRow("2 octets: only power and console") << AllLit(2) << "GG" + QString(28, 'K') << steady;
    }
    void ledsFollowTheStatusValue() {
        QFETCH(std::string, value);
        QFETCH(QString, colours);
        QFETCH(QString, blinking);
        auto w = Open(switch_->Port());
        QVERIFY(w);
        // Lets the start-up read finish before the value changes, so Read fetches the new one.
        QVERIFY(PumpUntil([&] { return !w->FrontPanel()->Busy; }));
        switch_->SetLeds(value);
        QVERIFY(Read(*w));
        QCOMPARE(Letters(*w, false), colours);
        QCOMPARE(BlinkMarks(*w), blinking);
        QVERIFY(PumpUntil([&] { return !w->FrontPanel()->BlinkTimerActive(); }));
        QCOMPARE(Letters(*w, true), colours);
        const QLocale locale = QLocale::system();
        // A good read ends the status line with a 12-hour time followed by the system locale's AM
        // or PM text.
        const QRegularExpression ok(
            "^Get: \\(TvSNMP\\+\\+\\) Ok! Request: Led Status\\. Receive at \\d\\d:\\d\\d:\\d\\d (" +
            QRegularExpression::escape(locale.amText()) + "|" + QRegularExpression::escape(locale.pmText()) +
            ")\\.$");
        QVERIFY2(ok.match(w->StatusPanel0->text()).hasMatch(), qPrintable(w->StatusPanel0->text()));
    }

    void rmonStateSetsTheRmonEntries() {
        auto w = Open(switch_->Port());
        QVERIFY(w);
        // RMON state 3 shows "enabled" and allows the three entries; state 2 shows "disabled" and
        // forbids them.
        QCOMPARE(w->ST_RmonState->text(), QString("enabled"));
        QVERIFY(RmonAllowed(*w));
        switch_->SetRmonState(2);
        w->ReadRmonState();
        QCOMPARE(w->ST_RmonState->text(), QString("disabled"));
        QVERIFY(!RmonAllowed(*w));
        // Neither name: the entries stay as they are.
        switch_->SetRmonState(7);
        w->ReadRmonState();
        // An unknown state is shown as its number.
        QCOMPARE(w->ST_RmonState->text(), QString("7"));
        QVERIFY(!RmonAllowed(*w));
        switch_->SetRmonState(3);
        w->ReadRmonState();
        // Setting 3 again re-allows the entries, so a known value still applies after an unknown
        // one.
        QVERIFY(RmonAllowed(*w));
        QVERIFY(PumpUntil([&] { return !w->FrontPanel()->Busy; }));
    }

    void rmonReadFailureLeavesTheEntries() {
        LedSwitch noRmon;
        // Started with -1 as its RMON state, this simulator answers the window's RMON read with
        // noSuchName, as the next check shows.
        QVERIFY2(noRmon.Start(AllLit(), -1), noRmon.Error().c_str());
        auto w = Open(noRmon.Port(), 0); // SNMPv1: a missing object is an error of the whole request
        QVERIFY(w);
        // At first the status bar holds the failed RMON read; once the LED read completes, its Ok
        // line replaces it.
        QCOMPARE(w->StatusPanel0->text(), QString::fromLatin1(CatalogText(errNoSuchName).c_str()));
        QVERIFY(RmonAllowed(*w)); // as the menu built them
        QVERIFY(PumpUntil([&] { return !w->FrontPanel()->Busy; }));
        QVERIFY(w->StatusPanel0->text().startsWith("Get: (TvSNMP++) Ok! Request: Led Status."));
    }

    // The spanning tree entry's read: the option name lands in stSTP; a failed read reports in the status
    // bar and leaves the text the spanning tree window compares against.
    void stpVersionIsReadIntoTheHiddenText() {
        // The full simulator answers the spanning-tree read that the LED simulator does not serve.
        SimSwitch full;
        QVERIFY2(full.Start(), full.Error().c_str());
        auto w = Open(full.Port(), 1);
        QVERIFY(w);
        w->ReadStpVersion();
        QCOMPARE(w->stSTP->text(), QString("rstp"));
        QVERIFY(!w->stSTP->isVisible());

        auto v1 = Open(switch_->Port(), 0); // serves no spanning tree: noSuchName under SNMPv1
        QVERIFY(v1);
        // A value set beforehand shows that a failed read leaves stSTP untouched.
        v1->stSTP->setText("mstp");
        v1->ReadStpVersion();
        QCOMPARE(v1->stSTP->text(), QString("mstp"));
        QCOMPARE(v1->StatusPanel0->text(), QString::fromLatin1(CatalogText(errNoSuchName).c_str()));
    }

    void closingStopsThePollAndReleasesTheBinding() {
        auto w = Open(switch_->Port());
        QVERIFY(w);
        w->show();
        QVERIFY(w->FrontPanel()->Busy); // the first read is still out
        // QPointer keeps references to the squares, which the checks read again after the binding
        // has been released.
        QList<QPointer<TvLedShape>> shapes;
        for (const auto& led : w->FrontPanel()->Leds())
            shapes << led.Shape;
        QVERIFY(w->close());
        // Closing asks the exit question once; it is cleared so cleanup does not fail.
        QCOMPARE(boxes_, QStringList{"Exit: Are you sure to exit?"});
        boxes_.clear();
        // After close the window has no front-panel binding, and each square is left black.
        QVERIFY(!w->FrontPanel());
        for (const auto& s : shapes)
            QCOMPARE(s->Color(), uint(kLedBlack));
        // Nothing of the poll is left to fire.
        QTest::qWait(100);
        for (const auto& s : shapes)
            QCOMPARE(s->Color(), uint(kLedBlack));
    }

    void destroyingWithAReadOutstanding() {
        auto w = Open(switch_->Port());
        QVERIFY(w);
        QVERIFY(w->FrontPanel()->Busy);
        // Destroys the window while the first read is still Busy; the wait gives any late reply or
        // timer a chance to fire after the binding is gone.
        w.reset();
        QTest::qWait(50);
    }

    void windowAgainstTheSimulatedSwitch() {
        SimSwitch sim;
        QVERIFY2(sim.Start(), sim.Error().c_str());
        auto w = Open(sim.Port());
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Waits until both the read and the blink timer have settled, so the painted colours are
        // final.
        QVERIFY(PumpUntil([&] { return !w->FrontPanel()->Busy && !w->FrontPanel()->BlinkTimerActive(); }));
        // The simulated switch: power on, console idle, ports 21-24 and 27-28 down, 6, 12, 18, 24 and 26 at
        // 10/100.
        const QString colours = Letters(*w, true);
        QCOMPARE(colours.left(2), QString("GK"));
        // Only power and console are compared exactly; the ports are checked loosely, by counts of
        // green and orange.
        QVERIFY2(colours.count('G') >= 15 && colours.count('O') >= 3, qPrintable(colours));
        const QString png = QCoreApplication::applicationDirPath() + "/main_window_frontpanel.png";
        QVERIFY(w->grab().save(png));
        qInfo("window grabbed to %s", qPrintable(png));
        // Boxes are cleared before and after close because closing asks the exit question.
        boxes_.clear();
        w->close();
        boxes_.clear();
    }
};

QTR_TEST_MAIN(TestFrontPanel)
#include "tst_FrontPanel.moc"
