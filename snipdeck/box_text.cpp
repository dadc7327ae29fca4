// SPDX-License-Identifier: MIT
#include "box_text.h"

#include "common/text_file.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace snipdeck {

std::string box_utf8(const QPlainTextEdit &box)
{
    return common::text_file::with_crlf(box.toPlainText().toStdString());
}

std::string box_utf8(const QLineEdit &box) { return box.text().toStdString(); }

QString box_text(const QPlainTextEdit &box) { return QString::fromStdString(box_utf8(box)); }

}
