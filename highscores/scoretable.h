#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

#include "storage/scorefile.h"

namespace pelkor {

// The working copy of one category's list: slots 1 to 50 are ranks 1 to 50, slot 51 takes a new
// entry until it is ranked and afterwards holds the one entry that fell out of the list.
class ScoreTable {
  public:
    static constexpr int kRanks = kScoreRanks;
    static constexpr int kSlots = 51;

    // Slots count from 1, as ranks do.
    ScoreEntry& slot(int number);
    const ScoreEntry& slot(int number) const;

    // Puts the given ranks into slots 1 onwards and empties every other slot, slot 51 included.
    void load(const QList<ScoreEntry>& ranks);

    // Highest points first; entries with equal points keep their order, so a new entry in slot 51
    // stops below every entry it only equals.
    void sort();

    // Slots 1 to 50, rank 1 first.
    QList<ScoreEntry> ranks() const;

    // The high-score window's 50 lines, "Rang 1:      120    Anna" and so on, nothing trimmed.
    QStringList listLines() const;

  private:
    std::array<ScoreEntry, kSlots> slots_{};
};

}  // namespace pelkor
