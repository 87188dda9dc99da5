#pragma once

#include "snmp/TvSnmpValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TvOptionList;

// What a variable of a list holds. A value read stays as the switch sent it until it is shown or
// written, so that a read passed on unchanged (selected in a list, written back, restored) is never
// turned into text and read back. What the operator typed, a record restores or an expression
// computes for showing stays text until a write parses it through the check of its syntax.
class TvItemValue {
public:
    TvItemValue() = default;
    explicit TvItemValue(TvSnmpValue typed) : kind_(Kind::Typed), typed_(std::move(typed)) {}
    // An empty text is no value and "(NOTDONE)" the end of a column, as a list shows them.
    explicit TvItemValue(std::string text);
    static TvItemValue NotDone();
    // Holds `typed` as received, in the storage held before (a walk stores a value a cell each row).
    void Hold(const TvSnmpValue& typed) {
        kind_ = Kind::Typed;
        typed_ = typed;
    }
    void Hold(TvSnmpValue&& typed) {
        kind_ = Kind::Typed;
        typed_ = std::move(typed);
    }
    // The value that raw octets of `syntax` make (controls' parts and bits put together), as the codec
    // reads them: no octets are no value; -511 for an unknown syntax, -518 when the octets are fewer than
    // the syntax needs or a date-time real is outside the calendar.
    static TvItemValue FromRaw(std::string_view raw, int syntax);

    bool IsEmpty() const { return kind_ == Kind::Empty; }
    bool IsNotDone() const { return kind_ == Kind::NotDone; }
    // The value as received, or null when the item holds none.
    const TvSnmpValue* Typed() const { return kind_ == Kind::Typed ? &typed_ : nullptr; }
    // The number a value read of a numeric syntax shows (as its text does: an INTEGER signed, the 32-bit
    // types unsigned, TimeTicks in hundredths), or nothing.
    std::optional<std::uint64_t> Number(int syntax) const;

    // The text shown for the value: the option's word where the list has one, "(NOTDONE)" for a
    // column that ended, nothing for no value.
    std::string Shown(int syntax, const TvOptionList* options) const;
    // The value's own text before any option word, as expressions and the value check read it.
    std::string WireText(int syntax, const TvOptionList* options) const;
    // The rule of the syntax that the value breaks, worded for the operator, or nothing.
    std::optional<std::string> Broken(int syntax, const TvOptionList* options) const;
    // What a write sends. A value read goes out as the syntax's own type with the octets and number it
    // came with; a text is read as the syntax reads it. -511 for an unknown syntax; a date-time real
    // text that is no date raises -511 too.
    TvSnmpValue Varbind(int syntax, const TvOptionList* options) const;
    // The value's raw octets (see TvRawValueCodec), from which controls take parts and bits.
    std::string Raw(int syntax, const TvOptionList* options) const;

    // The value appended to `out` in a compact form, and read back from `in` at `at` (which moves past
    // it): a list keeps its rows read this way, a few octets a cell. Reading a form not written by
    // AppendTo gives an empty value and moves `at` to the end.
    void AppendTo(std::string& out) const;
    static TvItemValue ReadFrom(std::string_view in, size_t& at);

    // Overwrites the text and octets held before they are given up (keys, passwords).
    void Wipe();

    // Text of a varbind value by syntax, before any option word; -511 outside the known syntaxes.
    static std::string TextOf(int syntax, const TvSnmpValue& value);
    static bool IsKnownSyntax(int syntax);

    friend bool operator==(const TvItemValue&, const TvItemValue&) = default;

private:
    enum class Kind : std::uint8_t {
        Empty,   // nothing read or typed
        NotDone, // a column that ended before this row
        Typed,   // as the switch sent it
        Text,    // as typed, stored or computed
    };

    // The text a text path reads: the held text, "(NOTDONE)" or "".
    const std::string& HeldText() const;

    Kind kind_ = Kind::Empty;
    // The value as received; a text is held in its octets (a list keeps one of these per cell).
    TvSnmpValue typed_;
};
