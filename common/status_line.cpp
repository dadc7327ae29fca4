// SPDX-License-Identifier: MIT
#include "status_line.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace common {

StatusLine::StatusLine(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
}

void StatusLine::set_subject(const QString &what)
{
    subject = what;
    show_status(text());
}

void StatusLine::show_status(const QString &shown, const QString &more)
{
    setText(shown);
    QString name = subject;
    if (!shown.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(": ")) + shown;
    if (!more.isEmpty())
        name += QStringLiteral(", ") + more;
    // setAccessibleName tells a screen reader of the change; the same name again tells nothing.
    if (name != accessibleName())
        setAccessibleName(name);
}

void StatusLine::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // A line that takes the focus shows that it has it.
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}
