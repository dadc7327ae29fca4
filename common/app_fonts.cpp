// SPDX-License-Identifier: MIT
#include "app_fonts.h"

#include "app_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTextEdit>
#include <QWidget>
#include <fontconfig/fontconfig.h>
#include <optional>

namespace common {

namespace {

    // The families that stand in for the design's fonts, narrowest first of those a stock desktop
    // has, so that captions sized for the classic fonts are not clipped.
    void add_font_substitutes()
    {
        const QStringList sans = { QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed"),
            QStringLiteral("DejaVu Sans") };
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
        QFont::insertSubstitutions(QStringLiteral("Fixedsys"),
            { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") });
    }

    // A control whose first paint draws no text needs no font for it: a label or button with no
    // text (a picture, or a place filled in later), a text view with an empty page, and
    // anything hidden. Opening such a font would only make the window show later.
    bool draws_text_when_shown(const QWidget &window, const QWidget &control)
    {
        if (!control.isVisibleTo(&window))
            return false;
        if (const auto *label = qobject_cast<const QLabel *>(&control))
            return !label->text().isEmpty();
        if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
            return !button->text().isEmpty();
        if (const auto *view = qobject_cast<const QTextEdit *>(&control))
            return !view->document()->isEmpty();
        return true;
    }

}

FontLibraryStart font_library;

namespace {

    // The application's font from before a window held it, while one does.
    std::optional<QFont> font_before_held;

}

void FontLibraryStart::start()
{
    if (!started) {
        started = true;
        worker = std::thread([] { FcInit(); });
    }
}

void FontLibraryStart::wait()
{
    if (worker.joinable())
        worker.join();
}

bool FontsOpenedBeforeMap::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto *window = static_cast<QWidget *>(watched);
    window->removeEventFilter(this);
    deleteLater();
    // A program whose first window draws no text leaves the font library until it does.
    if (!font_library.read_at_start())
        return false;
    QList<QFont> opened;
    auto open = [&opened](const QFont &font) {
        if (opened.contains(font))
            return;
        opened.append(font);
        (void)QFontMetrics(font).horizontalAdvance(QLatin1Char('x'));
    };
    open(window->font());
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (draws_text_when_shown(*window, *child))
            open(child->font());
    }
    return false;
}

void ApplicationFontUntilShown::hold_for(QWidget &window)
{
    if (font_before_held || !window.isWindow() || !window.testAttribute(Qt::WA_SetFont))
        return;
    for (const QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible())
            return;
    }
    // The application's default alone (QGuiApplication's), not QApplication::setFont, which
    // would drop the fonts the platform gives kinds of controls (menus, tips).
    font_before_held = QGuiApplication::font();
    QGuiApplication::setFont(window.font());
    qApp->installEventFilter(new ApplicationFontUntilShown(window));
}

ApplicationFontUntilShown::ApplicationFontUntilShown(QWidget &window)
    : QObject(&window)
{
}

ApplicationFontUntilShown::~ApplicationFontUntilShown() { put_back(); }

void ApplicationFontUntilShown::put_back()
{
    if (!font_before_held)
        return;
    QFont before = *font_before_held;
    font_before_held.reset();
    QGuiApplication::setFont(before);
    // A window made meanwhile with no font of its own (a message, a list's drop-down) took the
    // held one: it takes the application's again.
    for (QWidget *made : QApplication::topLevelWidgets()) {
        if (!made->testAttribute(Qt::WA_SetFont))
            made->setFont(QFont());
    }
}

bool ApplicationFontUntilShown::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow()) {
        put_back();
        qApp->removeEventFilter(this);
        deleteLater();
    }
    return false;
}

QFont ui_font(const QString &family, double point_size, bool bold)
{
    font_library.wait();
    static const bool substitutes_added = (add_font_substitutes(), true);
    (void)substitutes_added;
    QFont font(family);
    font.setPointSizeF(point_size);
    font.setBold(bold);
    bool monospace = family.compare(QStringLiteral("Fixedsys"), Qt::CaseInsensitive) == 0;
    font.setStyleHint(monospace ? QFont::Monospace : QFont::SansSerif);
    if (monospace)
        font.setFixedPitch(true);
    return font;
}

QFont window_font() { return ui_font(QStringLiteral("MS Sans Serif"), 8.25); }

}
