/*
 * Checks that values the catalog marks as secret (community strings, authentication keys) are
 * masked in every generic window: in list cells, CSV export, copied rows, hints, the filter,
 * editor rows and refusal messages, until the "Show secrets" box is ticked. A switch simulator is
 * started from a copy of its data file with known secrets written in, and a probe main window
 * opens menu entries against it. OpenEntry drives a window as the operator would and runs the
 * checks once the first read has arrived. Some tests build each recipe's window directly, with no
 * read, and fill its model by hand.
 */
#include "app/TfrmMain.h"
#include "binding/TvListSortProxy.h"
#include "binding/TvSNMPRequest2Edits.h"
#include "catalog/TvCatalog.h"
#include "catalog/TvSecretVars.h"
#include "configform/TConfigForm.h"
#include "configform/TCtrlBtnPanel.h"
#include "configform/TEditsPanel.h"
#include "configform/TListViewPanel.h"
#include "configform/TMsgPanel.h"
#include "configform/TSNMPListViewPanel.h"
#include "configform/TvRecipeWindow.h"
#include "guibase/TvMessageBox.h"
#include "guibase/TvTableExport.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "support/PumpUntil.h"
#include "support/SimSwitch.h"
#include "support/TestPaths.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

// Main window whose front panel is never built or released and whose RMON state is never read;
// OpenRecipeWindow is made public.
class SecretProbeMain : public TfrmMain {
public:
    using TfrmMain::OpenRecipeWindow;

protected:
    void BuildFrontPanel() override {}
    void ReadRmonState() override {}
    void ReleaseFrontPanel() override {}
};

// The text the sort proxy shows in place of a secret; a cell is taken as masked when it equals
// this.
const QString kMask = TvListSortProxy::Masked("x");
// Community strings and an OSPF authentication key the switch holds.
const QString kPrivate = QStringLiteral("Pr1vate-rw");
const QString kPublic = QStringLiteral("Publ1c-ro");
const QString kOspfKey = QStringLiteral("0spfKey1");

// Returns the simulator's data file with the three secrets written in, or an empty array if the
// file cannot be read or any of the three rows is not found.
QByteArray DataWithSecrets() {
    QFile file(QString::fromStdString(BinDir() + "/qtr5190mx-sim.data"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.readAll();
    // Replaces only the first occurrence of `from`, and reports whether it was found.
    const auto replace = [&](const QByteArray& from, const QByteArray& to) {
        const qsizetype at = data.indexOf(from);
        if (at < 0)
            return false;
        data.replace(at, from.size(), to);
        return true;
    };
    // The `&&` chain stops at the first miss. For example, the default community row keeps its
    // security name "name1" but gets kPrivate as its community name; the OSPF row's empty quoted
    // key becomes kOspfKey.
    const bool all =
        replace("row \"default\" : \"name1\" \"name1\"",
                "row \"default\" : \"" + kPrivate.toLatin1() + "\" \"name1\"") &&
        replace("row \"office\" : \"name2\" \"name2\"",
                "row \"office\" : \"" + kPublic.toLatin1() + "\" \"name2\"") &&
        replace("row 10.90.1.1 10.90.1.1 : 1 30 30 30 1 1000+1 0 \"\" 1 1",
                "row 10.90.1.1 10.90.1.1 : 1 30 30 30 1 1000+1 0 \"" + kOspfKey.toLatin1() + "\" 1 1");
    return all ? data : QByteArray();
}

// Captions in model column order, so a caption's index in this list is its column number.
QStringList Headers(const QTreeView* view) {
    QStringList headers;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        headers << view->model()->headerData(c, Qt::Horizontal).toString();
    return headers;
}

// The cells of the column captioned `header`.
QStringList ColumnOf(const QTreeView* view, const QString& header) {
    // indexOf gives -1 when no column has that caption, and that -1 is passed on as the column.
    return WindowTest::Column(view, static_cast<int>(Headers(view).indexOf(header)));
}

// Empty when the panel or its message panel is null, so callers can test `contains` without
// checks.
QString Memo(const TSNMPPanel* panel) {
    return panel && panel->MessagePanel ? panel->MessagePanel->Memo->toPlainText() : QString();
}

} // namespace

// The simulator and main window are made once for all tests; init resets the SNMP globals before
// each test.
class TestSecretColumns : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    // Serves secrets.data, written into root_ by initTestCase.
    std::unique_ptr<SimSwitch> sim_;
    std::unique_ptr<SecretProbeMain> main_;
    // Title and text of each message box the hook answered; a test asserts it is empty to prove
    // that no message came up.
    QStringList boxes_;

    // Opens the window of the menu entry captioned `entry` as the operator does; `inside` runs once its
    // first read is in, then the window closes. Whether it ran.
    bool OpenEntry(const QString& entry, const std::function<void(TConfigForm&)>& inside) {
        // Returns false, and opens nothing, when the menu has no such entry or the entry is
        // disabled.
        QAction* action = main_->MenuEntry(entry);
        if (!action || !action->isEnabled())
            return false;
        bool ran = false;
        QPointer<TConfigForm> window;
        std::function<void()> check;
        // Set before the trigger, so the window shown by this trigger is the one handed over.
        main_->RecipeWindowShown = [&](TConfigForm& form) {
            window = &form;
            // Reschedules itself every 10 units until binding 0 exists, is idle and has received
            // at least once. The form is the timer's context, so the polls stop if the form is
            // destroyed.
            check = [&] {
                const TvSNMPRequest2Edits* b = form.Binding(0);
                if (!b || b->Busy || b->ReceivedCount == 0) {
                    QTimer::singleShot(10, &form, check);
                    return;
                }
                ran = true;
                inside(form);
                form.close();
            };
            // Deferred to the event loop so the window finishes showing before the first poll.
            QTimer::singleShot(0, &form, check);
        };
        action->trigger();
        // Cleared right away, since the hook captures locals of this call; a window shown later
        // must not reach them.
        main_->RecipeWindowShown = nullptr;
        // The window is one of its own: it runs beside the main window until `inside` is done.
        (void)PumpUntil([&] { return ran && (!window || !window->isVisible()); });
        return ran;
    }

private slots:
    // The order matters: the working folder and data file must exist before the simulator starts,
    // and the simulator must run before the main window connects.
    void initTestCase() {
        QVERIFY(root_.isValid());
        QVERIFY(QDir().mkpath(root_.path() + "/suite"));
        QVERIFY(QDir::setCurrent(root_.path()));
        // Every message box is answered Yes and recorded, so no dialog blocks a test.
        TvMessageBox::SetHook([this](TvMessageBox::Kind, const QString& title, const QString& text) {
            boxes_ << title + ": " + text;
            return QMessageBox::Yes;
        });
        const QByteArray data = DataWithSecrets();
        QVERIFY2(!data.isEmpty(), "the simulator's data file changed: the secrets found no place");
        QFile out(root_.filePath("secrets.data"));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(data) == data.size());
        out.close();
        sim_ = std::make_unique<SimSwitch>();
        // On failure, the simulator's error text becomes the message.
        QVERIFY2(sim_->Start({"--log", "--data", out.fileName().toStdString()}), sim_->Error().c_str());
        main_ = std::make_unique<SecretProbeMain>();
        // Places the program file in root_/suite, so the program's own files stay in the temporary
        // folder.
        main_->SetProgramFile((root_.path() + "/suite/qtr5190mx").toStdString());
        QVERIFY(main_->FormCreate({"/I127.0.0.1", "/v1", "/Rrdcomm", "/Wwrtcomm"}));
    }
    // Tests may change these SNMP globals, so each test starts from the simulator's port, version
    // 1 and a timeout of 1000.
    void init() {
        gSNMPDevice.Port = sim_->Port();
        gSNMPSecurity.Version = 1;
        gSNMPTimeout = 1000;
        boxes_.clear();
    }
    void cleanupTestCase() {
        // The window is destroyed while the hook is still set, so any message raised as it closes
        // is still answered.
        main_.reset();
        TvMessageBox::SetHook({});
    }

    // In every generic window, exactly the columns and rows of the catalog's secrets are masked (dots in
    // the list view, a password echo in the editor rows) and a "Show secrets" box shows them.
    void EveryGenericWindowMasksExactlyItsSecrets() {
        // Failures are gathered rather than asserted one by one, so a single run names every
        // window and panel that fails.
        QStringList failures;
        QSet<QString> covered;
        for (const TvWindowRecipe* recipe : TvCatalog::Recipes()) {
            // Each window is built but never shown or read, so the checks see only what the recipe
            // builds.
            TConfigForm form(nullptr);
            TvRecipeWindow::Build(form, *recipe);
            for (int p = 0; p < form.BindingCount(); ++p) {
                const TvSNMPRequest2Edits* binding = form.Binding(p);
                auto* panel = qobject_cast<TSNMPEditorPanel*>(form.Panel(p));
                const TvSNMPVarList& list = binding->Request.VarList;
                const QString where = QString("%1 panel %2").arg(recipe->Name).arg(p);
                QSet<QString> secret;
                for (int i = 0; i < list.Count(); ++i)
                    if (const TvSecretVar* v = TvSecretVars::FindInstance(list.Item(i).Oid)) {
                        secret << FromBytes(list.Item(i).Label);
                        covered << v->Oid;
                    }
                // isVisibleTo is used because the form is never shown. The box must be visible
                // exactly when the panel has a secret.
                if (panel->Buttons->ShowSecrets->isVisibleTo(panel->Buttons) != !secret.isEmpty())
                    failures << where + ": Show secrets box";
                QSet<QString> echoed;
                // Editor row i is taken to belong to variable i of the request.
                for (int i = 0; i < panel->EditsPanel->RowCount(); ++i) {
                    const QLineEdit* edit = panel->EditsPanel->Row(i).Edit();
                    if (edit && edit->echoMode() == QLineEdit::Password)
                        echoed << FromBytes(list.Item(i).Label);
                }
                if (echoed != secret)
                    failures << where + ": password echo on " + QStringList(echoed.values()).join(',');
                TvListViewModel* model = binding->ListModel();
                // Panels with no list model have no list to check.
                if (!model)
                    continue;
                // A synthetic row "value0", "value1", … gives every cell plain text, so a cell can
                // read as kMask only by being masked.
                QStringList row;
                for (int c = 0; c < model->ColumnCount(); ++c)
                    row << QString("value%1").arg(c);
                model->Append(row);
                // The appended row reaches the view only after the flush.
                model->Flush();
                const QTreeView* view = qobject_cast<TSNMPListViewPanel*>(panel)->ListViewPanel->ListView;
                QSet<QString> masked;
                for (int c = 0; c < view->model()->columnCount(); ++c)
                    if (view->model()->index(0, c).data().toString() == kMask)
                        masked << view->model()->headerData(c, Qt::Horizontal).toString();
                if (masked != secret)
                    failures << where + ": masked " + QStringList(masked.values()).join(',');
                // Ticking the box must unmask every cell of the row.
                panel->Buttons->ShowSecrets->click();
                for (int c = 0; c < view->model()->columnCount(); ++c)
                    if (view->model()->index(0, c).data().toString() == kMask)
                        failures << where + ": still masked when shown";
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        // The community, the SNMPv3 key changes, the OSPF, VRRP and server keys, the passwords.
        QVERIFY2(covered.size() >= 10, qPrintable(QStringList(covered.values()).join(' ')));
    }

    // A value a secret field refuses is named by its field in the message, not repeated.
    void RefusedSecretIsNotRepeated() {
        TConfigForm form(nullptr);
        // The USM user table has secret editor rows that expect hex.
        TvRecipeWindow::Build(form, *TvCatalog::FindRecipe("USMUserTable"));
        QStringList messages;
        for (int p = 0; p < form.BindingCount(); ++p) {
            TEditsPanel* rows = qobject_cast<TSNMPEditorPanel*>(form.Panel(p))->EditsPanel;
            for (int i = 0; i < rows->RowCount(); ++i)
                if (rows->Row(i).Secret && rows->Row(i).Edit()) {
                    // Rows built without a read may be read-only, and BrokenValue must judge an
                    // editable value.
                    rows->MakeRowWritable(i);
                    rows->Row(i).Edit()->setText("not-hex-s3cret");
                    messages << rows->BrokenValue(i);
                }
        }
        // The table must have at least one secret row, or the loop below proves nothing.
        QVERIFY(!messages.isEmpty());
        for (const QString& message : messages) {
            // The refusal message stands "(hidden)" where it would quote the value, and no part of
            // the typed value appears.
            QVERIFY2(message.contains("\"(hidden)\" is not"), qPrintable(message));
            QVERIFY2(!message.contains("s3cret"), qPrintable(message));
        }
    }

    // The Community Table under SNMP v3 / Community: the community strings are dots in the list, its hint,
    // its copy and its export, and the filter cannot find them, until "Show secrets" is ticked.
    void CommunityTableMasksUntilRevealed() {
        const bool opened = OpenEntry("Community String Table", [&](TConfigForm& form) {
            auto* panel = qobject_cast<TSNMPListViewPanel*>(form.Panel(0));
            QTreeView* view = panel->ListViewPanel->ListView;
            TvTableExport* exporter = TvTableExport::Of(view);
            // True when the text is in the full CSV export or among the visible Community Name
            // cells.
            const auto shows = [&](const QString& text) {
                return exporter->Csv().contains(text.toUtf8()) ||
                       ColumnOf(view, "Community Name").contains(text);
            };
            // The simulator holds two communities, "default" and "office", so the column has two
            // masked cells.
            QCOMPARE(ColumnOf(view, "Community Name"), (QStringList{kMask, kMask}));
            QCOMPARE(ColumnOf(view, "Community Security Name"), (QStringList{"name1", "name2"}));
            QVERIFY(!shows(kPrivate) && !shows(kPublic));
            QVERIFY(exporter->Csv().contains(kMask.toUtf8()));
            QVERIFY(WindowTest::SelectRow(view, "default"));
            QVERIFY(exporter->SelectedRowsText().contains(kMask));
            QVERIFY(!exporter->SelectedRowsText().contains(kPrivate));
            // The hint is asked at the centre of the first cell of row 0.
            const QPoint first = view->visualRect(view->model()->index(0, 0)).center();
            QVERIFY(!panel->HintAt(first).contains(kPrivate));
            // While masked, filtering for the secret leaves no rows; after the reveal, the same
            // filter finds exactly one.
            panel->ListViewPanel->FilterEdit->setText(kPrivate);
            QCOMPARE(view->model()->rowCount(), 0);
            panel->ListViewPanel->FilterEdit->clear();
            QVERIFY(panel->Buttons->ShowSecrets->isVisible());

            panel->Buttons->ShowSecrets->click();
            QCOMPARE(ColumnOf(view, "Community Name"), (QStringList{kPrivate, kPublic}));
            QVERIFY(exporter->Csv().contains(kPrivate.toUtf8()));
            panel->ListViewPanel->FilterEdit->setText(kPrivate);
            QCOMPARE(view->model()->rowCount(), 1);
            panel->ListViewPanel->FilterEdit->clear();
            // A second click masks the column again.
            panel->Buttons->ShowSecrets->click();
            QCOMPARE(ColumnOf(view, "Community Name"), (QStringList{kMask, kMask}));
            // A screenshot is saved beside the test binary for visual inspection.
            QVERIFY(form.grab().save(QCoreApplication::applicationDirPath() + "/secrets_community.png"));
        });
        QVERIFY(opened);
        QVERIFY2(boxes_.isEmpty(), qPrintable(boxes_.join('\n')));
    }

    // The Edit dialog shows a community string in a password echo (its "Show secrets" box shows it), and
    // writes what was typed; neither the status lines nor a message names it.
    void EditDialogEchoesDotsAndWritesTheSecret() {
        // The new community string typed into the Edit dialog.
        const QString typed = QStringLiteral("N3w-s3cret");
        QStringList looks;
        // The simulator log size before the write; only the log after it is searched for the SET.
        size_t logged = 0;
        const bool opened = OpenEntry("Community String Table", [&](TConfigForm& form) {
            auto* panel = qobject_cast<TSNMPListViewPanel*>(form.Panel(0));
            TEditsPanel* rows = panel->EditsPanel;
            QTreeView* view = panel->ListViewPanel->ListView;
            // The "office" row holds kPublic, which the dialog must show in its echo.
            QVERIFY(WindowTest::SelectRow(view, "office"));
            int name = -1;
            for (int i = 0; i < rows->RowCount(); ++i)
                if (rows->Row(i).Label->text() == "Community Name")
                    name = i;
            QVERIFY(name >= 0);
            // Recorded before the dialog opens, so the SET it sends comes after this point in the
            // log.
            logged = sim_->Log().size();
            // Queued before the Edit button is clicked below, so it runs from the event loop once
            // the click has started; the dialog is reached through OpenDialog.
            QTimer::singleShot(0, &form, [&] {
                QDialog* dialog = panel->OpenDialog();
                QVERIFY(dialog);
                QLineEdit* edit = rows->Row(name).Edit();
                auto* reveal = dialog->findChild<QCheckBox*>("ShowSecrets");
                // Records the echo, the text and the box state as one line, so the final
                // comparison reports all of them together. "off" requires the box to exist, be
                // visible in the dialog and be unchecked.
                looks << QString("echo %1, text %2, box %3")
                             .arg(edit->echoMode() == QLineEdit::Password ? "dots" : "plain", edit->text())
                             .arg(reveal && reveal->isVisibleTo(dialog) && !reveal->isChecked() ? "off"
                                                                                                : "missing");
                QVERIFY(dialog->grab().save(QCoreApplication::applicationDirPath() + "/secrets_edit.png"));
                reveal->click();
                looks << QString("shown: %1").arg(edit->echoMode() == QLineEdit::Normal ? "plain" : "dots");
                // The box is left unticked, which the main panel's box is checked against
                // afterwards.
                reveal->click();
                // Selecting all makes the keys replace the old value, not add to it.
                edit->selectAll();
                QTest::keyClicks(edit, typed);
                // The row is ticked only if it is not ticked yet; a click on a ticked box would
                // untick it.
                if (!rows->Row(name).Check->isChecked())
                    rows->Row(name).Check->click();
                dialog->findChild<QPushButton*>("SetCheckedButton")->click();
            });
            panel->Buttons->EditButton->click();
            // The SET has finished once binding 0 is no longer busy.
            QVERIFY(PumpUntil([&] { return !form.Binding(0)->Busy; }));
            QVERIFY(!Memo(panel).contains(typed));
            QVERIFY2(Memo(panel).contains("Set: (TvSNMP++) Ok!"), qPrintable(Memo(panel)));
            // The main panel's box was left off, as the dialog's.
            QVERIFY(!panel->Buttons->ShowSecrets->isChecked());
            QCOMPARE(ColumnOf(view, "Community Name"), (QStringList{kMask, kMask}));
        });
        QVERIFY(opened);
        // Checked outside the window, after it has closed.
        QCOMPARE(looks, (QStringList{"echo dots, text " + kPublic + ", box off", "shown: plain"}));
        // Waits until the simulator's log has caught up before it is read.
        QVERIFY(sim_->AwaitMarker());
        // The write carried the typed community string: its hex is in the agent's record of the SET.
        const std::string log = sim_->Log().substr(logged);
        // At least one SET after `logged` addresses an OID under this prefix.
        QVERIFY2(WindowTest::Sets(sim_->Log(), logged).join(' ').contains("1.3.6.1.6.3.18.1.1.1.2."),
                 log.c_str());
        // The agent logs the value in uppercase hex, so the typed text is searched for in that
        // form.
        QVERIFY2(QString::fromStdString(log).contains(typed.toLatin1().toHex().toUpper()), log.c_str());
        QVERIFY2(boxes_.isEmpty(), qPrintable(boxes_.join('\n')));
    }

    // An authentication key column (OSPF virtual interfaces): dots, and dots in the CSV export, until shown.
    void AuthKeyColumnIsMaskedInTheExport() {
        // The OSPF virtual interface table, built directly rather than from the menu.
        const TvWindowRecipe* recipe = TvCatalog::FindRecipe("InterfaceTable1");
        QVERIFY(recipe);
        TConfigForm form(nullptr);
        TvRecipeWindow::Build(form, *recipe);
        // Showing the form starts its first read.
        form.show();
        TvSNMPRequest2Edits* b = form.Binding(0);
        QVERIFY(PumpUntil([b] { return b->ReceivedCount > 0 && !b->Busy; }));
        auto* panel = qobject_cast<TSNMPListViewPanel*>(form.Panel(0));
        QTreeView* view = panel->ListViewPanel->ListView;
        QVERIFY(ColumnOf(view, "Authentication Key").contains(kMask));
        const QString path = root_.filePath("ospf.csv");
        // The export written to a file must hold dots as well, not only the in-memory CSV.
        QVERIFY(TvTableExport::Of(view)->WriteCsv(path));
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray masked = csv.readAll();
        QVERIFY(!masked.contains(kOspfKey.toUtf8()) && masked.contains(kMask.toUtf8()));
        // After the reveal, both the column and the CSV carry the key.
        panel->Buttons->ShowSecrets->click();
        QVERIFY(ColumnOf(view, "Authentication Key").contains(kOspfKey));
        QVERIFY(TvTableExport::Of(view)->Csv().contains(kOspfKey.toUtf8()));
        form.close();
    }
};

// Builds the test program's main function around this test class.
QTR_TEST_MAIN(TestSecretColumns)
#include "tst_SecretColumns.moc"
