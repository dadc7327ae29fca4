// SPDX-License-Identifier: MIT
#include "window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace common {

namespace {

    constexpr char dialog_mark[] = "handtools_dialog";

    // The toolkit's own interface for a plain widget, but for its role: read when asked, so a
    // widget made before it was put into a window, or taken out of one, is told right.
    class WindowAccessible final : public QAccessibleWidget {
    public:
        explicit WindowAccessible(QWidget *widget)
            : QAccessibleWidget(widget)
        {
        }

        QAccessible::Role role() const override
        {
            if (!widget()->isWindow())
                return QAccessible::Client;
            return widget()->property(dialog_mark).toBool() ? QAccessible::Dialog
                                                            : QAccessible::Window;
        }
    };

    QAccessibleInterface *window_accessible(const QString &class_name, QObject *object)
    {
        // Asked for each class from the object's own up to QObject: a class the toolkit knows
        // better (a button, a dialog) has been answered before its plain widget is reached.
        if (class_name == QLatin1String(QWidget::staticMetaObject.className()) && object
            && object->isWidgetType())
            return new WindowAccessible(static_cast<QWidget *>(object));
        return nullptr;
    }

}

void install_window_accessible()
{
    // The factory installed last is asked first; the toolkit's own is installed with the
    // application.
    QAccessible::removeFactory(&window_accessible);
    QAccessible::installFactory(&window_accessible);
}

void set_window_kind(QWidget &window, WindowKind kind)
{
    window.setProperty(dialog_mark, kind == WindowKind::dialog);
}

}
