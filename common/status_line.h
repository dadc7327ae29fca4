// SPDX-License-Identifier: MIT
// A line that tells how something stands (a search's result, a contrast figure, the colour
// under a cross-hair). A screen reader reaches it by Tab, names it by what it tells and what it
// says now ("Search result: 1 of 3"), and hears each change as the name of the focused object
// changing, which is what it reads of a line that is not a control.
#pragma once

#include <QLabel>

namespace common {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget *parent = nullptr);

    // What the line tells, as the first part of its name.
    void set_subject(const QString &subject);
    // Shows `text`; the name says it, and `more` after it where given (what the line's
    // neighbour shows beside it).
    void show_status(const QString &text, const QString &more = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString subject;
};

}
