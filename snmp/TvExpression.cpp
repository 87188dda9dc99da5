/*
 * Evaluates the expressions attached to variables: arithmetic that computes an item's value, and
 * logic filters that accept or reject table rows. ExpandExpression first puts the text of item n
 * of list_ in place of each "$n". EvaluateNumber or EvaluateLogic then resolve the first
 * parenthesised group into its result text, split at the operator of lowest precedence, and
 * evaluate each side again. ComputeValue fits the number to the item's syntax and stores it as the
 * item's text.
 */
#include "snmp/TvExpression.h"

#include "base/ErrorCatalog.h"
#include "snmp/TvSNMPVarList.h"
#include "values/TvDateTime.h"
#include "values/TvOptionList.h"
#include "values/TvValueText.h"

#include <cctype>
#include <cmath>
#include <strings.h>
#include <vector>

namespace {

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Trim(const std::string& s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

bool IsNow(const std::string& s) {
    return strcasecmp(Trim(s).c_str(), "NOW") == 0;
}

// Position of the ")" that closes the "(" at `open`, or npos. `skip` marks characters to ignore.
size_t MatchingClose(const std::string& s, size_t open, const std::vector<bool>* skip = nullptr) {
    // The "(" at open lifts depth to 1 first, so in "(a(b))c" the scan returns 5.
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (skip && (*skip)[i])
            continue;
        if (s[i] == '(')
            ++depth;
        else if (s[i] == ')' && --depth == 0)
            return i;
    }
    return std::string::npos;
}

// A "+" or "-" that starts the text, follows another operator or sits in an exponent is a sign.
bool IsSign(const std::string& s, size_t pos) {
    // Blanks before the operator are skipped to find the previous character. In "2 - -3" the
    // second "-" follows "-" and is a sign; in "2-3" the "-" follows a digit and is binary.
    size_t j = pos;
    while (j > 0 && IsBlank(s[j - 1]))
        --j;
    if (j == 0)
        return true;
    const char prev = s[j - 1];
    if (prev == '+' || prev == '-' || prev == '*' || prev == '/')
        return true;
    // j == pos needs the e to touch the sign: "1e-5" keeps its exponent whole, but "1e -5" leaves
    // the "-" binary.
    if ((prev == 'e' || prev == 'E') && j == pos && j >= 2) {
        const char before = s[j - 2];
        return (before >= '0' && before <= '9') || before == '.';
    }
    return false;
}

size_t FindBinary(const std::string& s, char op) {
    for (size_t pos = s.find(op); pos != std::string::npos; pos = s.find(op, pos + 1))
        if (!IsSign(s, pos))
            return pos;
    return std::string::npos;
}

// "NOW" stands for the current time in days; any other operand is read as a real.
double Operand(const std::string& s) {
    if (IsNow(s))
        return TvDateTime::NowDays();
    return TvValueText::TextToReal(s);
}

// Characters inside each pair of double quotes, the quotes included; a last unpaired quote
// quotes nothing.
std::vector<bool> QuotedMask(const std::string& s) {
    std::vector<bool> mask(s.size(), false);
    size_t open = s.find('"');
    while (open != std::string::npos) {
        const size_t close = s.find('"', open + 1);
        if (close == std::string::npos)
            break;
        for (size_t i = open; i <= close; ++i)
            mask[i] = true;
        open = s.find('"', close + 1);
    }
    return mask;
}

size_t FindUnquoted(const std::string& s, const std::vector<bool>& mask, const char* op) {
    for (size_t pos = s.find(op); pos != std::string::npos; pos = s.find(op, pos + 1))
        if (!mask[pos])
            return pos;
    return std::string::npos;
}

// Whitespace and one pair of enclosing quotes are dropped, and "NOW" becomes the current days as
// text, so both sides compare as plain text.
std::string Side(const std::string& s) {
    std::string t = Trim(s);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
        t = t.substr(1, t.size() - 2);
    if (strcasecmp(t.c_str(), "NOW") == 0)
        t = TvValueText::RealToText(TvDateTime::NowDays());
    return t;
}

[[noreturn]] void BadResult() {
    RaiseError(errBadSyntaxInExpression);
}

// x cut toward zero, refused when the target range cannot hold it.
double WholeIn(double x, double lo, double hi) {
    if (!std::isfinite(x))
        BadResult();
    const double t = std::trunc(x);
    if (t < lo || t > hi)
        BadResult();
    return t;
}

} // namespace

// The first three codes give "1" or "0" by whether the text is "true", and the listed numeric
// codes pass their text through. Ticks become their count and dates become days. Any other syntax
// is quoted for filters and refused in arithmetic, and a "(NULL)" value is refused in both.
std::string TvExpression::Replacement(int index, bool quoteTexts) const {
    const TvSNMPVarItem& item = list_.Item(index);
    const std::string value = item.Value.WireText(item.Syntax, item.Options);
    if (value == "(NULL)")
        RaiseError(errNullInExpression);
    switch (item.Syntax) {
    case 0x01:
    case 0xc1:
    case 0xc4:
        return value == "true" ? "1" : "0";
    case 0x02:
    case 0x41:
    case 0x42:
    case 0x46:
    case 0x47:
    case 0x48:
    case 0xc2:
    case 0xc3:
    case 0xc5:
    case 0xc6:
        return value;
    case 0x43:
        return std::to_string(TvValueText::TextToTicks(value));
    case 0x4b: {
        const std::optional<double> days = TvDateTime::TextToDays(value);
        if (!days)
            BadResult();
        return TvValueText::RealToText(*days);
    }
    default:
        if (!quoteTexts)
            BadResult();
        return "\"" + value + "\"";
    }
}

// Digits stop adding once the index passes Count, so a long digit run cannot overflow and is still
// refused. With Count 5, "$12" reads 1, then 12, and is refused; a "$" with no digits reads item
// 0. Replaced text is not scanned again.
std::string TvExpression::ExpandExpression(const std::string& expression, char marker,
                                           bool quoteTexts) const {
    std::string out;
    size_t pos = 0;
    for (;;) {
        const size_t at = expression.find(marker, pos);
        if (at == std::string::npos)
            break;
        out.append(expression, pos, at - pos);
        size_t end = at + 1;
        long long index = 0;
        while (end < expression.size() && expression[end] >= '0' && expression[end] <= '9') {
            if (index <= list_.Count())
                index = index * 10 + (expression[end] - '0');
            ++end;
        }
        if (index >= list_.Count())
            BadResult();
        const std::string text = Replacement(static_cast<int>(index), quoteTexts);
        if (text.find(marker) != std::string::npos)
            BadResult();
        out += text;
        pos = end;
    }
    out.append(expression, pos, std::string::npos);
    return out;
}

// In "2*(3+4)" the inner text evaluates to 7, which is written back as text before evaluating
// again. "+" and "-" split before "*" and "/", so those bind tighter, and a sign by IsSign is no
// split point. The left side of "*" or "/" goes straight to Operand, so it must be one operand.
double TvExpression::EvaluateNumber(const std::string& text) {
    const size_t open = text.find('(');
    if (open != std::string::npos) {
        const size_t close = MatchingClose(text, open);
        if (close != std::string::npos) {
            const double inner = EvaluateNumber(text.substr(open + 1, close - open - 1));
            return EvaluateNumber(text.substr(0, open) + TvValueText::RealToText(inner) +
                                  text.substr(close + 1));
        }
    }
    if (const size_t p = FindBinary(text, '+'); p != std::string::npos)
        return EvaluateNumber(text.substr(0, p)) + EvaluateNumber(text.substr(p + 1));
    if (const size_t p = FindBinary(text, '-'); p != std::string::npos)
        return EvaluateNumber(text.substr(0, p)) - EvaluateNumber(text.substr(p + 1));
    if (const size_t p = text.find('*'); p != std::string::npos)
        return Operand(text.substr(0, p)) * EvaluateNumber(text.substr(p + 1));
    if (const size_t p = text.find('/'); p != std::string::npos)
        return Operand(text.substr(0, p)) / EvaluateNumber(text.substr(p + 1));
    return Operand(text);
}

// Quoted characters are masked so they never act as operators or parentheses. "|" splits before
// "&", so "a|b&c" is a or (b and c), with the short-circuit of || and &&.
bool TvExpression::EvaluateLogic(const std::string& text) {
    const std::vector<bool> mask = QuotedMask(text);
    if (const size_t open = FindUnquoted(text, mask, "("); open != std::string::npos) {
        const size_t close = MatchingClose(text, open, &mask);
        if (close != std::string::npos) {
            const bool inner = EvaluateLogic(text.substr(open + 1, close - open - 1));
            return EvaluateLogic(text.substr(0, open) + (inner ? "true" : "false") + text.substr(close + 1));
        }
    }
    if (const size_t p = FindUnquoted(text, mask, "|"); p != std::string::npos)
        return EvaluateLogic(text.substr(0, p)) || EvaluateLogic(text.substr(p + 1));
    if (const size_t p = FindUnquoted(text, mask, "&"); p != std::string::npos)
        return EvaluateLogic(text.substr(0, p)) && EvaluateLogic(text.substr(p + 1));
    if (const size_t p = FindUnquoted(text, mask, "!"); p != std::string::npos) {
        // "!" negates what follows it; anything before it would be silently dropped.
        if (!Trim(text.substr(0, p)).empty())
            RaiseError(errBadLogicOperand);
        return !EvaluateLogic(text.substr(p + 1));
    }
    // Two-character operators are tried before their one-character prefixes, or "a>=b" would split
    // at ">" and compare "a" with "=b". Sides compare as text, byte by byte.
    static const char* const kComparisons[] = {"<>", ">=", "<=", ">", "<", "="};
    for (int k = 0; k < 6; ++k) {
        const std::string op = kComparisons[k];
        const size_t p = FindUnquoted(text, mask, op.c_str());
        if (p == std::string::npos)
            continue;
        const int c = Side(text.substr(0, p)).compare(Side(text.substr(p + op.size())));
        switch (k) {
        case 0:
            return c != 0;
        case 1:
            return c >= 0;
        case 2:
            return c <= 0;
        case 3:
            return c > 0;
        case 4:
            return c < 0;
        default:
            return c == 0;
        }
    }
    // Text with no operator must be true or false in any case.
    const std::string word = Trim(text);
    if (strcasecmp(word.c_str(), "true") == 0)
        return true;
    if (strcasecmp(word.c_str(), "false") == 0)
        return false;
    RaiseError(errBadLogicOperand);
}

// afterRead picks the get expression, otherwise the set expression; an empty one leaves the item
// untouched. Texts cannot enter arithmetic here.
void TvExpression::ComputeValue(int i, bool afterRead) {
    TvSNMPVarItem& item = list_.Item(i);
    const std::string& expression = afterRead ? item.GetExpr : item.SetExpr;
    if (expression.empty())
        return;
    // Whole-number codes cut toward zero and check their range: 3.9 gives 3, -2.5 gives -2, and
    // 4294967296 is refused by the unsigned 32-bit codes. The real code keeps the fraction, the
    // date code turns days into text, and other syntaxes are refused.
    const double x = EvaluateNumber(ExpandExpression(expression, '$', false));
    std::string text;
    switch (item.Syntax) {
    case 0x01:
        text = x == 0 ? "false" : "true";
        break;
    case 0x02:
        text = std::to_string(static_cast<long long>(WholeIn(x, -2147483648.0, 2147483647.0)));
        break;
    case 0x41:
    case 0x42:
    case 0x47:
        text = std::to_string(static_cast<unsigned long long>(WholeIn(x, 0, 4294967295.0)));
        break;
    case 0x43:
        text = TvValueText::TicksToText(static_cast<std::uint32_t>(WholeIn(x, 0, 4294967295.0)));
        break;
    case 0x46:
        // 2^64 itself is the first double beyond the counter.
        if (!std::isfinite(x) || std::trunc(x) < 0 || std::trunc(x) >= 18446744073709551616.0)
            BadResult();
        text = std::to_string(static_cast<unsigned long long>(std::trunc(x)));
        break;
    case 0x48:
        text = TvValueText::RealToText(x);
        break;
    case 0x4b: {
        const std::optional<std::string> t = TvDateTime::DaysToText(x);
        if (!t)
            BadResult();
        text = *t;
        break;
    }
    default:
        BadResult();
    }
    // An option list maps the computed value to its text before it is stored.
    if (item.Options)
        text = item.Options->ValueToText(text);
    item.SetText(std::move(text));
}

// An empty filter accepts every row.
bool TvExpression::AcceptRow(const std::string& filter) const {
    if (filter.empty())
        return true;
    return EvaluateLogic(ExpandExpression(filter, '$', true));
}
