// SPDX-License-Identifier: MIT
// The page-colour wizard, opened from the main window, which hides meanwhile. For now an
// empty window; closing it shows the main window again.
#pragma once

#include <QWidget>

namespace tintwell {

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget &main_window);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget &main_window;
};

}
