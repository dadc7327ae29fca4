// SPDX-License-Identifier: MIT
// Test back-ends that answer dialogs and message boxes from a script and record what was asked.
// An answer that the script does not hold is a cancel (or No), and is counted as unexpected.
#pragma once

#include "common/common_dialog.h"
#include "common/message_box.h"

#include <QList>
#include <deque>

namespace common::testing {

class ScriptedDialogs : public DialogBackend {
public:
    enum class Kind { Open, Save, Color };
    struct Shown {
        Kind kind;
        FileRequest request; // for a colour dialog: owner and flags only
        int color = 0;
    };

    // Queue the user's next answer.
    void accept(const QString &path, int filter_index = 1);
    void accept_color(int color);
    void cancel();

    std::optional<FileAnswer> open_file(const FileRequest &request) override;
    std::optional<FileAnswer> save_file(const FileRequest &request) override;
    std::optional<int> choose_color(const ColorRequest &request) override;

    QList<Shown> shown;
    int unexpected = 0;
    bool script_used_up() const { return answers.empty(); }

private:
    struct Answer {
        bool accepted;
        QString path;
        int filter_index;
        int color;
    };
    std::optional<Answer> next();
    std::deque<Answer> answers;
};

class ScriptedMessages : public MessageBackend {
public:
    void answer(MessageAnswer answer) { answers.push_back(answer); }
    MessageAnswer show(const MessageRequest &request) override;

    QList<MessageRequest> shown;
    int unexpected = 0;
    bool script_used_up() const { return answers.empty(); }

private:
    std::deque<MessageAnswer> answers;
};

}
