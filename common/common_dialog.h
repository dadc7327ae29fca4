// SPDX-License-Identifier: MIT
// Open, save and colour dialogs whose settings and results live in properties that outlast a
// showing: a cancel leaves every property as it was. The dialogs themselves come from a
// back-end, so tests can script the user's answers.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace common {

// Each request names the window it belongs to: the dialog opens over it and is modal to it.
struct FileRequest {
    QWidget *owner = nullptr;
    QString file_name; // the preset path
    QString filter; // "desc|patterns|desc|patterns"
    int filter_index = 0;
    int flags = 0;
};

struct ColorRequest {
    QWidget *owner = nullptr;
    int color = 0; // a colour value, 0x00BBGGRR
    int flags = 0;
};

struct FileAnswer {
    QString path;
    int filter_index = 1;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual std::optional<FileAnswer> open_file(const FileRequest &request) = 0;
    virtual std::optional<FileAnswer> save_file(const FileRequest &request) = 0;
    // Colours are colour values, 0x00BBGGRR.
    virtual std::optional<int> choose_color(const ColorRequest &request) = 0;
};

// The platform's own dialogs.
class QtDialogBackend : public DialogBackend {
public:
    std::optional<FileAnswer> open_file(const FileRequest &request) override;
    std::optional<FileAnswer> save_file(const FileRequest &request) override;
    std::optional<int> choose_color(const ColorRequest &request) override;
};

class CommonDialog {
public:
    // Option values, as they combine by addition.
    static constexpr int cdlOFNOverwritePrompt = 2; // also: colour dialog with custom colours open
    static constexpr int cdlOFNHideReadOnly = 4;
    static constexpr int cdlOFNFileMustExist = 4096;

    // `owner` is the window the object belongs to; its dialogs open over it.
    CommonDialog(DialogBackend &backend, QWidget *owner);

    QString FileName;
    QString Filter;
    int FilterIndex = 0;
    int Flags = 0;
    int Color = 0;

    // Each returns whether the dialog was accepted; a cancel changes no property.
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();

private:
    bool take(const std::optional<FileAnswer> &answer);
    FileRequest request() const;
    DialogBackend &backend;
    QWidget *owner;
};

// "desc|patterns|..." as Qt's name filters: "HTML files (*.htm *.html)". The Windows pattern
// "*.*" stands for every file, so it becomes "*".
QStringList qt_name_filters(const QString &filter);

// Colour values (0x00BBGGRR) to and from the red, green and blue of a QColor.
int color_value_of(int red, int green, int blue);

}
