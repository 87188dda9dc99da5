/*
 * Tests how TvExpression turns "$n"-style references to the items of a TvSNMPVarList into text,
 * evaluates arithmetic and logic strings, decides whether a row is accepted, and writes a computed
 * value back into an item according to its syntax. The fixture builds an eight-item list whose
 * positions are the reference numbers used in the expected strings. Failures arrive as TvException
 * codes, which CodeOf turns into plain ints so they can be compared.
 */
#include "base/ErrorCatalog.h"
#include "base/TvException.h"
#include "snmp/TvExpression.h"
#include "snmp/TvSNMPVarList.h"
#include "values/TvDateTime.h"
#include "values/TvOptionList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Maps 1 to "enabled" and 2 to "disabled": item 1 stores the word but expands to 1, and a computed
// 2 is stored as "disabled".
const TvOptionList kEnable(TvOptionList::kIntegers, {{1, "enabled"}, {2, "disabled"}});

// Gives the TvException code, or 0 when the call returns normally; any other exception escapes and
// fails the test.
int CodeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const TvException& e) {
        return e.Code();
    }
    return 0;
}

// Items: 0 INTEGER 3, 1 INTEGER "enabled" through options, 2 DisplayString abc, 3 TimeTicks,
// 4 truth value, 5 date-time real, 6 Gauge32 (NULL), 7 DisplayString holding the marker.
class ExpressionTest : public ::testing::Test {
protected:
    // The order of these calls fixes each item's index, so reordering them changes every "$n"
    // expectation below.
    void SetUp() override {
        Add(synInteger, "3");
        Add(synInteger, "enabled", &kEnable);
        Add(synDisplayString, "abc");
        Add(synTimeTicks, "0:00:01.50");
        Add(synTruthValue, "true");
        Add(synDateTimeReal, "2008/01/23 12:00:00 pm");
        Add(synGauge32, "(NULL)");
        Add(synDisplayString, "cost $1");
    }
    // The item just added is always the last one, which is why its text is set through Count() -
    // 1.
    void Add(int syntax, const char* value, const TvOptionList* options = nullptr) {
        list.AddItem("1.3.6.1.4.1.59371.5." + std::to_string(list.Count() + 1), "item", syntax, accReadWrite,
                     options);
        list.Item(list.Count() - 1).SetText(value);
    }

    TvSNMPVarList list;
    // Declared after list so that list is constructed before expr is built from it.
    TvExpression expr{list};
};

// Traced values: "0:00:01.50" expands to 150 (hundredths), "true" to 1, and the date to the day
// count 39470.5; a bare "$" and "$00" both mean item 0; quoting wraps only text values.
TEST_F(ExpressionTest, ExpandsReferences) {
    const struct {
        const char* text;
        bool quote;
        const char* expanded;
    } cases[] = {
        {"$0*$1", false, "3*1"},   {"$1=1", true, "1=1"},    {"$2=abc", true, "\"abc\"=abc"},
        {"$3+$4", false, "150+1"}, {"$5", false, "39470.5"}, {"$", false, "3"},
        {"$00", false, "3"},       {"x$1y", false, "x1y"},   {"no references", false, "no references"},
        {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expr.ExpandExpression(c.text, '$', c.quote), c.expanded) << c.text;
    // Other markers leave "$" alone.
    EXPECT_EQ(expr.ExpandExpression("#0+$1", '#', false), "3+$1");
}

// Item 6 holds "(NULL)"; item 2 is text, so it cannot appear unquoted; item 7's value contains the
// marker.
TEST_F(ExpressionTest, ExpansionErrors) {
    const struct {
        const char* text;
        bool quote;
        int code;
    } cases[] = {
        {"$6+1", false, errNullInExpression},
        {"$2", false, errBadSyntaxInExpression},
        // Beyond the list, however many digits.
        {"$8", true, errBadSyntaxInExpression},
        {"$99999999999999999999999", true, errBadSyntaxInExpression},
        // A value holding the marker would expand again.
        {"$7", true, errBadSyntaxInExpression},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeOf([&] { expr.ExpandExpression(c.text, '$', c.quote); }), c.code) << c.text;
    // The same value is fine under another marker.
    EXPECT_EQ(expr.ExpandExpression("#7", '#', true), "\"cost $1\"");
    // With no items even "$", item 0, has nothing to refer to.
    TvSNMPVarList empty;
    EXPECT_EQ(CodeOf([&] { TvExpression(empty).ExpandExpression("$", '$', true); }),
              errBadSyntaxInExpression);
}

// Operators of equal rank group left to right, as "6/2*3" = 18 and "8-2-1" = 7 show. Unparseable
// or missing operands yield the values listed rather than an error.
TEST(EvaluateNumber, FirstOccurrenceSplits) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"3*1", 3},
        {"(1+2)*3", 9},
        {"6/2*3", 18},
        {"8-2-1", 7},
        {"8/4/2", 4},
        {"((2))", 2},
        {"2*(3+(4-1))", 12},
        {" 2.5 + 1", 3.5},
        {"abc", 0},
        {"", 0},
        {"1+", 1},
        {"-5", -5},
        // Signs after an operator and in exponents belong to the number.
        {"2*-5", -10},
        {"2*(0-5)", -10},
        {"-5-3", -8},
        {"1e-3*1000", 1},
        {"(1/100000)*100000", 1},
        {"2.5e+2", 250},
        // Unmatched parentheses are plain characters.
        {"(1+2", 2},
        {"1+2)", 3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TvExpression::EvaluateNumber(c.text), c.value) << c.text;
    // Division by zero yields infinity, not an exception.
    EXPECT_TRUE(std::isinf(TvExpression::EvaluateNumber("1/0")));
}

TEST(EvaluateNumber, NowIsTheCurrentDayCount) {
    const double before = TvDateTime::NowDays();
    // The result must lie between the two NowDays readings taken around it; the word is matched
    // case-insensitively, since "NOW" works too.
    const double now = TvExpression::EvaluateNumber("now");
    const double after = TvDateTime::NowDays();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    EXPECT_DOUBLE_EQ(TvExpression::EvaluateNumber("NOW - NOW"), TvExpression::EvaluateNumber("0"));
}

// Comparisons are textual: "10>9" is false because '1' sorts before '9'. Quotes are stripped and
// shield the operators inside them, and "=" compares two empty sides.
TEST(EvaluateLogic, Operators) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {
        {"10>9", false}, // texts, byte by byte
        {"9>10", true},
        {"(1=1)&(2=3)", false},
        {"(1=1)|(2=3)", true},
        {"!false", true},
        {" !false", true},
        {"!(1=2)", true},
        {"TRUE", true},
        {" false ", false},
        {"1<>2", true},
        {"2>=2", true},
        {"a<=b", true},
        {"b<a", false},
        {"\"abc\"=abc", true},
        {"\"a b\" = a b", true},
        {"\"a|b\"=\"a|b\"", true},
        {"\"x=y\"=\"x=y\"", true},
        {"\"(\"=\"(\"", true},
        {"=", true},
        {"\xe9>a", true},     // bytes compare unsigned
        {"true|maybe", true}, // the right side is not evaluated
        {"false&maybe", false},
        {"(true)", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TvExpression::EvaluateLogic(c.text), c.value) << c.text;
}

TEST(EvaluateLogic, BadOperandsRaise) {
    // "false|maybe" fails because the right side is evaluated when the left is false; a quoted
    // "true" is not a truth word.
    for (const char* text : {"maybe", "", "false|maybe", "1=1&x", "a!b", "(maybe)", "\"true\""}) {
        try {
            TvExpression::EvaluateLogic(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const TvException& e) {
            EXPECT_EQ(e.Code(), errBadLogicOperand) << text;
            // The message text is checked as well as the code.
            EXPECT_STREQ(e.what(), "Bad logic operand!");
        }
    }
}

TEST_F(ExpressionTest, AcceptRow) {
    // An empty filter accepts every row.
    EXPECT_TRUE(expr.AcceptRow(""));
    EXPECT_TRUE(expr.AcceptRow("$1=1"));
    EXPECT_TRUE(expr.AcceptRow("$2=abc"));
    EXPECT_FALSE(expr.AcceptRow("$2=abd"));
    EXPECT_TRUE(expr.AcceptRow("($0=3)&($4=1)"));
    EXPECT_EQ(CodeOf([&] { expr.AcceptRow("$6=1"); }), errNullInExpression);
    // "$0" expands to "3", which is not a logic operand.
    EXPECT_EQ(CodeOf([&] { expr.AcceptRow("$0"); }), errBadLogicOperand);
}

struct ComputeCase {
    int syntax;
    const char* expression;
    const char* value;
};

// Each result is converted to the item's syntax. -7.9 becomes -7 and 10/4 becomes 2, so fractions
// are dropped toward zero; -0.5 becomes 0 for Counter32, and 150.9 becomes 150 hundredths for
// TimeTicks.
const ComputeCase kComputeCases[] = {
    {synTruthValue, "1-1", "false"},
    {synTruthValue, "0.5", "true"},
    {synInteger, "-7.9", "-7"},
    {synInteger, "$0*$1", "6"}, // the item itself is 2 (disabled) before the computation
    {synGauge32, "4294967295", "4294967295"},
    {synCounter32, "-0.5", "0"},
    {synUInteger32, "10/4", "2"},
    {synTimeTicks, "150.9", "0:00:01.50"},
    {synCounter64, "2*4294967296", "8589934592"},
    {synReal, "1/4", "0.25"},
    {synDateTimeReal, "39470+0.5", "2008/01/23 12:00:00 pm"},
};

class ComputeValue : public ::testing::TestWithParam<ComputeCase> {};

TEST_P(ComputeValue, StoresBySyntax) {
    const ComputeCase& c = GetParam();
    TvSNMPVarList list;
    list.AddItem("1.3.6.1.4.1.59371.5.1", "x", synInteger, accReadWrite);
    list.Item(0).SetText("3");
    // The two trailing strings are expressions. Passing true to ComputeValue selects the first, as
    // WhichExpressionAndOptions confirms with 1+1 against 0+1.
    list.AddItem("1.3.6.1.4.1.59371.5.2", "y", c.syntax, accReadWrite, nullptr, c.expression, "");
    list.Item(1).SetText(c.syntax == synInteger ? "2" : "(NULL)");
    TvExpression(list).ComputeValue(1, true);
    EXPECT_EQ(list.Item(1).Text(), c.value) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(Syntaxes, ComputeValue, ::testing::ValuesIn(kComputeCases));

TEST(ComputeValueRules, WhichExpressionAndOptions) {
    TvSNMPVarList list;
    list.AddItem("1.3.6.1.4.1.59371.5.1", "x", synInteger, accReadWrite, &kEnable, "1+1", "0+1");
    list.Item(0).SetText("old");
    TvExpression e(list);
    // "1+1" gives 2, stored through the options as "disabled"; false then picks "0+1", giving
    // "enabled".
    e.ComputeValue(0, true);
    EXPECT_EQ(list.Item(0).Text(), "disabled");
    e.ComputeValue(0, false);
    EXPECT_EQ(list.Item(0).Text(), "enabled");

    // No expression: untouched, even for syntaxes that could not hold a result.
    list.AddItem("1.3.6.1.4.1.59371.5.2", "s", synDisplayString, accReadWrite);
    list.Item(1).SetText("text");
    e.ComputeValue(1, true);
    EXPECT_EQ(list.Item(1).Text(), "text");

    // Results the syntax cannot hold end the operation and leave the value.
    const struct {
        int syntax;
        const char* expression;
    } bad[] = {
        {synDisplayString, "1"}, {synInteger, "3000000000"}, {synGauge32, "-1"},       {synInteger, "1/0"},
        {synCounter64, "-1"},    {synTimeTicks, "0/0"},      {synDateTimeReal, "1e9"},
    };
    // A fresh list per case keeps one failed computation from affecting the next.
    for (const auto& b : bad) {
        TvSNMPVarList one;
        one.AddItem("1.3", "b", b.syntax, accReadWrite, nullptr, "", b.expression);
        one.Item(0).SetText("kept");
        EXPECT_EQ(CodeOf([&] { TvExpression(one).ComputeValue(0, false); }), errBadSyntaxInExpression)
            << b.expression;
        // A refused result leaves the previous text in place.
        EXPECT_EQ(one.Item(0).Text(), "kept");
    }
}

} // namespace
