// SPDX-License-Identifier: MIT
// The snippet browser: the names of codes.txt in file order, the selected snippet's inside tag,
// code and comment, copy to the clipboard, a step-by-step Find over the names, and the
// add-snippet dialog beside it, after which the library is read again.
#pragma once

#include "snippet_file.h"

#include "common/message_box.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace snipdeck {

class frmAdd;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // `application_folder` holds codes.txt; the window is laid out at `twips_per_pixel`.
    Form1(common::MessageBackend &messages, QString application_folder, double twips_per_pixel,
        QWidget *parent = nullptr);
    ~Form1() override;

    // Empties the tables and loads codes.txt again; the caller empties List1 first, since the
    // load appends to it.
    void refresh_list();

    const Library &library() const { return snippets; }
    // The list position of the last name Find selected; none after a change of the search text.
    std::optional<int> search_stopped_at;
    // The add-snippet dialog while it is open.
    frmAdd *add_dialog() const;

    QListWidget *List1;
    QLabel *Label1;
    QPlainTextEdit *Text1;
    QPushButton *Command1;
    QLabel *Label2;
    QPlainTextEdit *Text2;
    QLabel *Label4;
    QPlainTextEdit *Text3;
    QLabel *lblFind;
    QLineEdit *txtFind;
    QPushButton *cmdFind;
    QPushButton *cmdAddSnippet;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load_sequence();
    void select_position(int position);
    void List1_click(int position);
    void Command1_click();
    void cmdFind_click();
    void txtFind_change();
    void cmdAddSnippet_click();
    void restore_outer_size();

    common::MessageBoxes messages;
    common::MessageBackend &message_backend;
    QString application_folder;
    double twips_per_pixel;
    Library snippets;
    QPointer<frmAdd> add_window;
};

}
