#pragma once

#include <QString>

#include "rules/options.h"
#include "storage/scorecategory.h"

namespace pelkor {

// The pieces of the main window's caption; each carries its own copy of the tail.
namespace caption {

inline const QString kTail = QStringLiteral(
    " - Sag nein zu Rassismus  -Di no al racismo - Diga não ao racismo - Non au racisme ");
inline const QString kNormal = QStringLiteral("Pelkor normal mode") + kTail;
inline const QString kShift = QStringLiteral("Pelkor shift mode") + kTail;
inline const QString kMegaShift = QStringLiteral("Pelkor mega shift mode") + kTail;
inline const QString kTimeKillerFast = QStringLiteral(" + Timekiller fast") + kTail;
inline const QString kTimeKillerSlow = QStringLiteral(" + Timekiller slow") + kTail;
inline const QString kDiagonal = QStringLiteral("  Diagonal mode") + kTail;

}  // namespace caption

// The caption's first piece, the mode's name.
QString modeCaption(GameMode mode);

// What names the options being played: the caption and the high-score list of their results.
struct ModeNames {
    QString caption;
    ScoreCategory category;
};

ModeNames modeNames(const GameOptions& options);

}  // namespace pelkor
