/*
 * Orders and filters the rows of a list model for a tree view, and can mask the cells of secret
 * columns. data() replaces the text of a masked cell with bullets and hides its number.
 * filterAcceptsRow() skips masked columns when it searches every column. lessThan() leaves masked
 * columns in source order; for other columns it compares the model's NumberRole values when both
 * cells have one of the same type, and otherwise compares texts by the column's syntax. Ties
 * always fall back to the source row, so equal cells keep the read order. SetSyntaxes and
 * SetSecretColumns must match the model's columns; columns past their ends count as syntax 0 and
 * unmasked.
 */
#include "binding/TvListSortProxy.h"

#include "base/TvSNMPVarDef.h"
#include "binding/TvListViewModel.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// These syntaxes compare as case-insensitive text, skipping the number and digit-run readings, so
// a hex cell such as "10" is not taken as ten.
bool HexColumn(int syntax) {
    switch (syntax) {
    case synOctetHex:
    case synOctetString:
    case synOpaque:
    case synMacAddress:
    case synOctet16:
        return true;
    default:
        return false;
    }
}

// Runs of digits compare by their value, everything else without regard to case: "9.1.1.1" before
// "10.1.1.1", "Port 2" before "Port 10".
int Natural(const QString& a, const QString& b) {
    // i walks a and j walks b separately, because two digit runs of different lengths make the two
    // strings advance by different amounts.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        // Example "Port 2" against "Port 10": the five characters "Port " are equal once
        // case-folded, then the runs "2" and "10" meet here, and the shorter run makes the result
        // -1.
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Leading zeros do not count; a longer run is a larger number.
            qsizetype si = i;
            qsizetype sj = j;
            // The `si + 1 < ei` bound keeps at least one digit, so "000" is read as "0", and "007"
            // and "7" compare equal and the scan goes on past them.
            while (si + 1 < ei && a[si] == '0')
                ++si;
            while (sj + 1 < ej && b[sj] == '0')
                ++sj;
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            // With equal run lengths and no leading zeros, comparing the digit characters one by
            // one gives the numeric order.
            if (const int c = QStringView(a).sliced(si, ei - si).compare(QStringView(b).sliced(sj, ej - sj)))
                return c;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a[i].toCaseFolded();
        const QChar cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // All compared characters matched, so the string with characters left over is the larger:
    // "Port" sorts before "Port 1".
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

} // namespace

TvListSortProxy::TvListSortProxy(QObject* parent) : QSortFilterProxyModel(parent) {
    // Filtering ignores case, so a filter of "ab" also matches "AB".
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setFilterKeyColumn(-1); // the filter looks at every column
}

void TvListSortProxy::SetSecretColumns(std::vector<bool> secret) {
    secret_ = std::move(secret);
    // invalidate() reruns the filter and the sort, because the set of columns they may read has
    // changed.
    invalidate();
}

bool TvListSortProxy::HasSecretColumns() const {
    return std::find(secret_.begin(), secret_.end(), true) != secret_.end();
}

void TvListSortProxy::SetSecretsShown(bool shown) {
    if (shown == secretsShown_)
        return;
    secretsShown_ = shown;
    // The filter and the order may change with what they may look at; the cells change in any case.
    invalidate();
    // index(0, 0) on an empty proxy is invalid, so the repaint signal is sent only when there is
    // at least one cell.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool TvListSortProxy::IsMasked(int column) const {
    // Secrets shown unmask every column, and a column beyond the secret_ list is never masked.
    return !secretsShown_ && column >= 0 && column < static_cast<int>(secret_.size()) &&
           secret_[static_cast<size_t>(column)];
}

QString TvListSortProxy::Masked(const QString& value) {
    // An empty cell stays empty, so the mask appears only where a value exists; every other value
    // becomes six bullets, whatever its length.
    return value.isEmpty() ? value : QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022");
}

QVariant TvListSortProxy::data(const QModelIndex& index, int role) const {
    // A masked cell has no number, so nothing can read the hidden value through this role.
    if (role == TvListViewModel::NumberRole && index.isValid() && IsMasked(index.column()))
        return {};
    const QVariant value = QSortFilterProxyModel::data(index, role);
    if (!index.isValid() || !IsMasked(index.column()))
        return value;
    // Only the text roles carry the value, so they are masked; alignment, font and other roles
    // pass through unchanged.
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
    case Qt::WhatsThisRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        return Masked(value.toString());
    default:
        return value;
    }
}

bool TvListSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // The base filter is used when no column is masked, when secrets are shown, or when the filter
    // looks at a single column.
    if (!HasSecretColumns() || secretsShown_ || filterKeyColumn() != -1)
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    // Every column but the masked ones.
    const QRegularExpression& pattern = filterRegularExpression();
    const QAbstractItemModel* model = sourceModel();
    // The row is accepted as soon as any unmasked cell matches the pattern; a row whose unmasked
    // cells all fail, or which has only masked cells, is filtered out.
    for (int column = 0; column < model->columnCount(sourceParent); ++column) {
        if (IsMasked(column))
            continue;
        const QModelIndex cell = model->index(sourceRow, column, sourceParent);
        if (pattern.match(model->data(cell, filterRole()).toString()).hasMatch())
            return true;
    }
    return false;
}

int TvListSortProxy::Compare(const QString& a, const QString& b, int syntax) {
    if (HexColumn(syntax))
        return a.compare(b, Qt::CaseInsensitive);
    bool numberA = false;
    bool numberB = false;
    const double x = a.trimmed().toDouble(&numberA);
    const double y = b.trimmed().toDouble(&numberB);
    if (numberA && numberB) {
        if (x != y)
            return x < y ? -1 : 1;
        // Equal numbers return 0, and lessThan then orders them by source row.
        return 0;
    }
    return Natural(a, b);
}

bool TvListSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int column = left.column();
    // A masked column keeps the switch's order: an order by the hidden values would tell of them.
    if (IsMasked(column))
        return left.row() < right.row();
    // A column without a recorded syntax gets 0.
    const int syntax = column >= 0 && column < static_cast<int>(syntaxes_.size())
                           ? syntaxes_[static_cast<size_t>(column)]
                           : 0;
    // Numbers read sort by their value: exactly past 2^53, and a time of days after one of hours.
    const QVariant x = left.data(TvListViewModel::NumberRole);
    const QVariant y = right.data(TvListViewModel::NumberRole);
    // A number missing on either side, or an INTEGER met by an unsigned type, sends the pair to
    // the text comparison.
    if (x.isValid() && y.isValid() && x.typeId() == y.typeId()) {
        const bool less = x.typeId() == QMetaType::LongLong ? x.toLongLong() < y.toLongLong()
                                                            : x.toULongLong() < y.toULongLong();
        const bool greater = x.typeId() == QMetaType::LongLong ? x.toLongLong() > y.toLongLong()
                                                               : x.toULongLong() > y.toULongLong();
        // left and right are source indices, so row() is the read order. Example: both 5, rows 3
        // and 7, gives true; swapped, gives false, which keeps the sort stable.
        return less || (!greater && left.row() < right.row());
    }
    // left.data() asks the source model for DisplayRole, so the text compared is the cell's
    // unmasked text.
    const int c = Compare(left.data().toString(), right.data().toString(), syntax);
    // Equal cells keep the switch's order.
    return c != 0 ? c < 0 : left.row() < right.row();
}
