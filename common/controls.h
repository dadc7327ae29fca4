// SPDX-License-Identifier: MIT
// A window's controls from one table: each row pairs the member that holds the control (named
// by its role) with its objectName (the form's name, which tests and scripts find), its
// container and its place in twips, so both names and the place stand in one row and a window
// can be laid out at any scale. A row whose container is not there stops the program in every
// build.
//
//   constexpr common::Control<Form1> controls[] = {
//       { common::member<&Form1::fraButtons>, "fraButtons", 120, 1545, 4368, 1740 },
//       { common::member<&Form1::Command3>, "Command3", 300, 225, 1815, 375, "fraButtons" },
//   };
//   common::make_controls(*this, controls, twips_per_pixel);
#pragma once

#include <QWidget>
#include <span>
#include <type_traits>

namespace common {

template <typename Window> struct Control {
    // Makes the control inside its container and stores it in its member.
    QWidget *(*make)(Window &window, QWidget *container);
    const char *name;
    double left, top, width, height; // twips, relative to the container
    // The objectName of a container made by an earlier row; none: the window itself.
    const char *container = nullptr;
};

namespace detail {

    template <typename T> struct member_pointer;
    template <typename Window, typename Widget> struct member_pointer<Widget * Window::*> {
        using window = Window;
        using widget = Widget;
    };

    // What every row does once its control exists: the container lookup, the name and the place.
    QWidget *container_of(QWidget &window, const char *row, const char *container);
    void name_and_place(QWidget *control, const char *name, double left, double top, double width,
        double height, double twips_per_pixel);

}

// The `make` of a row: a control of the member's own type.
template <auto Member>
QWidget *member(
    typename detail::member_pointer<decltype(Member)>::window &window, QWidget *container)
{
    using Widget = typename detail::member_pointer<decltype(Member)>::widget;
    auto *control = new Widget(container);
    window.*Member = control;
    return control;
}

// One row: the control, made, named and placed.
template <typename Window>
QWidget *make_control(Window &window, const Control<Window> &row, double twips_per_pixel)
{
    QWidget *container = detail::container_of(window, row.name, row.container);
    QWidget *control = row.make(window, container);
    detail::name_and_place(
        control, row.name, row.left, row.top, row.width, row.height, twips_per_pixel);
    return control;
}

template <typename Window>
void make_controls(Window &window, std::span<const Control<Window>> rows, double twips_per_pixel)
{
    for (const Control<Window> &row : rows)
        make_control(window, row, twips_per_pixel);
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
