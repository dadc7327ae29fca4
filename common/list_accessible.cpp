// SPDX-License-Identifier: MIT
#include "list_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace common {

namespace {

    QString without_access_key(const QString &caption)
    {
        // "&&" shows one "&"; a single "&" only marks the access key.
        QString text;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
                ++i;
            text += caption[i];
        }
        return text;
    }

    class ListAccessible final : public QAccessibleWidget {
    public:
        explicit ListAccessible(QComboBox *list)
            : QAccessibleWidget(list, QAccessible::ComboBox)
        {
            addControllingSignal(QLatin1String("activated(int)"));
        }

        QString text(QAccessible::Text which) const override
        {
            if (which == QAccessible::Value)
                return value();
            if (which != QAccessible::Name)
                return QAccessibleWidget::text(which);
            if (!list()->accessibleName().isEmpty())
                return list()->accessibleName();
            if (const QLabel *label = buddy_label())
                return without_access_key(label->text()).trimmed();
            // Nothing tells what the list is for: its text is the best there is.
            return value();
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.expandable = true;
            state.expanded = list()->view()->isVisible();
            state.editable = list()->isEditable();
            return state;
        }

        int childCount() const override { return list()->isEditable() ? 2 : 1; }

        QAccessibleInterface *child(int index) const override
        {
            if (index == 0)
                return QAccessible::queryAccessibleInterface(list()->view());
            if (index == 1 && list()->isEditable())
                return QAccessible::queryAccessibleInterface(list()->lineEdit());
            return nullptr;
        }

        int indexOfChild(const QAccessibleInterface *child) const override
        {
            if (!child)
                return -1;
            if (child->object() == list()->view())
                return 0;
            if (list()->isEditable() && child->object() == list()->lineEdit())
                return 1;
            return -1;
        }

        QAccessibleInterface *childAt(int x, int y) const override
        {
            if (list()->isEditable() && list()->lineEdit()->isVisible()) {
                const QRect box(
                    list()->lineEdit()->mapToGlobal(QPoint(0, 0)), list()->lineEdit()->size());
                if (box.contains(x, y))
                    return child(1);
            }
            return nullptr;
        }

        // The line box is what is typed into, while the list itself keeps the focus.
        QAccessibleInterface *focusChild() const override
        {
            return list()->isEditable() ? child(1) : nullptr;
        }

        QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }

        void doAction(const QString &action) override
        {
            if (action != showMenuAction() && action != pressAction())
                return;
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
        }

        QStringList keyBindingsForAction(const QString &) const override { return {}; }

    private:
        QComboBox *list() const { return static_cast<QComboBox *>(widget()); }

        QString value() const
        {
            return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
        }

        const QLabel *buddy_label() const
        {
            const QWidget *top = list()->window();
            for (const QLabel *label : top->findChildren<QLabel *>())
                if (label->buddy() == list())
                    return label;
            return nullptr;
        }
    };

    QAccessibleInterface *list_accessible(const QString &class_name, QObject *object)
    {
        if (class_name == QLatin1String(QComboBox::staticMetaObject.className()))
            return new ListAccessible(static_cast<QComboBox *>(object));
        return nullptr;
    }

}

void install_list_accessible()
{
    // The factory installed last is asked first, and the application installs the toolkit's
    // own as it is made: this one goes (back) to the end.
    QAccessible::removeFactory(&list_accessible);
    QAccessible::installFactory(&list_accessible);
}

}
