// SPDX-License-Identifier: MIT
#include "app_setup.h"

#include "clipboard.h"
#include "focus_style.h"
#include "translations.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <optional>
#include <thread>
#include <vector>

namespace common {

namespace {

    // The icon's picture plug-in can wait until the first window is on the screen: the icon is set
    // once a window has been exposed, not before the first paint.
    class FirstExposeIcon : public QObject {
    public:
        FirstExposeIcon(QString icon_path, QObject *parent)
            : QObject(parent)
            , icon(std::move(icon_path))
        {
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && watched->isWindowType()) {
                QTimer::singleShot(
                    0, qApp, [icon = icon] { QApplication::setWindowIcon(QIcon(icon)); });
                qApp->removeEventFilter(this);
                deleteLater();
            }
            return false;
        }

    private:
        QString icon;
    };

    // A style icon that is made the first time it is drawn or measured. A menu bar asks for its
    // overflow arrow when it is made, and the style reads that picture through an image reader
    // that loads every picture plug-in to find its format: milliseconds before the first window,
    // for an arrow that shows only when a menu row overflows.
    class DeferredStyleIcon : public QIconEngine {
    public:
        DeferredStyleIcon(QStyle *base, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
            : style(base)
            , pixmap_id(which)
            , layout_direction(direction)
        {
        }

        void paint(
            QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
        {
            made().paint(painter, rect, Qt::AlignCenter, mode, state);
        }
        QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return made().pixmap(size, mode, state);
        }
        QPixmap scaledPixmap(
            const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
        {
            return made().pixmap(size, scale, mode, state);
        }
        QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return made().actualSize(size, mode, state);
        }
        QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
        {
            return made().availableSizes(mode, state);
        }
        bool isNull() override { return made().isNull(); }
        QString key() const override { return QStringLiteral("DeferredStyleIcon"); }
        QIconEngine *clone() const override
        {
            auto *copy = new DeferredStyleIcon(style, pixmap_id, layout_direction);
            copy->icon = icon;
            return copy;
        }

    private:
        const QIcon &made()
        {
            if (!icon) {
                QStyleOption option;
                option.direction = layout_direction;
                icon = style ? style->standardIcon(pixmap_id, &option) : QIcon();
            }
            return *icon;
        }

        QPointer<QStyle> style;
        QStyle::StandardPixmap pixmap_id;
        Qt::LayoutDirection layout_direction;
        std::optional<QIcon> icon;
    };

    // The platform's own style, with the tool bar and menu bar overflow arrows made when drawn
    // and the focus shown on every control.
    class StartupStyle : public FocusStyle {
    public:
        QIcon standardIcon(QStyle::StandardPixmap which, const QStyleOption *option,
            const QWidget *widget) const override
        {
            if (which != SP_ToolBarHorizontalExtensionButton
                && which != SP_ToolBarVerticalExtensionButton)
                return QProxyStyle::standardIcon(which, option, widget);
            const Qt::LayoutDirection direction
                = option ? option->direction : QGuiApplication::layoutDirection();
            return QIcon(new DeferredStyleIcon(baseStyle(), which, direction));
        }
    };

    // The font library reads its configuration and the cache of every installed font when the
    // first text is laid out: milliseconds that run beside the display connection instead. Qt
    // would load it again if it came first, so the suite's fonts wait for it (ui_font).
    class FontLibraryStart {
    public:
        void start()
        {
            if (!started) {
                started = true;
                worker = std::thread([] { FcInit(); });
            }
        }
        void wait()
        {
            if (worker.joinable())
                worker.join();
        }
        // Read, or being read, at start; not where it waits for the first text drawn.
        bool read_at_start() const { return started; }
        ~FontLibraryStart() { wait(); }

    private:
        std::thread worker;
        bool started = false;
    };
    FontLibraryStart font_library;

    // What the event loop ended with: the process's status where ApplicationEnd ends it.
    int exit_status = 0;

    // Return and keypad Enter press a focused push button, as Space does. Qt's dialogs and message
    // boxes handle Return themselves (their default button), so they are left alone.
    class ReturnPressesButton : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::KeyPress)
                return false;
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
                return false;
            if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
                return false;
            auto *button = qobject_cast<QPushButton *>(watched);
            if (!button || !button->hasFocus() || !button->isEnabled())
                return false;
            if (qobject_cast<QDialog *>(button->window()))
                return false;
            button->animateClick();
            return true;
        }
    };

    // The style draws the focus only once the keyboard has moved it, and Qt forgets that when a
    // window is shown or activated; a window used from the keyboard must show at every moment
    // which control Return or Space will press.
    class FocusShown : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
                static_cast<QWidget *>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
            return false;
        }
    };

    // A window is asked to map once its show event has been handled; its fonts are opened
    // then, not by its first paint, which would leave it blank on the screen meanwhile.
    class FontsOpenedBeforeMap : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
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
    };

    // Qt reports a platform that cannot reach its display with warnings and then a fatal message
    // that aborts. While the application is being made, messages are held back; a fatal one gives
    // the program's own line and status 1, and the rest are passed on once the platform is up.
    struct StartMessages {
        const char *program = "";
        const char *hint = "";
        QString program_folder; // where the translations are found before Qt can say
        std::vector<std::pair<QtMsgType, QString>> held;
        QtMessageHandler previous = nullptr;
    };
    StartMessages start_messages;
    constexpr char start_context[] = "common::open_application";

    // The line in the user's language (Qt's translators need the application that failed),
    // after the program's name as every message of the suite starts.
    QString no_display_line()
    {
        const auto translator
            = environment_translator(translations_folder(start_messages.program_folder));
        const auto translated = [&translator](const char *source) {
            QString text = translator ? translator->translate(start_context, source) : QString();
            return text.isEmpty() ? QString::fromUtf8(source) : text;
        };
        return QString::fromUtf8(start_messages.program) + QStringLiteral(": ")
            + translated(QT_TRANSLATE_NOOP("common::open_application",
                             "cannot open a display (set DISPLAY, or %1)"))
                  .arg(translated(start_messages.hint));
    }

    void hold_start_message(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", no_display_line().toUtf8().constData());
            // An unreachable server is said in that one line; any other cause (a missing
            // library, a plugin that does not load) follows in Qt's own words, or nobody could
            // mend it.
            const bool unreachable = std::any_of(
                start_messages.held.begin(), start_messages.held.end(), [](const auto &message) {
                    return message.second.contains(QLatin1String("could not connect to display"));
                });
            if (!unreachable && !qEnvironmentVariableIsEmpty("DISPLAY")) {
                for (const auto &message : start_messages.held)
                    std::fprintf(stderr, "  %s\n", qPrintable(message.second));
                std::fprintf(stderr, "  %s\n", qPrintable(text));
            }
            std::fflush(stderr);
            std::_Exit(1);
        }
        (void)context;
        start_messages.held.emplace_back(type, text);
    }

    void release_start_messages()
    {
        qInstallMessageHandler(start_messages.previous);
        for (const auto &[type, text] : start_messages.held) {
            // The default handler prints each the way Qt would have.
            QMessageLogContext context;
            qt_message_output(type, context, text);
        }
        start_messages.held.clear();
    }

    void prefer_xcb_platform()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
            && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            && !qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "xcb");
    }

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

    // Each visible window's name and title, the entry count of its lists and the text of its
    // one-line boxes.
    void report_windows(std::FILE *out)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            std::fprintf(out, "window %s: %s\n", qPrintable(window->objectName()),
                qPrintable(window->windowTitle()));
            // A list of widget items or a view over a model alike; not the views that a
            // combo box or a completer brings along, which have no name of the window's.
            for (auto *list : window->findChildren<QListView *>()) {
                if (!list->objectName().isEmpty()
                    && !list->objectName().startsWith(QLatin1String("qt_")))
                    std::fprintf(out, "  list %s: %d\n", qPrintable(list->objectName()),
                        list->model() ? list->model()->rowCount() : 0);
            }
            for (auto *field : window->findChildren<QLineEdit *>()) {
                if (!field->objectName().isEmpty()
                    && !field->objectName().startsWith(QLatin1String("qt_")))
                    std::fprintf(out, "  text %s: %s\n", qPrintable(field->objectName()),
                        qPrintable(field->text()));
            }
        }
        std::fflush(out);
    }

}

Application open_application(
    int &argc, char **argv, const char *program, const char *no_display_hint, FontLibrary fonts)
{
    prefer_xcb_platform();
    // The font library's thread reads what the whole process shares: the environment (HOME,
    // XDG_*, FONTCONFIG_*) and the locale, by which it parses its configuration's numbers.
    // Making the application changes both: it sets the locale from the environment, and the
    // display connection removes DESKTOP_STARTUP_ID (set on a start from a menu entry) from the
    // environment, which moves the entries after it while the thread may be reading them.
    // The locale is set here first, as the application sets it, so that its setting changes
    // nothing; and with a startup id the thread waits until the application exists.
    std::setlocale(LC_ALL, "");
    const bool environment_changes = qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID");
    if (fonts == FontLibrary::AtStart && !environment_changes)
        font_library.start();
    start_messages.program = program;
    start_messages.hint = no_display_hint;
    // As Qt finds the program's own folder once the application is made.
    start_messages.program_folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (start_messages.program_folder.isEmpty() && argc > 0)
        start_messages.program_folder = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    start_messages.previous = qInstallMessageHandler(hold_start_message);
    Application app(new QApplication(argc, argv));
    release_start_messages();
    if (fonts == FontLibrary::AtStart)
        font_library.start();
    QApplication::setStyle(new StartupStyle);
    install_translations(*app);

    // The installed desktop entry is example.handtools.<Program>.desktop.
    QString id = QLatin1String(program);
    id[0] = id[0].toUpper();
    QGuiApplication::setDesktopFileName(QStringLiteral("example.handtools.") + id);
    app->installEventFilter(new FirstExposeIcon(
        QStringLiteral(":/icons/%1.svg").arg(QLatin1String(program)), app.get()));
    app->installEventFilter(new ReturnPressesButton(app.get()));
    return app;
}

void ApplicationEnd::operator()(QApplication *app) const
{
    if (app && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(exit_status);
    }
    delete app;
}

int exec_application(QApplication &app)
{
    font_library.wait();
    // The install check starts each installed program and asks it what its windows show, once
    // they are up: that proves the program found its application folder and its data.
    if (qEnvironmentVariableIsSet("HANDTOOLS_REPORT_AND_QUIT")) {
        QTimer::singleShot(0, &app, [] {
            report_windows(stdout);
            QCoreApplication::exit(0);
        });
        return app.exec();
    }
    int status = app.exec();
    keep_clipboard_after_exit();
    exit_status = status;
    return status;
}

void setup_window(QWidget &window)
{
    window.setAttribute(Qt::WA_AlwaysShowToolTips);
    window.installEventFilter(new FocusShown(&window));
    window.installEventFilter(new FontsOpenedBeforeMap(&window));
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
