// SPDX-License-Identifier: MIT
#include "clipboard.h"

#include "app_paths.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace common {

namespace {

    // How long an ending program waits for the keeper to take the clipboard over, so that it is
    // never without an owner in between; a keeper that is slower still takes it afterwards.
    constexpr int hand_over_wait_ms = 3000;

    xcb_atom_t atom(xcb_connection_t *connection, const char *name)
    {
        auto reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr);
        xcb_atom_t found = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return found;
    }

    xcb_window_t selection_owner(xcb_connection_t *connection, xcb_atom_t selection)
    {
        auto reply = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        xcb_window_t owner = reply ? reply->owner : XCB_NONE;
        std::free(reply);
        return owner;
    }

    // Whether a window was made by this connection: its id lies in the connection's own range.
    bool made_here(xcb_connection_t *connection, xcb_window_t window)
    {
        const xcb_setup_t *setup = xcb_get_setup(connection);
        return window != XCB_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
    }

    bool clipboard_manager_runs(xcb_connection_t *connection)
    {
        xcb_atom_t manager = atom(connection, "CLIPBOARD_MANAGER");
        return manager != XCB_NONE && selection_owner(connection, manager) != XCB_NONE;
    }

    // The text travels in a private file, not on the command line, where every user could read it.
    QString write_hand_over_file(const QString &text)
    {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath();
        QTemporaryFile file(folder + QStringLiteral("/handtools-clipboard-XXXXXX"));
        file.setAutoRemove(false);
        if (!file.open())
            return {};
        QByteArray bytes = text.toUtf8();
        bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!written) {
            file.remove();
            return {};
        }
        return file.fileName();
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

namespace {

    // Starts the keeper on the text, detached; 0 when it did not start.
    qint64 start_keeper(const QStringList &arguments, const QString &file)
    {
        QProcess keeper;
        keeper.setProgram(
            program_path(application_folder(), QString::fromLatin1(clipboard_keeper_name)));
        keeper.setArguments(arguments);
        keeper.setStandardInputFile(QProcess::nullDevice());
        keeper.setStandardOutputFile(QProcess::nullDevice());
        keeper.setStandardErrorFile(QProcess::nullDevice());
        keeper.setWorkingDirectory(QDir::rootPath());
        qint64 pid = 0;
        if (!keeper.startDetached(&pid) || pid <= 0) {
            QFile::remove(file);
            return 0;
        }
        return pid;
    }

    // A Wayland client's selection dies with it: the keeper offers the text again through the
    // compositor's data-control protocol. It first reads the selection from us to make sure it
    // is still the text handed over, so our events are answered while we wait; where the
    // compositor offers no data control it ends at once, and the text goes with this program.
    void keep_on_wayland()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard->ownsClipboard())
            return;
        QString text = clipboard->text();
        if (text.isEmpty())
            return;
        QString file = write_hand_over_file(text);
        if (file.isEmpty())
            return;
        qint64 pid = start_keeper({ QStringLiteral("--wayland"), file }, file);
        if (pid == 0)
            return;
        QDeadlineTimer deadline(hand_over_wait_ms);
        while (!deadline.hasExpired() && ::kill(static_cast<pid_t>(pid), 0) == 0
            && clipboard->ownsClipboard()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
    }

}

void keep_clipboard_after_exit()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        keep_on_wayland();
        return;
    }
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // The server, not Qt's record, says who owns the clipboard now.
    xcb_atom_t clipboard = atom(connection, "CLIPBOARD");
    xcb_window_t owner = clipboard != XCB_NONE ? selection_owner(connection, clipboard) : XCB_NONE;
    if (!made_here(connection, owner) || clipboard_manager_runs(connection))
        return;
    QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;

    QString file = write_hand_over_file(text);
    if (file.isEmpty())
        return;
    qint64 pid = start_keeper({ file, QStringLiteral("0x") + QString::number(owner, 16) }, file);
    if (pid == 0)
        return;
    QDeadlineTimer deadline(hand_over_wait_ms);
    while (!deadline.hasExpired() && ::kill(static_cast<pid_t>(pid), 0) == 0
        && selection_owner(connection, clipboard) == owner)
        QThread::msleep(5);
}

}
