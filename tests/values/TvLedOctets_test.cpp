/*
 * Tests EvaluateLedOctets, which finds one LED's colour and whether it blinks in a front-panel
 * status value, along with the colour maps it looks codes up in and the panel layout. The value
 * starts with header octets for power, console and a spare. In paired mode (mode 2) each port then
 * has a state octet at 2p + 1 followed by a colour octet. In single mode, and inside the header,
 * one octet carries everything. One parameterised test runs the case table, and separate tests
 * cover the error, the map tables and the panel rows.
 */
#include "base/TvException.h"
#include "catalog/TvFrontPanel.h"
#include "support/Octets.h"
#include "values/TvLedOctets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A status value of `length` octets: power and console codes, a spare, then every port lit steady with
// colour code 2 unless a test changes it.
std::string Status(int length = 59) {
    // Header octets 0 to 2 are 1. After them odd octets are state 0 (lit, steady) and even octets
    // colour code 2, so the default 59 octets are 3 + 28 ports × 2.
    std::string s(static_cast<size_t>(length), '\0');
    for (int i = 0; i < length; ++i)
        s[static_cast<size_t>(i)] = static_cast<char>(i < 3 ? 1 : (i % 2 ? 0x00 : 0x02));
    return s;
}

// Overwrites one octet with the low eight bits of `value`.
void Put(std::string& s, int index, int value) {
    s[static_cast<size_t>(index)] = static_cast<char>(value);
}

// A colour map whose last argument is kNoLedColor. The cases using it show that an absent port is
// then off, and that a value too short for its LED raises error -519.
constexpr TvLedColorPair kNoAbsentTable[] = {{2, kLedGreen}, {0, kNoLedColor}};
const TvSNMPLedColorMapList kNoAbsent(kNoAbsentTable, 7, 0x80, kLedBlack, kNoLedColor);

// byteIndex is the octet of the LED; mode is 1 for one octet per LED or 2 for a state and colour
// pair; header is the number of leading octets read singly.
struct LedCase {
    const char* name;
    std::string raw;
    int byteIndex;
    int mode;
    int header;
    const TvSNMPLedColorMapList* map;
    TvLedState expected;
};

class LedOctets : public ::testing::TestWithParam<LedCase> {};

TEST_P(LedOctets, ColourAndBlinking) {
    const LedCase& c = GetParam();
    EXPECT_EQ(EvaluateLedOctets(c.raw, c.byteIndex, c.mode, c.header, *c.map), c.expected);
}

// Port p has its state at 2p + 1 and its colour at 2p + 2, so port 25 uses octets 51 and 52.
std::string WithPort(int port, int state, int colour) {
    std::string s = Status();
    Put(s, 2 * port + 1, state);
    Put(s, 2 * port + 2, colour);
    return s;
}

std::string WithHeader(int power, int console) {
    std::string s = Status();
    Put(s, 0, power);
    Put(s, 1, console);
    return s;
}

// In paired mode a state octet with bit 0 set means the port is absent and dark, whatever the
// colour says, and bit 7 means blinking. Colour octets are masked to three bits (0x09 reads as 1,
// orange), but the power octet is not, so 0x81 is looked up whole and finds black. Status(39) ends
// after port 18's pair, so port 19 at octet 39 is beyond the value and black. The same code can
// mean different colours in different maps: 2 is green on the ports and orange on the combo ports.
const LedCase kCases[] = {
    // The front panel: paired mode with three header octets.
    {"port2DarkWhateverColour", WithPort(2, 1, 2), 5, 2, 3, &PortLedColors, {kLedBlack, false}},
    {"port2DarkEvenWithBlinkColour", WithPort(2, 1, 0x82), 5, 2, 3, &PortLedColors, {kLedBlack, false}},
    {"port1BlinkingGreen", WithPort(1, 0x81, 2), 3, 2, 3, &PortLedColors, {kLedGreen, true}},
    {"port1SteadyGreen", WithPort(1, 0x00, 2), 3, 2, 3, &PortLedColors, {kLedGreen, false}},
    {"copperCode2Green", WithPort(1, 0, 2), 3, 2, 3, &PortLedColors, {kLedGreen, false}},
    {"comboCode2Orange", WithPort(25, 0, 2), 51, 2, 3, &ComboLedColors, {kLedOrange, false}},
    {"comboCode3Green", WithPort(26, 0, 3), 53, 2, 3, &ComboLedColors, {kLedGreen, false}},
    {"colourMaskedTo3Bits", WithPort(1, 0, 0x09), 3, 2, 3, &PortLedColors, {kLedOrange, false}},
    {"codeMissingFromMapIsBlack", WithPort(1, 0, 5), 3, 2, 3, &PortLedColors, {kLedBlack, false}},
    {"consoleCode3Black", WithHeader(1, 3), 1, 2, 3, &ConsoleLedColors, {kLedBlack, false}},
    {"consoleCode2Green", WithHeader(1, 2), 1, 2, 3, &ConsoleLedColors, {kLedGreen, false}},
    {"powerCode3Green", WithHeader(3, 3), 0, 2, 3, &PowerLedColors, {kLedGreen, false}},
    {"powerCode0Black", WithHeader(0, 3), 0, 2, 3, &PowerLedColors, {kLedBlack, false}},
    {"powerCodeHighBitsNotMasked", WithHeader(0x81, 3), 0, 2, 3, &PowerLedColors, {kLedBlack, false}},
    {"shortValuePort18Lit", Status(39), 37, 2, 3, &PortLedColors, {kLedGreen, false}},
    {"shortValuePort19Black", Status(39), 39, 2, 3, &PortLedColors, {kLedBlack, false}},
    {"shortValuePort28Black", Status(39), 57, 2, 3, &ComboLedColors, {kLedBlack, false}},
    {"valueShorterThanHeader", Octets({1}), 1, 2, 3, &ConsoleLedColors, {kLedBlack, false}},
    {"emptyValue", std::string(), 0, 2, 3, &PowerLedColors, {kLedBlack, false}},
    // A state octet with no colour octet after it shows the absent colour, never a guess.
    {"stateOctetLastInValue", Octets({1, 1, 0, 0x82}), 3, 2, 3, &PortLedColors, {kLedBlack, false}},
    {"absentPortAsLastOctet", Octets({1, 1, 0, 1}), 3, 2, 3, &PortLedColors, {kLedBlack, false}},
    // One octet per LED.
    {"singleModeBlinkingGreen", Octets({0, 0x82}), 1, 1, 4, &PortLedColors, {kLedGreen, true}},
    {"singleModeOctet1IsOrange", Octets({0, 1}), 1, 1, 4, &PortLedColors, {kLedOrange, false}},
    {"pairedHeader3AbsentAt5", Octets({0, 0, 0, 0, 0, 1, 2}), 5, 2, 3, &PortLedColors, {kLedBlack, false}},
    {"pairedOrangeBlinking", Octets({0, 0, 0, 0, 0, 0x80, 1}), 5, 2, 3, &PortLedColors, {kLedOrange, true}},
    {"pairedInsideHeaderIsSingle", Octets({0, 0, 0, 0x82}), 3, 2, 4, &PortLedColors, {kLedGreen, true}},
    {"beyondValueAbsentColour", Octets({2}), 9, 1, 4, &PortLedColors, {kLedBlack, false}},
    {"absentPortWithoutAbsentColourIsOff", Octets({0, 0, 0, 1, 2}), 3, 2, 3, &kNoAbsent, {kLedBlack, false}},
};

// Each case is named by its name field, so a failure names the LED case.
INSTANTIATE_TEST_SUITE_P(Cases, LedOctets, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// With no absent colour in the map, an empty value and one whose state octet at 3 has no colour
// octet after it both throw. FAIL is reached only when no exception comes.
TEST(LedOctetsErrors, TooShortWithoutAbsentColourRaises519) {
    for (const std::string& raw : {std::string(), Octets({0, 0, 0, 0x80})}) {
        try {
            EvaluateLedOctets(raw, 3, 2, 3, kNoAbsent);
            FAIL() << "no error for " << raw.size() << " octets";
        } catch (const TvException& e) {
            EXPECT_EQ(e.Code(), -519);
            EXPECT_EQ(e.Message(),
                      "(TvSNMP++) Out of range for the bit(byte) index of the associated SNMP variable's "
                      "(partial) data!");
        }
    }
}

// The map is read only up to its first kNoLedColor entry, and a repeated code keeps its first
// colour, so this table holds two entries. Code 2, placed after the end marker, falls back to
// black. A null table gives an empty map.
TEST(LedColorMap, FirstEntryOfAKeyWinsAndTheTableEndsAtNoColour) {
    constexpr TvLedColorPair table[] = {{1, kLedGreen}, {1, kLedOrange}, {0, kNoLedColor}, {2, kLedGreen}};
    const TvSNMPLedColorMapList map(table, 0xFF, 0, kLedBlack, kLedBlack);
    EXPECT_EQ(map.Entries().size(), 2u);
    EXPECT_EQ(map.ColorOf(1), kLedGreen);
    EXPECT_EQ(map.ColorOf(2), kLedBlack);
    EXPECT_EQ(TvSNMPLedColorMapList(nullptr, 0xFF, 0, 1, 2).Entries().size(), 0u);
}

// Each panel row lists its LEDs' octet indexes as a comma-separated text.
TEST(FrontPanelData, PanelsCoverEveryPortOnceAtItsStateOctet) {
    // Power, console and ports 1 to 28 in that order; port p at octet 2p + 1.
    std::vector<int> octets;
    for (const TvLedPanelRow& row : FrontPanelLedPanels()) {
        std::string list = row.Octets;
        size_t at = 0;
        // The last number has no comma after it: find gives npos, so the substring runs to the end
        // and the loop breaks.
        while (at <= list.size()) {
            const size_t comma = list.find(',', at);
            octets.push_back(std::stoi(list.substr(at, comma - at)));
            if (comma == std::string::npos)
                break;
            at = comma + 1;
        }
    }
    ASSERT_EQ(octets.size(), 30u);
    EXPECT_EQ(octets[0], 0);
    EXPECT_EQ(octets[1], 1);
    // Port p's index sits after power and console, at position p + 1.
    for (int p = 1; p <= 28; ++p)
        EXPECT_EQ(octets[static_cast<size_t>(p + 1)], 2 * p + 1) << "port " << p;
}

} // namespace
