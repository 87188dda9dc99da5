/*
 * Keeps the list of SNMP variables a request works on, and converts each one's value between the
 * held value, the varbind sent or received, and the instance sub-identifiers of a table row. Items
 * are built from a descriptor table or added one at a time, and each is owned by the list. Access
 * flags decide whether an item is read, written, shown or hidden. BaseOid, ReadOid and WriteOid
 * build the OIDs that are sent. For tables, RowIndex joins the EncodeKey text of the first
 * KeyCount items, and DecodeKey reads those keys back from a received instance, one key after
 * another.
 */
#include "snmp/TvSNMPVarList.h"

#include "base/ErrorCatalog.h"
#include "values/TvDateTime.h"
#include "values/TvOptionList.h"
#include "values/TvValueText.h"

#include <cstdio>
#include <optional>
#include <strings.h>

namespace {

const char kNull[] = "(NULL)";

// The comparison ignores case, so "TRUE" and "True" give 1. Any other text, an empty one included,
// gives 0 and raises nothing.
bool KeyIsTrue(const std::string& text) {
    return strcasecmp(text.c_str(), "true") == 0;
}

// Turns date text into days for the DateTimeReal key and raises errBadSyntax when the text does
// not parse, so no half-made key is encoded.
double KeyDays(const std::string& text) {
    const std::optional<double> days = TvDateTime::TextToDays(text);
    if (!days)
        RaiseError(errBadSyntax);
    return *days;
}

// Puts a dot before every id except the first. For example, appending 3 and then 7 to an empty
// string gives "3.7".
void AppendId(std::string& out, std::uint64_t id) {
    if (!out.empty())
        out += '.';
    out += std::to_string(id);
}

// Each octet becomes one sub-identifier, read as unsigned so that a byte of 0xC3 gives 195 and not
// a negative number. When withCount is set, the length goes first: "ab" gives "2.97.98", and
// without the count it gives "97.98".
void AppendOctets(std::string& out, const std::string& octets, bool withCount) {
    if (withCount)
        AppendId(out, octets.size());
    for (char c : octets)
        AppendId(out, static_cast<unsigned char>(c));
}

} // namespace

TvSNMPVarList::TvSNMPVarList(const TvSNMPVarDef* table, int itemType, int keyCount)
    : KeyCount(keyCount), ItemType(static_cast<std::uint8_t>(itemType)) {
    AddRows(table);
}

TvSNMPVarList::TvSNMPVarList(const TvSNMPVarList& other) {
    Assign(other);
}

TvSNMPVarList& TvSNMPVarList::operator=(const TvSNMPVarList& other) {
    Assign(other);
    return *this;
}

TvSNMPVarList::~TvSNMPVarList() = default;

// Every item is copied into a local vector before any member changes. If one of the copies throws,
// this list keeps its old items, type, key count and name. Returning early on self-assignment
// stops the list from copying items it is about to replace.
void TvSNMPVarList::Assign(const TvSNMPVarList& other) {
    if (this == &other)
        return;
    std::vector<std::unique_ptr<TvSNMPVarItem>> copies;
    copies.reserve(other.items_.size());
    for (const auto& item : other.items_)
        copies.push_back(std::make_unique<TvSNMPVarItem>(*item));
    items_ = std::move(copies);
    ItemType = other.ItemType;
    KeyCount = other.KeyCount;
    Name = other.Name;
}

void TvSNMPVarList::AddRows(const TvSNMPVarDef* table) {
    if (!table)
        return;
    // New items go after any that are already in the list, so a list can be built from more than
    // one table.
    for (const TvSNMPVarDef* row = table; row->Oid; ++row)
        items_.push_back(std::make_unique<TvSNMPVarItem>(*row));
}

void TvSNMPVarList::AddItem(const std::string& oid, const std::string& label, int syntax, int access,
                            const TvOptionList* options, const std::string& getExpr,
                            const std::string& setExpr, const std::string& note) {
    auto item = std::make_unique<TvSNMPVarItem>();
    item->Oid = oid;
    item->Label = label;
    item->Syntax = syntax;
    item->Access = access;
    item->Options = options;
    item->GetExpr = getExpr;
    item->SetExpr = setExpr;
    item->Note = note;
    items_.push_back(std::move(item));
}

// Unlike Instance, which BaseOid adds each time it is called, this changes the stored Oids.
// Calling it twice adds the text twice.
void TvSNMPVarList::AppendInstance(const std::string& text) {
    for (auto& item : items_)
        item->Oid += "." + text;
}

bool TvSNMPVarList::IsImplied(int i) const {
    return (Item(i).Access & accImplied) != 0;
}

bool TvSNMPVarList::IsReadable(int i) const {
    const int a = Item(i).Access;
    return !(a & accExcluded) && (a & accRead);
}

// accExcluded wins over everything else. In a table, the first KeyCount items count as writable
// even without accWrite.
bool TvSNMPVarList::IsWritable(int i) const {
    const int a = Item(i).Access;
    if (a & accExcluded)
        return false;
    return (a & accWrite) || ((ItemType == itTable || ItemType == itTableRows) && i < KeyCount);
}

// IsShown and IsHidden are not opposites. For example, an item whose Access is 0 is neither shown
// nor hidden, so ShownCount plus HiddenCount can be less than Count.
bool TvSNMPVarList::IsShown(int i) const {
    const int a = Item(i).Access;
    return !(a & (accHidden | accExcluded)) && (a & (accIndex | accRead | accShown));
}

bool TvSNMPVarList::IsHidden(int i) const {
    const int a = Item(i).Access;
    // Only an Access of exactly accWrite counts as hidden here. Write access together with another
    // flag does not.
    return a == accWrite || (a & (accHidden | accExcluded));
}

int TvSNMPVarList::ShownCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsShown(i);
    return n;
}

int TvSNMPVarList::HiddenCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsHidden(i);
    return n;
}

std::string TvSNMPVarList::BaseOid(int i) const {
    const std::string& oid = Item(i).Oid;
    return Instance.empty() ? oid : oid + "." + Instance;
}

std::string TvSNMPVarList::ReadOid(int i) const {
    // Only scalars get ".0". Instance and table lists read from the bare column OID.
    return ItemType == itScalars ? BaseOid(i) + ".0" : BaseOid(i);
}

std::string TvSNMPVarList::WriteOid(int i) const {
    switch (ItemType) {
    case itScalars:
        return BaseOid(i) + ".0";
    case itTable:
    case itTableRows: {
        const std::string index = RowIndex();
        return index.empty() ? BaseOid(i) : BaseOid(i) + "." + index;
    }
    default:
        return BaseOid(i);
    }
}

std::string TvSNMPVarList::RowIndex() const {
    std::string index;
    const int keys = KeyCount < Count() ? KeyCount : Count();
    for (int k = 0; k < keys; ++k) {
        const std::string part = EncodeKey(k);
        if (part.empty())
            continue;
        if (!index.empty())
            index += '.';
        index += part;
    }
    return index;
}

// An unknown syntax, and synNull, are let through here, so StoreVarbind's errBadSyntax is what
// reports them.
bool TvSNMPVarList::AcceptsType(int syntax, const TvSnmpValue& value) {
    if (!TvItemValue::IsKnownSyntax(syntax) || syntax == synNull)
        return true;
    const TvValueType t = value.Type;
    const bool unsigned32 =
        t == TvValueType::Counter32 || t == TvValueType::Gauge32 || t == TvValueType::TimeTicks;
    switch (syntax) {
    case synTruthValue:
    case synInteger:
        // 0x7FFFFFFF is the largest signed 32-bit value. A Counter32 of 3000000000 is refused for
        // INTEGER, while 5 is accepted.
        return t == TvValueType::Integer || (unsigned32 && value.Int <= 0x7FFFFFFF);
    case synCounter32:
    case synGauge32:
    case synUInteger32:
    case synTimeTicks:
        // A negative INTEGER, such as -1, is refused for the unsigned syntaxes.
        return unsigned32 || (t == TvValueType::Integer && value.Int >= 0);
    case synCounter64:
        return t == TvValueType::Counter64 || unsigned32 || (t == TvValueType::Integer && value.Int >= 0);
    case synObjectId:
        return t == TvValueType::ObjectId;
    case synIpAddress:
    case synNsapAddress:
        // A four-octet OCTET STRING is accepted as an address. A string of any other length is
        // not.
        return t == TvValueType::IpAddress || (t == TvValueType::OctetString && value.Octets.size() == 4);
    default: // the octet-based syntaxes
        return t == TvValueType::OctetString || t == TvValueType::Opaque;
    }
}

std::string TvSNMPVarList::SyntaxName(int syntax) {
    switch (syntax) {
    case synTruthValue:
        return "TruthValue";
    case synInteger:
        return "INTEGER";
    case synNull:
        return "NULL";
    case synObjectId:
        return "OBJECT IDENTIFIER";
    case synIpAddress:
    // An NSAP address is reported under the same name as an IP address, and every syntax not
    // listed below is named "OCTET STRING".
    case synNsapAddress:
        return "IpAddress";
    case synCounter32:
        return "Counter32";
    case synGauge32:
        return "Gauge32";
    case synTimeTicks:
        return "TimeTicks";
    case synOpaque:
        return "Opaque";
    case synCounter64:
        return "Counter64";
    case synUInteger32:
        return "Unsigned32";
    case synMacAddress:
        return "MacAddress";
    case synDateAndTime:
        return "DateAndTime";
    case synDisplayString:
        return "DisplayString";
    default:
        return "OCTET STRING";
    }
}

std::string TvSNMPVarList::TypeName(const TvSnmpValue& value) {
    switch (value.Type) {
    case TvValueType::Null:
        return "NULL";
    case TvValueType::Integer:
        return "INTEGER";
    case TvValueType::OctetString:
        return "OCTET STRING";
    case TvValueType::ObjectId:
        return "OBJECT IDENTIFIER";
    case TvValueType::IpAddress:
        return "IpAddress";
    case TvValueType::Counter32:
        return "Counter32";
    case TvValueType::Gauge32:
        return "Gauge32";
    case TvValueType::TimeTicks:
        return "TimeTicks";
    case TvValueType::Opaque:
        return "Opaque";
    case TvValueType::Counter64:
        return "Counter64";
    case TvValueType::NoSuchObject:
        return "noSuchObject";
    case TvValueType::NoSuchInstance:
        return "noSuchInstance";
    case TvValueType::EndOfMibView:
        return "endOfMibView";
    case TvValueType::Unknown: {
        char tag[16];
        // Only the low byte of Int is printed. For example, an Int of 0x1A4 gives "an unknown type
        // (tag 0xA4)".
        std::snprintf(tag, sizeof tag, "tag 0x%02llX", static_cast<unsigned long long>(value.Int & 0xFF));
        return "an unknown type (" + std::string(tag) + ")";
    }
    }
    // Reached only for a Type value outside the listed enumerators.
    return "?";
}

void TvSNMPVarList::StoreVarbind(int i, const TvSnmpValue& value) {
    TvSNMPVarItem& item = Item(i);
    if (!TvItemValue::IsKnownSyntax(item.Syntax))
        RaiseError(errBadSyntax);
    item.Value.Hold(value);
}

void TvSNMPVarList::StoreVarbind(int i, const TvVarBind& varbind) {
    StoreVarbind(i, varbind.Value);
    // CurrentOid changes only after the value is stored. When the syntax is refused, the exception
    // skips this line as well.
    Item(i).CurrentOid = varbind.Oid;
}

TvSnmpValue TvSNMPVarList::MakeVarbind(int i) const {
    const TvSNMPVarItem& item = Item(i);
    return item.Value.Varbind(item.Syntax, item.Options);
}

// Only the last key column can be implied. accImplied on any earlier key is ignored here.
bool TvSNMPVarList::LastKeyImplied(int i) const {
    return i == KeyCount - 1 && IsImplied(i);
}

std::string TvSNMPVarList::DecodeKey(int i, const std::string& instance) {
    TvSNMPVarItem& item = Item(i);
    if (!TvItemValue::IsKnownSyntax(item.Syntax))
        RaiseError(errBadSyntax);
    const std::vector<std::uint32_t> ids = TvValueText::TextToOid(instance);
    const bool implied = LastKeyImplied(i);
    size_t pos = 0;
    bool shortInstance = false;
    // Takes n sub-identifiers only when all n are present. Comparing n with size minus pos cannot
    // overflow the way pos plus n could. A short take sets the flag and leaves pos where it was.
    auto take = [&](size_t n) -> const std::uint32_t* {
        if (n > ids.size() - pos) {
            shortInstance = true;
            return nullptr;
        }
        const std::uint32_t* p = ids.data() + pos;
        pos += n;
        return p;
    };
    // Length-prefixed (or, when implied, all remaining) sub-identifiers.
    auto takeVariable = [&](size_t& n) -> const std::uint32_t* {
        if (implied) {
            n = ids.size() - pos;
            return take(n);
        }
        const std::uint32_t* len = take(1);
        if (!len)
            return nullptr;
        n = *len;
        return take(n);
    };
    // Only the low 8 bits of each sub-identifier are kept, so 300 becomes the octet 44.
    auto octetsOf = [](const std::uint32_t* p, size_t n) {
        std::string s;
        for (size_t k = 0; k < n; ++k)
            s += static_cast<char>(p[k] & 0xffu);
        return s;
    };

    // The key is held as the value its sub-identifiers encode; its text is made when it is shown.
    TvSnmpValue key;
    const auto octets = [&key, &octetsOf](const std::uint32_t* p, size_t n, TvValueType type) {
        key.Type = type;
        key.Octets = octetsOf(p, n);
    };
    switch (item.Syntax) {
    case synTruthValue:
    case synInteger:
    case synCounter32:
    case synGauge32:
    case synUInteger32:
    case synTimeTicks:
        // Every integer-like key is held as an unsigned Gauge32, whatever the column's syntax is.
        if (const auto* p = take(1)) {
            key.Type = TvValueType::Gauge32;
            key.Int = *p;
        }
        break;
    case synCounter64:
        if (const auto* p = take(2)) {
            key.Type = TvValueType::Counter64;
            // The first sub-identifier is the high half. For example, {1, 5} gives 4294967301,
            // which matches EncodeKey's order.
            key.Counter64 = static_cast<std::uint64_t>(p[0]) << 32 | p[1];
        }
        break;
    case synReal:
    case synDateTimeReal:
        if (const auto* p = take(2)) {
            key.Type = TvValueType::OctetString;
            key.Octets = TvValueText::RealToOctets(TvValueText::RealFromHalves(p[0], p[1]));
        }
        break;
    case synIpAddress:
    case synNsapAddress:
        if (const auto* p = take(4))
            octets(p, 4, TvValueType::IpAddress);
        break;
    case synMacAddress:
        if (const auto* p = take(6))
            octets(p, 6, TvValueType::OctetString);
        break;
    case synOctet16: {
        // Without the implied flag the key is always 16 octets. When implied, it takes every
        // sub-identifier that is left.
        size_t n = implied ? ids.size() - pos : 16;
        if (const auto* p = take(n))
            octets(p, n, TvValueType::OctetString);
        break;
    }
    case synDateAndTime:
        if (const auto* p = take(11))
            octets(p, 11, TvValueType::OctetString);
        break;
    case synOctetHex:
    case synOctetString:
    case synOpaque:
    // Example: sub-identifiers 3.97.98.99.7 without the implied flag give the key "abc" and the
    // rest "7". When implied, all five are taken and the rest is empty.
    case synDisplayString: {
        size_t n = 0;
        if (const auto* p = takeVariable(n))
            octets(p, n, TvValueType::OctetString);
        break;
    }
    case synObjectId: {
        size_t n = 0;
        if (const auto* p = takeVariable(n)) {
            key.Type = TvValueType::ObjectId;
            key.Oid.assign(p, p + n);
        }
        break;
    }
    default: // synNull uses no sub-identifiers
        break;
    }
    // When the instance is too short, only the item's text is set and the held value stays as it
    // was, so a partly read key is never stored.
    if (shortInstance) {
        item.SetText(kNull);
        return "";
    }
    item.Value.Hold(std::move(key));
    // The rest is the instance after this key's sub-identifiers, ready to be read by the key that
    // follows.
    return TvValueText::OidToText(
        std::vector<std::uint32_t>(ids.begin() + static_cast<std::ptrdiff_t>(pos), ids.end()));
}

std::string TvSNMPVarList::EncodeKey(int i) const {
    const TvSNMPVarItem& item = Item(i);
    if (!TvItemValue::IsKnownSyntax(item.Syntax))
        RaiseError(errBadSyntax);
    // The key is built from the item's text form and not from the held value. So a text that does
    // not parse affects only this key's encoding.
    const std::string text = item.Value.WireText(item.Syntax, item.Options);
    const bool implied = LastKeyImplied(i);
    std::string out;
    switch (item.Syntax) {
    case synTruthValue:
        AppendId(out, KeyIsTrue(text) ? 1 : 0);
        break;
    case synInteger:
    case synCounter32:
    case synGauge32:
    case synUInteger32:
        AppendId(out, TvValueText::AtolUnsigned(text));
        break;
    case synTimeTicks:
        AppendId(out, TvValueText::TextToTicks(text));
        break;
    case synCounter64: {
        // Split into two sub-identifiers, high half first. For example, 4294967301 gives "1.5".
        const std::uint64_t v = TvValueText::AtoU64(text);
        AppendId(out, v >> 32);
        AppendId(out, v & 0xffffffffu);
        break;
    }
    case synReal:
    case synDateTimeReal: {
        const double v = item.Syntax == synReal ? TvValueText::TextToReal(text) : KeyDays(text);
        AppendId(out, TvValueText::RealLow(v));
        AppendId(out, TvValueText::RealHigh(v));
        break;
    }
    case synIpAddress:
    case synNsapAddress:
        AppendOctets(out, TvValueText::IpOctets(text), false);
        break;
    case synOctetHex:
    case synOctetString:
    case synOpaque:
        // The length prefix is left out only for an implied last key, because such a key runs to
        // the end of the instance.
        AppendOctets(out, TvValueText::HexToOctets(text), !implied);
        break;
    case synDisplayString:
        AppendOctets(out, text, !implied);
        break;
    case synObjectId: {
        const std::vector<std::uint32_t> ids = TvValueText::TextToOid(text);
        if (!implied)
            AppendId(out, ids.size());
        for (std::uint32_t id : ids)
            AppendId(out, id);
        break;
    }
    case synMacAddress:
    case synOctet16: {
        const std::string octets = TvValueText::HexToOctets(text);
        // A MAC address shorter than 6 octets, or an Octet16 key shorter than 16 that is not
        // implied, appends nothing. Longer values are cut to 6 or 16 octets. RowIndex then leaves
        // that key out.
        const size_t n = item.Syntax == synMacAddress ? 6 : 16;
        if (item.Syntax == synOctet16 && implied)
            AppendOctets(out, octets, false);
        else if (octets.size() >= n)
            AppendOctets(out, octets.substr(0, n), false);
        break;
    }
    case synDateAndTime:
        AppendOctets(out, TvDateTime(text).ToOctets(), false);
        break;
    default: // synNull
        break;
    }
    return out;
}
