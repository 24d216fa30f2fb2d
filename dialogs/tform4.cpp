#include "dialogs/tform4.h"

#include <QFile>
#include <QFontDatabase>
#include <QVBoxLayout>
#include <QtDebug>

#include "resources/resourcepaths.h"

namespace pelkor {

namespace {

// The help text without the line end of its last line, so the memo holds exactly its lines.
QString helpText() {
    QFile file(resources::helpText());
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Cannot read the help text %s: %s", qPrintable(file.fileName()),
                 qPrintable(file.errorString()));
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

}  // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    createControls();
    Memo1->setPlainText(helpText());
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
}

void TForm4::Button1Click() {
    close();
}

void TForm4::createControls() {
    setWindowTitle(QStringLiteral("Form4"));
    resize(1157, 869);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setReadOnly(false);
    // The text lines up a small list by its colons, which only a fixed pitch keeps aligned.
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(41);

    Button1 = new QPushButton(QStringLiteral("Schließen"), Panel1);
    Button1->setAutoDefault(false);
    Button1->move(272, 8);
    Button1->resize(Button1->sizeHint());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Memo1, 1);
    layout->addWidget(Panel1);
}

}  // namespace pelkor
