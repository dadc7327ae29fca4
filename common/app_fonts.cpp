// SPDX-License-Identifier: MIT
#include "app_fonts.h"

#include "app_setup.h"

#include <QEvent>
#include <QFontMetrics>
#include <QWidget>
#include <fontconfig/fontconfig.h>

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

}

FontLibraryStart font_library;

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
    for (const QWidget *child : window->findChildren<QWidget *>())
        open(child->font());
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
