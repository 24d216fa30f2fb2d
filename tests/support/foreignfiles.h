#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>
#include <vector>

// Files of the player's that a link where a file of the game belongs may lead to. Some of them
// read by the game's lax rules as a state file or as a score list, and two are files of the
// game's changed by hand; none holds exactly what the game writes, so none may ever be written
// through the link.
struct ForeignFile {
    const char* name;
    QByteArray bytes;
};

inline void PrintTo(const ForeignFile& file, std::ostream* out) {
    *out << file.name;
}

inline std::vector<ForeignFile> foreignFiles() {
    QByteArray tabSeparated;
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month)
        tabSeparated += QByteArray::number(month) + '\t' + kMonths[month - 1] + '\t' +
                        QByteArray::number(month * 7) + " mm\n";
    QByteArray diary;
    QByteArray phoneBook;
    for (int i = 1; i <= 50; ++i) {
        diary += "Paragraph " + QByteArray::number(i) + " of my diary.\n\n";
        phoneBook +=
            "Friend " + QByteArray::number(i) + "\n0301234" + QByteArray::number(500 + i) + "\n";
    }
    QByteArray list;
    for (int rank = 1; rank <= 50; ++rank)
        list += "Player " + QByteArray::number(rank) + '\n' + (rank == 7 ? " " : "") +
                QByteArray::number(1000 - 10 * rank) + '\n';
    QByteArray crlfState = "40\n50\n30\n1\n1\n0\n125\nxxxx\n12.12.26\n7\n500\n600\n";
    crlfState.replace("\n", "\r\n");
    return {
        {"Counters", "3\n14\n15\n9\n26\n5\n35\n89\n79\n32\n38\n46\n"},
        {"TabSeparated", tabSeparated},
        {"ShoppingList",
         "1 eggs\n2 milk\n3 bread\n4 butter\n5 apples\n6 rice\n7 tea\n8 soap\n9 salt\n10 "
         "flour\n11 jam\n12 honey\n"},
        {"SevenAndEmptyLines", "7" + QByteArray(12, '\n')},
        {"Diary", diary},
        {"PhoneBook", phoneBook},
        {"EmptyLines", QByteArray(100, '\n')},
        {"CrLfStateFile", crlfState},
        {"ListWithABlankBeforePoints", list},
    };
}
