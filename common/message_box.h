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
    explicit QtMessageBackend(QWidget *parent = nullptr);
    // The window the boxes belong to, for one made after its back-end.
    void set_parent(QWidget *window) { parent = window; }
    MessageAnswer show(const MessageRequest &request) override;

private:
    QWidget *parent;
};

class MessageBoxes {
public:
    MessageBoxes(MessageBackend &backend, QString tool_title);

    // An empty title gives the tool's title.
    MessageAnswer show(const QString &text, MessageButtons buttons = MessageButtons::Ok,
                       MessageIcon icon = MessageIcon::None,
                       MessageAnswer default_button = MessageAnswer::Ok,
                       const QString &title = {});

private:
    MessageBackend &backend;
    QString tool_title;
};

}
