/*
 * Picks a Windows code page from the locale's language, falling back to windows-1252, and converts
 * text to and from it with Qt's string converters. The constructor fixes the name once. encode
 * first tries the whole text in one pass, and only when that fails does it rebuild the text one
 * character at a time, putting "?" for anything the code page cannot hold.
 */
#include "storage/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace pelkor {

QByteArray CodePage::nameFor(QLocale::Language language) {
    switch (language) {
        case QLocale::Polish:
        case QLocale::Czech:
        case QLocale::Slovak:
        case QLocale::Hungarian:
        case QLocale::Slovenian:
        case QLocale::Croatian:
        case QLocale::Romanian:
        case QLocale::Bosnian:
            return "windows-1250";
        case QLocale::Russian:
        case QLocale::Ukrainian:
        case QLocale::Belarusian:
        case QLocale::Bulgarian:
        case QLocale::Serbian:
        case QLocale::Macedonian:
        case QLocale::Kazakh:
        case QLocale::Kyrgyz:
        case QLocale::Mongolian:
        case QLocale::Tatar:
            return "windows-1251";
        case QLocale::Greek:
            return "windows-1253";
        case QLocale::Turkish:
        case QLocale::Azerbaijani:
            return "windows-1254";
        case QLocale::Hebrew:
            return "windows-1255";
        case QLocale::Arabic:
        case QLocale::Persian:
        case QLocale::Urdu:
            return "windows-1256";
        case QLocale::Estonian:
        case QLocale::Latvian:
        case QLocale::Lithuanian:
            return "windows-1257";
        case QLocale::Vietnamese:
            return "windows-1258";
        case QLocale::Thai:
            return "windows-874";
        case QLocale::Japanese:
            return "Shift_JIS";
        case QLocale::Chinese:
            return "GBK";
        case QLocale::Korean:
            return "windows-949";
        default:
            return "windows-1252";
    }
}

// Traditional-script Chinese takes Big5 instead of the GBK that nameFor gives every Chinese
// locale.
CodePage::CodePage(const QLocale& locale) : name_(nameFor(locale.language())) {
    if (locale.language() == QLocale::Chinese &&
        locale.script() == QLocale::TraditionalChineseScript)
        name_ = "Big5";
}

QByteArray CodePage::encode(const QString& text) const {
    QStringEncoder whole(name_.constData());
    QByteArray bytes = whole(text);
    // A text that itself contains 0x1A also takes the slow path, where each such character is kept
    // as it is.
    if (!whole.hasError() && !bytes.contains('\x1a'))
        return bytes;
    // Some character has no place in the code page: go one character at a time. The converter
    // marks such a character with the substitute byte 0x1A, not always with an error.
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate followed by its low half is encoded as one character, so a pair such as
        // one emoji yields a single "?".
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        // A fresh encoder for each character keeps one failure from carrying over into the next.
        QStringEncoder single(name_.constData());
        const QByteArray one = single(character);
        const bool substituted = one == "\x1a" && character != QChar(0x1a);
        bytes.append(single.hasError() || one.isEmpty() || substituted ? QByteArray("?") : one);
        i += length;
    }
    return bytes;
}

QString CodePage::decode(const QByteArray& bytes) const {
    // Any error the decoder flags is not checked here.
    QStringDecoder decoder(name_.constData());
    return decoder(bytes);
}

}  // namespace pelkor
