// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "command_texts.h"
#include "file_io.h"
#include "settings_keys.h"
#include "stored_settings.h"

#include "common/app_setup.h"
#include "common/controls.h"
#include "common/frame.h"
#include "common/settings_store.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

namespace slimtag {

namespace {

    // The frames and buttons are bold; the option buttons and check boxes inside keep the
    // window's own face, every property given so that nothing is taken over from the frame.
    constexpr common::Font bold { "Tahoma", 8.25, true };
    constexpr common::Font plain { "MS Sans Serif", 8.25 };

}

// Places within each control's container, in twips. cmdOptimize heads the focus chain and
// holds the focus when the window opens.
std::span<const common::Control<frmMain>> frmMain::control_table()
{
    static constexpr common::Control<frmMain> controls[] = {
        { common::member<&frmMain::optimize_button>, "cmdOptimize", 52, 3660, 2610, 525,
            { .caption = QT_TR_NOOP("&Optimize"), .font = bold } },
        { common::member<&frmMain::options_frame>, "fraOptions", 45, 90, 2625, 2355,
            { .caption = QT_TR_NOOP("Options"), .font = bold } },
        { common::member<&frmMain::line_break_frame>, "fraIIO", 60, 270, 2520, 1050,
            { .container = "fraOptions",
                .caption = QT_TR_NOOP("Instead of line breaks:"),
                .font = bold } },
        { common::member<&frmMain::space_option>, "optSpace", 150, 225, 2235, 315,
            { .container = "fraIIO", .caption = QT_TR_NOOP("Insert space"), .font = plain } },
        { common::member<&frmMain::none_option>, "optNone", 150, 645, 2085, 285,
            { .container = "fraIIO", .caption = QT_TR_NOOP("Insert none"), .font = plain } },
        { common::member<&frmMain::output_frame>, "fraSave", 60, 1335, 2520, 960,
            { .container = "fraOptions",
                .caption = QT_TR_NOOP("Write optimized code:"),
                .font = bold } },
        { common::member<&frmMain::same_file_option>, "optTheSame", 120, 240, 2280, 315,
            { .container = "fraSave", .caption = QT_TR_NOOP("To the same file"), .font = plain } },
        { common::member<&frmMain::other_file_option>, "optNew", 120, 600, 1605, 315,
            { .container = "fraSave", .caption = QT_TR_NOOP("To another file"), .font = plain } },
        // "..." says nothing to a screen reader.
        { common::member<&frmMain::browse_button>, "cmdBrowse", 1980, 600, 375, 285,
            { .container = "fraSave",
                .caption = QT_TR_NOOP("..."),
                .font = bold,
                .accessible_name = QT_TR_NOOP("Choose output file...") } },
        { common::member<&frmMain::remove_frame>, "fraMisc", 45, 2445, 2625, 1170,
            { .caption = QT_TR_NOOP("Remove:"), .font = bold } },
        // Tab reaches the top box of the frame last.
        { common::member<&frmMain::pair_spaces_box>, "chkRemoveTwoSpaces", 105, 510, 2280, 285,
            { .container = "fraMisc", .caption = QT_TR_NOOP("Pair spaces"), .font = plain } },
        { common::member<&frmMain::tag_spaces_box>, "chkRemoveSpacesBeetweenTags", 105, 795, 2430,
            285,
            { .container = "fraMisc",
                .caption = QT_TR_NOOP("Spaces beetween tags"),
                .font = plain } },
        { common::member<&frmMain::line_breaks_box>, "chkRemoveLineBreaks", 105, 240, 2190, 255,
            { .container = "fraMisc", .caption = QT_TR_NOOP("Line Breaks"), .font = plain } },
    };
    return controls;
}

namespace {

    constexpr double client_width = 2715;
    constexpr double client_height = 4185;

    // Only an existing file may be chosen, also as the output target, and no read-only box.
    constexpr int dialog_flags
        = common::CommonDialog::cdlOFNFileMustExist + common::CommonDialog::cdlOFNHideReadOnly;
    constexpr char dialog_filter[] = QT_TRANSLATE_NOOP("slimtag::frmMain",
        "HTML files (*.htm, *.html)|*.htm;*.html|CSS files (*.css)|*.css|All files (*.*)|*.*");

    // A reason of the compactor's own in the user's language (the command line's table); a
    // system's message as it came.
    QString reason_text(const std::string &reason)
    {
        const std::string_view shown = command_text(reason);
        return QString::fromLocal8Bit(shown.data(), qsizetype(shown.size()));
    }

    void write_setting(common::SettingsStore &settings, Setting setting, const QString &value)
    {
        settings.write_setting(key_of(setting), value);
    }

    // A path handed over in quotes, as a shell or a file manager may give it, names the file
    // inside them; everything else of the text is the path as it stands.
    std::string without_enclosing_quotes(const std::string &text)
    {
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            return text.substr(1, text.size() - 2);
        return text;
    }

    // Only spaces count: a tab or a line break may be part of a file's name.
    bool blank(const std::string &text) { return text.find_first_not_of(' ') == std::string::npos; }

}

frmMain::frmMain(common::SettingsStore &settings_store, common::DialogBackend &dialog_backend,
    common::MessageBackend &message_backend, std::string command_line_text, double twips_per_pixel,
    QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , input_dialog(dialog_backend, this)
    , output_dialog(dialog_backend, this)
    , settings(settings_store)
    , messages(message_backend, tr("Slimtag"), this)
    , command_line(std::move(command_line_text))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Slimtag"));

    setFont(common::window_font());
    common::setup_window(*this);
    common::make_controls(*this, control_table(), twips_per_pixel);
    common::set_client_size(*this, client_width, client_height, twips_per_pixel);

    for (QCheckBox *check : { line_breaks_box, pair_spaces_box, tag_spaces_box })
        check->setChecked(true);
    for (QPushButton *button : { optimize_button, browse_button })
        button->setAutoDefault(false);
    optimize_button->setFocus();

    // On the state, however it changed (a click, a key, an accessibility action, the load).
    connect(same_file_option, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            same_file_clicked();
    });
    connect(other_file_option, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            other_file_clicked();
    });
    connect(browse_button, &QPushButton::clicked, this, &frmMain::browse_clicked);
    connect(optimize_button, &QPushButton::clicked, this, &frmMain::optimize_clicked);
}

bool frmMain::Form_Load()
{
    const StoredSettings stored = read_stored_settings(
        QFile::encodeName(settings.file_path(QString::fromLatin1(setting_keys[0].application)))
            .toStdString());
    if (stored.InsertSpace)
        space_option->setChecked(true);
    else
        none_option->setChecked(true);

    // The click behaviour runs here too: an option already selected emits no change.
    if (stored.ReplaceSource) {
        same_file_option->setChecked(true);
        same_file_clicked();
    } else {
        other_file_option->setChecked(true);
        other_file_clicked();
    }

    pair_spaces_box->setChecked(stored.Remove2Spaces);
    tag_spaces_box->setChecked(stored.RemoveSpacesBeetweenTags);
    line_breaks_box->setChecked(stored.RemoveLineBreaks);

    input_dialog.Flags = dialog_flags;
    input_dialog.Filter = tr(dialog_filter);
    output_dialog.Flags = input_dialog.Flags;
    output_dialog.Filter = input_dialog.Filter;

    bool go_on = true;
    if (!blank(command_line))
        go_on = run(RunKind::CommandLine);

    output_dialog.FileName.clear();
    input_dialog.FileName.clear();
    return go_on;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    write_setting(settings, Setting::InsertSpace, common::boolean_text(space_option->isChecked()));
    write_setting(
        settings, Setting::ReplaceSource, common::boolean_text(same_file_option->isChecked()));
    write_setting(
        settings, Setting::Remove2Spaces, common::check_box_text(pair_spaces_box->isChecked()));
    write_setting(settings, Setting::RemoveSpacesBeetweenTags,
        common::check_box_text(tag_spaces_box->isChecked()));
    write_setting(
        settings, Setting::RemoveLineBreaks, common::check_box_text(line_breaks_box->isChecked()));
}

void frmMain::same_file_clicked() { browse_button->setEnabled(false); }

void frmMain::other_file_clicked() { browse_button->setEnabled(true); }

void frmMain::browse_clicked() { output_dialog.ShowSave(); }

void frmMain::optimize_clicked() { run(RunKind::Interactive); }

Options frmMain::options_from_controls() const
{
    Options options;
    options.RemoveLineBreaks = line_breaks_box->isChecked();
    options.InsertSpace = space_option->isChecked();
    options.Remove2Spaces = pair_spaces_box->isChecked();
    options.RemoveSpacesBeetweenTags = tag_spaces_box->isChecked();
    return options;
}

bool frmMain::run(RunKind kind)
{
    const bool command_line_run = kind == RunKind::CommandLine;

    // The command line's path stays bytes; its QString is for showing it.
    const std::string command_line_path
        = command_line_run ? without_enclosing_quotes(command_line) : std::string();
    if (command_line_run) {
        input_dialog.FileName = QFile::decodeName(QByteArray::fromStdString(command_line_path));
        output_dialog.FileName = input_dialog.FileName;
    } else {
        // A cancel keeps the previous input, and the run goes on with it.
        input_dialog.ShowOpen();
        if (same_file_option->isChecked())
            output_dialog.FileName = input_dialog.FileName;
    }
    if (input_dialog.FileName.isEmpty())
        return true;

    if (!command_line_run && other_file_option->isChecked() && output_dialog.FileName.isEmpty()) {
        last_answer
            = messages.show(tr("You didn't define output file. Do you want to do it it now?"),
                common::MessageButtons::YesNo, common::MessageIcon::Information,
                common::MessageAnswer::Yes, tr("Output file not set"));
        if (last_answer == common::MessageAnswer::No)
            return true;
    }
    // Only a Yes opens the Save dialog; a No held from an earlier run's question has answered
    // that run only and stops nothing here.
    if (last_answer == common::MessageAnswer::Yes)
        output_dialog.ShowSave();
    if (output_dialog.FileName.isEmpty())
        return true;

    auto failure = command_line_run
        ? optimize_file(command_line_path, command_line_path, options_from_controls())
        : optimize_file(QFile::encodeName(input_dialog.FileName).toStdString(),
            QFile::encodeName(output_dialog.FileName).toStdString(), options_from_controls());
    if (failure.failed()) {
        messages.show(tr("Optimization failed.\n%1: %2")
                          .arg(QFile::decodeName(QByteArray::fromStdString(failure.file)),
                              reason_text(failure.reason)),
            common::MessageButtons::Ok, common::MessageIcon::Warning);
        return true;
    }

    if (command_line_run)
        close();

    last_answer = messages.show(tr("Optimization succesful. Optimize another file?"),
        common::MessageButtons::YesNo, common::MessageIcon::Question, common::MessageAnswer::No);
    if (last_answer == common::MessageAnswer::No) {
        // The command-line run has closed the window already.
        if (!command_line_run)
            close();
        return false;
    }
    return true;
}

}
