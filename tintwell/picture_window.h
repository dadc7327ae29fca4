// SPDX-License-Identifier: MIT
// The window that picks a colour out of a picture, opened from the main window, which hides
// meanwhile. For now an empty window; closing it shows the main window again.
#pragma once

#include <QWidget>

namespace tintwell {

class frmGetFromFile : public QWidget {
    Q_OBJECT
public:
    explicit frmGetFromFile(QWidget &main_window);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget &main_window;
};

}
