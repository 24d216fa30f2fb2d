/*
 * Feeds readScores random byte strings through a QBuffer under two code pages. Each read must
 * either be whole with all 50 ranks, or give fewer ranks and an error that names the file in
 * quotes, and no name may keep a line break. The fixed seed makes every run try the same 4000
 * inputs. Counting whole reads under the first code page shows that both outcomes really occurred.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include <algorithm>
#include <random>

#include "storage/scorefile.h"

namespace {

// Random bytes, mostly from the characters a score file is made of, so that many inputs get
// far into the file before they break it.
QByteArray randomScoreBytes(std::mt19937& random) {
    // Newline appears three times so it is drawn more often, which splits the inputs into many
    // short lines.
    static const QByteArray kFileCharacters =
        "0123456789-+ \t\n\n\n\r\x7f"
        "Anna\xe4\xfc";
    std::uniform_int_distribution<int> length(0, 600);
    std::uniform_int_distribution<int> anyByte(0, 255);
    // About 85 percent of the bytes come from the file characters and the rest from all 256 byte
    // values.
    std::bernoulli_distribution fromFile(0.85);
    std::uniform_int_distribution<qsizetype> pick(0, kFileCharacters.size() - 1);
    QByteArray bytes;
    for (int i = length(random); i > 0; --i)
        bytes += fromFile(random) ? kFileCharacters.at(pick(random)) : char(anyByte(random));
    return bytes;
}

void expectAListOrAClearError(const QByteArray& bytes, const pelkor::CodePage& codePage) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const pelkor::ScoreFileContents contents =
        pelkor::readScores(buffer, codePage, QStringLiteral("fuzz.txt"));
    if (contents.whole()) {
        ASSERT_EQ(contents.ranks.size(), 50) << bytes.toHex().toStdString();
    } else {
        ASSERT_LT(contents.ranks.size(), 50) << bytes.toHex().toStdString();
        ASSERT_TRUE(contents.error.contains(QStringLiteral("\"fuzz.txt\"")));
    }
    ASSERT_TRUE(std::none_of(
        contents.ranks.cbegin(), contents.ranks.cend(), [](const pelkor::ScoreEntry& entry) {
            return entry.name.contains(QLatin1Char('\n')) || entry.name.contains(QLatin1Char('\r'));
        }));
}

}  // namespace

TEST(ScoreFileFuzz, AnyBytesGiveAListOrAClearError) {
    std::mt19937 random(20240611);
    const pelkor::CodePage codePages[] = {pelkor::CodePage(QLocale(QLocale::German)),
                                          pelkor::CodePage(QLocale(QLocale::Japanese))};
    int whole = 0;
    for (int round = 0; round < 4000; ++round) {
        const QByteArray bytes = randomScoreBytes(random);
        for (const pelkor::CodePage& codePage : codePages)
            expectAListOrAClearError(bytes, codePage);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // A fresh buffer is needed because the earlier reads used up theirs; only the first code
        // page counts toward whole.
        whole += pelkor::readScores(buffer, codePages[0], QString()).whole() ? 1 : 0;
    }
    // Both outcomes must have been tried for the run to mean anything.
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, 4000);
}
