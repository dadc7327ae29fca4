// SPDX-License-Identifier: MIT
// The window on temporary folders and a temporary settings store, and its controls found by
// objectName, for the window's tests.
#pragma once

#include "glyphory/character_references.h"
#include "glyphory/html_view.h"
#include "glyphory/main_window.h"

#include "common/testing/file_faults.h"
#include "common/testing/temp_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace glyphory::testing {

inline const QString preview_name = QStringLiteral("glyphory.tmp.html");

using common::testing::bytes_of;
using common::testing::write_bytes;

inline QString clipboard_text() { return QGuiApplication::clipboard()->text(); }

// The program's two folders, each a temporary one, and its window on them.
struct Tool {
    explicit Tool(const QByteArray &chars_txt = "less than=lt\r\ncheck mark=check\r\n"
                                                "en space=ensp\r\nampersand=amp\r\n",
        bool write_list = true)
    {
        if (write_list)
            write_bytes(app.filePath("chars.txt"), chars_txt);
    }
    Form1 &open(double twips_per_pixel = 15)
    {
        window.reset();
        window
            = std::make_unique<Form1>(app.path(), fallback.path(), twips_per_pixel, settings.store);
        return *window;
    }
    template <typename T> T *find(const char *name) const
    {
        T *control = window->findChild<T *>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    QListView *list() const { return find<QListView>("List1"); }
    // What the list shows, as its rows read.
    int rows() const { return list()->model()->rowCount(); }
    QString row_text(int row) const { return list()->model()->index(row, 0).data().toString(); }
    // The selected rows' texts.
    QStringList selected() const
    {
        QStringList texts;
        for (const QModelIndex &index : list()->selectionModel()->selectedIndexes())
            texts << index.data().toString();
        return texts;
    }
    QLineEdit *code_box() const { return find<QLineEdit>("Text1"); }
    QPushButton *copy() const { return find<QPushButton>("Command1"); }
    HtmlView *view() const { return find<HtmlView>("ie"); }
    Form1 &show()
    {
        open();
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowExposed(window.get());
        return *window;
    }
    void click_row(int row)
    {
        QListView *list = this->list();
        QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }
    QString first_place() const { return app.filePath(preview_name); }
    QString second_place() const { return fallback.filePath(preview_name); }
    QString shown() const { return view()->document()->toRawText(); }

    common::testing::TempSettings settings;
    QTemporaryDir app;
    QTemporaryDir fallback;
    std::unique_ptr<Form1> window;
};

// Typed key by key; keys of characters beyond ASCII come as a keyboard layout sends them.
inline void type_into(QWidget *widget, const QString &text)
{
    for (char32_t c : text.toUcs4()) {
        if (c < 0x80) {
            QTest::keyClick(widget, char(c));
        } else {
            QString key = QString::fromUcs4(&c, 1);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
}

inline QString glyph_of(const QString &code)
{
    std::optional<Reference> reference = match_reference(code.toStdString());
    if (!reference)
        return {};
    QString text = QString::fromUcs4(&reference->first, 1);
    if (reference->second)
        text += QString::fromUcs4(&reference->second, 1);
    return text;
}

}
