#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include "storage/scorefile.h"
#include "support/files.h"

// A score file as the game writes it, built by hand: 50 ranks of a name line and a points line.
// Names are Latin-1, which Windows-1252 agrees with for the letters used here.
inline QByteArray scoreFileBytes(const QList<pelkor::ScoreEntry>& ranks) {
    QByteArray bytes;
    for (int rank = 0; rank < 50; ++rank) {
        const pelkor::ScoreEntry entry =
            rank < ranks.size() ? ranks.at(rank) : pelkor::ScoreEntry{};
        bytes += entry.name.toLatin1() + '\n' + QByteArray::number(entry.points) + '\n';
    }
    return bytes;
}

// A full list whose points fall from `top` by 10 a rank, named "Player 1" to "Player 50".
inline QList<pelkor::ScoreEntry> fallingList(qint32 top) {
    QList<pelkor::ScoreEntry> ranks;
    for (int rank = 1; rank <= 50; ++rank)
        ranks += {top - 10 * (rank - 1), QStringLiteral("Player %1").arg(rank)};
    return ranks;
}
