/*
 * Binds the variables of a request's list to widgets and moves values between them. Each
 * ControlBinding ties one variable, or a part of it at a byte offset in its own syntax, to a
 * label, combo box, radio group, bit check boxes or one or more line edits. Load turns an item's
 * value into what its controls show; PartRawFromControls turns the controls back into raw octets,
 * and StoreControls merges the parts of each writable item into its value. For table reads, rows
 * go into a TvListViewModel shown through a TvListSortProxy; selecting a line copies its values
 * into the items and loads the controls. ControlsToValues uses that copy before a write.
 */
#include "binding/TvSNMPRequest2Edits.h"

#include "base/ErrorCatalog.h"
#include "base/TvException.h"
#include "binding/TvEditConstraint.h"
#include "binding/TvOptionControls.h"
#include "binding/TvRadioGroup.h"
#include "catalog/TvSecretVars.h"
#include "guibase/TvMessageBox.h"
#include "guibase/TvPlainText.h"
#include "values/TvDateTime.h"
#include "values/TvOptionList.h"
#include "values/TvRawValueCodec.h"
#include "values/TvValueText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <set>

namespace {

// A marker text: CheckPartSyntax tests whether a syntax can take it, and Load compares a value's
// text with it to leave multi-edit fields unchanged.
constexpr const char* kNullText = "(NULL)";

// Fields of a format: one per "%" followed by s, h, i, u, f or n.
int FieldCount(const QString& format) {
    int n = 0;
    // Example: "%i.%i.%i.%i" has 4 fields; "%x" is not counted, and a "%" at the very end has no
    // letter after it, so it is not counted either.
    for (qsizetype i = 0; i + 1 < format.size(); ++i)
        if (format[i] == '%' && QStringLiteral("shiufn").contains(format[i + 1]))
            ++n;
    return n;
}

std::vector<int> ParseBitList(const std::string& text) {
    std::vector<int> bits;
    size_t start = 0;
    // "<=" gives a trailing comma an empty last piece, which is checked like any other. Example:
    // "0,7,15" gives {0, 7, 15}; a negative or non-integer piece raises errBadFormatSpecifier.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string piece =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto n = TvValueText::StrictInteger(piece);
        if (!n || *n < 0)
            RaiseError(errBadFormatSpecifier);
        bits.push_back(*n);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return bits;
}

QString Hex2(unsigned char octet) {
    // Two upper-case digits with a leading zero: 10 gives "0A".
    return QStringLiteral("%1").arg(octet, 2, 16, QLatin1Char('0')).toUpper();
}

std::string EditText(const QPointer<QWidget>& control) {
    const auto* edit = qobject_cast<const QLineEdit*>(control.data());
    if (!edit)
        return {};
    // The switch holds bytes: a character beyond them would go out as "?", so it is refused instead.
    const QString text = edit->text();
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; })) {
        const QString name = TvEditConstraint::FieldName(*edit);
        throw TvException(ToBytes(name.isEmpty() ? QStringLiteral("A value") : name) +
                              " holds a character the switch cannot store (only Latin-1 letters and signs); "
                              "nothing was sent.",
                          errUnknown);
    }
    return ToBytes(text);
}

void SetEdit(const QPointer<QWidget>& control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control.data())) {
        edit->setText(text);
        // A value longer than the edit shows its beginning, as the operator reads it.
        edit->setCursorPosition(0);
    }
}

// Hex pairs of the first `count` edits: "00" for an empty edit, a lone digit gets a leading "0".
std::string HexOfEdits(const QList<QPointer<QWidget>>& edits, qsizetype count) {
    std::string hex;
    for (qsizetype i = 0; i < count && i < edits.size(); ++i) {
        const std::string t = EditText(edits[i]);
        // Example: "" gives "00", "A" gives "0A", and longer text passes unchanged, so the pairs
        // line up with the edits.
        hex += t.empty() ? std::string("00") : t.size() == 1 ? "0" + t : t;
    }
    return hex;
}

std::int32_t Number(const QList<QPointer<QWidget>>& edits, qsizetype i) {
    return TvValueText::Atol(EditText(edits[i]));
}

void NeedEdits(qsizetype have, qsizetype need) {
    // Too few edits for the value's fields raises errControlCount.
    if (have < need)
        RaiseError(errControlCount);
}

} // namespace

TvSNMPRequest2Edits::TvSNMPRequest2Edits(QWidget* owner)
    : TvSNMPRequest2Controls(owner), Constraints(std::make_unique<TvEditConstraint>(owner)) {}

TvSNMPRequest2Edits::~TvSNMPRequest2Edits() {
    // Members of this class are destroyed before the base destructor runs, so the callbacks are
    // expired here first, then the selection handler is cut, and only then are the bindings and
    // constraints dropped.
    alive_.reset();
    QObject::disconnect(selection_);
    Bindings.clear();
    Constraints.reset();
}

// ---- binding ---------------------------------------------------------------------------------

void TvSNMPRequest2Edits::CheckIndex(int index) const {
    // The index must name an item of the current list; bindings made before items were added would
    // be refused.
    if (index < 0 || index >= Request.VarList.Count())
        RaiseError(errPartialIndex);
}

void TvSNMPRequest2Edits::CheckPartSyntax(int partSyntax) const {
    try {
        // A part syntax that cannot turn the null marker into raw octets is reported as unusable
        // for a part.
        TextToRaw(kNullText, partSyntax);
    } catch (const TvException&) {
        RaiseError(errPartialSyntax);
    }
}

const TvOptionList* TvSNMPRequest2Edits::EffectiveOptions(const ControlBinding& b) const {
    // An explicit list wins. The item's own words apply only when the binding covers the whole
    // value in its own syntax; a part gets none unless given.
    if (b.OptionList)
        return b.OptionList;
    const TvSNMPVarItem& item = Request.VarList.Item(b.VarIndex);
    if (b.ByteOffset == 0 && b.PartSyntax == item.Syntax)
        return item.Options;
    return nullptr;
}

ControlBinding& TvSNMPRequest2Edits::Add(int index, int byteOffset, int partSyntax,
                                         const TvOptionList* options) {
    CheckIndex(index);
    // Only the lower bound is checked here; an offset past the value's end fails later, when the
    // value is read.
    if (byteOffset < 0)
        RaiseError(errPartialIndex);
    CheckPartSyntax(partSyntax);
    ControlBinding b;
    b.VarIndex = index;
    b.ByteOffset = byteOffset;
    b.PartSyntax = partSyntax;
    b.OptionList = options;
    Bindings.push_back(std::move(b));
    return Bindings.back();
}

ControlBinding& TvSNMPRequest2Edits::AddWhole(int index) {
    CheckIndex(index);
    return Add(index, 0, Request.VarList.Item(index).Syntax, nullptr);
}

void TvSNMPRequest2Edits::BindList(ControlBinding& b, QWidget* control) {
    const TvOptionList* options = EffectiveOptions(b);
    if (!options)
        RaiseError(errNoOptionList);
    // Prefix lists cannot be offered as a fixed set of choices, so they are refused.
    if (options->Kind() == TvOptionList::kPrefixes)
        RaiseError(errControlCount);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Not editable, so only the list's words can be chosen.
        combo->setEditable(false);
        FillItems(*options, combo);
    } else if (auto* group = qobject_cast<TvRadioGroup*>(control)) {
        FillItems(*options, group);
    } else {
        RaiseError(errControlType);
    }
    // The control is stored only after it was filled, so a refused control leaves the binding
    // without controls, and the caller removes it.
    b.Controls = {control};
}

void TvSNMPRequest2Edits::BindListView(QTreeView* listView, bool disableUntilSelected) {
    // The previous view's selection handler is cut first, so binding a second view does not report
    // selections twice.
    QObject::disconnect(selection_);
    ListView = listView;
    DisableUntilSelected = disableUntilSelected;
    if (!listView)
        return;
    // Model and proxy are children of the view and are deleted with it.
    model_ = new TvListViewModel(listView);
    // The view shows the lines through a sorting and filtering proxy; rows keep their read order in
    // the model, and every row number this binding hands out is the model's.
    proxy_ = new TvListSortProxy(listView);
    proxy_->setSourceModel(model_);
    listView->setModel(proxy_);
    QHeaderView* header = listView->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Column -1 means no sort, so rows first show in read order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    QObject::connect(
        header, &QHeaderView::sortIndicatorChanged, proxy_.data(),
        [proxy = proxy_.data()](int section, Qt::SortOrder order) { proxy->sort(section, order); });
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView->setSelectionMode(QAbstractItemView::SingleSelection);
    listView->setRootIsDecorated(false);
    listView->setItemsExpandable(false);
    // With uniform heights the view sizes rows from one row, so adding thousands of rows costs no
    // per-row queries.
    listView->setUniformRowHeights(true); // no per-row height queries on long tables
    listView->setAllColumnsShowFocus(true);
    listView->setAlternatingRowColors(false);
    // Grid lines; the selected row keeps the palette's highlight, also without the focus.
    listView->setStyleSheet(QStringLiteral(
        "QTreeView::item { border: 1px solid #d0d0d0; }"
        "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    // The view is the connection's context, so the handler is dropped when the view is destroyed.
    selection_ =
        QObject::connect(listView->selectionModel(), &QItemSelectionModel::selectionChanged, listView,
                         [this](const QItemSelection& selected, const QItemSelection& deselected) {
                             // indexes() holds one index per column of a selected line; the sets
                             // reduce them to one row each. Example: 4 columns give 4 indexes but
                             // a single row.
                             std::set<int> off, on;
                             for (const QModelIndex& i : deselected.indexes())
                                 off.insert(SourceRow(i));
                             for (const QModelIndex& i : selected.indexes())
                                 on.insert(SourceRow(i));
                             // A line filtered away as it goes maps to no row.
                             off.erase(-1);
                             on.erase(-1);
                             // Deselections run first, so when the selection moves, the controls
                             // end up showing the new row.
                             for (int row : off)
                                 RowSelected(row, false);
                             for (int row : on)
                                 RowSelected(row, true);
                         });
    BuildColumns();
}

void TvSNMPRequest2Edits::BindStaticText(int index, QLabel* label) {
    // AddWhole raises before anything is stored when the index is out of range.
    ControlBinding& b = AddWhole(index);
    // The switch's value is shown as it is, never taken as markup.
    if (label)
        TvPlainText::Apply(label);
    b.Controls = {label};
}

void TvSNMPRequest2Edits::BindComboBox(int index, QComboBox* combo) {
    ControlBinding& b = AddWhole(index);
    try {
        BindList(b, combo);
    } catch (...) {
        // The binding just added is removed, so a refused control leaves no binding behind.
        Bindings.pop_back();
        throw;
    }
}

void TvSNMPRequest2Edits::BindRadioGroup(int index, TvRadioGroup* group) {
    ControlBinding& b = AddWhole(index);
    try {
        BindList(b, group);
    } catch (...) {
        Bindings.pop_back();
        throw;
    }
}

void TvSNMPRequest2Edits::BindPartialList(int index, int byteOffset, int partSyntax,
                                          const TvOptionList* options, QComboBox* combo) {
    ControlBinding& b = Add(index, byteOffset, partSyntax, options);
    try {
        BindList(b, combo);
    } catch (...) {
        Bindings.pop_back();
        throw;
    }
}

void TvSNMPRequest2Edits::AddEdits(ControlBinding& b, const QString& format, QLineEdit* first,
                                   const QList<QLineEdit*>& further) {
    QList<QLineEdit*> edits{first};
    edits += further;
    const int fields = FieldCount(format);
    if (fields > 0) {
        // Edits beyond the format's fields are dropped: "%i.%i" with four edits keeps two. A
        // format without fields keeps every edit and attaches no constraints.
        if (edits.size() > fields)
            edits.resize(fields);
        try {
            Constraints->AttachAll(format, edits);
        } catch (...) {
            // b is the last binding added, so pop_back removes exactly it.
            Bindings.pop_back();
            throw;
        }
    }
    for (QLineEdit* e : edits)
        b.Controls << e;
}

void TvSNMPRequest2Edits::BindEdits(int index, const QString& format, QLineEdit* first,
                                    const QList<QLineEdit*>& further) {
    AddEdits(AddWhole(index), format, first, further);
}

void TvSNMPRequest2Edits::BindPartialEdits(int index, int byteOffset, int partSyntax,
                                           const TvOptionList* options, const QString& format,
                                           QLineEdit* first, const QList<QLineEdit*>& further) {
    AddEdits(Add(index, byteOffset, partSyntax, options), format, first, further);
}

void TvSNMPRequest2Edits::BindEditsInPanel(int index, const QString& format, QWidget* panel) {
    CheckIndex(index);
    QList<QLineEdit*> edits;
    Constraints->BuildFields(panel, format, &edits);
    // An empty panel raises before any binding is added.
    if (edits.isEmpty())
        RaiseError(errControlCount);
    ControlBinding& b = AddWhole(index);
    for (QLineEdit* e : edits)
        b.Controls << e;
}

void TvSNMPRequest2Edits::BindBitCheckBoxes(int index, const std::string& bitList,
                                            const QList<QCheckBox*>& boxes) {
    CheckIndex(index);
    std::vector<int> bits = ParseBitList(bitList);
    // Boxes beyond the bit list are ignored; fewer boxes than bits raise errControlCount.
    if (static_cast<size_t>(boxes.size()) < bits.size())
        RaiseError(errControlCount);
    ControlBinding& b = AddWhole(index);
    b.BitIndexes = std::move(bits);
    // Box k stands for bit BitIndexes[k].
    for (size_t k = 0; k < b.BitIndexes.size(); ++k)
        b.Controls << boxes[static_cast<qsizetype>(k)];
}

void TvSNMPRequest2Edits::Unbind(int index) {
    // Every binding of the index is removed, and constraints are detached from its edits first.
    for (auto it = Bindings.begin(); it != Bindings.end();) {
        if (it->VarIndex != index) {
            ++it;
            continue;
        }
        for (const QPointer<QWidget>& c : it->Controls)
            if (auto* edit = qobject_cast<QLineEdit*>(c.data()))
                Constraints->Detach(edit);
        it = Bindings.erase(it);
    }
}

void TvSNMPRequest2Edits::SetConstraintOwner(QWidget* window) {
    Constraints->SetForm(window);
}

void TvSNMPRequest2Edits::SetControlsEnabled(bool enabled) {
    // Controls destroyed since binding read as null and are skipped.
    for (const ControlBinding& b : Bindings)
        for (const QPointer<QWidget>& c : b.Controls)
            if (c)
                c->setEnabled(enabled);
}

// ---- values into controls ------------------------------------------------------------------------

void TvSNMPRequest2Edits::LoadControls(int index) {
    for (size_t i = 0; i < Bindings.size(); ++i) {
        const ControlBinding& b = Bindings[i];
        // An index of -1 loads every binding.
        if (index != -1 && b.VarIndex != index)
            continue;
        // Excluded items keep what their controls show.
        if (Request.VarList.Item(b.VarIndex).Access & accExcluded)
            continue;
        Load(b);
    }
}

void TvSNMPRequest2Edits::Load(const ControlBinding& b) {
    const TvSNMPVarItem& item = Request.VarList.Item(b.VarIndex);
    const TvOptionList* words = EffectiveOptions(b);
    std::string raw = item.Value.Raw(item.Syntax, item.Options);
    std::string text;
    if (b.ByteOffset != 0 || b.PartSyntax != item.Syntax) {
        // A partial binding shows the part's octets from ByteOffset, read in the part syntax.
        raw = ExtractRawPart(raw, b.ByteOffset, b.PartSyntax);
        text = RawToText(raw, b.PartSyntax);
    } else if (item.Value.Typed() && words == item.Options) {
        // A value as read finds its word by its number: no text between.
        text = item.Text();
        // The word is already in the text, so it is not looked up a second time.
        words = nullptr;
    } else {
        text = item.Value.WireText(item.Syntax, item.Options);
    }
    if (words)
        text = words->ValueToText(text);
    const QString qtext = FromBytes(text);

    QWidget* first = b.Controls.isEmpty() ? nullptr : b.Controls.first().data();
    if (auto* label = qobject_cast<QLabel*>(first)) {
        // Plain-text mode is applied again on each load, so a label bound elsewhere still shows
        // the switch's text as it is.
        TvPlainText::Apply(label);
        label->setText(qtext);
    } else if (qobject_cast<QCheckBox*>(first) && !b.BitIndexes.empty()) {
        for (size_t k = 0; k < b.BitIndexes.size(); ++k) {
            const int n = b.BitIndexes[k];
            // Bit n lives in octet n/8, with the high bit first: bit 0 is mask 0x80 of octet 0,
            // and bit 10 is mask 0x20 of octet 1. A value too short for a bit raises
            // errPartialIndex.
            if (static_cast<size_t>(n / 8) >= raw.size())
                RaiseError(errPartialIndex);
            const bool set = static_cast<unsigned char>(raw[static_cast<size_t>(n / 8)]) & (0x80u >> (n % 8));
            if (auto* box = qobject_cast<QCheckBox*>(b.Controls[static_cast<qsizetype>(k)].data()))
                box->setChecked(set);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(first)) {
        const TvOptionList* options = EffectiveOptions(b);
        // A text not found gives -1, which clears the combo box's selection.
        combo->setCurrentIndex(options ? OptionIndex(*options, qtext) : combo->findText(qtext));
    } else if (auto* group = qobject_cast<TvRadioGroup*>(first)) {
        const TvOptionList* options = EffectiveOptions(b);
        group->SetItemIndex(options ? OptionIndex(*options, qtext)
                                    : static_cast<int>(group->Items().indexOf(qtext)));
    } else if (qobject_cast<QLineEdit*>(first) && b.Controls.size() == 1) {
        SetEdit(b.Controls[0], qtext);
    } else if (qobject_cast<QLineEdit*>(first)) {
        const QList<QPointer<QWidget>>& e = b.Controls;
        const qsizetype n = e.size();
        // For most multi-edit syntaxes a null value leaves the edits as they were.
        const bool isNull = text == kNullText;
        const auto octet = [&raw](size_t i) {
            return i < raw.size() ? static_cast<unsigned char>(raw[i]) : 0u;
        };
        switch (b.PartSyntax) {
        case synOctetHex:
        case synOctetString:
        case synOpaque:
            // Each octet needs an edit; edits beyond the value are cleared.
            NeedEdits(n, static_cast<qsizetype>(raw.size()));
            for (qsizetype i = 0; i < n; ++i)
                SetEdit(e[i], static_cast<size_t>(i) < raw.size() ? Hex2(octet(static_cast<size_t>(i)))
                                                                  : QString());
            break;
        case synObjectId: {
            // One edit per sub-identifier of the object ID.
            const std::vector<std::uint32_t> ids = TvValueText::TextToOid(text);
            NeedEdits(n, static_cast<qsizetype>(ids.size()));
            for (qsizetype i = 0; i < n; ++i)
                SetEdit(e[i], static_cast<size_t>(i) < ids.size()
                                  ? QString::number(ids[static_cast<size_t>(i)])
                                  : QString());
            break;
        }
        case synIpAddress:
        case synNsapAddress:
            // Four decimal octets, for NSAP addresses as well as IP addresses.
            NeedEdits(n, 4);
            if (isNull)
                break;
            for (qsizetype i = 0; i < 4; ++i)
                SetEdit(e[i], QString::number(octet(static_cast<size_t>(i))));
            break;
        case synTimeTicks: {
            NeedEdits(n, 5);
            if (isNull)
                break;
            const std::uint32_t t = TvValueText::TextToTicks(text);
            // Ticks are hundredths of a second: a day is 8640000, an hour 360000, a minute 6000.
            // Example: 9000150 gives 1 day, 1 hour, 0 minutes, 1 second and 50 hundredths.
            const std::uint32_t parts[5] = {t / 8640000, (t % 8640000) / 360000, (t % 360000) / 6000,
                                            (t % 6000) / 100, t % 100};
            for (qsizetype i = 0; i < 5; ++i)
                SetEdit(e[i], QString::number(parts[i]));
            break;
        }
        case synMacAddress:
        case synOctet16: {
            const qsizetype need = b.PartSyntax == synMacAddress ? 6 : 16;
            NeedEdits(n, need);
            if (isNull)
                break;
            // A value shorter than the edits leaves the trailing edits unchanged.
            for (qsizetype i = 0; i < n && static_cast<size_t>(i) < raw.size(); ++i)
                SetEdit(e[i], Hex2(octet(static_cast<size_t>(i))));
            break;
        }
        case synDateAndTime: {
            NeedEdits(n, 10);
            if (isNull)
                break;
            const TvDateTime d(text);
            // Ten edits: seven date and time fields, then the UTC sign, hours and minutes.
            const int fields[7] = {d.Year, d.Month, d.Day, d.Hour, d.Minutes, d.Seconds, d.DeciSeconds};
            for (qsizetype i = 0; i < 7; ++i)
                SetEdit(e[i], QString::number(fields[i]));
            SetEdit(e[7], QString(QLatin1Char(d.UtcDirection)));
            SetEdit(e[8], QString::number(d.UtcHours));
            SetEdit(e[9], QString::number(d.UtcMinutes));
            break;
        }
        case synDateTimeReal: {
            NeedEdits(n, 7);
            // The value is read as a real number of days, which needs 8 octets.
            if (isNull || raw.size() < 8)
                break;
            const double days = TvValueText::OctetsToReal(raw);
            // Values that are not finite, or beyond about 3 million days, raise errPartialValue
            // instead of making an absurd date.
            if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
                RaiseError(errPartialValue);
            const double whole = std::floor(days);
            // Rounding can reach a full day: a fraction just under 1 gives 86400000 ms, which
            // moves to 0 ms of the next day.
            qint64 ms = std::llround((days - whole) * 86400000.0);
            // Day 0 is 1899-12-30; 1.5 gives 1899-12-31 at 12:00:00.000.
            QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
            if (ms >= 86400000) {
                ms -= 86400000;
                date = date.addDays(1);
            }
            // The hour runs 0 to 23 and the seventh field holds milliseconds.
            const qint64 fields[7] = {date.year(),       date.month(),     date.day(), ms / 3600000,
                                      (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000};
            for (qsizetype i = 0; i < 7; ++i)
                SetEdit(e[i], QString::number(fields[i]));
            break;
        }
        default:
            // Any other syntax uses the first edit alone.
            SetEdit(e[0], qtext);
            break;
        }
    } else {
        RaiseError(errControlType);
    }
}

// ---- controls into values ------------------------------------------------------------------------

std::string TvSNMPRequest2Edits::PartRawFromControls(const ControlBinding& b, bool& fromBits) const {
    fromBits = false;
    QWidget* first = b.Controls.isEmpty() ? nullptr : b.Controls.first().data();
    std::string text;
    if (auto* label = qobject_cast<QLabel*>(first)) {
        // A label's text goes back unchanged, so a bound label rewrites the value it showed.
        text = ToBytes(label->text());
    } else if (qobject_cast<QCheckBox*>(first) && !b.BitIndexes.empty()) {
        fromBits = true;
        std::string raw;
        for (size_t k = 0; k < b.BitIndexes.size(); ++k) {
            const int n = b.BitIndexes[k];
            const size_t at = static_cast<size_t>(n / 8);
            // raw grows to the highest octet named. Bits that are not bound stay 0 in raw;
            // StoreControls overlays the octets onto the value.
            if (raw.size() <= at)
                raw.resize(at + 1, '\0');
            const auto* box = qobject_cast<const QCheckBox*>(b.Controls[static_cast<qsizetype>(k)].data());
            const unsigned char mask = static_cast<unsigned char>(0x80u >> (n % 8));
            if (box && box->isChecked())
                raw[at] = static_cast<char>(static_cast<unsigned char>(raw[at]) | mask);
            else
                raw[at] = static_cast<char>(static_cast<unsigned char>(raw[at]) & ~mask);
        }
        // Bits return raw octets directly, with no words or text conversion; fromBits makes
        // StoreControls merge them even at offset 0.
        return raw;
    } else if (auto* combo = qobject_cast<QComboBox*>(first)) {
        // No selection gives an empty text.
        text = combo->currentIndex() < 0 ? std::string() : ToBytes(combo->currentText());
    } else if (auto* group = qobject_cast<TvRadioGroup*>(first)) {
        const int i = group->ItemIndex();
        text = i < 0 ? std::string() : ToBytes(group->Items()[i]);
    } else if (qobject_cast<QLineEdit*>(first) && b.Controls.size() == 1) {
        text = EditText(b.Controls[0]);
    } else if (qobject_cast<QLineEdit*>(first)) {
        const QList<QPointer<QWidget>>& e = b.Controls;
        const qsizetype n = e.size();
        switch (b.PartSyntax) {
        case synOctetHex:
        case synOctetString:
        case synOpaque:
            // Every edit gives one octet, in order.
            text = HexOfEdits(e, n);
            break;
        case synObjectId: {
            std::vector<std::uint32_t> ids;
            for (qsizetype i = 0; i < n; ++i)
                ids.push_back(static_cast<std::uint32_t>(Number(e, i)));
            text = TvValueText::OidToText(ids);
            break;
        }
        case synIpAddress:
        case synNsapAddress: {
            NeedEdits(n, 4);
            char buf[64];
            std::snprintf(buf, sizeof buf, "%d.%d.%d.%d", Number(e, 0), Number(e, 1), Number(e, 2),
                          Number(e, 3));
            text = buf;
            break;
        }
        case synTimeTicks: {
            NeedEdits(n, 5);
            // The inverse of the split in Load: {1, 1, 0, 1, 50} gives 9000150 hundredths. The sum
            // is unsigned 32-bit arithmetic.
            const std::uint32_t t = static_cast<std::uint32_t>(Number(e, 0)) * 8640000u +
                                    static_cast<std::uint32_t>(Number(e, 1)) * 360000u +
                                    static_cast<std::uint32_t>(Number(e, 2)) * 6000u +
                                    static_cast<std::uint32_t>(Number(e, 3)) * 100u +
                                    static_cast<std::uint32_t>(Number(e, 4));
            text = TvValueText::TicksToText(t);
            break;
        }
        case synMacAddress:
            NeedEdits(n, 6);
            text = HexOfEdits(e, 6);
            break;
        case synOctet16:
            NeedEdits(n, 16);
            text = HexOfEdits(e, 16);
            break;
        case synDateAndTime: {
            NeedEdits(n, 10);
            TvDateTime d;
            d.Year = static_cast<std::uint16_t>(Number(e, 0));
            d.Month = static_cast<std::uint8_t>(Number(e, 1));
            d.Day = static_cast<std::uint8_t>(Number(e, 2));
            d.Hour = static_cast<std::uint8_t>(Number(e, 3));
            d.Minutes = static_cast<std::uint8_t>(Number(e, 4));
            d.Seconds = static_cast<std::uint8_t>(Number(e, 5));
            d.DeciSeconds = static_cast<std::uint8_t>(Number(e, 6));
            const std::string dir = EditText(e[7]);
            // An empty sign edit means a positive UTC offset.
            d.UtcDirection = dir.empty() ? '+' : dir[0];
            d.UtcHours = static_cast<std::uint8_t>(Number(e, 8));
            d.UtcMinutes = static_cast<std::uint8_t>(Number(e, 9));
            text = d.ToText();
            break;
        }
        case synDateTimeReal: {
            NeedEdits(n, 7);
            const int hour = Number(e, 3);
            char buf[96];
            // The hour is written on a 12-hour clock with am or pm: hour 0 gives 12 am and hour 13
            // gives 01 pm.
            std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d %s", Number(e, 0), Number(e, 1),
                          Number(e, 2), hour % 12 == 0 ? 12 : hour % 12, Number(e, 4), Number(e, 5),
                          hour < 12 ? "am" : "pm");
            text = buf;
            break;
        }
        default:
            text = EditText(e[0]);
            break;
        }
    } else {
        RaiseError(errControlType);
    }
    if (const TvOptionList* options = EffectiveOptions(b))
        text = options->TextToValue(text);
    // The text becomes octets in the part syntax, ready to be placed at ByteOffset.
    return TextToRaw(text, b.PartSyntax);
}

void TvSNMPRequest2Edits::StoreControls(int index) {
    TvSNMPVarList& list = Request.VarList;
    for (int i = 0; i < list.Count(); ++i) {
        // Items that are not writable or not part of a collecting write keep their values.
        if ((index != -1 && i != index) || !list.IsWritable(i) || !Writing(i))
            continue;
        std::vector<const ControlBinding*> mine;
        for (const ControlBinding& b : Bindings)
            if (b.VarIndex == i)
                mine.push_back(&b);
        if (mine.empty())
            continue;
        TvSNMPVarItem& item = list.Item(i);
        std::string whole;
        bool haveWhole = false;
        // Text values are rebuilt from their parts alone.
        if (item.Syntax == synDisplayString)
            haveWhole = true;
        for (const ControlBinding* b : mine) {
            bool fromBits = false;
            const std::string part = PartRawFromControls(*b, fromBits);
            // A control showing the whole value replaces it: merging a shorter text over a longer
            // old one would keep the old tail.
            if (!fromBits && b->ByteOffset == 0 && b->PartSyntax == item.Syntax) {
                whole = part;
                haveWhole = true;
                continue;
            }
            // Parts are merged into the old value, so octets that no control covers go out as they
            // were read.
            if (!haveWhole) {
                // An emptied value (before a collecting write) has no octets to keep.
                whole = item.Value.IsEmpty() ? std::string() : item.Value.Raw(item.Syntax, item.Options);
                haveWhole = true;
            }
            // Example: old "ABCDEF" with part "xy" at offset 4 gives "ABCDxy"; at offset 5 the
            // value grows to "ABCDExy". A gap is filled with zero octets.
            const size_t end = static_cast<size_t>(b->ByteOffset) + part.size();
            if (whole.size() < end)
                whole.resize(end, '\0');
            whole.replace(static_cast<size_t>(b->ByteOffset), part.size(), part);
        }
        // The merged octets become the item's value in its own syntax.
        item.Value = TvItemValue::FromRaw(whole, item.Syntax);
    }
}

// ---- the read and write steps --------------------------------------------------------------------

void TvSNMPRequest2Edits::BuildColumns() {
    if (!model_ || !ListView)
        return;
    const TvSNMPVarList& list = Request.VarList;
    // Columns are built once for the list; a longer list builds them again.
    if (model_->ColumnCount() >= list.Count())
        return;
    // One column for each item, in the items' order: a row's cells are appended in that order, and a
    // selected line is copied back by it. Items not shown keep a column of no width.
    QStringList captions;
    std::vector<bool> hidden;
    std::vector<int> syntaxes;
    std::vector<bool> secret;
    std::vector<TvListViewModel::ColumnForm> forms;
    for (int i = 0; i < list.Count(); ++i) {
        captions << FromBytes(list.Item(i).Label);
        forms.push_back({list.Item(i).Syntax, list.Item(i).Options});
        hidden.push_back(!list.IsShown(i));
        syntaxes.push_back(list.Item(i).Syntax);
        // A column is secret only when masking is on and its OID is found among the secret
        // variables.
        secret.push_back(MaskSecrets && TvSecretVars::FindInstance(list.Item(i).Oid) != nullptr);
    }
    model_->SetColumns(captions, std::move(forms));
    if (proxy_) {
        proxy_->SetSyntaxes(std::move(syntaxes));
        proxy_->SetSecretColumns(std::move(secret));
    }
    QHeaderView* header = ListView->header();
    header->setStretchLastSection(false);
    for (int k = 0; k < captions.size(); ++k)
        header->resizeSection(k, hidden[static_cast<size_t>(k)] ? 0 : header->sectionSizeHint(k));
}

void TvSNMPRequest2Edits::BeforeGet() {
    if (!model_)
        return;
    BuildColumns();
    // The old rows go before the read starts, so a failed read does not leave them mixed with new
    // ones.
    model_->Clear();
}

void TvSNMPRequest2Edits::ReceiveOne() {
    // Without a list view, each received row loads the controls directly, so the last row read is
    // the one shown.
    if (!model_) {
        LoadControls(-1);
        return;
    }
    const TvSNMPVarList& list = Request.VarList;
    std::vector<TvItemValue> values;
    values.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        values.push_back(list.Item(i).Value);
    model_->Append(std::move(values));
}

void TvSNMPRequest2Edits::ControlsToValues() {
    TvSNMPVarList& list = Request.VarList;
    // Scalars keep the values last read: they are what parts and bits are merged into, and what an
    // item without controls writes. Emptying them would write truncated values.
    if (model_) {
        // With a list view, every item is emptied and only the selected row is copied back; with
        // no selection the items stay empty, and StoreControls merges parts into nothing.
        for (int i = 0; i < list.Count(); ++i)
            list.Item(i).Value = {};
        if (const int row = SelectedRow(); row >= 0)
            CopyRow(row);
    }
    StoreControls(-1);
}

void TvSNMPRequest2Edits::GetFailed(TvSNMPError& reply) {
    // Rows received before the failure are still shown.
    if (model_)
        model_->Flush();
    TvSNMPRequest2Controls::GetFailed(reply);
}

void TvSNMPRequest2Edits::AfterGet() {
    if (!model_)
        return;
    model_->Flush();
    // Only a full table read disables the controls until a line is selected; table rows keep them
    // enabled.
    if (DisableUntilSelected && Request.VarList.ItemType == TvSNMPVarList::itTable)
        SetControlsEnabled(false);
}

std::vector<std::string> TvSNMPRequest2Edits::KnownValues() const {
    if (!model_)
        return TvSNMPRequest2Controls::KnownValues();
    std::vector<std::string> known;
    // The selected line's shown texts, one per item; with no selection the list is empty.
    if (const int row = SelectedRow(); row >= 0)
        for (int i = 0; i < Request.VarList.Count(); ++i)
            known.push_back(ToBytes(model_->Cell(row, i)));
    return known;
}

int TvSNMPRequest2Edits::SelectedRow() const {
    if (!ListView || !model_ || !ListView->selectionModel())
        return -1;
    const QModelIndexList rows = ListView->selectionModel()->selectedRows();
    // Single selection: the first selected line is the only one, mapped to its model row.
    return rows.isEmpty() ? -1 : SourceRow(rows.first());
}

int TvSNMPRequest2Edits::SourceRow(const QModelIndex& viewIndex) const {
    // A proxy index is mapped to its model row; any other index is taken as a model index already.
    if (proxy_ && viewIndex.model() == proxy_.data())
        return proxy_->mapToSource(viewIndex).row();
    return viewIndex.row();
}

void TvSNMPRequest2Edits::SelectItem(QTreeView* sender, int row, bool selected) {
    if (ListViewSelectHandler) {
        // The handler may destroy this binding, so its liveness is checked before going on.
        std::weak_ptr<int> alive = alive_;
        ListViewSelectHandler(sender, row, selected);
        if (alive.expired())
            return;
    }
    // A deselection reaches only the handler; controls keep the last row shown.
    if (!selected || !model_)
        return;
    if (DisableUntilSelected)
        SetControlsEnabled(true);
    CopyRow(row);
    LoadControls(-1);
}

void TvSNMPRequest2Edits::CopyRow(int row) {
    TvSNMPVarList& list = Request.VarList;
    for (int k = 0; k < list.Count() && k < model_->ColumnCount(); ++k) {
        std::optional<TvItemValue> held = model_->Value(row, k);
        // A read row gives its value as read; a row of texts gives the cell's text as a value.
        list.Item(k).Value = held ? std::move(*held) : TvItemValue(ToBytes(model_->Cell(row, k)));
    }
}

void TvSNMPRequest2Edits::RowSelected(int row, bool selected) {
    // A slot must not let an exception into the event loop: a row the controls cannot show is reported.
    try {
        SelectItem(ListView, row, selected);
    } catch (const TvException& e) {
        ReportProblem(e.Message());
    } catch (const std::exception& e) {
        ReportProblem(e.what());
    }
}

void TvSNMPRequest2Edits::ReportProblem(const std::string& message) {
    // Problems while showing a row appear as an error box when there is no status target, unlike
    // Report's information box.
    if (StatusTarget())
        ShowStatus(message);
    else
        TvMessageBox::Error(Owner, FromBytes(message));
}
