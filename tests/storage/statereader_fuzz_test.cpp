// Random bytes through the reader and the loader: every input ends in values or a clear error.
#include "statefile_fixture.h"
#include "storage/statereader.h"

#include <QByteArray>

#include <optional>
#include <random>
#include <regex>
#include <string>

namespace pelkor::test {
namespace {

// Bytes that matter to the rules come often; any other byte now and then.
QByteArray randomBytes(std::mt19937& random, int longest) {
    // Digits, hex letters, the `$`/`x`/`X` prefixes, signs, blanks and line breaks make up the
    // pool; the line feed is listed three times and the space twice, so these come up more often
    // than other pool bytes.
    static const QByteArray interesting = "0123456789abcdefABCDEFxX$+-  \t\r\n\n\n.,";
    // The length runs from 0 to `longest` inclusive, so empty inputs are drawn too.
    std::uniform_int_distribution<int> length(0, longest);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(interesting.size()) - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    // About one byte in ten is drawn from all 256 values, which brings in NUL, other control bytes
    // and bytes above 127.
    std::bernoulli_distribution rare(0.1);
    QByteArray bytes;
    for (int i = length(random); i > 0; --i)
        bytes += rare(random) ? static_cast<char>(anyByte(random)) : interesting.at(pick(random));
    return bytes;
}

// The number rules written a second way, to compare against.
std::optional<qint32> expectedNumber(const std::string& run) {
    // The pattern takes an optional sign, then either decimal digits or one hex prefix (`$`, `x`,
    // `X`, `0x`, `0X`) followed by hex digits. A prefix like `00x` does not match.
    static const std::regex form(R"(^([+-]?)(?:([0-9]+)|(?:\$|0?[xX])([0-9a-fA-F]+))$)");
    std::smatch parts;
    if (!std::regex_match(run, parts, form))
        return std::nullopt;
    const bool decimal = parts[2].matched;
    std::string digits = decimal ? parts[2].str() : parts[3].str();
    // Strips leading zeros but keeps at least one digit. For "0007", find_first_not_of gives 3 and
    // "7" is left. For "000" it gives npos, min clamps it to 2, and "0" is left.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // More than 10 decimal or 8 hex significant digits cannot fit 32 bits. Rejecting them here
    // also keeps stoll from overflowing on runs such as twenty nines.
    if (digits.size() > (decimal ? 10U : 8U))
        return std::nullopt;
    const long long magnitude = std::stoll(digits, nullptr, decimal ? 10 : 16);
    const long long value = parts[1].str() == "-" ? -magnitude : magnitude;
    // The bounds are not symmetric: "-2147483648" passes while "2147483648" does not.
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return static_cast<qint32>(value);
}

TEST(StateReaderFuzz, NumbersMatchTheRulesWrittenAnotherWay) {
    // A fixed seed draws the same inputs on every run, so a failure can be repeated.
    std::mt19937 random(20261212);
    for (int i = 0; i < 20000; ++i) {
        QByteArray run = randomBytes(random, 14);
        // With blanks and line breaks removed, the input is one run, as the reader would hand it
        // to parseStateInteger.
        run.replace(' ', "").replace('\t', "").replace('\r', "").replace('\n', "");
        EXPECT_EQ(parseStateInteger(run), expectedNumber(run.toStdString())) << run.toStdString();
    }
}

TEST(StateReaderFuzz, AnyBytesReadToTheEndWithoutHanging) {
    std::mt19937 random(1106);
    for (int i = 0; i < 5000; ++i) {
        const QByteArray bytes = randomBytes(random, 300);
        StateReader reader(bytes, CodePage(QLocale(QLocale::German)));
        // One line more than there are line feeds, since the last line need not end in one.
        int lineCount = 1 + static_cast<int>(bytes.count('\n'));
        // Every field either moves on to the next line or the end, so the lines run out.
        for (int field = 0; field <= lineCount; ++field) {
            // Every third field is read as text, so integer and text reads are interleaved.
            if (field % 3 == 2) {
                reader.readTextLine();
                continue;
            }
            // A failed integer must name a line that exists in the input.
            if (!reader.readIntegerLine()) {
                EXPECT_GE(reader.fieldLine(), 1);
                EXPECT_LE(reader.fieldLine(), lineCount);
            }
        }
        // The loop makes lineCount + 1 reads and each one consumes at least one line, so the end
        // must have been reached.
        EXPECT_TRUE(reader.atEnd()) << bytes.toStdString();
    }
}

using LoaderFuzz = StateFileTest;

TEST_F(LoaderFuzz, AnyFileGivesAllValuesOrAnErrorNamingALine) {
    std::mt19937 random(1212);
    for (int i = 0; i < 2000; ++i) {
        const QByteArray bytes = randomBytes(random, 120);
        writeStateFile(bytes);
        const StoredState stored = readStateFile(germanDay());
        // Exactly one of values and error is set, never both and never neither.
        EXPECT_NE(stored.values.has_value(), stored.error.has_value()) << bytes.toStdString();
        if (stored.error) {
            // No number, or a number beyond the limits.
            EXPECT_TRUE(stored.error->reason == invalidNumericInput() ||
                        stored.error->reason.contains(QStringLiteral(" lies outside ")))
                << stored.error->reason.toStdString();
            EXPECT_GE(stored.error->line, 1);
            EXPECT_LE(stored.error->line, 1 + static_cast<int>(bytes.count('\n')));
        }
        // Parsing the bytes directly must give the same result as writing them to the file and
        // loading it.
        EXPECT_EQ(parseStateFile(bytes, germanDay()), stored);
    }
}

}  // namespace
}  // namespace pelkor::test
