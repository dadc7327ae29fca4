// SPDX-License-Identifier: MIT
#include "message_box.h"

#include <QMessageBox>

namespace common {

MessageAnswer QtMessageBackend::show(const MessageRequest &request)
{
    QMessageBox box(request.owner);
    box.setWindowTitle(request.title);
    // Texts are shown as written: a text that happens to hold a tag ("<head>") must not be
    // taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    switch (request.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(
            request.default_button == MessageAnswer::No ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

MessageBoxes::MessageBoxes(MessageBackend &message_backend, QString title, QWidget *owner_window)
    : backend(message_backend)
    , tool_title(std::move(title))
    , owner(owner_window)
{
}

MessageAnswer MessageBoxes::show(const QString &text, MessageButtons buttons, MessageIcon icon,
    MessageAnswer default_button, const QString &title)
{
    return backend.show(
        { owner, text, title.isEmpty() ? tool_title : title, icon, buttons, default_button });
}

}
