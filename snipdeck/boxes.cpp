// SPDX-License-Identifier: MIT
#include "boxes.h"

#include "common/box_text.h"
#include "common/core/text_file.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace snipdeck {

namespace {

    // Ctrl+Tab types a tab in a box where Tab moves the focus.
    class TabTyper : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
                return QObject::eventFilter(watched, event);
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::ControlModifier)
                return QObject::eventFilter(watched, event);
            auto *box = static_cast<QPlainTextEdit *>(watched);
            if (event->type() == QEvent::KeyPress && !box->isReadOnly())
                box->insertPlainText(QStringLiteral("\t"));
            event->accept();
            return true;
        }
    };

    QString cut_note(qsizetype left_out)
    {
        return QCoreApplication::translate("snipdeck::Form1", " … [%1 more characters]")
            .arg(left_out);
    }

}

void wrap_caption(QLabel &label)
{
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setWordWrap(true);
}

void make_multiline(QPlainTextEdit &box, bool vertical_scroll_bar, BoxText kind)
{
    box.setVerticalScrollBarPolicy(
        vertical_scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setTabChangesFocus(true);
    box.installEventFilter(new TabTyper(&box));
    if (kind == BoxText::Code)
        box.setWordWrapMode(QTextOption::WrapAnywhere);
}

bool show_text(QPlainTextEdit &box, std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    QString shown;
    bool whole = true;
    qsizetype line_start = 0;
    while (line_start < text.size()) {
        qsizetype line_end = text.indexOf(QLatin1Char('\n'), line_start);
        if (line_end < 0)
            line_end = text.size();
        else
            ++line_end;
        qsizetype length = line_end - line_start;
        if (shown.size() + std::min(length, shown_line_limit) > shown_text_limit) {
            shown += cut_note(text.size() - line_start);
            whole = false;
            break;
        }
        // The line without its line end, which stays after the note.
        qsizetype content = length;
        if (content > 0 && text[line_start + content - 1] == QLatin1Char('\n'))
            --content;
        if (content > 0 && text[line_start + content - 1] == QLatin1Char('\r'))
            --content;
        if (content > shown_line_limit) {
            shown += QStringView(text).mid(line_start, shown_line_limit);
            shown += cut_note(content - shown_line_limit);
            shown += QStringView(text).mid(line_start + content, length - content);
            whole = false;
        } else {
            shown += QStringView(text).mid(line_start, length);
        }
        line_start = line_end;
    }
    box.setReadOnly(!whole);
    box.setPlainText(whole ? text : shown);
    return whole;
}

std::string box_utf8(const QPlainTextEdit &box)
{
    return common::text_file::with_crlf(common::raw_box_text(*box.document()).toStdString());
}

std::string box_utf8(const QLineEdit &box) { return box.text().toStdString(); }

}
