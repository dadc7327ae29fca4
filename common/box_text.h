// SPDX-License-Identifier: MIT
// A multi-line box's text as it holds it. QTextDocument::toPlainText() turns a no-break space
// into a space and U+2028 into a line break, so a copied or saved code would not be the code.
#pragma once

#include <QString>
#include <QTextDocument>

namespace common {

// The raw text, with only the paragraph separators that the box puts between its lines as LF.
inline QString raw_box_text(const QTextDocument &document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

}
