/*
 * Maps between stored values and display texts for a set of options, in a way chosen by kind_:
 * integer codes (kIntegers), string prefixes whose remainder is carried across (kPrefixes), or
 * otherwise whole strings. Lookups scan items_ in insertion order and return the first match, so
 * of overlapping prefixes the earlier entry wins. Comparisons ignore case unless caseSensitive is
 * set. ValueToText and TextToValue return their input unchanged when nothing matches.
 */
#include "values/TvOptionList.h"

#include "values/TvValueText.h"

#include <cctype>

TvOptionList::TvOptionList(int kind, std::span<const TvOptionPair> pairs, bool caseSensitive)
    : kind_(kind), caseSensitive_(caseSensitive) {
    AddPairs(pairs);
}

TvOptionList::TvOptionList(int kind, std::initializer_list<TvOptionPair> pairs, bool caseSensitive)
    : TvOptionList(kind, std::span<const TvOptionPair>(pairs.begin(), pairs.size()), caseSensitive) {}

void TvOptionList::AddPairs(std::span<const TvOptionPair> pairs) {
    for (const TvOptionPair& p : pairs) {
        // Catalog tables may still carry their null-text end row; it is not an entry.
        if (p.Text == nullptr)
            break;
        TvOption o;
        o.Value = p.Value;
        o.StrValue = p.StrValue ? p.StrValue : "";
        o.Text = p.Text;
        items_.push_back(std::move(o));
    }
}

bool TvOptionList::SameChar(char a, char b) const {
    if (caseSensitive_)
        return a == b;
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool TvOptionList::Equal(std::string_view a, std::string_view b) const {
    // Equal is StartsWith with equal lengths, so it follows the same case rule.
    return a.size() == b.size() && StartsWith(a, b);
}

bool TvOptionList::StartsWith(std::string_view text, std::string_view prefix) const {
    if (prefix.size() > text.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (!SameChar(text[i], prefix[i]))
            return false;
    return true;
}

int TvOptionList::IndexOfText(const std::string& text) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& t = items_[static_cast<size_t>(i)].Text;
        // For kPrefixes, text matches an entry whose Text it begins with; for example, Text "Port
        // " matches "Port 3".
        if (kind_ == kPrefixes ? StartsWith(text, t) : Equal(text, t))
            return i;
    }
    return -1;
}

int TvOptionList::IndexOfValue(const std::string& value) const {
    if (kind_ == kIntegers) {
        // The literal "(NULL)" never maps to an option.
        if (value == "(NULL)")
            return -1;
        const std::optional<std::int32_t> v = TvValueText::StrictInteger(value);
        // Text that StrictInteger rejects gives -1.
        return v ? IndexOfInteger(*v) : -1;
    }
    for (int i = 0; i < Count(); ++i) {
        const std::string& v = items_[static_cast<size_t>(i)].StrValue;
        if (kind_ == kPrefixes ? StartsWith(value, v) : Equal(value, v))
            return i;
    }
    return -1;
}

int TvOptionList::IndexOfInteger(std::int32_t value) const {
    // A string-valued list never matches by integer.
    if (kind_ != kIntegers)
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)].Value == value)
            return i;
    return -1;
}

std::string TvOptionList::ValueToText(const std::string& value) const {
    const int i = IndexOfValue(value);
    if (i < 0)
        return value;
    const TvOption& o = items_[static_cast<size_t>(i)];
    if (kind_ == kPrefixes)
        return o.Text + value.substr(o.StrValue.size());
    return o.Text;
}

std::string TvOptionList::TextToValue(const std::string& text) const {
    const int i = IndexOfText(text);
    if (i < 0)
        return text;
    const TvOption& o = items_[static_cast<size_t>(i)];
    switch (kind_) {
    case kIntegers:
        // Value 2 gives "2".
        return std::to_string(o.Value);
    case kPrefixes:
        // The reverse of ValueToText: "Port 3" becomes "p3".
        return o.StrValue + text.substr(o.Text.size());
    default:
        return o.StrValue;
    }
}
