// SPDX-License-Identifier: MIT
#include "common_dialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace common {

QStringList qt_name_filters(const QString &filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    static const QRegularExpression trailing_patterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailing_patterns);
        description = description.trimmed();
        QStringList patterns;
        for (const QString &pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString p = pattern.trimmed();
            patterns << (p == QStringLiteral("*.*") ? QStringLiteral("*") : p);
        }
        result << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                + QLatin1Char(')');
    }
    return result;
}

int color_value_of(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

CommonDialog::CommonDialog(DialogBackend &dialog_backend, QWidget *owner_window)
    : backend(dialog_backend)
    , owner(owner_window)
{
}

FileRequest CommonDialog::request() const
{
    return { owner, FileName, Filter, FilterIndex, Flags };
}

bool CommonDialog::take(const std::optional<FileAnswer> &answer)
{
    if (!answer)
        return false;
    FileName = answer->path;
    FilterIndex = answer->filter_index;
    return true;
}

bool CommonDialog::ShowOpen() { return take(backend.open_file(request())); }

bool CommonDialog::ShowSave() { return take(backend.save_file(request())); }

bool CommonDialog::ShowColor()
{
    auto answer = backend.choose_color({ owner, Color, Flags });
    if (!answer)
        return false;
    Color = *answer;
    return true;
}

namespace {

    std::optional<FileAnswer> show_file_dialog(const FileRequest &request, bool save)
    {
        const bool must_exist = request.flags & CommonDialog::cdlOFNFileMustExist;
        QFileDialog dialog(request.owner);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save && !must_exist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (save && !(request.flags & CommonDialog::cdlOFNOverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        QStringList filters = qt_name_filters(request.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            int index = request.filter_index >= 1 && request.filter_index <= filters.size()
                ? request.filter_index
                : 1;
            dialog.selectNameFilter(filters[index - 1]);
        }
        if (!request.file_name.isEmpty()) {
            QFileInfo preset(request.file_name);
            dialog.setDirectory(preset.absolutePath());
            dialog.selectFile(preset.fileName());
        }
        for (;;) {
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return std::nullopt;
            QString path = dialog.selectedFiles().constFirst();
            // A save dialog that may only pick an existing file refuses a new name and asks again.
            if (save && must_exist && !QFileInfo::exists(path)) {
                QMessageBox::warning(&dialog, dialog.windowTitle(),
                    QCoreApplication::translate("common::CommonDialog",
                        "%1\nFile not found.\nCheck the file name and try again.")
                        .arg(path));
                continue;
            }
            int index = filters.indexOf(dialog.selectedNameFilter()) + 1;
            return FileAnswer { path, index > 0 ? index : 1 };
        }
    }

}

std::optional<FileAnswer> QtDialogBackend::open_file(const FileRequest &request)
{
    return show_file_dialog(request, false);
}

std::optional<FileAnswer> QtDialogBackend::save_file(const FileRequest &request)
{
    return show_file_dialog(request, true);
}

std::optional<int> QtDialogBackend::choose_color(const ColorRequest &request)
{
    int color = request.color;
    QColor start(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    QColorDialog dialog(start, request.owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QColor chosen = dialog.selectedColor();
    return color_value_of(chosen.red(), chosen.green(), chosen.blue());
}

}
