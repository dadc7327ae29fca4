// SPDX-License-Identifier: MIT
#include "app_setup.h"

#include "app_fonts.h"
#include "app_keyboard.h"
#include "app_messages.h"
#include "app_startup.h"
#include "clipboard.h"
#include "list_accessible.h"
#include "translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace common {

namespace {

    // What the event loop ended with: the process's status where ApplicationEnd ends it.
    int exit_status = 0;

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
    // nothing; and the startup id is moved to the end of the environment before the thread
    // starts, so that its removal moves no other entry: the thread reads each where it stands
    // (the removed text itself stays in memory), and the application still finds the id.
    std::setlocale(LC_ALL, "");
    if (const QByteArray startup_id = qgetenv("DESKTOP_STARTUP_ID"); !startup_id.isNull()) {
        ::unsetenv("DESKTOP_STARTUP_ID");
        ::setenv("DESKTOP_STARTUP_ID", startup_id.constData(), 1);
    }
    if (fonts == FontLibrary::AtStart)
        font_library.start();
    start_messages.program = program;
    start_messages.hint = no_display_hint;
    // As Qt finds the program's own folder once the application is made.
    start_messages.program_folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (start_messages.program_folder.isEmpty() && argc > 0)
        start_messages.program_folder = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    start_messages.previous = qInstallMessageHandler(hold_start_message);
    Application app(new QApplication(argc, argv));
    install_list_accessible();
    // Before any window is made: a window's interface is made once, when it is first asked for.
    install_window_accessible();
    release_start_messages();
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

void setup_window(QWidget &window, WindowKind kind)
{
    install_window_accessible();
    set_window_kind(window, kind);
    window.setAttribute(Qt::WA_AlwaysShowToolTips);
    window.installEventFilter(new FocusShown(&window));
    window.installEventFilter(new FontsOpenedBeforeMap(&window));
    ApplicationFontUntilShown::hold_for(window);
}

}
