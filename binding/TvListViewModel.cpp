/*
 * Holds the rows of a table read and tells the view about them in batches. A row is either texts
 * made by a window, or values as read packed into one byte string; the text of a value cell is
 * made only when the view asks for it. Append stores a row and either publishes at once (the first
 * row) or starts a single-shot timer whose Flush publishes every pending row in one insert.
 * rowCount, Cell and Value see only published rows. NumberRole gives read cells of numeric columns
 * a qlonglong or qulonglong for sorting.
 */
#include "binding/TvListViewModel.h"

#include "base/TvSNMPVarDef.h"
#include "guibase/TvText.h"

TvListViewModel::TvListViewModel(QObject* parent) : QAbstractTableModel(parent) {
    // The timer is single-shot and a running timer is not restarted, so a row waits at most
    // PublishDelayMs after the first pending row, however many rows follow.
    publish_.setSingleShot(true);
    publish_.setInterval(PublishDelayMs);
    connect(&publish_, &QTimer::timeout, this, &TvListViewModel::Flush);
}

void TvListViewModel::SetColumns(const QStringList& captions, std::vector<ColumnForm> forms) {
    // The rows are dropped with the columns, because packed rows are read against the column
    // forms.
    beginResetModel();
    captions_ = captions;
    forms_ = std::move(forms);
    rows_.clear();
    published_ = 0;
    endResetModel();
}

void TvListViewModel::Clear() {
    // The timer stops even when there are no rows, so a Flush that was due does not fire after the
    // clear.
    publish_.stop();
    // An empty model skips the reset, so the view is not reset for nothing.
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    published_ = 0;
    endResetModel();
}

void TvListViewModel::Append(QStringList row) {
    // A text row has Read false and no packed values; Cell reads its Cells list directly.
    rows_.push_back({std::move(row), {}});
    AppendRow();
}

void TvListViewModel::Append(std::vector<TvItemValue> values) {
    Row row;
    row.Read = true;
    // The values are packed in column order, which is the order Value walks them.
    for (const TvItemValue& v : values)
        v.AppendTo(row.Packed);
    rows_.push_back(std::move(row));
    AppendRow();
}

void TvListViewModel::AppendRow() {
    // The first row shows at once; later ones join it in batches.
    if (published_ == 0)
        Flush();
    else if (!publish_.isActive())
        publish_.start();
}

void TvListViewModel::Flush() {
    publish_.stop();
    const int total = static_cast<int>(rows_.size());
    // Nothing pending: a call with no new rows does not notify the view.
    if (published_ >= total)
        return;
    // All pending rows go in one insert. Example: published_ 1 and 40 rows gives one insert of
    // rows 1 to 39.
    beginInsertRows(QModelIndex(), published_, total - 1);
    published_ = total;
    endInsertRows();
}

QString TvListViewModel::Cell(int row, int column) const {
    // Rows that are appended but not yet published read as empty, just as the view's row count
    // leaves them out.
    if (row < 0 || row >= published_)
        return {};
    const Row& r = rows_[static_cast<size_t>(row)];
    if (!r.Read)
        return column >= 0 && column < r.Cells.size() ? r.Cells[column] : QString();
    const std::optional<TvItemValue> value = Value(row, column);
    // A row with fewer values than the column, or a column without a form, shows empty.
    if (!value || static_cast<size_t>(column) >= forms_.size())
        return {};
    try {
        return FromBytes(value->Shown(forms_[static_cast<size_t>(column)].Syntax,
                                      forms_[static_cast<size_t>(column)].Options));
    } catch (const std::exception&) {
        return {}; // a syntax without a text form: the read refused such values already
    }
}

std::optional<TvItemValue> TvListViewModel::Value(int row, int column) const {
    if (row < 0 || row >= published_ || column < 0 || !rows_[static_cast<size_t>(row)].Read)
        return std::nullopt;
    const std::string& packed = rows_[static_cast<size_t>(row)].Packed;
    size_t at = 0;
    // Each ReadFrom moves `at` past one value. Column 2 reads and discards two values and then
    // returns the third, so the cost grows with the column number.
    for (int k = 0; k < column && at < packed.size(); ++k)
        TvItemValue::ReadFrom(packed, at);
    // The packed values ran out before the column.
    if (at >= packed.size())
        return std::nullopt;
    return TvItemValue::ReadFrom(packed, at);
}

int TvListViewModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: no index has children.
    return parent.isValid() ? 0 : published_;
}

int TvListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount();
}

QVariant TvListViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Cell(index.row(), index.column());
    // Only DisplayRole and NumberRole are answered; every other role gets an empty variant.
    if (role != NumberRole || static_cast<size_t>(index.column()) >= forms_.size())
        return {};
    const ColumnForm& form = forms_[static_cast<size_t>(index.column())];
    // Columns with option words give no number, so they sort by their shown words.
    const std::optional<TvItemValue> value = form.Options ? std::nullopt : Value(index.row(), index.column());
    const std::optional<std::uint64_t> n = value ? value->Number(form.Syntax) : std::nullopt;
    if (!n)
        return {};
    // INTEGER is returned as qlonglong so it sorts as a signed value; the unsigned types return
    // qulonglong. Two cells of different types fall back to text in the sort proxy.
    if (form.Syntax == synInteger)
        return QVariant::fromValue(static_cast<qlonglong>(*n));
    return QVariant::fromValue(static_cast<qulonglong>(*n));
}

QVariant TvListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display captions come from captions_; a section outside them goes to the
    // base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount())
        return captions_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
