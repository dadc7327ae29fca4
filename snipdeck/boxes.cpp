// SPDX-License-Identifier: MIT
#include "boxes.h"

#include "common/core/text_file.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace snipdeck {

void set_label(QLabel &label, const QString &caption)
{
    label.setText(caption);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setWordWrap(true);
}

void make_multiline(QPlainTextEdit &box, bool vertical_scroll_bar)
{
    box.setVerticalScrollBarPolicy(
        vertical_scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setTabChangesFocus(true);
}

std::string box_utf8(const QPlainTextEdit &box)
{
    return common::text_file::with_crlf(box.toPlainText().toStdString());
}

std::string box_utf8(const QLineEdit &box) { return box.text().toStdString(); }

QString box_text(const QPlainTextEdit &box) { return QString::fromStdString(box_utf8(box)); }

}
