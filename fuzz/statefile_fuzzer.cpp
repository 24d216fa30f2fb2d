// Any bytes as the state file: all twelve values or an error naming one of its lines, values
// written back read back the same, only twelve whole lines can be laid out as the game's own,
// and what the game writes always is.
#include <QByteArray>
#include <QDate>
#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "storage/statefile.h"
#include "storage/statereader.h"

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

// The first byte picks the locale: its code page decodes the text lines.
const pelkor::StateLocale& localeFor(std::uint8_t choice) {
    static const pelkor::StateLocale locales[] = {
        pelkor::StateLocale::at(QLocale(QLocale::German), QDate(2026, 12, 12)),
        pelkor::StateLocale::at(QLocale(QLocale::Japanese), QDate(2026, 12, 12)),
        pelkor::StateLocale::at(QLocale(QLocale::Russian), QDate(2026, 12, 12)),
        pelkor::StateLocale::at(QLocale(QLocale::Chinese), QDate(2026, 12, 12)),
    };
    return locales[choice % std::size(locales)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const pelkor::StateLocale& locale = localeFor(data[0]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));

    // Behind a link only a file laid out as the game's counts: twelve lines, each ended.
    const bool laidOutAsTheGames = pelkor::unlikeTheGamesStateFile(bytes).isEmpty();
    if (laidOutAsTheGames)
        require(bytes.count('\n') == 12 && bytes.endsWith('\n'));

    const pelkor::StoredState stored = pelkor::parseStateFile(bytes, locale);
    require(stored.values.has_value() != stored.error.has_value());
    if (stored.error) {
        require(!stored.error->reason.isEmpty());
        require(stored.error->line >= 1 && stored.error->line <= 1 + bytes.count('\n'));
        return 0;
    }
    const QByteArray written = pelkor::stateFileText(*stored.values, locale);
    require(written.count('\n') == 12);
    require(pelkor::unlikeTheGamesStateFile(written).isEmpty());
    require(pelkor::parseStateFile(written, locale) == stored);
    return 0;
}
