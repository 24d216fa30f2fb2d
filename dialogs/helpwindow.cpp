#include "dialogs/helpwindow.h"

#include <QFile>
#include <QFontDatabase>
#include <QVBoxLayout>
#include <QtDebug>

#include "resources/resourcepaths.h"
#include "toolkit/design.h"

namespace pelkor {

namespace {

// The help text without the line end of its last line, so the memo holds exactly its lines.
QString readHelpText() {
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

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    createControls();
    helpText->setPlainText(readHelpText());
    connect(closeButton, &QPushButton::clicked, this, &HelpWindow::close);
}

void HelpWindow::createControls() {
    // The design's placeholder name, which the title bar has always shown.
    setWindowTitle(QStringLiteral("Form4"));
    resize(1157, 869);

    helpText = placed(new QPlainTextEdit(this), "helpText");
    helpText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    helpText->setReadOnly(false);
    // The text lines up a small list by its colons, which only a fixed pitch keeps aligned.
    helpText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    buttonPanel = placed(new QWidget(this), "buttonPanel");
    buttonPanel->setFixedHeight(41);

    closeButton = new QPushButton(QStringLiteral("Schließen"), buttonPanel);
    closeButton->setAutoDefault(false);
    placeControl(closeButton, "closeButton", {272, 8, 0, 0}, Fit::ownSize);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(helpText, 1);
    layout->addWidget(buttonPanel);
}

}  // namespace pelkor
