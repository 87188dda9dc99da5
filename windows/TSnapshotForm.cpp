/*
 * A window with three modes. It can save a snapshot of the switch to a file, compare a saved
 * snapshot with the switch as it is now, or compare two saved snapshots. Begin asks for the files.
 * Where the switch must be read, a TvSnapshotTaker runs with a progress bar and calls Taken when
 * it finishes. Taken either writes the file or stores the result in after_ and shows the
 * comparison. Each difference row carries its position in comparison_.Differences, so ticks
 * survive filtering. A write-back sends the old values of the ticked rows through restore_, reads
 * them back, patches after_ and compares again.
 */
#include "windows/TSnapshotForm.h"

#include "binding/TvSNMPRequest2Edits.h"
#include "catalog/TvMenuTree.h"
#include "guibase/TvMessageBox.h"
#include "guibase/TvPlainText.h"
#include "guibase/TvTableExport.h"
#include "guibase/TvText.h"
#include "guibase/TvWindowHost.h"
#include "guibase/TvWindowRegistry.h"
#include "snapshot/TvSnapshotFile.h"
#include "snapshot/TvSnapshotRestore.h"
#include "snapshot/TvSnapshotTaker.h"
#include "snmp/SNMPGlobals.h"
#include "snmp/TvSNMPEngine.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Open may return null. A window whose Begin fails, because a file dialog was cancelled or a file
// could not be read, is closed again at once.
void OpenSnapshotForm(TvWindowHost& host, const TvMenuNode& entry, TSnapshotForm::Mode mode) {
    if (TSnapshotForm* window = TvDedicatedWindow::Open<TSnapshotForm>(host, entry, mode);
        window && !window->Begin())
        window->close();
}

// The three registrations are joined with &&, so if one returns false, the ones after it are not
// made.
const bool TSnapshotFormRegistered =
    TvWindowRegistry::Register("TSnapshotSave",
                               [](TvWindowHost& host, const TvMenuNode& entry) {
                                   OpenSnapshotForm(host, entry, TSnapshotForm::mdSave);
                               }) &&
    TvWindowRegistry::Register("TSnapshotCompareLive",
                               [](TvWindowHost& host, const TvMenuNode& entry) {
                                   OpenSnapshotForm(host, entry, TSnapshotForm::mdCompareLive);
                               }) &&
    TvWindowRegistry::Register("TSnapshotCompareFiles", [](TvWindowHost& host, const TvMenuNode& entry) {
        OpenSnapshotForm(host, entry, TSnapshotForm::mdCompareFiles);
    });

// A function-local static is created on first use. An empty hook leaves AskFile to the standard
// file dialogs; once set, it replaces them for every window.
TSnapshotForm::FileNameHook& Hook() {
    static TSnapshotForm::FileNameHook hook;
    return hook;
}

// The column order matches the header labels and the five texts each row is built from; colCount
// is the number of columns.
enum Column { colEntry, colRow, colLabel, colOld, colNew, colCount };
// This role holds the row's position in comparison_.Differences and is stored on the source item,
// so it still holds when the filter hides or reorders rows.
constexpr int kDifferenceRole = Qt::UserRole + 1;

// With SysName "sw1", address "A" and time "T", the text is "sw1 (A), taken T". With no SysName it
// is "A, taken T".
QString Described(const TvSnapshot& s) {
    QString text = FromBytes(s.SysName.empty() ? s.Address : s.SysName + " (" + s.Address + ")");
    return text + QStringLiteral(", taken ") + FromBytes(s.Taken);
}

// Each line gets its own newline and two-space indent, so the result can follow a heading
// directly. An empty vector gives an empty string.
QString Lines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& l : lines)
        text += QStringLiteral("\n  ") + FromBytes(l);
    return text;
}

} // namespace

void TSnapshotForm::SetFileNameHook(FileNameHook hook) {
    Hook() = std::move(hook);
}

TSnapshotForm::TSnapshotForm(QWidget* parent, Mode mode)
    : TvDedicatedWindow(parent, "TSnapshotForm"), mode_(mode) {
    setWindowTitle(mode == mdSave          ? QStringLiteral("Save Snapshot")
                   : mode == mdCompareLive ? QStringLiteral("Compare With Snapshot")
                                           : QStringLiteral("Compare Two Snapshots"));
    // The generic lambda returns the same pointer with its own type, so a widget can be created
    // and named in one statement.
    const auto make = [this](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    lblSource = make(TvPlainText::NewLabel(QString(), this), "lblSource");
    lblSource->setWordWrap(true);
    pbProgress = make(new QProgressBar(this), "pbProgress");
    // Qt replaces %v with the bar's value and %m with its maximum.
    pbProgress->setFormat(QStringLiteral("%v of %m tables and groups read"));
    BT_Cancel = make(new QPushButton(QStringLiteral("&Cancel"), this), "BT_Cancel");
    edtFilter = make(new QLineEdit(this), "edtFilter");
    edtFilter->setPlaceholderText(QStringLiteral("Filter: part of a table, row, label or value"));
    edtFilter->setClearButtonEnabled(true);
    chkLive = make(
        new QCheckBox(QStringLiteral("Include values that move by &themselves (counters, clocks)"), this),
        "chkLive");
    LV_Differences = make(new QTreeView(this), "LV_Differences");
    BT_TickAll = make(new QPushButton(QStringLiteral("Tick &All"), this), "BT_TickAll");
    BT_TickNone = make(new QPushButton(QStringLiteral("Tick &None"), this), "BT_TickNone");
    BT_Restore = make(new QPushButton(QStringLiteral("&Write Back Ticked..."), this), "BT_Restore");
    BT_Export = make(new QPushButton(QStringLiteral("&Export CSV..."), this), "BT_Export");
    BT_Close = make(new QPushButton(QStringLiteral("Close"), this), "BT_Close");
    StatusBar1 = make(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    model_ = new QStandardItemModel(0, colCount, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Table or group"), QStringLiteral("Row"),
                                       QStringLiteral("Label"), QStringLiteral("Old"),
                                       QStringLiteral("New")});
    filter_ = new QSortFilterProxyModel(this);
    filter_->setSourceModel(model_);
    // A column of -1 makes the filter match text in any column.
    filter_->setFilterKeyColumn(-1);
    filter_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    LV_Differences->setModel(filter_);
    LV_Differences->setRootIsDecorated(false);
    LV_Differences->setUniformRowHeights(true);
    LV_Differences->setAlternatingRowColors(true);
    LV_Differences->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV_Differences->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LV_Differences->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV_Differences->header()->setSectionResizeMode(QHeaderView::Interactive);
    // The exporter installed here is the one BT_ExportClick finds again with TvTableExport::Of.
    TvTableExport::Install(LV_Differences);

    restore_ = std::make_unique<TvSNMPRequest2Edits>(this);
    restore_->SetStatusTarget(StatusBar1);
    // A successful write leads to RestoreWritten, which reads the values back; a successful read
    // leads to RestoreRead.
    restore_->OnSetDone = [this](TvSNMPRequest2Controls&, TvSNMPError& e) {
        if (e.Code == 0)
            RestoreWritten();
    };
    restore_->OnGetDone = [this](TvSNMPRequest2Controls&, TvSNMPError& e) {
        if (e.Code == 0)
            RestoreRead();
    };
    Watch(*restore_);
    GateWhileBusy({BT_Restore});

    auto* progress = new QHBoxLayout;
    progress->addWidget(pbProgress, 1);
    progress->addWidget(BT_Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BT_TickAll);
    buttons->addWidget(BT_TickNone);
    buttons->addWidget(BT_Restore);
    buttons->addWidget(BT_Export);
    buttons->addStretch();
    buttons->addWidget(BT_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSource);
    layout->addLayout(progress);
    layout->addWidget(edtFilter);
    layout->addWidget(chkLive);
    layout->addWidget(LV_Differences, 1);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar1);
    resize(820, 520);

    connect(BT_Cancel, &QPushButton::clicked, this, &TSnapshotForm::BT_CancelClick);
    connect(BT_Restore, &QPushButton::clicked, this, &TSnapshotForm::BT_RestoreClick);
    connect(BT_Export, &QPushButton::clicked, this, &TSnapshotForm::BT_ExportClick);
    connect(BT_TickAll, &QPushButton::clicked, this, [this] { Tick(true); });
    connect(BT_TickNone, &QPushButton::clicked, this, [this] { Tick(false); });
    connect(BT_Close, &QPushButton::clicked, this, &QDialog::close);
    connect(edtFilter, &QLineEdit::textChanged, filter_, &QSortFilterProxyModel::setFilterFixedString);
    connect(chkLive, &QCheckBox::toggled, this, &TSnapshotForm::ShowComparison);

    // Until there is something to compare, only the progress shows.
    const bool compares = mode_ != mdSave;
    // Save mode shows no comparison. Ticking and write-back appear only when comparing with the
    // live switch, because only it can be written. The progress bar and Cancel are hidden when
    // comparing two files, since the switch is not read.
    for (QWidget* w : {static_cast<QWidget*>(edtFilter), static_cast<QWidget*>(chkLive),
                       static_cast<QWidget*>(LV_Differences), static_cast<QWidget*>(BT_Export)})
        w->setVisible(compares);
    for (QWidget* w : {BT_TickAll, BT_TickNone, BT_Restore})
        w->setVisible(mode_ == mdCompareLive);
    pbProgress->setVisible(mode_ != mdCompareFiles);
    BT_Cancel->setVisible(mode_ != mdCompareFiles);
    UpdateActions();
}

TSnapshotForm::~TSnapshotForm() = default;

// An empty string means the user cancelled. When saving, the suggested name is the device address,
// a dash, the local time as yyyyMMdd-HHmmss, and ".json", placed in the home folder.
QString TSnapshotForm::AskFile(const QString& title, bool save) {
    if (Hook())
        return Hook()(this, title, save);
    const QString filter = QStringLiteral("Snapshots (*.json);;All files (*)");
    if (!save)
        return QFileDialog::getOpenFileName(this, title, QDir::homePath(), filter);
    // A name from the switch and the time, so that a folder of them sorts by date.
    const QString suggested = QDir::home().filePath(
        FromBytes(gSNMPDevice.Address) + QStringLiteral("-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".json"));
    return QFileDialog::getSaveFileName(this, title, suggested, filter);
}

// Returns false when the user cancels a file dialog or a file cannot be read. In that case nothing
// has started, and the caller closes the window.
bool TSnapshotForm::Begin() {
    const auto read = [this](const QString& title, TvSnapshot& into) {
        const QString path = AskFile(title, false);
        if (path.isEmpty())
            return false;
        std::string error;
        // encodeName turns the path into the local 8-bit file-name form the file reader takes.
        if (!TvSnapshotFile::Read(QFile::encodeName(path).toStdString(), into, error)) {
            TvMessageBox::Error(this, FromBytes(error));
            return false;
        }
        return true;
    };
    switch (mode_) {
    case mdSave:
        savePath_ = AskFile(QStringLiteral("Save Snapshot"), true);
        if (savePath_.isEmpty())
            return false;
        lblSource->setText(QStringLiteral("Reading the switch into ") + QDir::toNativeSeparators(savePath_));
        StartTaking();
        return true;
    case mdCompareLive:
        if (!read(QStringLiteral("Compare With Snapshot"), before_))
            return false;
        lblSource->setText(QStringLiteral("Old: ") + Described(before_) +
                           QStringLiteral("\nNew: the switch now (") + FromBytes(gSNMPDevice.Address) +
                           QStringLiteral(")"));
        StartTaking();
        return true;
    case mdCompareFiles:
        // Because of short-circuiting, the newer file is asked for only after the older one was
        // read.
        if (!read(QStringLiteral("Compare Two Snapshots: the older one"), before_) ||
            !read(QStringLiteral("Compare Two Snapshots: the newer one"), after_))
            return false;
        lblSource->setText(QStringLiteral("Old: ") + Described(before_) + QStringLiteral("\nNew: ") +
                           Described(after_));
        // Both sides are already loaded, so the comparison is shown at once.
        ShowComparison();
        return true;
    }
    // Reached only for a mode value none of the cases name.
    return false;
}

// Each call makes a new taker and replaces any earlier one. The number of parallel jobs follows
// the engine's limit, or 4 when there is no engine. The bar's range is set from Total before
// Start, and Progress may change it later.
void TSnapshotForm::StartTaking() {
    taker_ = std::make_unique<TvSnapshotTaker>();
    taker_->Jobs = TvSNMPEngine::Instance() ? TvSNMPEngine::Instance()->MaxInFlight() : 4;
    taker_->OnProgress = [this](int done, int total) { Progress(done, total); };
    taker_->OnFinished = [this](TvSnapshot& s) { Taken(s); };
    pbProgress->setRange(0, taker_->Total());
    pbProgress->setValue(0);
    taker_->Start();
    UpdateActions();
}

bool TSnapshotForm::Taking() const {
    return taker_ && taker_->Running();
}

void TSnapshotForm::Progress(int done, int total) {
    pbProgress->setRange(0, total);
    pbProgress->setValue(done);
}

void TSnapshotForm::BT_CancelClick() {
    // Cancel does something only while a read is running.
    if (!Taking())
        return;
    taker_->Cancel();
    StatusBar1->showMessage(mode_ == mdSave ? QStringLiteral("Cancelled: nothing was written.")
                                            : QStringLiteral("Cancelled: nothing to compare."));
    UpdateActions();
}

// Entries that could not be read are collected first, for both the save message and the warning.
// For example, 40 entries with 3 failures give "Saved 37 tables and groups to <path>; 3 could not
// be read".
void TSnapshotForm::Taken(TvSnapshot& snapshot) {
    pbProgress->setValue(pbProgress->maximum());
    const auto failed = snapshot.FailedEntries();
    QString notRead;
    for (const TvSnapshotEntry* e : failed)
        notRead += QStringLiteral("\n  ") + FromBytes(e->Title() + ": " + e->Error);
    if (mode_ == mdSave) {
        std::string error;
        if (!TvSnapshotFile::Write(QFile::encodeName(savePath_).toStdString(), snapshot, error)) {
            StatusBar1->showMessage(QStringLiteral("Not saved: ") + FromBytes(error));
            TvMessageBox::Error(this,
                                QStringLiteral("The snapshot could not be saved:\n") + FromBytes(error));
        } else {
            // The first arg fills %1 with the count; the two-argument arg then fills %2 with the
            // path and %3 with the suffix, which is empty when every entry was read.
            StatusBar1->showMessage(
                QStringLiteral("Saved %1 tables and groups to %2%3")
                    .arg(snapshot.Entries.size() - failed.size())
                    .arg(QDir::toNativeSeparators(savePath_),
                         failed.empty() ? QString()
                                        : QStringLiteral("; %1 could not be read").arg(failed.size())));
            if (!failed.empty())
                TvMessageBox::Warning(this, QStringLiteral("Saved; these could not be read:") + notRead);
        }
    } else {
        // In the compare modes the result becomes the new side, and before_ is the side loaded
        // from the file.
        after_ = std::move(snapshot);
        ShowComparison();
    }
    UpdateActions();
}

// Rebuilds the whole table from before_ and after_. The Live check box decides whether values that
// change by themselves count as differences. Removing the old rows also drops any ticks, for
// example when that box is toggled.
void TSnapshotForm::ShowComparison() {
    comparison_ = TvSnapshotDiff::Compare(before_, after_, chkLive->isChecked());
    model_->removeRows(0, model_->rowCount());
    const bool restoring = mode_ == mdCompareLive;
    int index = 0;
    for (const TvSnapshotDifference& d : comparison_.Differences) {
        QList<QStandardItem*> row;
        for (const std::string* text : {&d.Entry, &d.Row, &d.Label, &d.Old, &d.New}) {
            auto* item = new QStandardItem(FromBytes(*text));
            item->setEditable(false);
            row << item;
        }
        row[colEntry]->setData(index++, kDifferenceRole);
        // Only live comparisons can be written. A difference with a non-empty refusal gets no
        // check box, and a tooltip gives the reason instead.
        if (restoring) {
            const std::string refusal = TvSnapshotRestore::Refusal(d);
            row[colEntry]->setCheckable(refusal.empty());
            if (refusal.empty())
                row[colEntry]->setCheckState(Qt::Unchecked);
            else
                row[colEntry]->setToolTip(
                    TvPlainText::ToolTip(QStringLiteral("Cannot be written back: ") + FromBytes(refusal)));
        }
        model_->appendRow(row);
    }
    // Each column is first sized to its contents, then capped at 260 pixels so that long values do
    // not push the others off screen.
    for (int c = 0; c < colCount; ++c) {
        LV_Differences->resizeColumnToContents(c);
        LV_Differences->setColumnWidth(c, std::min(LV_Differences->columnWidth(c), 260));
    }
    StatusBar1->showMessage(FromBytes(comparison_.Summary()));
    UpdateActions();
}

// Matches by the stored difference position, not by model row, and leaves rows without a check box
// alone.
void TSnapshotForm::SetTicked(int index, bool ticked) {
    for (int r = 0; r < model_->rowCount(); ++r) {
        QStandardItem* item = model_->item(r, colEntry);
        if (item->data(kDifferenceRole).toInt() == index && item->isCheckable())
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Returns difference positions in model-row order. It includes ticked rows that the filter
// currently hides.
std::vector<int> TSnapshotForm::Ticked() const {
    std::vector<int> ticked;
    for (int r = 0; r < model_->rowCount(); ++r)
        if (const QStandardItem* item = model_->item(r, colEntry);
            item->isCheckable() && item->checkState() == Qt::Checked)
            ticked.push_back(item->data(kDifferenceRole).toInt());
    return ticked;
}

// Only rows the filter shows are touched. With all true, a row whose difference is reported
// disruptive is unticked rather than ticked; with all false, every visible checkable row is
// unticked.
void TSnapshotForm::Tick(bool all) {
    // The rows the filter shows; a write that removes, disables or restarts is never ticked by the batch.
    const auto disruptive = [this](int index) {
        return !TvSnapshotRestore::Disruptive({comparison_.Differences[static_cast<size_t>(index)]}).empty();
    };
    for (int r = 0; r < filter_->rowCount(); ++r) {
        QStandardItem* item = model_->itemFromIndex(filter_->mapToSource(filter_->index(r, colEntry)));
        if (item && item->isCheckable())
            item->setCheckState(all && !disruptive(item->data(kDifferenceRole).toInt()) ? Qt::Checked
                                                                                        : Qt::Unchecked);
    }
}

void TSnapshotForm::BT_RestoreClick() {
    if (!Idle(TvSNMPRequest2Controls::opSet))
        return;
    std::vector<TvSnapshotDifference> ticked;
    // Positions from Ticked index comparison_.Differences, which is the list the rows were built
    // from.
    for (int i : Ticked())
        ticked.push_back(comparison_.Differences[static_cast<size_t>(i)]);
    if (ticked.empty()) {
        StatusBar1->showMessage(QStringLiteral("Tick the differences to write back first."));
        return;
    }
    QString question = QStringLiteral("Write these %1 value(s) back to the switch?\n").arg(ticked.size());
    // Each line reads as New -> Old, because writing back restores the old value. For entry "E",
    // row "2", label "L", new "b" and old "a" it is "E, row 2: L b -> a". A Row of "0" leaves the
    // row part out.
    for (const TvSnapshotDifference& d : ticked)
        question += QStringLiteral("\n  ") + FromBytes(d.Entry) +
                    (d.Row == "0" ? QString() : QStringLiteral(", row ") + FromBytes(d.Row)) +
                    QStringLiteral(": ") + FromBytes(d.Label) + QStringLiteral(" ") + FromBytes(d.New) +
                    QStringLiteral(" -> ") + FromBytes(d.Old);
    if (const auto disruptive = TvSnapshotRestore::Disruptive(ticked); !disruptive.empty())
        question += QStringLiteral("\n\nCaution:") + Lines(disruptive);
    if (!TvMessageBox::YesNo(this, question, QStringLiteral("Write Back")))
        return;
    // writing_ is kept until RestoreRead, which matches the values read back against it.
    writing_ = ticked;
    TvSNMPRequest& request = restore_->Request;
    // The request settings are loaded before the var list, so each write-back uses the current
    // settings.
    request.LoadSettings();
    request.VarList.Assign(TvSnapshotRestore::Writes(writing_));
    request.Source = "Snapshot";
    try {
        restore_->Set(false, false);
    } catch (const std::exception& e) {
        Report(TvSNMPRequest2Controls::opSet, e.what());
    }
}

void TSnapshotForm::RestoreWritten() {
    // Read back what was written: a switch may accept a value and keep another.
    try {
        restore_->Get();
    } catch (const std::exception& e) {
        Report(TvSNMPRequest2Controls::opGet, e.what());
    }
}

// The values read back are walked in step with the restorable entries of writing_: the i-th value
// read goes to the i-th restorable difference. Entries that are not restorable use up no value.
// The matching value in after_ is found by entry key, row index, OID and label.
void TSnapshotForm::RestoreRead() {
    const TvSNMPVarList& read = restore_->Request.VarList;
    const auto notTaken = TvSnapshotRestore::NotTaken(writing_, read);
    // The switch now holds what was read back: the comparison shows what still differs.
    int i = 0;
    for (const TvSnapshotDifference& d : writing_) {
        if (!TvSnapshotRestore::Restorable(d) || i >= read.Count())
            continue;
        const std::string now = read.Item(i++).Text();
        for (TvSnapshotEntry& e : after_.Entries)
            if (e.Key() == d.EntryKey)
                for (TvSnapshotRow& r : e.Rows)
                    if (r.Index == d.Row)
                        for (TvSnapshotValue& v : r.Values)
                            if (v.Oid == d.Oid && v.Label == d.Label)
                                v.Text = now;
    }
    // The count is taken before writing_ is cleared, for the status message.
    const size_t written = writing_.size();
    writing_.clear();
    // Recomputing the comparison means values that were written and read back equal to the old
    // side drop out of the list.
    ShowComparison();
    if (notTaken.empty()) {
        StatusBar1->showMessage(
            QStringLiteral("%1 value(s) written back and read back as written.").arg(written));
    } else {
        StatusBar1->showMessage(QStringLiteral("%1 value(s) did not take.").arg(notTaken.size()));
        TvMessageBox::Warning(this,
                              QStringLiteral("The switch did not take these values:") + Lines(notTaken));
    }
}

void TSnapshotForm::BT_ExportClick() {
    if (TvTableExport* exporter = TvTableExport::Of(LV_Differences))
        exporter->ExportCsv();
}

// Cancel is enabled only while a read is running. The other buttons need a finished comparison
// with at least one difference and no request still waiting.
void TSnapshotForm::UpdateActions() {
    const bool taking = Taking();
    BT_Cancel->setEnabled(taking);
    const bool shown = !taking && !comparison_.NothingToCompare();
    for (QWidget* w : {BT_TickAll, BT_TickNone, BT_Restore, BT_Export})
        w->setEnabled(shown && !comparison_.Differences.empty() && !Waiting());
}

// A read still running when the window closes is cancelled.
void TSnapshotForm::Closing() {
    if (taker_)
        taker_->Cancel();
}
