// SPDX-License-Identifier: MIT
// The page-colour wizard: four page colours on a live preview and a title, saved as the
// smallest page that uses them or copied to the clipboard. Opened from the main window, which
// hides meanwhile and shows again when the wizard closes.
#pragma once

#include "menu_window.h"

#include "common/message_box.h"

#include <memory>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace common {
class CommonDialog;
class DialogBackend;
}

namespace tintwell {

class Form1;

class Form2 : public MenuWindow {
    Q_OBJECT
public:
    Form2(Form1 &main_window, common::DialogBackend &dialogs, common::MessageBackend &messages,
        double twips_per_pixel);
    ~Form2() override;

    // The page skeleton from the present colours and title.
    std::string page() const;

    // Closed: the next opening loads a new wizard.
    bool is_unloaded() const { return unloaded; }

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLineEdit *Text1;
    std::unique_ptr<common::CommonDialog> CommonDialog1;

    QMenu *mnuFile;
    QAction *mnuSave;
    QAction *mnuBuffer;
    QAction *Sep;
    QAction *mnuExit;
    QMenu *mnuColor;
    QAction *mnuFon;
    QAction *mnuText;
    QAction *mnuLink;
    QAction *mnuVlink;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void make_menus();
    void Form_Load();
    void Form_Unload();
    void mnuSave_click();
    void mnuBuffer_click();
    void mnuExit_click();
    void mnuFon_click();
    void mnuText_click();
    void mnuLink_click();
    void mnuVlink_click();
    void choose_text_color(QLabel *target);

    Form1 &main_window;
    common::MessageBoxes messages;
    bool unloaded = false;
};

}
