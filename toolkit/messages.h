#pragma once

#include <QString>

#include <functional>

namespace pelkor {

// The application's standard error message: a modal box with the failure's text.
void showStandardError(const QString& text);

// A modal message box with one text and an OK button.
void showMessage(const QString& text);

// Tests route both kinds of message here instead of opening a box.
enum class MessageKind { error, information };
using MessageHandler = std::function<void(MessageKind, const QString&)>;
void setMessageHandler(MessageHandler handler);  // an empty handler restores the boxes

}  // namespace pelkor
