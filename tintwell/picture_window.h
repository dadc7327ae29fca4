// SPDX-License-Identifier: MIT
// The window that takes a colour out of a picture, from a file or the clipboard: the picture
// at its natural size in a scrolled view, the code of the pixel under the cursor in the title
// bar, and a click that hands that colour to the main window. Opened from the main window,
// which hides meanwhile and shows again when this window closes.
#pragma once

#include "menu_window.h"
#include "picture_scroll.h"

#include <QImage>
#include <memory>

class QAction;
class QLabel;
class QScrollBar;

namespace common {
class CommonDialog;
class DialogBackend;
}

namespace tintwell {

class Form1;
class PictureBox;

class frmGetFromFile : public MenuWindow {
    Q_OBJECT
public:
    frmGetFromFile(Form1 &main_window, common::DialogBackend &dialogs, double twips_per_pixel);
    ~frmGetFromFile() override;

    void change_it();
    void set_scrollbars();

    QWidget *picBG;
    PictureBox *picMain;
    QLabel *imgSize;
    QScrollBar *v;
    QScrollBar *h;
    QLabel *lblColor;
    std::unique_ptr<common::CommonDialog> cdl;

    QAction *mnuOpenFile;
    QAction *mnuPaste;
    QAction *mnuTip;
    QAction *mnuTip2;
    QAction *mnuTip3;

    // The colour value under the mouse at its last move over the picture; -1 while none could
    // be read there.
    int picked_color = -1;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void make_menus();
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void mnuOpenFile_click();
    void mnuPaste_click();
    void v_change(int value);
    void h_change(int value);
    void picMain_mouse_move(QPoint point);
    void picMain_click();
    void take_picture(const QImage &image);

    // Twips of the controls, as the window's algorithms reckon in them.
    double twips(int pixels) const { return pixels * twips_per_pixel; }
    int pixels(double twips) const;

    Form1 &main_window;
    double twips_per_pixel;
    // The picture that imgSize holds, and the ranges the bars were last given.
    QImage imgSize_picture;
    BarRange v_range;
    BarRange h_range;
};

}
