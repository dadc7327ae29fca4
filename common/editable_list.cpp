// SPDX-License-Identifier: MIT
#include "editable_list.h"

#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace common {

namespace {

    class LineBoxFocus final : public QObject {
    public:
        explicit LineBoxFocus(QComboBox *watched_list)
            : QObject(watched_list)
            , list(watched_list)
        {
        }

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == list && event->type() == QEvent::FocusIn) {
                // After the toolkit's own word of the list, which follows this event.
                QTimer::singleShot(0, this, [this] {
                    QLineEdit *line = list->lineEdit();
                    if (!line || !list->hasFocus())
                        return;
                    QAccessibleEvent focused(line, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focused);
                });
            }
            return false;
        }

    private:
        QComboBox *list;
    };

}

void make_editable_list(QComboBox *list)
{
    list->setEditable(true);
    list->installEventFilter(new LineBoxFocus(list));
}

}
