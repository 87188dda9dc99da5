// A value read is held as the agent sent it and shown, checked, taken apart and written from that, with
// no text between. Whatever it holds, it must show, check and take apart exactly as its text does, and
// write the very varbind its text writes; only reals go out with the octets they came with.
#include "base/ErrorCatalog.h"
#include "base/TvException.h"
#include "base/TvSNMPVarDef.h"
#include "snmp/TvItemValue.h"
#include "values/TvDateTime.h"
#include "values/TvOptionList.h"
#include "values/TvRawValueCodec.h"
#include "values/TvValueText.h"

#include "support/SnmpValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace SnmpValues;

// Replies as agents send them: every type, the number edges, octets of every length a syntax cares
// about, and the types agents mix up.
std::vector<TvSnmpValue> Replies() {
    return {
        Of(TvValueType::Null),
        Of(TvValueType::NoSuchInstance),
        Of(TvValueType::EndOfMibView),
        Num(TvValueType::Integer, 0),
        Num(TvValueType::Integer, 1),
        Num(TvValueType::Integer, 3),
        Num(TvValueType::Integer, -1),
        Num(TvValueType::Integer, -2147483648LL),
        Num(TvValueType::Integer, 2147483647),
        Num(TvValueType::Counter32, 4294967295LL),
        Num(TvValueType::Gauge32, 3000000000LL),
        Num(TvValueType::Gauge32, 7),
        Num(TvValueType::TimeTicks, 2 * 8640000 + 4),
        Num(TvValueType::TimeTicks, 4294967295LL),
        C64(0),
        C64(12),
        C64(18446744073709551615ULL),
        OidValue({}),
        OidValue({1}),
        OidValue({1, 3, 6, 1, 4294967295U}),
        Oct(""),
        Oct("\x12"),
        Oct("\x01"), // "01": a word of the options below
        Oct("\xc0\xa8\x01\x02", TvValueType::IpAddress),
        Oct(std::string("\x00\x1a\x2b\x3c\x4d", 5)),
        Oct(std::string("\x00\x1a\x2b\x3c\x4d\x5e", 6)),
        Oct(std::string(16, '\x7f')),
        Oct("Rack 7, row 2"),
        Oct(std::string("ab\0cd", 5)),
        Oct("\xff", TvValueType::Opaque),
        Oct(TvValueText::RealToOctets(2.5)),
        Oct(TvValueText::RealToOctets(-0.125) + "tail"),
        Oct(TvValueText::RealToOctets(39470.5)),
        Oct(TvValueText::RealToOctets(1e300)),
        Oct(TvDateTime("2026-12-10,13:45:00.5,+1:0").ToOctets()),
        Oct(TvDateTime("2026-12-10,13:45:07.0").ToOctets().substr(0, 8)),
        Oct(std::string("\x07\xea\x0d\x0a\x0d\x2d\x00\x00", 8)), // month 13
    };
}

std::vector<int> KnownSyntaxes() {
    std::vector<int> out;
    for (int syntax = 0; syntax < 0x100; ++syntax)
        if (TvItemValue::IsKnownSyntax(syntax))
            out.push_back(syntax);
    return out;
}

// The result of `f`, or the code it raised.
template <class F> auto Outcome(F f) -> std::pair<decltype(f()), int> {
    try {
        return {f(), 0};
    } catch (const TvException& e) {
        return {{}, e.Code()};
    }
}

const TvOptionList kStatus(TvOptionList::kIntegers, {{1, "other"}, {3, "learned"}, {-1, "unknown"}});

TEST(ItemValue, ReadValueActsAsItsText) {
    for (const TvOptionList* options : {static_cast<const TvOptionList*>(nullptr), &kStatus}) {
        for (int syntax : KnownSyntaxes()) {
            for (const TvSnmpValue& reply : Replies()) {
                SCOPED_TRACE(testing::Message()
                             << "syntax 0x" << std::hex << syntax << std::dec << " type "
                             << static_cast<int>(reply.Type) << " int " << reply.Int << " octets "
                             << TvValueText::OctetsToHex(reply.Octets) << (options ? " with options" : ""));
                const TvItemValue typed(reply);
                // The text the list showed before and stored: the option word where there is one.
                std::string shown = TvItemValue::TextOf(syntax, reply);
                if (options)
                    shown = options->ValueToText(shown);
                const TvItemValue text(shown);

                EXPECT_EQ(typed.Shown(syntax, options), shown);
                // Expressions and the check read the value's own text, not its word read back.
                EXPECT_EQ(typed.WireText(syntax, options), TvItemValue::TextOf(syntax, reply));
                EXPECT_EQ(typed.Broken(syntax, options),
                          TvItemValue(TvItemValue::TextOf(syntax, reply)).Broken(syntax, nullptr));
                const bool real = syntax == synReal || syntax == synDateTimeReal;
                if (!real) {
                    EXPECT_EQ(Outcome([&] { return typed.Raw(syntax, options); }),
                              Outcome([&] { return text.Raw(syntax, options); }));
                }

                const auto sent = Outcome([&] { return typed.Varbind(syntax, options); });
                const auto fromText = Outcome([&] { return text.Varbind(syntax, options); });
                if (real) {
                    // A real goes out with the eight octets it came with; its text has 15 digits at most.
                    if (sent.first.Type != TvValueType::Null) {
                        EXPECT_EQ(sent.first.Octets, reply.Octets.substr(0, 8));
                        EXPECT_EQ(typed.Raw(syntax, options), reply.Octets.substr(0, 8));
                    }
                    EXPECT_EQ(sent.first.Type, fromText.first.Type);
                } else {
                    EXPECT_EQ(sent, fromText);
                }
            }
        }
    }
}

// What controls put together, as raw octets, is the value its text is: shown, checked and written the
// same, and refused with the same code where the octets cannot make a value.
TEST(ItemValue, RawOctetsActAsTheirText) {
    const std::vector<std::string> raws = {
        "",
        std::string("\x01", 1),
        std::string("\x03\x00\x00\x00", 4),
        std::string("\xff\xff\xff\xff", 4),
        std::string("\x00\x00\x00\x80\x01\x00\x00\x00", 8),
        std::string("\x00\x1a\x2b\x3c\x4d\x5e", 6),
        std::string("\x01\x00\x00\x00\x03\x00\x00\x00\x06", 9),
        std::string(16, '\x41'),
        std::string("ab\0cd", 5),
        TvValueText::RealToOctets(2.5),
        TvValueText::RealToOctets(39470.5),
        TvValueText::RealToOctets(1e300),
        TvDateTime("2026-12-10,13:45:00.5,-1:30").ToOctets(),
    };
    for (const TvOptionList* options : {static_cast<const TvOptionList*>(nullptr), &kStatus}) {
        for (int syntax : KnownSyntaxes()) {
            for (const std::string& raw : raws) {
                SCOPED_TRACE(testing::Message()
                             << "syntax 0x" << std::hex << syntax << " raw " << TvValueText::OctetsToHex(raw)
                             << (options ? " with options" : ""));
                const auto typed = Outcome([&] { return TvItemValue::FromRaw(raw, syntax); });
                const auto text = Outcome([&] { return TvItemValue(RawToText(raw, syntax)); });
                ASSERT_EQ(typed.second, text.second);
                if (text.second)
                    continue;
                std::string shown = RawToText(raw, syntax);
                if (options)
                    shown = options->ValueToText(shown);
                EXPECT_EQ(typed.first.Shown(syntax, options), shown);
                // The check judges the value. Its option word read back would lose a digit where a word
                // stands for octets ("01" shown as "other", read back as "1").
                EXPECT_EQ(typed.first.Broken(syntax, options),
                          TvItemValue(RawToText(raw, syntax)).Broken(syntax, nullptr));
                const auto sent = Outcome([&] { return typed.first.Varbind(syntax, options); });
                const auto fromText = Outcome([&] { return TvItemValue(shown).Varbind(syntax, options); });
                if (syntax == synReal || syntax == synDateTimeReal) {
                    EXPECT_EQ(sent.first.Octets, raw.substr(0, 8));
                } else {
                    EXPECT_EQ(sent, fromText);
                }
            }
        }
    }
}

TEST(ItemValue, RealReadAndWrittenBackKeepsEveryDigit) {
    const double third = 1.0 / 3.0;
    const TvItemValue read(Oct(TvValueText::RealToOctets(third)));
    EXPECT_EQ(TvValueText::OctetsToReal(read.Varbind(synReal, nullptr).Octets), third);
    // The text shown has 15 digits; typed back, it is a neighbouring number.
    const TvItemValue typed(read.Shown(synReal, nullptr));
    EXPECT_NE(TvValueText::OctetsToReal(typed.Varbind(synReal, nullptr).Octets), third);
}

TEST(ItemValue, OptionWordsComeFromTheNumber) {
    struct Case {
        int syntax;
        TvSnmpValue reply;
        const char* shown;
    };
    const Case cases[] = {
        {synInteger, Num(TvValueType::Integer, 3), "learned"},
        {synInteger, Num(TvValueType::Integer, -1), "unknown"},
        {synInteger, Num(TvValueType::Gauge32, 4294967295LL), "unknown"}, // read as INTEGER: -1
        {synGauge32, Num(TvValueType::Gauge32, 4294967295LL), "4294967295"},
        {synGauge32, Num(TvValueType::Gauge32, 1), "other"},
        {synCounter64, C64(3), "learned"},
        {synCounter64, C64(4294967299ULL), "4294967299"},
        {synInteger, Num(TvValueType::Integer, 2), "2"},
        {synInteger, Of(TvValueType::Null), "(NULL)"},
        {synTruthValue, Num(TvValueType::Integer, 1), "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(TvItemValue(c.reply).Shown(c.syntax, &kStatus), c.shown);
    }
}

TEST(ItemValue, StatesThatAreNoValue) {
    EXPECT_TRUE(TvItemValue().IsEmpty());
    EXPECT_TRUE(TvItemValue(std::string()).IsEmpty());
    EXPECT_TRUE(TvItemValue(std::string("(NOTDONE)")).IsNotDone());
    EXPECT_TRUE(TvItemValue(std::string("(NOTDONE)")) == TvItemValue::NotDone());
    EXPECT_EQ(TvItemValue::NotDone().Shown(synInteger, &kStatus), "(NOTDONE)");
    EXPECT_EQ(TvItemValue().Shown(synInteger, &kStatus), "");
    // The end of a column is no value to write; nothing, an empty text, is (as before).
    EXPECT_TRUE(TvItemValue::NotDone().Broken(synDisplayString, nullptr).has_value());
    EXPECT_FALSE(TvItemValue().Broken(synInteger, nullptr).has_value());
    EXPECT_EQ(TvItemValue(std::string("(NULL)")).Varbind(synInteger, nullptr).Type, TvValueType::Null);
    // A word of the list is written as its number; an unknown word is refused by the check.
    EXPECT_EQ(TvItemValue(std::string("LEARNED")).Varbind(synInteger, &kStatus),
              Num(TvValueType::Integer, 3));
    EXPECT_TRUE(TvItemValue(std::string("learnt")).Broken(synInteger, &kStatus).has_value());
    EXPECT_EQ(TvItemValue(Num(TvValueType::Integer, 5)).Typed()->Int, 5);
    EXPECT_EQ(TvItemValue(std::string("5")).Typed(), nullptr);
    // An unknown syntax has neither text nor varbind.
    EXPECT_EQ(Outcome([] { return TvItemValue(Num(TvValueType::Integer, 5)).Shown(0x99, nullptr); }).second,
              errBadSyntax);
    EXPECT_EQ(Outcome([] { return TvItemValue(std::string("5")).Varbind(0x99, nullptr); }).second,
              errBadSyntax);
}

// A list keeps its rows packed: every value comes back as it went in, in order; a cut or foreign form
// reads as no value and ends the row instead of reading past it.
TEST(ItemValue, PackedRowsReadBackWhole) {
    std::vector<TvItemValue> row = {TvItemValue(), TvItemValue::NotDone(),
                                    TvItemValue(std::string("typed text"))};
    for (const TvSnmpValue& reply : Replies())
        row.emplace_back(reply);
    std::string packed;
    for (const TvItemValue& v : row)
        v.AppendTo(packed);
    size_t at = 0;
    for (const TvItemValue& v : row)
        EXPECT_TRUE(TvItemValue::ReadFrom(packed, at) == v);
    EXPECT_EQ(at, packed.size());

    for (size_t cut = 0; cut < packed.size(); ++cut) {
        const std::string_view part(packed.data(), cut);
        size_t pos = 0;
        for (size_t n = 0; n <= row.size() && pos < part.size(); ++n)
            TvItemValue::ReadFrom(part, pos);
        EXPECT_LE(pos, part.size()) << cut;
    }
    size_t pos = 0;
    EXPECT_TRUE(TvItemValue::ReadFrom(std::string("\x7f"), pos).IsEmpty());
    EXPECT_EQ(pos, 1u);
}

TEST(ItemValue, WipeLeavesNothing) {
    TvItemValue key(Oct("secret-key"));
    key.Wipe();
    EXPECT_TRUE(key.IsEmpty());
    EXPECT_EQ(key.Shown(synOctetString, nullptr), "");
    TvItemValue typed(std::string("password"));
    typed.Wipe();
    EXPECT_TRUE(typed == TvItemValue());
}

} // namespace
