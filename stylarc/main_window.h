// SPDX-License-Identifier: MIT
// The style rule builder's only window: a selector and six properties, each with a box to tick
// and its value beside it; "Add style" appends a rule to the editable rules text, which can be
// saved as a style sheet, copied, or completed by the tip with the element that links a sheet.
#pragma once

#include "common/common_dialog.h"
#include "common/message_box.h"

#include <QWidget>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace stylarc {

class Form1 : public QWidget {
    Q_OBJECT
public:
    // The window is laid out at `twips_per_pixel`.
    Form1(common::DialogBackend &dialogs, common::MessageBackend &messages, double twips_per_pixel,
        QWidget *parent = nullptr);

    // The rules text as Save and Copy take it: the box's text with CR LF line ends.
    std::string rules_text() const;

    QLabel *Label1;
    QComboBox *Combo1;
    QCheckBox *Check1;
    QComboBox *Combo2;
    QCheckBox *Check2;
    QLineEdit *Text1;
    QComboBox *Combo3;
    QCheckBox *Check3;
    QLineEdit *Text2;
    QCheckBox *Check4;
    QLineEdit *Text3;
    QCheckBox *Check5;
    QComboBox *Combo4;
    QCheckBox *Check6;
    QComboBox *Combo5;
    QPlainTextEdit *txtMain;
    QFrame *Line1;
    QFrame *Line2;
    QPushButton *Command5;
    QPushButton *Command4;
    QPushButton *Command1;
    QPushButton *Command3;
    QPushButton *Command2;
    common::CommonDialog CommonDialog1;

signals:
    // "Exit": the program ends at once.
    void ended();

private:
    void Form_Load();
    void Command5_click();
    void Command1_click();
    void Command3_click();
    void Command4_click();
    void Command2_click();

    common::MessageBoxes messages;
};

}
