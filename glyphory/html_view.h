// SPDX-License-Identifier: MIT
// The embedded HTML view: navigates to "about:blank" or to a local file given by its plain
// path. Qt's HTML parser knows only the old entity names and renders some of them wrongly, so
// the page's character references are resolved here, as a browser resolves them, before Qt
// lays the page out.
#pragma once

#include <QTextBrowser>
#include <optional>

namespace glyphory {

class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);

    // False when the file cannot be read; the view then keeps what it showed.
    bool navigate(const QString &address);

    // What the view was last navigated to.
    QString address() const { return shown_address; }

    // The font a page is shown in. A blank page draws no text, and laying it out in a face of
    // its own would open that face before the window shows: it is taken with the first page.
    void set_page_font(const QFont &font);

private:
    QString shown_address;
    std::optional<QFont> page_font;
};

}
