// SPDX-License-Identifier: MIT
#include "editable_list.h"

#include "list_accessible.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace common {

namespace {

    // A list given a line box that has a completer keeps it rather than making one of its own
    // (a completer and its model for every list, about as much again as the line box). Ours
    // complete nothing, so the line box holds this one only while the list takes it.
    QCompleter *placeholder_completer()
    {
        static QPointer<QCompleter> completer;
        if (!completer)
            completer = new QCompleter(qApp);
        return completer;
    }

}

void make_editable_list(QComboBox *list)
{
    install_list_accessible();
    if (list->isEditable())
        return;
    // As QComboBox::setEditable(true) does, with a line box of our own. Where the style draws
    // the closed list as a menu button, the drop-down is made now, while the list is not yet
    // editable: that is what gives it the style's scroll arrows.
    QStyleOptionComboBox closed;
    closed.initFrom(list);
    closed.editable = false;
    if (list->style()->styleHint(QStyle::SH_ComboBox_Popup, &closed, list))
        list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *box = new QLineEdit(list);
    box->setPalette(list->palette());
    box->setCompleter(placeholder_completer());
    list->setLineEdit(box);
    box->setCompleter(nullptr);
    // The drop-down's item look and margins follow the list being editable now; the toolkit
    // brings them up to date on a style change.
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(list, &changed);
    if (!list->testAttribute(Qt::WA_Resized))
        list->adjustSize();
}

}
