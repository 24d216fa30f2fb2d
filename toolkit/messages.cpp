/*
 * Routes both kinds of message through one function: once setMessageHandler installs a non-empty
 * handler, it takes every message instead of a box; otherwise an error opens a critical box and an
 * information message an information box, both titled with the application name.
 */
#include "toolkit/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace pelkor {

namespace {

// A function-local static, so the handler exists on first use from either entry point.
MessageHandler& handler() {
    static MessageHandler instance;
    return instance;
}

void show(MessageKind kind, const QString& text) {
    if (handler()) {
        handler()(kind, text);
        return;
    }
    // With no active window this is null, and the box opens without a parent.
    QWidget* parent = QApplication::activeWindow();
    if (kind == MessageKind::error)
        QMessageBox::critical(parent, QApplication::applicationName(), text);
    else
        QMessageBox::information(parent, QApplication::applicationName(), text);
}

}  // namespace

void showStandardError(const QString& text) {
    show(MessageKind::error, text);
}

void showMessage(const QString& text) {
    show(MessageKind::information, text);
}

void setMessageHandler(MessageHandler handler_) {
    handler() = std::move(handler_);
}

}  // namespace pelkor
