// SPDX-License-Identifier: MIT
#include "clipboard.h"

#include "app_paths.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace common {

namespace {

bool clipboard_manager_runs()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const char name[] = "CLIPBOARD_MANAGER";
    auto atom_reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr);
    if (!atom_reply)
        return false;
    xcb_atom_t atom = atom_reply->atom;
    std::free(atom_reply);
    if (atom == XCB_NONE)
        return false;
    auto owner_reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom), nullptr);
    if (!owner_reply)
        return false;
    bool owned = owner_reply->owner != XCB_NONE;
    std::free(owner_reply);
    return owned;
}

}

void copy_text(const QString &text)
{
    // One call puts the new text in place of everything the clipboard held: clearing first
    // would leave it without an owner for a moment, and a keeper could miss that it lost it.
    auto *data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

void keep_clipboard_after_exit()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard() || clipboard_manager_runs())
        return;
    QString text = clipboard->text();
    if (text.isEmpty())
        return;

    // The text travels in a private file, not on the command line, where every user could read it.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QTemporaryFile file(folder + QStringLiteral("/handtools-clipboard-XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return;
    file.write(text.toUtf8());
    file.close();
    if (!QProcess::startDetached(program_path(application_folder(),
                                              QString::fromLatin1(clipboard_keeper_name)),
                                 { file.fileName() }))
        QFile::remove(file.fileName());
}

}
