/*
 * Checks how the main window starts up and shuts down. FormCreate scans the command-line
 * parameters and may read a per-host profile kept beside the program file. It then fills the SNMP
 * globals, sets the caption and calls the front-panel seams. WindowProbeMain overrides those seams
 * to record their order and whether the window was visible at each one. Every message box goes
 * through the TvMessageBox hook instead of the screen, and answer_ sets its reply. In these tests
 * a program file in the tarvo_ems folder runs in Standalone mode and reads a profile; one in the
 * suite folder runs in Suite mode.
 */
#include "app/TfrmMain.h"
#include "app/TvMainMenu.h"
#include "base/ErrorCatalog.h"
#include "binding/TvStatusPanel.h"
#include "guibase/TvMessageBox.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

namespace {

// One captured message box; the hook appends them in the order they are raised, so tests compare
// both the count and the exact text.
struct Box {
    TvMessageBox::Kind kind;
    QString title;
    QString text;
};

// Records the start-up seams in the order they run, and what the window looked like at that moment.
class WindowProbeMain : public TfrmMain {
public:
    // Seam names in the order they ran; an empty list means FormCreate stopped before building
    // anything.
    QStringList calls;
    // The title at the moment the front panel is built; the suite test expects the bare caption,
    // so the host is added to it only later.
    QString captionAtFrontPanel;
    // Counts ReleaseFrontPanel calls: closingAsksFirst expects 0 after answering No and 1 after
    // Yes.
    int releases = 0;

protected:
    void BuildFrontPanel() override {
        calls << "BuildFrontPanel";
        captionAtFrontPanel = windowTitle();
    }
    void ReadRmonState() override {
        calls << "ReadRmonState";
        shownAtRmonRead = isVisible();
    }
    void ReleaseFrontPanel() override {
        ++releases;
        shownAtRelease = isVisible();
    }

public:
    // Starts false, so it only becomes true if the window really was visible when the read began.
    bool shownAtRmonRead = false;
    // Starts true, so the close test passes only if the window had really been hidden when the
    // release ran.
    bool shownAtRelease = true;
};

// Captions of the SNMPv3 menu entries: Suite mode with /v3 must allow every one of them, while a
// profile that leaves the version at 0 must allow and enable none.
const QStringList kV3Entries = {"SNMP Engine",
                                "Message Processing and Dispatching",
                                "SNMP Target MIB",
                                "User-based Security Model",
                                "View-based Access Control Model",
                                "Notifications",
                                "Community"};

// The state start-up gave an SNMPv3 entry; leaves without their window stay disabled whatever it is.
bool V3Allowed(const TfrmMain& w, const QString& caption) {
    // MenuEntry can return null for a caption it does not know; that case counts as not allowed
    // instead of being dereferenced.
    const QAction* entry = w.MenuEntry(caption);
    return entry && w.MainMenu().IsAllowed(entry->objectName().toStdString());
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    QList<Box> boxes_;
    QMessageBox::StandardButton answer_ = QMessageBox::Yes;

    // The folder of the program file is what chooses the mode and where the profile and message
    // files are looked for.
    QString StandaloneFolder() const { return root_.path() + "/tarvo_ems/QTR5190MX"; }
    QString SuiteFolder() const { return root_.path() + "/suite"; }

    // Only sets the program file; each test then calls FormCreate itself, and that call is what
    // runs the start-up.
    std::unique_ptr<WindowProbeMain> MakeWindow(const QString& folder) {
        auto w = std::make_unique<WindowProbeMain>();
        w->SetProgramFile((folder + "/qtr5190mx").toStdString());
        return w;
    }

    // QVERIFY here returns only from this helper, so a file that cannot be opened fails the test,
    // but the caller's steps still run.
    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    // Making the temporary root the current folder keeps relative paths inside it. Pointing
    // system-scope QSettings at root/etc keeps machine-wide settings out of the results. The hook
    // is installed once for the whole case.
    void initTestCase() {
        QVERIFY(root_.isValid());
        QVERIFY(QDir().mkpath(StandaloneFolder()));
        QVERIFY(QDir().mkpath(SuiteFolder()));
        // The suite has no settings file here.
        QVERIFY(QDir::setCurrent(root_.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, root_.path() + "/etc");
        TvMessageBox::SetHook([this](TvMessageBox::Kind kind, const QString& title, const QString& text) {
            boxes_.append({kind, title, text});
            return answer_;
        });
    }
    // Each test starts with no profile unless it writes one, with no boxes recorded, and with Yes
    // as the reply.
    void init() {
        boxes_.clear();
        answer_ = QMessageBox::Yes;
        QFile::remove(StandaloneFolder() + "/127.0.0.1.cfg");
    }
    // An empty hook removes the capture, so boxes are shown normally again.
    void cleanupTestCase() { TvMessageBox::SetHook({}); }

    // With no parameters start-up ends after a single box, builds nothing, and leaves the global
    // timeout at 200.
    void noParametersEndsStartUp() {
        auto w = MakeWindow(SuiteFolder());
        QVERIFY(!w->FormCreate({}));
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].text, QString("No parameter input"));
        QCOMPARE(gSNMPTimeout, 200);
        QVERIFY(w->calls.isEmpty());
    }

    // Each row pairs a parameter list with the exact error text its scan must raise; an empty /I
    // counts as a bad host, just as an unresolvable one does.
    void badParameterEndsStartUp_data() {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("message");
        QTest::newRow("unresolvable host")
            << QStringList{"/Ino-such-host.invalid", "/v1"} << "Error Host Name!";
        QTest::newRow("empty host") << QStringList{"/I"} << "Error Host Name!";
        QTest::newRow("non-numeric version")
            << QStringList{"/I127.0.0.1", "/vx"} << "'x' is not a valid integer value";
        QTest::newRow("non-numeric port")
            << QStringList{"/I127.0.0.1", "/v3", "/t1x"} << "'1x' is not a valid integer value";
    }
    void badParameterEndsStartUp() {
        QFETCH(QStringList, params);
        QFETCH(QString, message);
        auto w = MakeWindow(SuiteFolder());
        std::vector<std::string> args;
        for (const QString& p : params)
            args.push_back(p.toStdString());
        QVERIFY(!w->FormCreate(args));
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].kind, TvMessageBox::Kind::Error);
        QCOMPARE(boxes_[0].text, message);
        QVERIFY2(w->calls.isEmpty(), "nothing is built after a failed scan");
        // A failed scan leaves the caption bare: no host is added to it.
        QCOMPARE(w->windowTitle(), QString("QTR-5190MX"));
    }

    void suiteModeWithoutProfileTakesTheCommandLine() {
        auto w = MakeWindow(SuiteFolder());
        QVERIFY(w->FormCreate({"/Ilocalhost", "/v3", "/t1161", "/nadmin", "/Rpub", "/Wpriv"}));
        QVERIFY(boxes_.isEmpty());
        QCOMPARE(w->Mode(), OperatingMode::Suite);
        QCOMPARE(w->windowTitle(), QString("QTR-5190MX : 127.0.0.1"));
        // The front panel is built before the RMON state is read, and both happen in a single
        // start-up.
        QCOMPARE(w->calls, (QStringList{"BuildFrontPanel", "ReadRmonState"}));
        // The window is on the screen before the first blocking read, not after it.
        QVERIFY(w->shownAtRmonRead);
        QCOMPARE(w->captionAtFrontPanel, QString("QTR-5190MX"));
        const ConnectionTexts& c = w->Connection();
        QCOMPARE(c.AgentIP, std::string("127.0.0.1"));
        QCOMPARE(c.AgentPort, std::string("1161"));
        QCOMPARE(c.Version, std::string("3"));
        QCOMPARE(c.SecurityName, std::string("admin"));
        QCOMPARE(c.GetCommStr, std::string("pub"));
        QCOMPARE(c.SetCommStr, std::string("priv"));
        QCOMPARE(c.SecurityLevel, std::string("1"));
        QVERIFY(!w->MenuEntry("SNMP Configure")->isVisible());
        for (const QString& e : kV3Entries)
            QVERIFY2(V3Allowed(*w, e), qPrintable(e));
        QVERIFY(w->MenuEntry("SNMP Target MIB")->isEnabled());
    }

    // A profile replaces the command line key by key. Version, which the profile lacks, takes its
    // default 0 even though /v3 was given, and SecurityName becomes empty. The communities, which
    // the profile also lacks, keep the /R and /W values.
    void standaloneProfileOverridesTheCommandLine() {
        WriteFile(StandaloneFolder() + "/127.0.0.1.cfg",
                  "[Program Information]\r\nAgentPort=2161\r\nContextName=rdcomm");
        auto w = MakeWindow(StandaloneFolder());
        QVERIFY(w->FormCreate({"/I127.0.0.1", "/v3", "/t1161", "/nadmin", "/Rpub", "/Wpriv"}));
        QCOMPARE(w->Mode(), OperatingMode::Standalone);
        QCOMPARE(gSNMPSecurity.Version, 0); // no "Version" key: its default, whatever "/v" said
        QCOMPARE(gSNMPDevice.Port, 2161);
        QCOMPARE(gSNMPSecurity.SecurityName, std::string());
        QCOMPARE(gSNMPSecurity.ReadCommunity, std::string("pub"));
        QCOMPARE(gSNMPSecurity.WriteCommunity, std::string("priv"));
        const ConnectionTexts& c = w->Connection();
        QCOMPARE(c.Version, std::string("0"));
        QCOMPARE(c.AgentPort, std::string("2161"));
        QCOMPARE(c.ContextName, std::string("rdcomm"));
        QCOMPARE(c.GetCommStr, std::string("pub"));
        QVERIFY(w->MenuEntry("SNMP Configure")->isVisible());
        for (const QString& e : kV3Entries) {
            QVERIFY2(!V3Allowed(*w, e), qPrintable(e));
            QVERIFY2(!w->MenuEntry(e)->isEnabled(), qPrintable(e));
        }
    }

    // A FIFO named as the profile would make a plain read wait for a writer before any window shows.
    void fifoProfileIsRefusedAtOnce() {
        // The FIFO is removed before any check, because a failing QVERIFY would return before
        // reaching the removal. FormCreate must still come back and report the profile as
        // unreadable.
        const QByteArray path = QFile::encodeName(StandaloneFolder() + "/127.0.0.1.cfg");
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        auto w = MakeWindow(StandaloneFolder());
        const bool started = w->FormCreate({"/I127.0.0.1", "/v1"});
        QFile::remove(QString::fromLocal8Bit(path));
        QVERIFY(started);
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].kind, TvMessageBox::Kind::Warning);
        QVERIFY(boxes_[0].text.startsWith("Cannot read the device profile "));
        // The profile was refused, so the /v1 value stays in force.
        QCOMPARE(gSNMPSecurity.Version, 1);
    }

    // A profile holding a password that other users can read is used, and the status line says so.
    void exposedProfileIsToldInTheStatusLine_data() {
        // Rows give the AuthPassword text, the file's permission bits and whether the status line
        // should warn. Group-readable 0640 counts as exposed like 0644; 0600, or a file with no
        // password, does not.
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("told");
        QTest::newRow("password, 0644") << QByteArray("authpass123") << 0644 << true;
        QTest::newRow("password, 0640") << QByteArray("authpass123") << 0640 << true;
        QTest::newRow("password, 0600") << QByteArray("authpass123") << 0600 << false;
        QTest::newRow("no password, 0644") << QByteArray() << 0644 << false;
    }
    void exposedProfileIsToldInTheStatusLine() {
        QFETCH(QByteArray, password);
        QFETCH(int, mode);
        QFETCH(bool, told);
        const QString path = StandaloneFolder() + "/127.0.0.1.cfg";
        WriteFile(path, "[Program Information]\r\nVersion=3\r\nSecurityLevel=1\r\nSecurityName=md5user\r\n"
                        "AuthProtocol=1\r\nAuthPassword=" +
                            password);
        // Set after writing, because the file is first created with the process umask.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0);
        auto w = MakeWindow(StandaloneFolder());
        QVERIFY(w->FormCreate({"/I127.0.0.1", "/v1"}));
        QVERIFY(boxes_.isEmpty());
        // The exposed password is still loaded into the security settings.
        QCOMPARE(gSNMPSecurity.AuthPassword, password.toStdString()); // used all the same
        const QString status = w->StatusPanel1->text();
        QCOMPARE(status.contains("other users can read it"), told);
        if (told)
            QVERIFY(status.contains(path));
        // Whatever the status line says, it never shows the password text.
        QVERIFY(!status.contains("authpass123"));
    }

    // Profile contents are 200000 bytes of (i*131)%256; such a file starts silently and leaves
    // Version at its default 0, as if the profile had no keys. A folder in its place cannot be
    // read at all: that raises a warning and keeps /v1.
    void damagedProfilesDoNotStopStartUp() {
        QByteArray garbage;
        for (int i = 0; i < 200000; ++i)
            garbage.append(char((i * 131) % 256));
        WriteFile(StandaloneFolder() + "/127.0.0.1.cfg", garbage);
        auto w = MakeWindow(StandaloneFolder());
        QVERIFY(w->FormCreate({"/I127.0.0.1", "/v1"}));
        QVERIFY(boxes_.isEmpty());
        QCOMPARE(gSNMPSecurity.Version, 0);

        // A profile that cannot be read is reported and the command line stays in force.
        QFile::remove(StandaloneFolder() + "/127.0.0.1.cfg");
        QVERIFY(QDir().mkpath(StandaloneFolder() + "/127.0.0.1.cfg"));
        auto w2 = MakeWindow(StandaloneFolder());
        QVERIFY(w2->FormCreate({"/I127.0.0.1", "/v1"}));
        // Removed before the checks so a failure cannot leave the folder in the way of later
        // tests.
        QVERIFY(QDir(StandaloneFolder() + "/127.0.0.1.cfg").removeRecursively());
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].kind, TvMessageBox::Kind::Warning);
        QVERIFY(boxes_[0].text.startsWith("Cannot read the device profile "));
        QCOMPARE(gSNMPSecurity.Version, 1);
    }

    // Message texts are read from errMSg/snmp.err beside the program file; here the second line of
    // that file is the text returned for -102. Afterwards ResetMessageTables clears the global
    // tables so later tests see them unchanged.
    void messageFilesComeFromBesideTheProgram() {
        const QString folder = root_.path() + "/tarvo_ems/Other";
        QVERIFY(QDir().mkpath(folder + "/errMSg"));
        WriteFile(folder + "/errMSg/snmp.err", "first\r\nVariable is gone\r\n");
        auto w = MakeWindow(folder);
        QVERIFY(w->FormCreate({"/I127.0.0.1"}));
        QCOMPARE(CatalogText(-102), std::string("Variable is gone"));
        ResetMessageTables();
    }

    // Answering No to the exit question keeps the window shown and releases nothing. Answering Yes
    // closes it, releases the front panel once, and hides the window before that release runs.
    void closingAsksFirst() {
        auto w = MakeWindow(SuiteFolder());
        QVERIFY(w->FormCreate({"/I127.0.0.1"}));
        w->show();
        answer_ = QMessageBox::No;
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(w->releases, 0);
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].title, QString("Exit"));
        QCOMPARE(boxes_[0].text, QString("Are you sure to exit?"));
        answer_ = QMessageBox::Yes;
        QVERIFY(w->close());
        QCOMPARE(w->releases, 1);
        // Hidden at once; the outstanding read is waited for afterwards.
        QVERIFY(!w->shownAtRelease);
    }

    // Width is the smaller of ClientWidth and the available screen width less the frame. For
    // example, an 800-pixel screen with a 10-pixel frame allows 790. The client height excludes
    // the menu bar, and there is no maximize button. The picture is saved next to the test
    // program.
    void layoutAndPicture() {
        auto w = MakeWindow(SuiteFolder());
        QVERIFY(w->FormCreate({"/I127.0.0.1", "/v1"}));
        w->StatusPanel0->setText("Get: (TvSNMP++) Ok! Request: Led Status. Receive at 10:00:00.");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Never wider than the screen (the offscreen screen is narrower than the front panel).
        const QRect room = w->screen()->availableGeometry();
        const int frame = w->frameGeometry().width() - w->width();
        // The frame width is frameGeometry minus the client width, so the whole frame must fit in
        // the available geometry.
        QCOMPARE(w->width(), std::min(TfrmMain::ClientWidth, room.width() - frame));
        QVERIFY2(room.contains(w->frameGeometry()), qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                                   .arg(w->frameGeometry().x())
                                                                   .arg(w->frameGeometry().y())
                                                                   .arg(w->frameGeometry().width())
                                                                   .arg(w->frameGeometry().height())
                                                                   .arg(room.width())
                                                                   .arg(room.height())));
        QCOMPARE(w->height() - w->menuBar()->height(), TfrmMain::ClientHeight);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->ST_RmonState->isHidden());
        QVERIFY(w->stSTP->isHidden());
        QCOMPARE(w->stSTP->pos(), QPoint(160, 92));
        QCOMPARE(w->Image1->size(), QSize(919, 113));
        const QString png = QCoreApplication::applicationDirPath() + "/main_window.png";
        QVERIFY(w->grab().save(png));
        qInfo("window grabbed to %s", qPrintable(png));
    }
};

QTR_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
