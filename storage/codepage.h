#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace pelkor {

// Text files are 8-bit text in the Windows code page that the user's locale language takes.
class CodePage {
  public:
    explicit CodePage(const QLocale& locale = QLocale::system());

    // The code page's name as the converters know it, e.g. "windows-1252".
    const QByteArray& name() const { return name_; }

    // A character the code page cannot hold becomes "?".
    QByteArray encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;

    static QByteArray nameFor(QLocale::Language language);

  private:
    QByteArray name_;
};

}  // namespace pelkor
