// SPDX-License-Identifier: MIT
#include "html_view.h"

#include "character_references.h"

#include "common/core/text_file.h"

#include <QFile>
#include <QUrl>

namespace glyphory {

namespace {

    constexpr char blank_address[] = "about:blank";

    // A browser drops the white space at the end of a page's last line; Qt would lay it out as
    // a trailing space.
    std::string_view without_trailing_white_space(std::string_view text)
    {
        std::size_t end = text.find_last_not_of(" \t\r\n\f");
        return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    }

}

HtmlView::HtmlView(QWidget *parent)
    : QTextBrowser(parent)
{
    // A link would load its page through Qt alone, without the references resolved; the
    // preview shows one glyph and follows no links.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void HtmlView::set_page_font(const QFont &font)
{
    page_font = font;
    if (shown_address != QLatin1String(blank_address) && !shown_address.isEmpty())
        setFont(font);
}

bool HtmlView::navigate(const QString &address)
{
    if (address == QLatin1String(blank_address)) {
        clear();
        document()->setBaseUrl(QUrl());
        shown_address = address;
        return true;
    }
    std::optional<std::string> bytes
        = common::text_file::read_bytes(QFile::encodeName(address).toStdString());
    if (!bytes)
        return false;
    std::string page = common::text_file::decode(*bytes).text;
    std::string html = resolve_references(without_trailing_white_space(page));
    if (page_font && font() != *page_font)
        setFont(*page_font);
    // Pictures and style sheets named in the page are found beside the file.
    document()->setBaseUrl(QUrl::fromLocalFile(address));
    setHtml(QString::fromUtf8(html.data(), qsizetype(html.size())));
    shown_address = address;
    return true;
}

}
