// SPDX-License-Identifier: MIT
#include "editable_list.h"

#include "list_accessible.h"

#include <QComboBox>

namespace common {

void make_editable_list(QComboBox *list)
{
    install_list_accessible();
    list->setEditable(true);
}

}
