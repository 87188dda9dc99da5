/*
 * Holds one variable's value, which is empty, not done (a column that ended before this row), a
 * text, or a value as read from an agent, and converts it for each use. Shown gives the display
 * text with option words, WireText the plain text, Varbind what a write sends and Raw its
 * little-endian octets. Read values convert straight from their type, so nothing passes through
 * text. FromRaw rebuilds a value from raw octets, AppendTo and ReadFrom store and restore it in a
 * byte stream, and TextOf is the shared formatter.
 */
#include "snmp/TvItemValue.h"

#include "base/ErrorCatalog.h"
#include "base/TvSNMPVarDef.h"
#include "values/TvDateTime.h"
#include "values/TvOptionList.h"
#include "values/TvRawValueCodec.h"
#include "values/TvValueCheck.h"
#include "values/TvValueText.h"

#include <cmath>
#include <limits>
#include <strings.h>

namespace {

// Texts shown for a missing value and a not-done column. The constructor maps the not-done text
// back to its state, and TextVarbind sends the null text as a default value.
const std::string kShownNull = "(NULL)";
const std::string kShownNotDone = "(NOTDONE)";
const std::string kShownNothing;

bool IsHexSyntax(int s) {
    return s == synOctetHex || s == synOctetString || s == synOpaque || s == synMacAddress || s == synOctet16;
}

// Integral value of a varbind whatever integer type the agent chose.
std::optional<std::uint64_t> NumberOf(const TvSnmpValue& v) {
    switch (v.Type) {
    case TvValueType::Integer:
    case TvValueType::Counter32:
    case TvValueType::Gauge32:
    case TvValueType::TimeTicks:
        // The cast to 64 unsigned bits turns an Integer -1 into all ones; callers cut it back to
        // the width their syntax shows.
        return static_cast<std::uint64_t>(v.Int);
    case TvValueType::Counter64:
        return v.Counter64;
    default:
        return std::nullopt;
    }
}

bool CarriesOctets(const TvSnmpValue& v) {
    return v.Type == TvValueType::OctetString || v.Type == TvValueType::Opaque ||
           v.Type == TvValueType::IpAddress;
}

bool IsTrue(const std::string& text) {
    return strcasecmp(text.c_str(), "true") == 0;
}

TvSnmpValue MakeOctets(std::string octets) {
    TvSnmpValue v;
    v.Type = TvValueType::OctetString;
    v.Octets = std::move(octets);
    return v;
}

TvSnmpValue MakeNumber(TvValueType type, std::int64_t n) {
    TvSnmpValue v;
    v.Type = type;
    v.Int = n;
    return v;
}

double DaysOrRaise(const std::string& text) {
    const std::optional<double> days = TvDateTime::TextToDays(text);
    if (!days)
        RaiseError(errBadSyntax);
    return *days;
}

// Low octet first: 0x01020304 gives 04 03 02 01.
std::string LittleEndian32(std::uint32_t v) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// The first eight octets of a real as read; fewer make no real.
std::optional<std::string> RealOctets(const TvSnmpValue& v) {
    // IpAddress counts as carrying octets too, so eight octets of any of the three types make a
    // real.
    if (!CarriesOctets(v) || v.Octets.size() < 8)
        return std::nullopt;
    return v.Octets.substr(0, 8);
}

// A date-time real that has a text: one outside the calendar is shown, and written, as no value.
std::optional<std::string> DateTimeRealOctets(const TvSnmpValue& v) {
    std::optional<std::string> octets = RealOctets(v);
    if (octets && !TvDateTime::DaysToText(TvValueText::OctetsToReal(*octets)))
        return std::nullopt;
    return octets;
}

// The number a value of a numeric syntax shows: an INTEGER's 32 signed bits (as two's complement),
// the 32-bit types' unsigned bits, a Counter64 whole; nothing for other syntaxes.
std::optional<std::uint64_t> NumberShown(int syntax, const TvSnmpValue& v) {
    const std::optional<std::uint64_t> n = NumberOf(v);
    if (!n)
        return std::nullopt;
    switch (syntax) {
    case synInteger:
        // Int -1 through int32 and int64 becomes all ones, which reads as -1 again when signed.
        // Under a Counter32 syntax, Int 4294967296 keeps its low 32 bits, giving 0.
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(*n)));
    case synCounter32:
    case synGauge32:
    case synUInteger32:
    case synTimeTicks:
        return static_cast<std::uint32_t>(*n);
    case synCounter64:
        return n;
    default:
        return std::nullopt;
    }
}

// The number a list of integer options is matched by: the decimal the syntax shows, where it is one
// that fits the list's 32 bits (a time shows no decimal).
std::optional<std::int32_t> OptionNumber(int syntax, const TvSnmpValue& v) {
    const std::optional<std::uint64_t> n = syntax == synTimeTicks ? std::nullopt : NumberShown(syntax, v);
    if (!n)
        return std::nullopt;
    if (syntax == synInteger)
        return static_cast<std::int32_t>(*n);
    // An unsigned value above 2147483647, such as Gauge32 3000000000, finds no option.
    if (*n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(*n);
}

// What a write of the value text `text` of `syntax` sends.
TvSnmpValue TextVarbind(int syntax, const std::string& text) {
    // Unknown syntaxes raise first; the null text gives a default value for any known syntax.
    if (!TvItemValue::IsKnownSyntax(syntax))
        RaiseError(errBadSyntax);
    if (text == kShownNull)
        return TvSnmpValue{};
    // Counter32, Gauge32 and UInteger32 texts all go out typed Gauge32, and NsapAddress as
    // IpAddress.
    switch (syntax) {
    case synTruthValue:
        return MakeNumber(TvValueType::Integer, IsTrue(text) ? 1 : 0);
    case synInteger:
        return MakeNumber(TvValueType::Integer, TvValueText::Atol(text));
    case synCounter32:
    case synGauge32:
    case synUInteger32:
        return MakeNumber(TvValueType::Gauge32, TvValueText::AtolUnsigned(text));
    case synTimeTicks:
        return MakeNumber(TvValueType::TimeTicks, TvValueText::TextToTicks(text));
    case synCounter64: {
        TvSnmpValue v;
        v.Type = TvValueType::Counter64;
        v.Counter64 = TvValueText::AtoU64(text);
        return v;
    }
    case synObjectId: {
        TvSnmpValue v;
        v.Type = TvValueType::ObjectId;
        v.Oid = TvValueText::TextToOid(text);
        return v;
    }
    case synIpAddress:
    case synNsapAddress: {
        TvSnmpValue v;
        v.Type = TvValueType::IpAddress;
        v.Octets = TvValueText::IpOctets(text);
        return v;
    }
    case synReal:
        return MakeOctets(TvValueText::RealToOctets(TvValueText::TextToReal(text)));
    case synDateAndTime:
        return MakeOctets(TvDateTime(text).ToOctets());
    case synDateTimeReal:
        // A text that is no date is refused rather than sent as day 0.
        return MakeOctets(TvValueText::RealToOctets(DaysOrRaise(text)));
    case synDisplayString:
        return MakeOctets(text);
    case synNull:
        return TvSnmpValue{};
    // The remaining known syntaxes hold octets, so the text is read as hex.
    default: // hex syntaxes
        return MakeOctets(TvValueText::HexToOctets(text));
    }
}

// The same for a value as read: converted to the syntax's own type without a text between, so that
// the octets and number that came are the ones that go.
TvSnmpValue TypedVarbind(int syntax, const TvSnmpValue& v) {
    // Hex syntaxes take the octets unchanged, or none when none came. Numbers are cut to the
    // syntax's width: 4294967295 read under synInteger goes out as -1. A value of the wrong kind
    // goes out as a default value rather than being coerced.
    if (!TvItemValue::IsKnownSyntax(syntax))
        RaiseError(errBadSyntax);
    const std::optional<std::uint64_t> n = NumberOf(v);
    const bool octets = CarriesOctets(v);
    if (IsHexSyntax(syntax))
        return MakeOctets(octets ? v.Octets : std::string());
    switch (syntax) {
    case synTruthValue:
        return n ? MakeNumber(TvValueType::Integer, *n != 0 ? 1 : 0) : TvSnmpValue{};
    case synInteger:
        return n ? MakeNumber(TvValueType::Integer, static_cast<std::int32_t>(*n)) : TvSnmpValue{};
    case synCounter32:
    case synGauge32:
    case synUInteger32:
        return n ? MakeNumber(TvValueType::Gauge32, static_cast<std::uint32_t>(*n)) : TvSnmpValue{};
    case synTimeTicks:
        return n ? MakeNumber(TvValueType::TimeTicks, static_cast<std::uint32_t>(*n)) : TvSnmpValue{};
    case synCounter64: {
        if (!n)
            return TvSnmpValue{};
        TvSnmpValue out;
        out.Type = TvValueType::Counter64;
        out.Counter64 = *n;
        return out;
    }
    case synObjectId: {
        if (v.Type != TvValueType::ObjectId)
            return TvSnmpValue{};
        TvSnmpValue out;
        out.Type = TvValueType::ObjectId;
        out.Oid = v.Oid;
        return out;
    }
    case synIpAddress:
    case synNsapAddress: {
        // Longer octets are cut to their first four.
        if (!octets || v.Octets.size() < 4)
            return TvSnmpValue{};
        TvSnmpValue out;
        out.Type = TvValueType::IpAddress;
        out.Octets = v.Octets.substr(0, 4);
        return out;
    }
    case synReal: {
        const std::optional<std::string> real = RealOctets(v);
        return real ? MakeOctets(*real) : TvSnmpValue{};
    }
    case synDateTimeReal: {
        const std::optional<std::string> real = DateTimeRealOctets(v);
        return real ? MakeOctets(*real) : TvSnmpValue{};
    }
    case synDateAndTime:
        // Read through its text, which puts fields outside the calendar and the zone sign in order.
        return octets && v.Octets.size() >= 8
                   ? MakeOctets(TvDateTime(TvDateTime::FromOctets(v.Octets).ToText()).ToOctets())
                   : TvSnmpValue{};
    case synDisplayString:
        // TextOf also prints numbers and OIDs, so a DisplayString sends them as their text.
        return MakeOctets(TvItemValue::TextOf(syntax, v));
    default: // synNull
        return TvSnmpValue{};
    }
}

// Raw octets of a varbind as a write of it would send them.
std::string TypedRaw(int syntax, const TvSnmpValue& v) {
    // DisplayString goes through its text; the others get the layout FromRaw reads. A 32-bit
    // number is four little-endian octets, a Counter64 its low word then its high word, and an OID
    // four octets per arc. Counter64 0x100000002 gives 02 00 00 00 01 00 00 00.
    if (syntax == synDisplayString || !TvItemValue::IsKnownSyntax(syntax))
        return TextToRaw(TvItemValue::TextOf(syntax, v), syntax);
    const TvSnmpValue out = TypedVarbind(syntax, v);
    switch (out.Type) {
    case TvValueType::Null:
        return {};
    case TvValueType::Integer:
    case TvValueType::Gauge32:
    case TvValueType::TimeTicks:
        return LittleEndian32(static_cast<std::uint32_t>(out.Int));
    case TvValueType::Counter64:
        return LittleEndian32(static_cast<std::uint32_t>(out.Counter64)) +
               LittleEndian32(static_cast<std::uint32_t>(out.Counter64 >> 32));
    case TvValueType::ObjectId: {
        std::string raw;
        for (std::uint32_t id : out.Oid)
            raw += LittleEndian32(id);
        return raw;
    }
    default:
        return out.Octets;
    }
}

} // namespace

// The not-done text restores that state, and an empty text keeps the default state. Any other text
// is held in typed_.Octets as a text value.
TvItemValue::TvItemValue(std::string text) {
    if (text == kShownNotDone)
        kind_ = Kind::NotDone;
    else if (!text.empty()) {
        kind_ = Kind::Text;
        typed_.Octets = std::move(text);
    }
}

TvItemValue TvItemValue::NotDone() {
    TvItemValue v;
    v.kind_ = Kind::NotDone;
    return v;
}

// Empty raw, unknown syntaxes and the null syntax are kept as text through RawToText; the rest
// decode little-endian into a typed value. need raises errPartialValue when raw is shorter than
// the form. le32 leaves missing high octets zero, which only a trailing OID part can reach.
TvItemValue TvItemValue::FromRaw(std::string_view raw, int syntax) {
    if (raw.empty() || !IsKnownSyntax(syntax) || syntax == synNull)
        return TvItemValue(RawToText(raw, syntax));
    const auto need = [&raw](size_t n) {
        if (raw.size() < n)
            RaiseError(errPartialValue);
    };
    const auto le32 = [&raw](size_t at) {
        std::uint32_t v = 0;
        for (size_t i = 0; i < 4 && at + i < raw.size(); ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(raw[at + i])) << (8 * i);
        return v;
    };
    switch (syntax) {
    case synTruthValue:
        need(4);
        return TvItemValue(MakeNumber(TvValueType::Integer, le32(0) != 0 ? 1 : 0));
    case synInteger:
        need(4);
        return TvItemValue(MakeNumber(TvValueType::Integer, static_cast<std::int32_t>(le32(0))));
    case synCounter32:
    case synGauge32:
    case synUInteger32:
        need(4);
        return TvItemValue(MakeNumber(TvValueType::Gauge32, le32(0)));
    case synTimeTicks:
        need(4);
        return TvItemValue(MakeNumber(TvValueType::TimeTicks, le32(0)));
    case synCounter64: {
        need(8);
        TvSnmpValue v;
        v.Type = TvValueType::Counter64;
        v.Counter64 = le32(0) | static_cast<std::uint64_t>(le32(4)) << 32;
        return TvItemValue(std::move(v));
    }
    case synIpAddress:
    case synNsapAddress: {
        need(4);
        TvSnmpValue v;
        v.Type = TvValueType::IpAddress;
        v.Octets = std::string(raw.substr(0, 4));
        return TvItemValue(std::move(v));
    }
    case synObjectId: {
        TvSnmpValue v;
        v.Type = TvValueType::ObjectId;
        for (size_t at = 0; at < raw.size(); at += 4)
            v.Oid.push_back(le32(at));
        return TvItemValue(std::move(v));
    }
    case synMacAddress:
        need(6);
        return TvItemValue(MakeOctets(std::string(raw)));
    case synOctet16:
        need(16);
        return TvItemValue(MakeOctets(std::string(raw)));
    case synReal:
        need(8);
        return TvItemValue(MakeOctets(std::string(raw)));
    case synDateTimeReal:
        need(8);
        // A real of full length whose day count has no calendar text is refused like a short one.
        if (!TvDateTime::DaysToText(TvValueText::OctetsToReal(raw)))
            RaiseError(errPartialValue);
        return TvItemValue(MakeOctets(std::string(raw)));
    case synDateAndTime:
        // Only the first 11 octets are kept, while the MAC, 16-octet and real syntaxes keep all of
        // raw after checking its minimum length.
        need(11);
        return TvItemValue(MakeOctets(std::string(raw.substr(0, 11))));
    case synDisplayString:
        // Cut at the first NUL; with none, find gives npos and substr keeps the whole text.
        return TvItemValue(MakeOctets(std::string(raw.substr(0, raw.find('\0')))));
    default: // hex syntaxes
        return TvItemValue(MakeOctets(std::string(raw)));
    }
}

// A text value keeps its text in typed_.Octets; the other non-typed states show a fixed text.
const std::string& TvItemValue::HeldText() const {
    switch (kind_) {
    case Kind::Text:
        return typed_.Octets;
    case Kind::NotDone:
        return kShownNotDone;
    default:
        return kShownNothing;
    }
}

// Non-typed values show as held. With an integer option list the number from OptionNumber picks
// the word, and a number with no option shows as plain text. Other lists match the plain text.
std::string TvItemValue::Shown(int syntax, const TvOptionList* options) const {
    if (kind_ != Kind::Typed)
        return HeldText();
    if (!options)
        return TextOf(syntax, typed_);
    // A number finds its word by the number; other texts as the list matches them.
    const std::optional<std::int32_t> n =
        options->Kind() == TvOptionList::kIntegers ? OptionNumber(syntax, typed_) : std::nullopt;
    if (n) {
        const int at = options->IndexOfInteger(*n);
        return at >= 0 ? options->Item(at).Text : TextOf(syntax, typed_);
    }
    return options->ValueToText(TextOf(syntax, typed_));
}

std::optional<std::uint64_t> TvItemValue::Number(int syntax) const {
    return kind_ == Kind::Typed ? NumberShown(syntax, typed_) : std::nullopt;
}

// A held text passes through the option list from word to value, so a chosen option word is
// written as its value.
std::string TvItemValue::WireText(int syntax, const TvOptionList* options) const {
    if (kind_ == Kind::Typed)
        return TextOf(syntax, typed_);
    return options ? options->TextToValue(HeldText()) : HeldText();
}

std::optional<std::string> TvItemValue::Broken(int syntax, const TvOptionList* options) const {
    // A column that ended has no value on this line: writing its text would send 0 or the word itself.
    if (kind_ == Kind::NotDone)
        return "a value the switch has for this line (its column ended before it)";
    if (kind_ != Kind::Typed)
        return TvValueCheck::Broken(WireText(syntax, options), syntax);
    // A value read fits its syntax by its type, except where the syntax asks more of the octets.
    switch (syntax) {
    case synMacAddress:
    case synOctet16:
    case synObjectId:
    case synDateAndTime:
    case synReal:
        return TvValueCheck::Broken(TextOf(syntax, typed_), syntax);
    default:
        return std::nullopt;
    }
}

// Typed values convert directly; texts are parsed after options are mapped back.
TvSnmpValue TvItemValue::Varbind(int syntax, const TvOptionList* options) const {
    if (kind_ == Kind::Typed)
        return TypedVarbind(syntax, typed_);
    return TextVarbind(syntax, WireText(syntax, options));
}

std::string TvItemValue::Raw(int syntax, const TvOptionList* options) const {
    if (kind_ == Kind::Typed)
        return TypedRaw(syntax, typed_);
    return TextToRaw(WireText(syntax, options), syntax);
}

namespace {

// Low octets first: 258 in four octets gives 02 01 00 00.
void PutWord(std::string& out, std::uint64_t v, size_t octets) {
    for (size_t i = 0; i < octets; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Needs at no greater than in.size(). With too few octets it returns false and leaves at and v
// unchanged.
bool GetWord(std::string_view in, size_t& at, std::uint64_t& v, size_t octets) {
    if (in.size() - at < octets)
        return false;
    v = 0;
    for (size_t i = 0; i < octets; ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    at += octets;
    return true;
}

// A four-octet length, then that many octets; a length beyond what is left fails without reading.
bool GetOctets(std::string_view in, size_t& at, std::string& out) {
    std::uint64_t n = 0;
    if (!GetWord(in, at, n, 4) || in.size() - at < n)
        return false;
    out.assign(in.substr(at, n));
    at += n;
    return true;
}

} // namespace

// One octet of kind. A text adds a four-octet length and its octets. A typed value adds one type
// octet and then its content: eight octets for the 32-bit types, Unknown and Counter64; length and
// octets for octet types; count and four octets per arc for an OID; nothing for the rest.
void TvItemValue::AppendTo(std::string& out) const {
    out += static_cast<char>(kind_);
    if (kind_ == Kind::Text) {
        PutWord(out, typed_.Octets.size(), 4);
        out += typed_.Octets;
        return;
    }
    if (kind_ != Kind::Typed)
        return;
    out += static_cast<char>(typed_.Type);
    switch (typed_.Type) {
    case TvValueType::Integer:
    case TvValueType::Counter32:
    case TvValueType::Gauge32:
    case TvValueType::TimeTicks:
    case TvValueType::Unknown:
        PutWord(out, static_cast<std::uint64_t>(typed_.Int), 8);
        break;
    case TvValueType::Counter64:
        PutWord(out, typed_.Counter64, 8);
        break;
    case TvValueType::OctetString:
    case TvValueType::IpAddress:
    case TvValueType::Opaque:
        PutWord(out, typed_.Octets.size(), 4);
        out += typed_.Octets;
        break;
    case TvValueType::ObjectId:
        PutWord(out, typed_.Oid.size(), 4);
        for (std::uint32_t id : typed_.Oid)
            PutWord(out, id, 4);
        break;
    default: // no content
        break;
    }
}

// Any failure moves at to the end of in, so a caller reading several values stops, and returns an
// empty value.
TvItemValue TvItemValue::ReadFrom(std::string_view in, size_t& at) {
    TvItemValue v;
    const auto fail = [&] {
        at = in.size();
        return TvItemValue();
    };
    if (at >= in.size())
        return fail();
    const auto kind = static_cast<Kind>(in[at++]);
    switch (kind) {
    case Kind::Empty:
    case Kind::NotDone:
        v.kind_ = kind;
        return v;
    case Kind::Text:
        v.kind_ = kind;
        return GetOctets(in, at, v.typed_.Octets) ? v : fail();
    case Kind::Typed:
        break;
    default:
        return fail();
    }
    if (at >= in.size())
        return fail();
    v.kind_ = Kind::Typed;
    v.typed_.Type = static_cast<TvValueType>(in[at++]);
    std::uint64_t word = 0;
    switch (v.typed_.Type) {
    case TvValueType::Integer:
    case TvValueType::Counter32:
    case TvValueType::Gauge32:
    case TvValueType::TimeTicks:
    case TvValueType::Unknown:
        if (!GetWord(in, at, word, 8))
            return fail();
        // All 64 bits of Int are stored, so negative numbers come back unchanged.
        v.typed_.Int = static_cast<std::int64_t>(word);
        return v;
    case TvValueType::Counter64:
        if (!GetWord(in, at, v.typed_.Counter64, 8))
            return fail();
        return v;
    case TvValueType::OctetString:
    case TvValueType::IpAddress:
    case TvValueType::Opaque:
        return GetOctets(in, at, v.typed_.Octets) ? v : fail();
    case TvValueType::ObjectId: {
        // The count is checked against the octets left before resizing, so no count can size the
        // OID beyond the input, and each GetWord in the loop has its four octets.
        if (!GetWord(in, at, word, 4) || (in.size() - at) / 4 < word)
            return fail();
        v.typed_.Oid.resize(word);
        for (std::uint32_t& id : v.typed_.Oid) {
            std::uint64_t part = 0;
            GetWord(in, at, part, 4);
            id = static_cast<std::uint32_t>(part);
        }
        return v;
    }
    case TvValueType::Null:
    case TvValueType::NoSuchObject:
    case TvValueType::NoSuchInstance:
    case TvValueType::EndOfMibView:
        return v;
    }
    // A type octet outside the listed types fails.
    return fail();
}

// The octets are zeroed in place before the reset, so the held text or octets do not stay in that
// buffer.
void TvItemValue::Wipe() {
    std::fill(typed_.Octets.begin(), typed_.Octets.end(), '\0');
    typed_ = TvSnmpValue{};
    kind_ = Kind::Empty;
}

// TextVarbind and TypedVarbind raise errBadSyntax for other syntaxes, and FromRaw keeps their raw
// octets as text.
bool TvItemValue::IsKnownSyntax(int syntax) {
    switch (syntax) {
    case synTruthValue:
    case synInteger:
    case synOctetHex:
    case synOctetString:
    case synNull:
    case synObjectId:
    case synIpAddress:
    case synCounter32:
    case synGauge32:
    case synTimeTicks:
    case synOpaque:
    case synNsapAddress:
    case synCounter64:
    case synUInteger32:
    case synReal:
    case synMacAddress:
    case synDateAndTime:
    case synDateTimeReal:
    case synDisplayString:
    case synOctet16:
        return true;
    default:
        return false;
    }
}

// Hex syntaxes show only octet values, as hex, and anything else as empty. DisplayString shows
// octets as they are, numbers as signed 64-bit decimals and OIDs as text. The remaining syntaxes
// show "(NULL)" when the value is not of a type they read.
std::string TvItemValue::TextOf(int syntax, const TvSnmpValue& value) {
    const bool octets = CarriesOctets(value);
    if (IsHexSyntax(syntax))
        return octets ? TvValueText::OctetsToHex(value.Octets) : std::string();
    if (syntax == synDisplayString) {
        if (octets)
            return value.Octets;
        if (const auto n = NumberOf(value))
            return std::to_string(static_cast<std::int64_t>(*n));
        if (value.Type == TvValueType::ObjectId)
            return TvValueText::OidToText(value.Oid);
        return "";
    }
    const std::optional<std::uint64_t> n = NumberOf(value);
    switch (syntax) {
    case synTruthValue:
        return n ? (*n != 0 ? "true" : "false") : kShownNull;
    case synInteger:
        return n ? std::to_string(static_cast<std::int32_t>(*n)) : kShownNull;
    case synCounter32:
    case synGauge32:
    case synUInteger32:
        return n ? std::to_string(static_cast<std::uint32_t>(*n)) : kShownNull;
    case synTimeTicks:
        return n ? TvValueText::TicksToText(static_cast<std::uint32_t>(*n)) : kShownNull;
    case synCounter64:
        return n ? std::to_string(*n) : kShownNull;
    case synObjectId:
        return value.Type == TvValueType::ObjectId ? TvValueText::OidToText(value.Oid) : kShownNull;
    case synIpAddress:
    case synNsapAddress:
        return octets && value.Octets.size() >= 4 ? TvValueText::IpToText(value.Octets) : kShownNull;
    // Values shorter than their form are shown as absent rather than padded into a different
    // number; the 8-octet DateAndTime is a complete form without a UTC offset.
    case synReal:
        if (const std::optional<std::string> real = RealOctets(value))
            return TvValueText::RealToText(TvValueText::OctetsToReal(*real));
        return kShownNull;
    case synDateAndTime:
        return octets && value.Octets.size() >= 8 ? TvDateTime::FromOctets(value.Octets).ToText()
                                                  : kShownNull;
    case synDateTimeReal:
        if (const std::optional<std::string> real = RealOctets(value))
            return TvDateTime::DaysToText(TvValueText::OctetsToReal(*real)).value_or(kShownNull);
        return kShownNull;
    case synNull:
        return kShownNull;
    default: // every known syntax has its case above
        RaiseError(errBadSyntax);
    }
}
