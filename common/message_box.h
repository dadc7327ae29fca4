// SPDX-License-Identifier: MIT
// Message boxes behind one small interface, so window code can be tested with scripted answers.
// A box shown without a title of its own bears the tool's title.
#pragma once

#include <QString>

class QWidget;

namespace common {

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QWidget *owner = nullptr; // the window the box opens over
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer default_button = MessageAnswer::Ok;
};

class MessageBackend {
public:
    virtual ~MessageBackend() = default;
    virtual MessageAnswer show(const MessageRequest &request) = 0;
};

class QtMessageBackend : public MessageBackend {
public:
    MessageAnswer show(const MessageRequest &request) override;
};

class MessageBoxes {
public:
    // `owner` is the window that asks; its boxes open over it.
    MessageBoxes(MessageBackend &backend, QString tool_title, QWidget *owner);

    // An empty title gives the tool's title.
    MessageAnswer show(const QString &text, MessageButtons buttons = MessageButtons::Ok,
        MessageIcon icon = MessageIcon::None, MessageAnswer default_button = MessageAnswer::Ok,
        const QString &title = {});

private:
    MessageBackend &backend;
    QString tool_title;
    QWidget *owner;
};

}
