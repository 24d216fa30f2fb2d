// Text files are 8-bit text in the code page of the user's language.
#include <gtest/gtest.h>

#include "storage/codepage.h"
#include "support/qt_print.h"

namespace pelkor {
namespace {

// One row of the language table: the locale that goes into CodePage and the converter name that
// CodePage::name() must return for it.
struct LanguageCase {
    // Label for the case, printed by PrintTo in place of the row's contents.
    const char* name;
    // Some rows give only the language and others also a country or script; for Chinese, the
    // country and script decide between GBK and Big5.
    QLocale locale;
    // Expected converter name, compared as text with CodePage::name().
    const char* codePage;
};

// Names each case in the test list.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

// An empty fixture, there only because TEST_P needs a fixture class to take each LanguageCase from
// the table.
class CodePageOfLanguage : public ::testing::TestWithParam<LanguageCase> {};

// Checks only the name that the locale picks, not the conversion; CodePageOfScript below checks
// the conversion.
TEST_P(CodePageOfLanguage, IsTheWindowsCodePageOfItsScript) {
    EXPECT_EQ(CodePage(GetParam().locale).name(), GetParam().codePage);
}

// Every language with a code page of its own, and some that take the Western one.
INSTANTIATE_TEST_SUITE_P(
    Table, CodePageOfLanguage,
    ::testing::Values(
        LanguageCase{"German", QLocale(QLocale::German, QLocale::Germany), "windows-1252"},
        LanguageCase{"English", QLocale(QLocale::English, QLocale::UnitedStates), "windows-1252"},
        LanguageCase{"French", QLocale(QLocale::French), "windows-1252"},
        LanguageCase{"Portuguese", QLocale(QLocale::Portuguese), "windows-1252"},
        LanguageCase{"Polish", QLocale(QLocale::Polish), "windows-1250"},
        LanguageCase{"Czech", QLocale(QLocale::Czech), "windows-1250"},
        LanguageCase{"Slovak", QLocale(QLocale::Slovak), "windows-1250"},
        LanguageCase{"Hungarian", QLocale(QLocale::Hungarian), "windows-1250"},
        LanguageCase{"Slovenian", QLocale(QLocale::Slovenian), "windows-1250"},
        LanguageCase{"Croatian", QLocale(QLocale::Croatian), "windows-1250"},
        LanguageCase{"Romanian", QLocale(QLocale::Romanian), "windows-1250"},
        LanguageCase{"Bosnian", QLocale(QLocale::Bosnian), "windows-1250"},
        LanguageCase{"Russian", QLocale(QLocale::Russian), "windows-1251"},
        LanguageCase{"Ukrainian", QLocale(QLocale::Ukrainian), "windows-1251"},
        LanguageCase{"Belarusian", QLocale(QLocale::Belarusian), "windows-1251"},
        LanguageCase{"Bulgarian", QLocale(QLocale::Bulgarian), "windows-1251"},
        LanguageCase{"Serbian", QLocale(QLocale::Serbian), "windows-1251"},
        LanguageCase{"Macedonian", QLocale(QLocale::Macedonian), "windows-1251"},
        LanguageCase{"Kazakh", QLocale(QLocale::Kazakh), "windows-1251"},
        LanguageCase{"Kyrgyz", QLocale(QLocale::Kyrgyz), "windows-1251"},
        LanguageCase{"Mongolian", QLocale(QLocale::Mongolian), "windows-1251"},
        LanguageCase{"Tatar", QLocale(QLocale::Tatar), "windows-1251"},
        LanguageCase{"Greek", QLocale(QLocale::Greek), "windows-1253"},
        LanguageCase{"Turkish", QLocale(QLocale::Turkish), "windows-1254"},
        LanguageCase{"Azerbaijani", QLocale(QLocale::Azerbaijani), "windows-1254"},
        LanguageCase{"Hebrew", QLocale(QLocale::Hebrew), "windows-1255"},
        LanguageCase{"Arabic", QLocale(QLocale::Arabic), "windows-1256"},
        LanguageCase{"Persian", QLocale(QLocale::Persian), "windows-1256"},
        LanguageCase{"Urdu", QLocale(QLocale::Urdu), "windows-1256"},
        LanguageCase{"Estonian", QLocale(QLocale::Estonian), "windows-1257"},
        LanguageCase{"Latvian", QLocale(QLocale::Latvian), "windows-1257"},
        LanguageCase{"Lithuanian", QLocale(QLocale::Lithuanian), "windows-1257"},
        LanguageCase{"Vietnamese", QLocale(QLocale::Vietnamese), "windows-1258"},
        LanguageCase{"Thai", QLocale(QLocale::Thai), "windows-874"},
        LanguageCase{"Japanese", QLocale(QLocale::Japanese), "Shift_JIS"},
        LanguageCase{"SimplifiedChinese", QLocale(QLocale::Chinese, QLocale::China), "GBK"},
        LanguageCase{"TraditionalChinese",
                     QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan),
                     "Big5"},
        LanguageCase{"Korean", QLocale(QLocale::Korean), "windows-949"}));

// German is one of the languages that the table maps to windows-1252, so these expectations pin
// that page's byte values.
TEST(CodePage, WesternTextRoundTripsAndForeignCharactersBecomeQuestionMarks) {
    const CodePage western{QLocale(QLocale::German)};
    // Expects ü as the single byte 0xFC and € as 0x80, so the encoded text is as long as the input
    // in characters, with no UTF-8 multi-byte sequences.
    EXPECT_EQ(western.encode(QStringLiteral("Jürgen €")), QByteArray("J\xfcrgen \x80"));
    // Bytes in the 0x80–0x9F range must decode to the page's printable characters, not to control
    // characters.
    EXPECT_EQ(western.decode(QByteArray("\x80\x8a\x9f\xe9")), QStringLiteral("€ŠŸé"));
    // ł and ź have no byte in this page and each becomes one '?', while ó and d keep their own
    // bytes. The emoji is two UTF-16 units but must still yield a single '?'.
    EXPECT_EQ(western.encode(QStringLiteral("łódź 😀")), QByteArray("?\xf3\x64? ?"));
}

// Each code page, under its converter's name, keeps the text of its script as it went in.
struct ScriptCase {
    // Expected converter name; the round trip stops early if the locale picks another one.
    const char* codePage;
    // Locale given to CodePage; it must select codePage for the round trip to mean anything.
    QLocale locale;
    const char* text;
};

// Labels a case by its code page, since each row of this table stands for one page.
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.codePage;
}

class CodePageOfScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(CodePageOfScript, KeepsItsTextByteForByte) {
    const CodePage codePage(GetParam().locale);
    // ASSERT rather than EXPECT: if the locale picked the wrong page, the round trip below would
    // be checking a different page.
    ASSERT_EQ(codePage.name(), GetParam().codePage);
    const QString text = QString::fromUtf8(GetParam().text);
    const QByteArray bytes = codePage.encode(text);
    // An unmappable character comes out as '?', and no sample text has a '?' of its own, so any
    // '?' here means a character was lost. On failure, the bytes are printed in hex.
    EXPECT_FALSE(bytes.contains('?')) << bytes.toHex().toStdString();
    // Decoding must rebuild the exact QString, so the page must map each character both ways.
    EXPECT_EQ(codePage.decode(bytes), text);
}

// Each sample uses letters that the page's script needs beyond plain ASCII, such as the ₫ sign in
// windows-1258 and the multi-byte pages for Japanese, Chinese and Korean.
INSTANTIATE_TEST_SUITE_P(
    Table, CodePageOfScript,
    ::testing::Values(ScriptCase{"windows-1252", QLocale(QLocale::German), "Jürgen Øre"},
                      ScriptCase{"windows-1250", QLocale(QLocale::Polish), "Łódź Šťastný"},
                      ScriptCase{"windows-1251", QLocale(QLocale::Russian), "Пелькор"},
                      ScriptCase{"windows-1253", QLocale(QLocale::Greek), "Πέλκορ"},
                      ScriptCase{"windows-1254", QLocale(QLocale::Turkish), "Şükrü Ğ"},
                      ScriptCase{"windows-1255", QLocale(QLocale::Hebrew), "שלום"},
                      ScriptCase{"windows-1256", QLocale(QLocale::Arabic), "سلام"},
                      ScriptCase{"windows-1257", QLocale(QLocale::Latvian), "Ķēniņš"},
                      ScriptCase{"windows-1258", QLocale(QLocale::Vietnamese), "Đơn giá ₫"},
                      ScriptCase{"windows-874", QLocale(QLocale::Thai), "สวัสดี"},
                      ScriptCase{"Shift_JIS", QLocale(QLocale::Japanese), "ペルコル"},
                      ScriptCase{"GBK", QLocale(QLocale::Chinese, QLocale::China), "你好"},
                      ScriptCase{"Big5",
                                 QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript,
                                         QLocale::Taiwan),
                                 "你們好"},
                      ScriptCase{"windows-949", QLocale(QLocale::Korean), "안녕하세요"}));

}  // namespace
}  // namespace pelkor
