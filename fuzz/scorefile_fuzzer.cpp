// Any bytes as a score file: the 50 ranks or an error naming the file, never a name with a line
// break, and a list written back reads back with the same points.
#include <QBuffer>
#include <QByteArray>
#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "storage/scorefile.h"

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

// The first byte picks the code page: the multi-byte ones are where decoders go wrong.
const pelkor::CodePage& codePageFor(std::uint8_t choice) {
    static const pelkor::CodePage codePages[] = {
        pelkor::CodePage(QLocale(QLocale::German)),  pelkor::CodePage(QLocale(QLocale::Japanese)),
        pelkor::CodePage(QLocale(QLocale::Chinese)), pelkor::CodePage(QLocale(QLocale::Korean)),
        pelkor::CodePage(QLocale(QLocale::Russian)),
    };
    return codePages[choice % std::size(codePages)];
}

pelkor::ScoreFileContents read(QByteArray bytes, const pelkor::CodePage& codePage) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return pelkor::readScores(buffer, codePage, QStringLiteral("fuzz.txt"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const pelkor::CodePage& codePage = codePageFor(data[0]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));

    const pelkor::ScoreFileContents contents = read(bytes, codePage);
    if (!contents.whole()) {
        require(contents.ranks.size() < pelkor::kScoreRanks);
        require(contents.error.contains(QStringLiteral("\"fuzz.txt\"")));
        return 0;
    }
    require(contents.ranks.size() == pelkor::kScoreRanks);
    for (const pelkor::ScoreEntry& entry : contents.ranks)
        require(!entry.name.contains(QLatin1Char('\n')) && !entry.name.contains(QLatin1Char('\r')));

    const QByteArray written = pelkor::scoreListBytes(contents.ranks, codePage);
    require(written.count('\n') == qsizetype{2} * pelkor::kScoreRanks);
    const pelkor::ScoreFileContents again = read(written, codePage);
    require(again.whole());
    for (int rank = 0; rank < pelkor::kScoreRanks; ++rank)
        require(again.ranks.at(rank).points == contents.ranks.at(rank).points);
    return 0;
}
