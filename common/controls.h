// SPDX-License-Identifier: MIT
// A window's controls from one table, one row a control's whole declaration: the member that
// holds it (named by its role) and so its kind, its objectName (the form's name, which tests and
// scripts find), its place in twips, and what it says: container, caption, tooltip, font,
// accessible name and the label that names it. The table's order is the Tab key's order. So a
// control is moved or renamed in one row, and a window can be laid out at any scale. A row whose
// container or label is not there stops the program in every build.
//
//   constexpr common::Font bold { "Tahoma", 8.25, true };
//   constexpr common::Control<Form1> controls[] = {
//       { common::member<&Form1::buttons_frame>, "fraButtons", 120, 1545, 4368, 1740 },
//       { common::member<&Form1::copy_button>, "Command1", 300, 225, 1815, 375,
//           { .container = "fraButtons", .caption = "Copy", .tooltip = "Copy it.", .font = bold }
//           },
//   };
//   common::make_controls(*this, controls, twips_per_pixel);
#pragma once

#include <QWidget>
#include <span>
#include <type_traits>

namespace common {

// A face by its role in a window, as common::ui_font makes it. No family: the container's own.
struct Font {
    const char *family = nullptr;
    double points = 0;
    bool bold = false;
};

// What a row says of its control besides the place; each given by its name in the row.
struct Declaration {
    // The objectName of a container made by an earlier row; none: the window itself.
    const char *container = nullptr;
    // A button's, label's or frame's text, "&" marking the access key. Texts are UTF-8.
    const char *caption = nullptr;
    const char *tooltip = nullptr;
    Font font = {};
    const char *accessible_name = nullptr;
    // The objectName of a label made by an earlier row that names this control: its access key
    // moves the focus here.
    const char *label = nullptr;
};

// How a row makes its control, and of which kind.
template <typename Window> struct Make {
    QWidget *(*make)(Window &window, QWidget *container);
    const QMetaObject *kind;
};

template <typename Window> struct Control {
    Make<Window> make;
    const char *name;
    double left, top, width, height; // twips, relative to the container
    Declaration is = {};
};

// A row's place in pixels. An extent of no twips is a line, one pixel wide at every scale.
QRect control_rect(double left, double top, double width, double height, double twips_per_pixel);

// Every text of a table reaches its control through here, so a translation is put in at one
// place: `context` is the window's class name.
QString control_text(const char *context, const char *text);

namespace detail {

    template <typename T> struct member_pointer;
    template <typename Window, typename Widget> struct member_pointer<Widget * Window::*> {
        using window = Window;
        using widget = Widget;
    };

    template <auto Member, auto Prepare>
    QWidget *make_member(
        typename member_pointer<decltype(Member)>::window &window, QWidget *container)
    {
        auto *control = new typename member_pointer<decltype(Member)>::widget(container);
        if constexpr (Prepare != nullptr)
            Prepare(control);
        window.*Member = control;
        return control;
    }

    // What every row does once its control exists: the container lookup, the name, the place
    // and the rest of the declaration; then the Tab order over the rows.
    QWidget *container_of(QWidget &window, const char *row, const char *container);
    void declare(QWidget &window, QWidget *control, const char *name, double left, double top,
        double width, double height, const Declaration &is, double twips_per_pixel);
    void chain_focus(std::span<QWidget *const> controls);

}

// The `make` of a row: a control of the member's own type. `Prepare`, where given, makes its
// parts with it (an editable list's line box), so they follow it in the Tab order.
template <auto Member, auto Prepare = nullptr>
constexpr Make<typename detail::member_pointer<decltype(Member)>::window> member {
    &detail::make_member<Member, Prepare>,
    &detail::member_pointer<decltype(Member)>::widget::staticMetaObject
};

// One row: the control, made, named, placed and declared.
template <typename Window>
QWidget *make_control(Window &window, const Control<Window> &row, double twips_per_pixel)
{
    QWidget *container = detail::container_of(window, row.name, row.is.container);
    QWidget *control = row.make.make(window, container);
    detail::declare(window, control, row.name, row.left, row.top, row.width, row.height, row.is,
        twips_per_pixel);
    return control;
}

// The whole table; the controls that take the focus take it with Tab in the table's order.
template <typename Window>
void make_controls(Window &window, std::span<const Control<Window>> rows, double twips_per_pixel)
{
    std::vector<QWidget *> made;
    made.reserve(rows.size());
    for (const Control<Window> &row : rows)
        made.push_back(make_control(window, row, twips_per_pixel));
    detail::chain_focus(made);
}

template <typename Window, std::size_t N>
void make_controls(Window &window, const Control<Window> (&rows)[N], double twips_per_pixel)
{
    make_controls(window, std::span<const Control<Window>>(rows, N), twips_per_pixel);
}

// A window's design place on the screen, in twips.
void move_to(QWidget &window, double left, double top, double twips_per_pixel);

// The same for the client area, as a window manager's frame goes round it, pulled onto the
// screen where the place would leave it. Call it once the window has its size.
void move_client_to(QWidget &window, double left, double top, double twips_per_pixel);

// The client area's size in twips, fixed or as the starting size.
void set_client_size(
    QWidget &window, double width, double height, double twips_per_pixel, bool fixed = true);

}
