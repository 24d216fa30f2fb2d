/*
 * Checks parseStateInteger against tables of runs for signs, hex prefixes, the 32-bit range and
 * non-numbers, then checks StateReader over whole buffers. The reader tests cover integer lines
 * that skip blanks, empty lines and text after the number, the 32-byte limit on a run, the line a
 * failed field names, text lines that keep their blanks, and text decoded through the CodePage
 * given to the reader. Reads past the end give 0 for integers and an empty string for text.
 */
#include "storage/statereader.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pelkor {
namespace {

// One table row: a run and the value it must give, where an empty optional means the run is
// rejected.
struct NumberCase {
    const char* run;
    std::optional<qint32> value;
};

// Google Test uses this to name the parameter in failure output. The quotes make empty and odd
// runs visible.
void PrintTo(const NumberCase& number, std::ostream* out) {
    *out << '"' << number.run << '"';
}

class NumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTest, ConvertsByTheReadingRules) {
    EXPECT_EQ(parseStateInteger(GetParam().run), GetParam().value) << GetParam().run;
}

// An empty optional with a name, so the tables read as "run → invalid".
constexpr std::optional<qint32> invalid;

// At most one sign, placed before the digits. "-0" gives 0, and leading zeros are decimal, so
// "007" gives 7.
INSTANTIATE_TEST_SUITE_P(Signs, NumberTest,
                         ::testing::Values(NumberCase{"0", 0}, NumberCase{"42", 42},
                                           NumberCase{"-42", -42}, NumberCase{"+42", 42},
                                           NumberCase{"-0", 0}, NumberCase{"007", 7},
                                           NumberCase{"-", invalid}, NumberCase{"+", invalid},
                                           NumberCase{"--5", invalid}, NumberCase{"+-5", invalid},
                                           NumberCase{"5-", invalid}, NumberCase{"", invalid}));

// A sign may only come before the prefix. Only one zero may precede x, so "00x10" is rejected, and
// hex digits without a prefix, such as "ff", are rejected.
INSTANTIATE_TEST_SUITE_P(
    HexForms, NumberTest,
    ::testing::Values(NumberCase{"$10", 16}, NumberCase{"x10", 16}, NumberCase{"X10", 16},
                      NumberCase{"0x10", 16}, NumberCase{"0X10", 16}, NumberCase{"$ff", 255},
                      NumberCase{"$Ff", 255}, NumberCase{"-$10", -16}, NumberCase{"+0x1F", 31},
                      NumberCase{"-x10", -16}, NumberCase{"$-10", invalid},
                      NumberCase{"$+10", invalid}, NumberCase{"$", invalid},
                      NumberCase{"0x", invalid}, NumberCase{"x", invalid},
                      NumberCase{"-$", invalid}, NumberCase{"0x$10", invalid},
                      NumberCase{"$0x10", invalid}, NumberCase{"00x10", invalid},
                      NumberCase{"ff", invalid}, NumberCase{"$fg", invalid}));

// Both limits hold in both bases. "$FFFFFFFF" is rejected rather than wrapping to -1. The minimum
// is spelled -2147483647 - 1 because the literal 2147483648 does not fit an int. Leading zeros do
// not count against the length, so the 32-digit run still gives 42.
INSTANTIATE_TEST_SUITE_P(Range, NumberTest,
                         ::testing::Values(NumberCase{"2147483647", 2147483647},
                                           NumberCase{"-2147483648", -2147483647 - 1},
                                           NumberCase{"2147483648", invalid},
                                           NumberCase{"-2147483649", invalid},
                                           NumberCase{"99999999999999999999", invalid},
                                           NumberCase{"$7FFFFFFF", 2147483647},
                                           NumberCase{"-$80000000", -2147483647 - 1},
                                           NumberCase{"$80000000", invalid},
                                           NumberCase{"$FFFFFFFF", invalid},
                                           NumberCase{"00000000000000000000000000000042", 42}));

// Decimal points, exponents, thousands separators, binary prefixes, non-ASCII bytes and bare
// prefix letters all make a run invalid.
INSTANTIATE_TEST_SUITE_P(NotNumbers, NumberTest,
                         ::testing::Values(NumberCase{"1.5", invalid}, NumberCase{"12a", invalid},
                                           NumberCase{"1e3", invalid}, NumberCase{"1,000", invalid},
                                           NumberCase{"12.12.26", invalid},
                                           NumberCase{"0b101", invalid},
                                           NumberCase{"\xC2\xB2", invalid},
                                           NumberCase{"xxxx", invalid}));

// Reads as many integer lines as a case expects values.
std::vector<std::optional<qint32>> integerLines(const QByteArray& bytes, int count) {
    // Each call reads the next field in order, so the vector lines up with the case's expected
    // values.
    StateReader reader(bytes, CodePage(QLocale(QLocale::English)));
    std::vector<std::optional<qint32>> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.push_back(reader.readIntegerLine());
    return values;
}

// `name` becomes the test's suffix, and the size of `values` decides how many reads are made.
struct LinesCase {
    const char* name;
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    QByteArray bytes;
    // cppcheck-suppress unusedStructMember
    std::vector<std::optional<qint32>> values;
};

void PrintTo(const LinesCase& lines, std::ostream* out) {
    *out << lines.name;
}

class IntegerLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(IntegerLinesTest, ReadsEachLine) {
    EXPECT_EQ(integerLines(GetParam().bytes, static_cast<int>(GetParam().values.size())),
              GetParam().values);
}

const QByteArray thirtyTwoZeros(32, '0');

// Past the end, reads give 0, which is why plain layouts expect a trailing 0. In run_of_32, 31
// zeros and "7" form one 32-byte run that reads 7. In run_longer_than_32, the run is cut after 32
// zeros and reads 0, with "12" skipped as the rest of the line. In long_run_cut_inside_a_number,
// the first 32 bytes are "1" and 31 zeros, which is 10^31 and out of range.
INSTANTIATE_TEST_SUITE_P(
    Layouts, IntegerLinesTest,
    ::testing::Values(
        LinesCase{"plain", "1\n2\n3\n", {1, 2, 3, 0}},
        LinesCase{"no_final_line_feed", "1\n2", {1, 2, 0}}, LinesCase{"empty_file", "", {0, 0, 0}},
        LinesCase{"only_blanks", " \t\r\n\n  ", {0, 0}},
        LinesCase{"blanks_around", "  \t 5  \n\t-6\t\n", {5, -6, 0}},
        LinesCase{"empty_lines_skipped", "\n\n5\n\n\n6\n", {5, 6, 0}},
        LinesCase{"crlf", "5\r\n6\r\n7\r\n", {5, 6, 7, 0}},
        LinesCase{"control_characters_are_blanks",
                  QByteArray("\x01\x1f"
                             "5\0\n6",
                             6),
                  {5, 6}},
        LinesCase{"text_after_number_ignored", "5 apples\n6 $7 pears\n7", {5, 6, 7}},
        LinesCase{"tab_before_text", "5\tx\n6", {5, 6}},
        // A run of 32 bytes is whole; the bytes after the 32nd belong to the skipped rest.
        LinesCase{"run_of_32", thirtyTwoZeros.sliced(1) + "7\n8", {7, 8}},
        LinesCase{"run_longer_than_32", thirtyTwoZeros + "12\n8", {0, 8}},
        LinesCase{"long_run_cut_before_garbage", thirtyTwoZeros + "junk\n8", {0, 8}},
        LinesCase{"hex_lines", "$1F\n-0x10\nX0\n", {31, -16, 0}},
        LinesCase{"bad_second_line", "1\n2x\n3", {1, std::nullopt}},
        LinesCase{"long_run_cut_inside_a_number", "1" + thirtyTwoZeros + "\n", {std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

// After a failure, fieldLine names the line holding the bad field (4), not the line where reading
// began, even though empty lines lie between.
TEST(StateReader, NamesTheLineWhereTheBadNumberStands) {
    StateReader reader("1\n\n\n  bad\n5\n", CodePage(QLocale(QLocale::English)));
    EXPECT_EQ(reader.readIntegerLine(), 1);
    EXPECT_EQ(reader.fieldLine(), 1);
    EXPECT_EQ(reader.readIntegerLine(), std::nullopt);
    EXPECT_EQ(reader.fieldLine(), 4);
}

// A CR is stripped only when it sits at a line's end, including a last line that has no LF. At the
// end, a text read gives "" and an integer read gives 0.
TEST(StateReader, TextLinesKeepTheirBlanksAndLoseTheirLineEnd) {
    StateReader reader("  x  \r\nxxxx\n\na\rb\nlast\r", CodePage(QLocale(QLocale::English)));
    EXPECT_EQ(reader.readTextLine(), "  x  ");
    EXPECT_EQ(reader.readTextLine(), "xxxx");
    EXPECT_EQ(reader.readTextLine(), "");
    EXPECT_EQ(reader.readTextLine(), "a\rb");  // only a CR at the end of the line goes
    EXPECT_EQ(reader.readTextLine(), "last");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readTextLine(), "");
    EXPECT_EQ(reader.readIntegerLine(), 0);
}

TEST(StateReader, TextAndIntegerLinesFollowEachOther) {
    // A text line takes the whole line even when it looks like a number, and an integer read
    // after it starts on the next line.
    StateReader reader("7\n 8 \n9 x\n10\n", CodePage(QLocale(QLocale::English)));
    EXPECT_EQ(reader.readIntegerLine(), 7);
    EXPECT_EQ(reader.readTextLine(), " 8 ");
    EXPECT_EQ(reader.readTextLine(), "9 x");
    EXPECT_EQ(reader.readIntegerLine(), 10);
}

// The same bytes decode to different text under the German and Russian code pages. The Russian
// reader skips the first line with skipLine and decodes only the second.
TEST(StateReader, TextLinesAreDecodedFromTheCodePage) {
    const QByteArray bytes = "caf\xE9 \x80\n\xC4\xE0\n";
    StateReader western(bytes, CodePage(QLocale(QLocale::German)));
    EXPECT_EQ(western.readTextLine(), QStringLiteral("café €"));
    StateReader cyrillic(bytes, CodePage(QLocale(QLocale::Russian)));
    cyrillic.skipLine();
    EXPECT_EQ(cyrillic.readTextLine(), QStringLiteral("Да"));
}

}  // namespace
}  // namespace pelkor
