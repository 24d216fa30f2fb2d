// Text files are 8-bit text in the code page of the user's language.
#include <gtest/gtest.h>

#include "storage/codepage.h"

namespace pelkor {
namespace {

TEST(CodePage, FollowsTheLanguageOfTheLocale) {
    EXPECT_EQ(CodePage(QLocale(QLocale::German, QLocale::Germany)).name(), "windows-1252");
    EXPECT_EQ(CodePage(QLocale(QLocale::English, QLocale::UnitedStates)).name(), "windows-1252");
    EXPECT_EQ(CodePage(QLocale(QLocale::Polish)).name(), "windows-1250");
    EXPECT_EQ(CodePage(QLocale(QLocale::Russian)).name(), "windows-1251");
    EXPECT_EQ(CodePage(QLocale(QLocale::Greek)).name(), "windows-1253");
}

TEST(CodePage, WesternTextRoundTripsAndForeignCharactersBecomeQuestionMarks) {
    const CodePage western{QLocale(QLocale::German)};
    EXPECT_EQ(western.encode(QStringLiteral("Jürgen €")), QByteArray("J\xfcrgen \x80"));
    EXPECT_EQ(western.decode(QByteArray("\x80\x8a\x9f\xe9")), QStringLiteral("€ŠŸé"));
    EXPECT_EQ(western.encode(QStringLiteral("łódź 😀")), QByteArray("?\xf3\x64? ?"));
    const CodePage cyrillic{QLocale(QLocale::Russian)};
    EXPECT_EQ(cyrillic.decode(cyrillic.encode(QStringLiteral("Пелькор"))),
              QStringLiteral("Пелькор"));
}

}  // namespace
}  // namespace pelkor
