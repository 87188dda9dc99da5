/*
 * Checks the main window's menu against a catalog file, against the menu tree and against the
 * window registry, using a subclass of the main window whose front-panel and RMON-state overrides
 * are empty. Hooks installed in initTestCase and init capture message-box texts in boxes_ and
 * launch requests in starts_. Each slot can then assert what a click would have shown or started,
 * and setting startResult_ to false makes starts fail. Windows built through MakeWindow run
 * FormCreate with command-line style parameters, which set the connection and SNMP version that
 * the entries depend on. Both hooks are removed after the last slot.
 */
#include "app/TfrmMain.h"
#include "app/TvMainMenu.h"
#include "app/TvMenuQuickFind.h"
#include "app/TvProcessLauncher.h"
#include "guibase/TvMessageBox.h"
#include "guibase/TvWindowRegistry.h"
#include "qtestmain/QtTestMain.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

// Replaces the front-panel build and release and the RMON-state read with empty bodies, so the
// menu can be built and checked without them.
class MenuProbeMain : public TfrmMain {
protected:
    void BuildFrontPanel() override {}
    void ReadRmonState() override {}
    void ReleaseFrontPanel() override {}
};

// One launch request as the launcher hook received it.
struct Start {
    QString program;
    QStringList arguments;
};

// One line of the reviewed menu reference, as far as the menu bar shows it: depth, quoted caption,
// name and whether it is hidden; separators as depth and "-".
QStringList ReferenceShape() {
    // The catalog is read from the source tree. A file that cannot be opened yields an empty list,
    // which menuBarFollowsTheReference rejects.
    QFile f(QString::fromStdString(SourceDir() + "/tests/catalog/menu_tree.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        if (raw.isEmpty())
            continue;
        // A two-column line is a separator and keeps only its depth. Other lines keep depth,
        // caption and name, drop column 3, and turn column 4 into "hidden" or nothing. For
        // example, "2\t\"X\"\tX1\ty\tz hidden" becomes "2\t\"X\"\tX1\thidden", the same form Shape
        // writes.
        const QStringList cols = QString::fromLatin1(raw).split('\t');
        if (cols.size() == 2)
            lines << cols[0] + "\t-";
        else
            lines << cols[0] + '\t' + cols[1] + '\t' + cols[2] + '\t' +
                         (cols[4].contains("hidden") ? "hidden" : "");
    }
    return lines;
}

// Drops each '&' that has a following character and keeps that character. So "&Window" gives
// "Window", "&&" gives "&", and a trailing '&' is kept.
QString WithoutMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

bool OwnEntry(const QAction* a) {
    // Matches by object name against the names of TfrmMain::OwnEntries(); the list is fetched
    // again for each action tested.
    const auto own = TfrmMain::OwnEntries();
    return std::any_of(own.begin(), own.end(),
                       [a](const TvMenuNode& n) { return a->objectName() == n.Name; });
}

// The menu bar as the tree makes it: the main window's own entries are left out.
void Shape(const QList<QAction*>& actions, int depth, QStringList& out) {
    // Walks depth first: a submenu's lines follow its action at depth + 1, so the output keeps
    // menu order. Hidden actions are listed with "hidden", and their submenus are still walked.
    for (QAction* a : actions) {
        if (OwnEntry(a))
            continue;
        if (a->isSeparator()) {
            out << QString::number(depth) + "\t-";
            continue;
        }
        // The menus of the bar carry a mnemonic; the captions are the catalog's.
        QString caption = depth == 0 ? WithoutMnemonic(a->text()) : a->text();
        // Escaping newlines keeps a multi-line caption on a single catalog line, since
        // ReferenceShape splits the file on '\n'.
        caption.replace('\n', "\\n");
        out << QString::number(depth) + "\t\"" + caption + "\"\t" + a->objectName() + '\t' +
                   (a->isVisible() ? "" : "hidden");
        if (a->menu())
            Shape(a->menu()->actions(), depth + 1, out);
    }
}

// Texts of the quick-find result rows, in row order.
QStringList Found(const TvMenuQuickFind& f) {
    QStringList items;
    for (int i = 0; i < f.lstFound->count(); ++i)
        items << f.lstFound->item(i)->text();
    return items;
}

// Joins the parts of a result's menu path, as in "RMON" + kSep + "Alarm/Event".
const QString kSep = QString::fromUtf8(" \u203a ");

} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    // Launch requests seen by the hook since init last cleared it.
    QList<Start> starts_;
    // Texts of message boxes shown since init last cleared it.
    QStringList boxes_;
    // Value the launcher hook returns; when false, the hook also fills in the refusal reason.
    bool startResult_ = true;

    // Places the program file under the temporary root's suite directory before FormCreate reads
    // the parameters. It returns nullptr when FormCreate refuses them, so every caller verifies
    // the pointer.
    std::unique_ptr<MenuProbeMain> MakeWindow(const std::vector<std::string>& params) {
        auto w = std::make_unique<MenuProbeMain>();
        w->SetProgramFile((root_.path() + "/suite/qtr5190mx").toStdString());
        if (!w->FormCreate(params))
            return nullptr;
        return w;
    }
    void RecordStarts() {
        // Stands in for real starts. The hook records each request and returns startResult_. On
        // refusal it writes the reason that failedStartIsReported expects after the newline of the
        // box text.
        TvProcessLauncher::SetHook(
            [this](const QString& program, const QStringList& arguments, QString* reason) {
                starts_.append({program, arguments});
                if (!startResult_)
                    *reason = "refused by the test";
                return startResult_;
            });
    }

private slots:
    void initTestCase() {
        // The working directory and the system-scope settings path both point into the temporary
        // root, so settings the window reads or writes stay there.
        QVERIFY(root_.isValid());
        QVERIFY(QDir().mkpath(root_.path() + "/suite"));
        QVERIFY(QDir::setCurrent(root_.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, root_.path() + "/etc");
        // Answers every box with Yes, so any question asked during a slot proceeds without a user,
        // while its text is kept for assertions.
        TvMessageBox::SetHook([this](TvMessageBox::Kind, const QString&, const QString& text) {
            boxes_ << text;
            return QMessageBox::Yes;
        });
    }
    void init() {
        // Runs before each slot. The hook is reinstalled because realStartThroughThePath removes
        // it.
        starts_.clear();
        boxes_.clear();
        startResult_ = true;
        RecordStarts();
    }
    void cleanupTestCase() {
        // Empty functions remove the hooks, the same way realStartThroughThePath returns to real
        // starts.
        TvMessageBox::SetHook({});
        TvProcessLauncher::SetHook({});
    }

    // The menu bar holds every entry of the reference in its order, with exact captions, names,
    // separators and hidden entries.
    void menuBarFollowsTheReference() {
        MenuProbeMain w;
        QStringList shape;
        // The Window menu (the open windows) comes before Help, after the management menu.
        QList<QAction*> bar = w.menuBar()->actions();
        // The Window menu is second to last before removal. After that removal the Snapshot menu
        // is second to last. For example, [..., Snapshot, Window, Help] loses Window, then
        // Snapshot, leaving only the menus the catalog describes.
        QVERIFY(bar.size() >= 2 && bar[bar.size() - 2]->menu());
        QCOMPARE(bar[bar.size() - 2]->menu()->objectName(), QString("WindowMenu"));
        QCOMPARE(bar[bar.size() - 2]->text(), QString("&Window"));
        bar.removeAt(bar.size() - 2);
        // So does the Snapshot menu, the program's own.
        QVERIFY(bar.size() >= 2 && bar[bar.size() - 2]->menu());
        QCOMPARE(bar[bar.size() - 2]->menu()->objectName(), QString("SnapshotMenu"));
        QStringList snapshots;
        for (const QAction* a : bar[bar.size() - 2]->menu()->actions())
            snapshots << a->objectName();
        QCOMPARE(snapshots, (QStringList{"SaveSnapshot1", "CompareWithSnapshot1", "CompareTwoSnapshots1"}));
        bar.removeAt(bar.size() - 2);
        Shape(bar, 0, shape);
        const QStringList expected = ReferenceShape();
        QVERIFY(!expected.isEmpty());
        // Comparing line by line before the size check reports the first differing line instead of
        // only a count mismatch.
        for (int i = 0; i < std::min(shape.size(), expected.size()); ++i)
            QCOMPARE(shape[i], expected[i]);
        QCOMPARE(shape.size(), expected.size());

        QStringList shown;
        QString mnemonics;
        // Runs over the full bar again, including Window and Snapshot, but counts only visible
        // menus. Captions must match exactly, such as the trailing space in "Security ".
        for (const QAction* a : w.menuBar()->actions())
            if (a->isVisible()) {
                shown << WithoutMnemonic(a->text());
                // Alt and a letter of its own opens each menu of the bar.
                const qsizetype at = a->text().indexOf('&');
                QVERIFY2(at >= 0 && at + 1 < a->text().size(), qPrintable(a->text()));
                // Uses the letter after the first '&', in lower case, so menus whose mnemonics
                // differ only in case still collide.
                const QChar key = a->text()[at + 1].toLower();
                QVERIFY2(!mnemonics.contains(key), qPrintable(a->text()));
                mnemonics += key;
            }
        QCOMPARE(shown, (QStringList{"Basic Configuration", "Single IP Configuration", "Bridge", "VLAN",
                                     "RMON", "SNMP V3", "Security ", "Layer2 Management",
                                     "Layer 3 Management", "Snapshot", "Window", "Help"}));
    }

    // An entry can be clicked exactly when what it opens exists: a recipe for the generic entries, the
    // sibling program, or an opener registered for its target. Derived from the tree and the registry,
    // so it stays true as windows land.
    void entriesAreEnabledExactlyWhenTheyCanOpen() {
        MenuProbeMain w;
        int checked = 0;
        // Visits every node with its ancestor path, but checks only leaves. Sibling and NoAction
        // leaves count as openable and Hidden leaves never do. Other leaves need a recipe if
        // generic, or else a registered opener for their target. A Disabled flag overrides all of
        // these.
        TvMenuTree::Walk([&](const TvMenuNode& node, std::span<const TvMenuNode* const>) {
            if (!node.IsLeaf())
                return;
            bool opens = false;
            switch (node.Kind) {
            case TvMenuKind::Sibling:
            case TvMenuKind::NoAction:
                opens = true;
                break;
            case TvMenuKind::Hidden:
                break;
            default:
                opens = node.IsGeneric() ? TvMenuTree::Recipe(node) != nullptr
                                         : TvWindowRegistry::Find(node.Target) != nullptr;
            }
            opens = opens && !node.Disabled;
            const QAction* a = w.MainMenu().Entry(node.Name);
            QVERIFY2(a && a->isEnabled() == opens, node.Name);
            ++checked;
        });
        // Matching the leaf count shows the walk reached every leaf and each had a menu action.
        QCOMPARE(checked, TvMenuTree::LeafCount());
    }

    // Every registered target names an entry of the tree (a typo would leave its window unreachable);
    // the targets still without an opener are listed.
    void registeredTargetsBelongToTheTree() {
        std::set<std::string> targets;
        QStringList missing;
        TvMenuTree::Walk([&](const TvMenuNode& node, std::span<const TvMenuNode* const>) {
            // Skips inner nodes, generic and sibling leaves, and leaves whose target string is
            // empty.
            if (!node.IsLeaf() || node.IsGeneric() || node.Kind == TvMenuKind::Sibling || !*node.Target)
                return;
            targets.insert(node.Target);
            if (!TvWindowRegistry::Find(node.Target))
                missing << QString::fromLatin1(node.Target);
        });
        // Own and snapshot entries join the allowed targets, so registrations for them are
        // accepted too.
        for (const TvMenuNode& node : TfrmMain::OwnEntries())
            targets.insert(node.Target);
        for (const TvMenuNode& node : TfrmMain::SnapshotEntries())
            targets.insert(node.Target);
        for (const std::string& t : TvWindowRegistry::Targets())
            QVERIFY2(targets.count(t), t.c_str());
        // Several leaves can share a target. The list is only logged, so an opener still missing
        // does not fail the test.
        missing.removeDuplicates();
        qInfo().noquote() << "targets without an opener:" << (missing.isEmpty() ? "none" : missing.join(' '));
    }

    // An opener registered for a target enables its entry and receives the click with the main window
    // as host; without one the entry stays disabled. The main window's own entries (the change journal
    // and the notifications) open the same way, from the Help menu before About.
    void registeredOpenerOpensItsEntry_data() {
        // Each row gives the registry key and the object name of the action that should open it.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("name");
        QTest::newRow("tree") << "TAboutForm"
                              << "About1";
        QTest::newRow("own") << "TChangeJournalForm"
                             << "ChangeJournal1";
        QTest::newRow("own notifications") << "TNotificationsForm"
                                           << "NotificationLog1";
    }
    void registeredOpenerOpensItsEntry() {
        QFETCH(QString, target);
        QFETCH(QString, name);
        const std::string key = target.toStdString();
        // Keeps any existing opener so it can be restored at the end. Unregistering first lets the
        // next window show the entry disabled.
        const auto saved =
            TvWindowRegistry::Find(key) ? *TvWindowRegistry::Find(key) : TvWindowRegistry::Opener{};
        TvWindowRegistry::Unregister(key);
        {
            // A window built without FormCreate is enough for the disabled check. The scope
            // destroys it before an opener is registered.
            MenuProbeMain w;
            QVERIFY(!w.findChild<QAction*>(name)->isEnabled());
        }
        QStringList opened;
        TvWindowHost* host = nullptr;
        // Records the host and the entry the registry hands over, so the trigger below can be
        // checked.
        TvWindowRegistry::Register(key, [&](TvWindowHost& h, const TvMenuNode& entry) {
            host = &h;
            opened << entry.Name;
        });
        {
            auto w = MakeWindow({"/I127.0.0.1", "/v1"});
            QVERIFY(w);
            QAction* entry = w->findChild<QAction*>(name);
            QVERIFY(entry->isEnabled());
            QStringList help;
            for (const QAction* a : w->menuBar()->findChild<QMenu*>("Help1")->actions())
                help << a->objectName();
            // The own entries sit between H1 and About1, with About1 last.
            QCOMPARE(help, (QStringList{"H1", "ChangeJournal1", "NotificationLog1", "About1"}));
            entry->trigger();
            QCOMPARE(opened, QStringList{name});
            // The host is the window itself, and its connection carries the /I address given to
            // FormCreate.
            QCOMPARE(host, static_cast<TvWindowHost*>(w.get()));
            QCOMPARE(host->Connection().AgentIP, std::string("127.0.0.1"));
        }
        TvWindowRegistry::Unregister(key);
        // Restores the saved opener only when one had been registered before the slot.
        if (saved)
            TvWindowRegistry::Register(key, saved);
    }

    void siblingLaunchesWithTheConnectionSettings_data() {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // Expected arguments drop the /v parameter and keep each community with its space as one
        // argument. They end with a /T argument made of the program name, an underscore and a
        // table, followed by an empty argument.
        QTest::newRow("SNMPv1") << QStringList{"/I127.0.0.1", "/v0", "/Rpub lic", "/Wpriv"} << "OSPFGeneral1"
                                << "Layer3"
                                << QStringList{"/I127.0.0.1", "/Rpub lic", "/Wpriv", "/TLayer3_OSPF", ""};
        // The parameters name no communities, yet the launch carries /Rrdcomm and /Wwrtcomm.
        QTest::newRow("SNMPv2c") << QStringList{"/I127.0.0.1", "/v1"} << "UnicastMulticastStaticForwardTable1"
                                 << "VLan"
                                 << QStringList{"/I127.0.0.1", "/Rrdcomm", "/Wwrtcomm",
                                                "/TVLan_Tp8021QStatic", ""};
        // Expected order differs from the given one: /t, /v3 and /d follow /I, before the user
        // settings.
        QTest::newRow("SNMPv3") << QStringList{"/I127.0.0.1", "/v3",        "/t1161", "/m3",
                                               "/nadmin",     "/l3",        "/a2",    "/p2",
                                               "/Aauth pass", "/Pprivpass", "/cctx",  "/d8000"}
                                << "dot3Statistics1"
                                << "EthernetLike"
                                << QStringList{"/I127.0.0.1",
                                               "/t1161",
                                               "/v3",
                                               "/d8000",
                                               "/m3",
                                               "/nadmin",
                                               "/l3",
                                               "/a2",
                                               "/p2",
                                               "/Aauth pass",
                                               "/Pprivpass",
                                               "/cctx",
                                               "/TEthernetLike_dot3StatsTable",
                                               ""};
    }
    void siblingLaunchesWithTheConnectionSettings() {
        QFETCH(QStringList, params);
        QFETCH(QString, entry);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        std::vector<std::string> args;
        for (const QString& p : params)
            args.push_back(p.toStdString());
        auto w = MakeWindow(args);
        QVERIFY(w);
        // The hook has already recorded the request when trigger returns, so starts_ is checked at
        // once. An empty boxes_ shows a successful start raises no message.
        w->MainMenu().Entry(entry.toStdString())->trigger();
        QCOMPARE(starts_.size(), 1);
        QCOMPARE(starts_[0].program, program);
        QCOMPARE(starts_[0].arguments, arguments);
        QVERIFY(boxes_.isEmpty());
    }

    void failedStartIsReported() {
        // The refusal reason appears in the box after the fixed first line that names the program.
        startResult_ = false;
        auto w = MakeWindow({"/I127.0.0.1", "/v1"});
        QVERIFY(w);
        w->MainMenu().Entry("CIDRRFC20961")->trigger();
        QCOMPARE(starts_.size(), 1);
        QCOMPARE(boxes_, QStringList{"Cannot start the program \"Layer3\".\nrefused by the test"});
    }

    // A real start: the program is found through PATH and receives one argument per parameter.
    void realStartThroughThePath() {
        // Without the hook the launcher really starts programs. PATH holds only the temporary bin
        // directory, so Rmon is found there and Layer3 is not.
        TvProcessLauncher::SetHook({});
        QTemporaryDir bin;
        const QString out = bin.path() + "/args.txt";
        {
            QFile script(bin.path() + "/Rmon");
            QVERIFY(script.open(QIODevice::WriteOnly));
            // Prints each argument in brackets, so an empty argument shows as "[]" and "my
            // community" stays one argument. Writing to a .tmp file and moving it makes args.txt
            // appear only once complete.
            script.write("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"" + out.toUtf8() +
                         ".tmp\" && /bin/mv \"" + out.toUtf8() + ".tmp\" \"" + out.toUtf8() + "\"\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
        auto w = MakeWindow({"/I127.0.0.1", "/v1", "/Rmy community"});
        QVERIFY(w);
        w->MainMenu().Entry("AlarmEvent1")->trigger();
        w->MainMenu().Entry("IpMroute1")->trigger(); // no Layer3 on this PATH
        // PATH is restored before any comparison can end the slot early.
        qputenv("PATH", oldPath);
        // Only the Layer3 start fails; the Rmon start raises no box.
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxes_[0].startsWith("Cannot start the program \"Layer3\".\nThe program was not found"),
                 qPrintable(boxes_[0]));
        // Polls for up to five seconds because the started script runs independently of the test.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 5000);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QString("[/I127.0.0.1]\n[/Rmy community]\n[/Wwrtcomm]\n[/TRmon_AlarmEvent]\n[]\n"));
    }

    void noActionEntryDoesNothing() {
        auto w = MakeWindow({"/I127.0.0.1", "/v1"});
        QVERIFY(w);
        // A NoAction entry is visible, yet clicking it neither starts anything nor shows a box.
        QAction* a = w->MainMenu().Entry("RadiusAuthenticationServerTable1");
        QVERIFY(a->isVisible());
        a->trigger();
        QVERIFY(starts_.isEmpty());
        QVERIFY(boxes_.isEmpty());
    }

    void rmonStateSwitchesItsThreeEntries() {
        auto w = MakeWindow({"/I127.0.0.1", "/v1"});
        QVERIFY(w);
        const char* rmon[] = {"Statistics1", "History1", "AlarmEvent1"};
        // Toggling off, on and off checks both directions and leaves the entries disabled for the
        // click below.
        for (bool enabled : {false, true, false}) {
            w->SetRmonEntriesEnabled(enabled);
            for (const char* e : rmon)
                QCOMPARE(w->MainMenu().Entry(e)->isEnabled(), enabled);
            QVERIFY(w->MainMenu().Entry("S1")->isEnabled()); // "RMON State" is not one of them
        }
        // A disabled QAction ignores trigger, so nothing is started.
        w->MainMenu().Entry("History1")->trigger();
        QVERIFY(starts_.isEmpty());
    }

    void snmpV3EntriesFollowTheVersion() {
        // Each listed entry is allowed only under /v3, and USM and Engine are enabled only then.
        const char* v3[] = {"Engine", "MPD", "TARGET", "USM", "VACM", "Notification1", "CommunityMIB"};
        for (const char* version : {"/v1", "/v3"}) {
            auto w = MakeWindow({"/I127.0.0.1", version});
            QVERIFY(w);
            const bool on = std::string(version) == "/v3";
            for (const char* e : v3)
                QVERIFY2(w->MainMenu().IsAllowed(e) == on, e);
            QCOMPARE(w->MainMenu().Entry("USM")->isEnabled(), on);
            QCOMPARE(w->MainMenu().Entry("Engine")->isEnabled(), on);
            // Looking up "Community" through the window returns the same action as "CommunityMIB".
            QVERIFY(w->MainMenu().Entry("CommunityMIB") == w->MenuEntry("Community"));
        }
    }

    void quickFindFiltersAndOpens() {
        auto w = MakeWindow({"/I127.0.0.1", "/v1"});
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        TvMenuQuickFind& f = *w->QuickFind;

        // The search is case-insensitive: "ALARM/" finds "Alarm/Event". Escape then hides the
        // finder without starting anything.
        QTest::keyClick(w.get(), Qt::Key_K, Qt::ControlModifier);
        QVERIFY(f.isVisible());
        QTest::keyClicks(f.edtFind, "ALARM/");
        QCOMPARE(Found(f), QStringList{"RMON" + kSep + "Alarm/Event"});
        QTest::keyClick(f.edtFind, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        QVERIFY(starts_.isEmpty());

        // "/" opens it too, with an empty search; words may come from the path.
        QTest::keyClick(w.get(), Qt::Key_Slash);
        QVERIFY(f.isVisible());
        QCOMPARE(f.edtFind->text(), QString());
        // "rmon" matches by a word of the path, so all four entries under RMON are listed.
        QTest::keyClicks(f.edtFind, "rmon");
        QCOMPARE(Found(f), (QStringList{"RMON" + kSep + "RMON State", "RMON" + kSep + "Statistics",
                                        "RMON" + kSep + "History", "RMON" + kSep + "Alarm/Event"}));
        QCOMPARE(f.lstFound->currentRow(), 0); // the first one that can be opened
        // Two Downs move from row 0 to row 2, History, which Return starts. Argument 3 follows /I,
        // /R and /W under SNMPv2c.
        QTest::keyClick(f.edtFind, Qt::Key_Down);
        QTest::keyClick(f.edtFind, Qt::Key_Down);
        QTest::keyClick(f.edtFind, Qt::Key_Return);
        QVERIFY(!f.isVisible());
        QCOMPARE(starts_.size(), 1);
        QCOMPARE(starts_[0].arguments.value(3), QString("/TRmon_History"));
    }

    void quickFindNeverOpensHiddenOrDisabledEntries() {
        auto w = MakeWindow({"/I127.0.0.1", "/v1"});
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        TvMenuQuickFind& f = *w->QuickFind;
        // Each text names an entry that must never appear in the results, checked along with the
        // hint shown when nothing matches.
        const struct {
            const char* text;
            int found;
        } hidden[] = {{"POE", 0},
                      {"EtherLike", 0},
                      {"MAC Binding Information", 0},
                      {"SNMP Configure", 0},
                      {"exit", 0},
                      {"RSTP", 0},
                      {"Refresh Panel", 0}};
        for (const auto& h : hidden) {
            // Each search starts with Open before the text is typed.
            f.Open();
            QTest::keyClicks(f.edtFind, h.text);
            QVERIFY2(f.lstFound->count() == h.found, h.text);
            QCOMPARE(f.lblHint->text(), QString("No menu entry matches."));
        }

        // A generic entry of SNMPv3 under SNMPv1, and a sibling switched off by the RMON state.
        w->SetRmonEntriesEnabled(false);
        for (const char* text : {"model user table", "rmon history"}) {
            f.Open();
            QTest::keyClicks(f.edtFind, text);
            QCOMPARE(f.lstFound->count(), 1);
            // An entry that cannot open is still listed, but drawn in a colour other than the
            // palette's text colour. Return on it leaves the finder open and starts nothing.
            QVERIFY(f.lstFound->item(0)->foreground().color() != f.palette().color(QPalette::Text));
            QCOMPARE(f.lblHint->text(), QString("This entry is not available now."));
            QTest::keyClick(f.edtFind, Qt::Key_Return);
            QVERIFY2(f.isVisible(), text);
        }
        QVERIFY(starts_.isEmpty());
        f.hide();
    }

    // Pictures of the menu and the quick-find for the eye and the documentation.
    void grabMenuAndQuickFind() {
        auto w = MakeWindow({"/I127.0.0.1", "/v1"});
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QMenu* top = w->MainMenu().Entry("VLAN1")->menu();
        QMenu* sub = w->MainMenu().Entry("N8021Q1")->menu();
        // The top menu opens below its bar action and the submenu at the top right of its action,
        // as a user would see them.
        const QPoint at = w->menuBar()->actionGeometry(top->menuAction()).bottomLeft();
        top->popup(w->menuBar()->mapToGlobal(at));
        QVERIFY(QTest::qWaitForWindowExposed(top));
        const QRect subRect = top->actionGeometry(sub->menuAction());
        sub->popup(top->mapToGlobal(subRect.topRight()));
        QVERIFY(QTest::qWaitForWindowExposed(sub));

        // Offscreen windows are separate surfaces: put the open menus onto the window's picture.
        const QRect win = w->frameGeometry();
        // The picture covers the union of the window frame and both menus. Each grab is drawn at
        // its position minus the union's top-left. For example, a frame at (100,100) and a menu at
        // (120,130) put the menu at (20,30).
        QRect all = win | top->geometry() | sub->geometry();
        QPixmap shot(all.size());
        shot.fill(Qt::white);
        {
            QPainter p(&shot);
            p.drawPixmap(w->geometry().topLeft() - all.topLeft(), w->grab());
            p.drawPixmap(top->pos() - all.topLeft(), top->grab());
            p.drawPixmap(sub->pos() - all.topLeft(), sub->grab());
        }
        // Pictures are saved next to the test executable.
        const QString dir = QCoreApplication::applicationDirPath();
        QVERIFY(shot.save(dir + "/main_menu.png"));
        sub->hide();
        top->hide();

        TvMenuQuickFind& f = *w->QuickFind;
        f.Open();
        QTest::keyClicks(f.edtFind, "ospf");
        // More than three matches give the picture a list with several rows.
        QVERIFY(f.lstFound->count() > 3);
        all = win | f.geometry();
        QPixmap find(all.size());
        find.fill(Qt::white);
        {
            QPainter p(&find);
            p.drawPixmap(w->geometry().topLeft() - all.topLeft(), w->grab());
            p.drawPixmap(f.pos() - all.topLeft(), f.grab());
        }
        QVERIFY(find.save(dir + "/menu_quickfind.png"));
        qInfo("menu and quick-find grabbed to %s", qPrintable(dir));
        f.hide();
    }
};

// The moc output is included after this because TestMainMenu declares Q_OBJECT inside this source
// file.
QTR_TEST_MAIN(TestMainMenu)
#include "tst_MainMenu.moc"
