// SPDX-License-Identifier: MIT
// The entity chart's one window: the names of chars.txt in a list; selecting one puts its code
// into the text box and shows the character in the embedded view through a preview file, which
// is deleted when the window closes. "Copy" puts the text box's text on the clipboard.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace glyphory {

class HtmlView;

// The second place of the preview file: the user's own runtime folder, or the cache folder
// where the session has none.
QString preview_fallback_folder();

class Form1 : public QWidget {
    Q_OBJECT
public:
    // `application_folder` holds chars.txt and the preview file; the preview goes to
    // `fallback_folder` when it cannot be written or shown there. The window is laid out at
    // `twips_per_pixel`.
    Form1(QString application_folder, QString fallback_folder, double twips_per_pixel,
        QWidget *parent = nullptr);

    // Writes the text box's text and CR LF to `file_name` and loads the file into the view;
    // sets save_temp_file_succesful to whether every step succeeded.
    void save_and_open_temp_file(const QString &file_name);

    // The two places of the preview file.
    QString preview_path() const;
    QString fallback_preview_path() const;

    QListWidget *List1;
    QLabel *Image1;
    QLineEdit *Text1;
    QPushButton *Command1;
    HtmlView *ie;
    QLabel *Label1;

    // Entry i holds the code of list row i.
    std::vector<std::string> char_codes;
    // The index of the last entry read, -1 before the first.
    int char_num = -1;
    bool save_temp_file_succesful = false;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void List1_click();
    void Command1_click();

    QString application_folder;
    QString fallback_folder;
};

}
