/*
 * Holds one category's 51 score slots in a fixed array. load fills the ranks from a list, sort
 * orders every slot by points, and ranks and listLines read slots 1 to 50 back. Slot numbers count
 * from 1 and map to array indices one lower.
 */
#include "highscores/scoretable.h"

#include <QtGlobal>

#include <algorithm>

namespace pelkor {

ScoreEntry& ScoreTable::slot(int number) {
    Q_ASSERT(number >= 1 && number <= kSlots);
    // Slot 1 is index 0; with assertions off, at() still throws std::out_of_range for a number
    // past 51.
    return slots_.at(static_cast<std::size_t>(number - 1));
}

const ScoreEntry& ScoreTable::slot(int number) const {
    Q_ASSERT(number >= 1 && number <= kSlots);
    return slots_.at(static_cast<std::size_t>(number - 1));
}

void ScoreTable::load(const QList<ScoreEntry>& ranks) {
    slots_.fill(ScoreEntry{});
    // A list longer than 50 is cut to its first 50 entries; a shorter one leaves the later ranks
    // as default entries.
    const auto count = std::min<qsizetype>(ranks.size(), kRanks);
    std::copy(ranks.cbegin(), ranks.cbegin() + count, slots_.begin());
}

void ScoreTable::sort() {
    // The same order as repeated adjacent exchanges of strictly smaller entries.
    std::stable_sort(slots_.begin(), slots_.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.points > b.points; });
}

QList<ScoreEntry> ScoreTable::ranks() const {
    return {slots_.cbegin(), slots_.cbegin() + kRanks};
}

QStringList ScoreTable::listLines() const {
    QStringList lines;
    lines.reserve(kRanks);
    for (int rank = 1; rank <= kRanks; ++rank) {
        const ScoreEntry& entry = slot(rank);
        lines += QStringLiteral("Rang ") + QString::number(rank) + QStringLiteral(":      ") +
                 QString::number(entry.points) + QStringLiteral("    ") + entry.name;
    }
    return lines;
}

}  // namespace pelkor
