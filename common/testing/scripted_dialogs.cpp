// SPDX-License-Identifier: MIT
#include "scripted_dialogs.h"

namespace common::testing {

void ScriptedDialogs::accept(const QString &path, int filter_index)
{
    answers.push_back({ true, path, filter_index, 0 });
}

void ScriptedDialogs::accept_color(int color) { answers.push_back({ true, {}, 0, color }); }

void ScriptedDialogs::cancel() { answers.push_back({ false, {}, 0, 0 }); }

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::next()
{
    if (answers.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<FileAnswer> ScriptedDialogs::open_file(const FileRequest &request)
{
    shown.append({ Kind::Open, request });
    auto answer = next();
    if (!answer || !answer->accepted)
        return std::nullopt;
    return FileAnswer { answer->path, answer->filter_index };
}

std::optional<FileAnswer> ScriptedDialogs::save_file(const FileRequest &request)
{
    shown.append({ Kind::Save, request });
    auto answer = next();
    if (!answer || !answer->accepted)
        return std::nullopt;
    return FileAnswer { answer->path, answer->filter_index };
}

std::optional<int> ScriptedDialogs::choose_color(const ColorRequest &request)
{
    shown.append(
        { Kind::Color, FileRequest { request.owner, {}, {}, 0, request.flags }, request.color });
    auto answer = next();
    if (!answer || !answer->accepted)
        return std::nullopt;
    return answer->color;
}

MessageAnswer ScriptedMessages::show(const MessageRequest &request)
{
    shown.append(request);
    if (answers.empty()) {
        ++unexpected;
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

}
