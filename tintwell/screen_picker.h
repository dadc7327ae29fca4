// SPDX-License-Identifier: MIT
// Picking a colour anywhere on the screen. Where a program may read the screen (X11), the
// desktop is grabbed once and shown under a cross-hair, with the pixels around the pointer
// magnified and their code beneath; a click or Enter takes the pixel, Escape cancels. Where it
// may not (Wayland), the desktop portal's own picker is asked when the session offers one. The
// screen comes through ScreenSource, so tests can paint one.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

namespace common {
class StatusLine;
}

namespace tintwell {

class ScreenSource {
public:
    enum class Way { grab, portal, none };
    virtual ~ScreenSource() = default;
    virtual Way way() const = 0;
    // The whole desktop, one image pixel to a pixel of the desktop, whose top-left corner stands
    // at desktop().topLeft(); null when the screen could not be read.
    virtual QImage grab() = 0;
    virtual QRect desktop() const = 0;
    // The portal's picker: `done` gets the colour value (0x00BBGGRR), or nothing after a cancel
    // or a failure.
    virtual void pick_through_portal(std::function<void(std::optional<int>)> done) = 0;
};

// The session's own screen: grabbed through Qt on X11, the portal on Wayland.
class QtScreenSource : public ScreenSource {
public:
    Way way() const override;
    QImage grab() override;
    QRect desktop() const override;
    void pick_through_portal(std::function<void(std::optional<int>)> done) override;
};

// The grabbed desktop under a cross-hair, over every other window until a pick or a cancel.
class PickOverlay : public QWidget {
    Q_OBJECT
public:
    PickOverlay(QImage grabbed, QRect desktop);

    // The colour value of the grabbed pixel at a point of the overlay; none outside the grab.
    std::optional<int> color_at(QPoint point) const;

signals:
    void picked(int color);
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void pointer_moved(QPoint point);
    void pick_at(QPoint point);
    QRect magnifier_place() const;
    void place_code_line();

    QImage shot;
    QPoint pointer;
    bool pressed = false;
    bool finished = false;
    common::StatusLine *code_line = nullptr;
};

}
