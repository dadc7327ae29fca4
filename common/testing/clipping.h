// SPDX-License-Identifier: MIT
// Finds the captions of a window that its controls cannot show whole with the installed fonts:
// the layout tables were sized for the classic fonts, and a wide stand-in clips them.
#pragma once

#include <QStringList>

class QWidget;

namespace common::testing {

// "objectName: needs N px, has M px" for each clipped caption of a button, check box, option
// button, label or frame; a label of several lines, or one that wraps, also by its height.
QStringList clipped_captions(const QWidget &window);

}
