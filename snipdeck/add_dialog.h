// SPDX-License-Identifier: MIT
// The add-snippet dialog: a name, an inside tag, a comment and the code, appended to codes.txt
// one record per Add. It stays open for further snippets; Close has the browser read the
// library again.
#pragma once

#include "common/message_box.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace snipdeck {

class Form1;

class frmAdd : public QWidget {
    Q_OBJECT
public:
    // Appends to codes.txt in `application_folder`; laid out at `twips_per_pixel`.
    frmAdd(Form1 &browser, common::MessageBackend &messages, QString application_folder,
        double twips_per_pixel);

    QLabel *lblName;
    QLineEdit *txtName;
    QLabel *lblInsideTag;
    QLineEdit *txtInsideTag;
    QLabel *lblComment;
    QPlainTextEdit *txtComment;
    QLabel *lblSnippet;
    QPlainTextEdit *txtSnippet;
    QPushButton *cmdAdd;
    QPushButton *Command1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void cmdAdd_click();
    void Command1_click();

    Form1 &browser;
    common::MessageBoxes messages;
    QString application_folder;
};

}
