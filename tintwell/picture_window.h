// SPDX-License-Identifier: MIT
// The window that takes a colour out of a picture, from a file or the clipboard: the picture
// at its natural size in a scrolled view, the code of the pixel under the cursor (or under the
// pick point the arrow keys move) in the title bar, and a click or Enter that hands that colour
// to the main window. Opened from the main window, which hides meanwhile and shows again when
// this window closes.
#pragma once

#include "menu_window.h"
#include "picture_scroll.h"

#include <QImage>
#include <memory>
#include <span>

class QAction;
class QLabel;
class QScrollBar;

namespace common {
class CommonDialog;
template <typename Window> struct Control;
class DialogBackend;
class MessageBackend;
class MessageBoxes;
}

namespace tintwell {

class Form1;
class PictureBox;

// A picture file read whole and decoded, or why it could not be.
struct PictureFile {
    QImage image; // null when it could not be read
    QString problem; // why, for the message
    bool incomplete = false; // the file ends before the picture does
};
PictureFile read_picture_file(const QString &path);

class frmGetFromFile : public MenuWindow {
    Q_OBJECT
public:
    // Each control's whole declaration, a row per control in the order of the Tab key.
    static std::span<const common::Control<frmGetFromFile>> control_table();

    frmGetFromFile(Form1 &main_window, common::DialogBackend &dialogs,
        common::MessageBackend &messages, double twips_per_pixel);
    ~frmGetFromFile() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void make_menus();
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void open_chosen();
    void paste_chosen();
    void vertical_moved(int value);
    void horizontal_moved(int value);
    void pointer_moved(QPoint point);
    void picture_clicked();
    void take_picture(QImage image, bool incomplete);
    void change_it();
    void set_scrollbars();
    void scroll_to_show(QPoint point);
    QString caption_of(const QString &text) const;

    // Twips of the controls, as the window's algorithms reckon in them.
    double twips(int pixels) const { return pixels * scale; }
    int pixels(double twips) const;

    QWidget *view;
    PictureBox *picture_box;
    QLabel *size_image;
    QScrollBar *vertical_bar;
    QScrollBar *horizontal_bar;
    QLabel *color_label;
    std::unique_ptr<common::CommonDialog> open_dialog;

    QAction *open_item;
    QAction *paste_item;
    QAction *tip_item;
    QAction *tip2_item;
    QAction *tip3_item;
    QAction *close_item;

    Form1 &main;
    std::unique_ptr<common::MessageBoxes> boxes;
    double scale;
    // The picture that size_image holds, and the ranges the bars were last given.
    QImage held_picture;
    bool held_incomplete = false;
    BarRange v_range;
    BarRange h_range;
    // The colour value under the mouse or the pick point at its last move over the picture;
    // -1 while none could be read there.
    int picked_color = -1;
};

}
