// SPDX-License-Identifier: MIT
#include "main_window.h"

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

    // Places within each control's container, in twips.

    constexpr double client_width = 2715;
    constexpr double client_height = 4185;

    // Made in this order: cmdOptimize heads the focus chain and holds the focus when the window
    // opens.
    constexpr common::Control<frmMain> controls[] = {
        { common::member<&frmMain::cmdOptimize>, "cmdOptimize", 52, 3660, 2610, 525 },
        { common::member<&frmMain::fraOptions>, "fraOptions", 45, 90, 2625, 2355 },
        { common::member<&frmMain::fraIIO>, "fraIIO", 60, 270, 2520, 1050, "fraOptions" },
        { common::member<&frmMain::optSpace>, "optSpace", 150, 225, 2235, 315, "fraIIO" },
        { common::member<&frmMain::optNone>, "optNone", 150, 645, 2085, 285, "fraIIO" },
        { common::member<&frmMain::fraSave>, "fraSave", 60, 1335, 2520, 960, "fraOptions" },
        { common::member<&frmMain::optTheSame>, "optTheSame", 120, 240, 2280, 315, "fraSave" },
        { common::member<&frmMain::optNew>, "optNew", 120, 600, 1605, 315, "fraSave" },
        { common::member<&frmMain::cmdBrowse>, "cmdBrowse", 1980, 600, 375, 285, "fraSave" },
        { common::member<&frmMain::fraMisc>, "fraMisc", 45, 2445, 2625, 1170 },
        { common::member<&frmMain::chkRemoveLineBreaks>, "chkRemoveLineBreaks", 105, 240, 2190, 255,
            "fraMisc" },
        { common::member<&frmMain::chkRemoveTwoSpaces>, "chkRemoveTwoSpaces", 105, 510, 2280, 285,
            "fraMisc" },
        { common::member<&frmMain::chkRemoveSpacesBeetweenTags>, "chkRemoveSpacesBeetweenTags", 105,
            795, 2430, 285, "fraMisc" },
    };

    // Only an existing file may be chosen, also as the output target, and no read-only box.
    constexpr int dialog_flags
        = common::CommonDialog::cdlOFNFileMustExist + common::CommonDialog::cdlOFNHideReadOnly;
    const QString dialog_filter = QStringLiteral(
        "HTML files (*.htm, *.html)|*.htm;*.html|CSS files (*.css)|*.css|All files (*.*)|*.*");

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

frmMain::frmMain(common::SettingsStore &settings, common::DialogBackend &dialogs,
    common::MessageBackend &messages, std::string command_line, double twips_per_pixel,
    QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , cdl(dialogs, this)
    , cdlSave(dialogs, this)
    , settings(settings)
    , messages(messages, QStringLiteral("Slimtag"), this)
    , command_line(std::move(command_line))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Slimtag"));

    setFont(common::window_font());
    common::setup_window(*this);
    common::make_controls(*this, controls, twips_per_pixel);
    common::set_client_size(*this, client_width, client_height, twips_per_pixel);

    // The option buttons and check boxes keep the window's own font, though their frames are
    // bold: every property set, so nothing is taken over from the frame.
    const QFont bold = common::ui_font(QStringLiteral("Tahoma"), 8.25, true);
    QFont plain = font();
    plain.setResolveMask(QFont::AllPropertiesResolved);
    for (auto [frame, caption] :
        { std::pair { fraOptions, "Options" }, { fraIIO, "Instead of line breaks:" },
            { fraSave, "Write optimized code:" }, { fraMisc, "Remove:" } }) {
        frame->setTitle(QString::fromLatin1(caption));
        frame->setFont(bold);
    }
    for (auto [option, caption] :
        { std::pair { optSpace, "Insert space" }, { optNone, "Insert none" },
            { optTheSame, "To the same file" }, { optNew, "To another file" } }) {
        option->setText(QString::fromLatin1(caption));
        option->setFont(plain);
    }
    for (auto [check, caption] :
        { std::pair { chkRemoveLineBreaks, "Line Breaks" }, { chkRemoveTwoSpaces, "Pair spaces" },
            { chkRemoveSpacesBeetweenTags, "Spaces beetween tags" } }) {
        check->setText(QString::fromLatin1(caption));
        check->setFont(plain);
        check->setChecked(true);
    }
    for (auto [button, caption] :
        { std::pair { cmdOptimize, "&Optimize" }, { cmdBrowse, "..." } }) {
        button->setText(QString::fromLatin1(caption));
        button->setFont(bold);
        button->setAutoDefault(false);
    }

    QWidget *tab_order[] = { cmdOptimize, optSpace, optNone, optTheSame, optNew, cmdBrowse,
        chkRemoveTwoSpaces, chkRemoveSpacesBeetweenTags, chkRemoveLineBreaks };
    for (size_t i = 1; i < std::size(tab_order); ++i)
        setTabOrder(tab_order[i - 1], tab_order[i]);
    cmdOptimize->setFocus();

    connect(optTheSame, &QRadioButton::clicked, this, &frmMain::optTheSame_click);
    connect(optNew, &QRadioButton::clicked, this, &frmMain::optNew_click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmMain::cmdBrowse_click);
    connect(cmdOptimize, &QPushButton::clicked, this, &frmMain::cmdOptimize_click);
}

bool frmMain::Form_Load()
{
    const StoredSettings stored = read_stored_settings(
        QFile::encodeName(settings.file_path(QString::fromLatin1(setting_keys[0].application)))
            .toStdString());
    if (stored.InsertSpace)
        optSpace->setChecked(true);
    else
        optNone->setChecked(true);

    // Selecting from code emits no click, so the click behaviour runs here.
    if (stored.ReplaceSource) {
        optTheSame->setChecked(true);
        optTheSame_click();
    } else {
        optNew->setChecked(true);
        optNew_click();
    }

    chkRemoveTwoSpaces->setChecked(stored.Remove2Spaces);
    chkRemoveSpacesBeetweenTags->setChecked(stored.RemoveSpacesBeetweenTags);
    chkRemoveLineBreaks->setChecked(stored.RemoveLineBreaks);

    cdl.Flags = dialog_flags;
    cdl.Filter = dialog_filter;
    cdlSave.Flags = cdl.Flags;
    cdlSave.Filter = cdl.Filter;

    bool go_on = true;
    if (!blank(command_line))
        go_on = run(RunKind::CommandLine);

    cdlSave.FileName.clear();
    cdl.FileName.clear();
    return go_on;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    write_setting(settings, Setting::InsertSpace, common::boolean_text(optSpace->isChecked()));
    write_setting(settings, Setting::ReplaceSource, common::boolean_text(optTheSame->isChecked()));
    write_setting(
        settings, Setting::Remove2Spaces, common::check_box_text(chkRemoveTwoSpaces->isChecked()));
    write_setting(settings, Setting::RemoveSpacesBeetweenTags,
        common::check_box_text(chkRemoveSpacesBeetweenTags->isChecked()));
    write_setting(settings, Setting::RemoveLineBreaks,
        common::check_box_text(chkRemoveLineBreaks->isChecked()));
}

void frmMain::optTheSame_click() { cmdBrowse->setEnabled(false); }

void frmMain::optNew_click() { cmdBrowse->setEnabled(true); }

void frmMain::cmdBrowse_click() { cdlSave.ShowSave(); }

void frmMain::cmdOptimize_click() { run(RunKind::Interactive); }

Options frmMain::options_from_controls() const
{
    Options options;
    options.RemoveLineBreaks = chkRemoveLineBreaks->isChecked();
    options.InsertSpace = optSpace->isChecked();
    options.Remove2Spaces = chkRemoveTwoSpaces->isChecked();
    options.RemoveSpacesBeetweenTags = chkRemoveSpacesBeetweenTags->isChecked();
    return options;
}

bool frmMain::run(RunKind kind)
{
    const bool command_line_run = kind == RunKind::CommandLine;

    // The command line's path stays bytes; its QString is for showing it.
    const std::string command_line_path
        = command_line_run ? without_enclosing_quotes(command_line) : std::string();
    if (command_line_run) {
        cdl.FileName = QFile::decodeName(QByteArray::fromStdString(command_line_path));
        cdlSave.FileName = cdl.FileName;
    } else {
        // A cancel keeps the previous input, and the run goes on with it.
        cdl.ShowOpen();
        if (optTheSame->isChecked())
            cdlSave.FileName = cdl.FileName;
    }
    if (cdl.FileName.isEmpty())
        return true;

    if (!command_line_run && optNew->isChecked() && cdlSave.FileName.isEmpty()) {
        last_answer = messages.show(
            QStringLiteral("You didn't define output file. Do you want to do it it now?"),
            common::MessageButtons::YesNo, common::MessageIcon::Information,
            common::MessageAnswer::Yes, QStringLiteral("Output file not set"));
        if (last_answer == common::MessageAnswer::No)
            return true;
    }
    // Only a Yes opens the Save dialog; a No held from an earlier run's question has answered
    // that run only and stops nothing here.
    if (last_answer == common::MessageAnswer::Yes)
        cdlSave.ShowSave();
    if (cdlSave.FileName.isEmpty())
        return true;

    auto failure = command_line_run
        ? optimize_file(command_line_path, command_line_path, options_from_controls())
        : optimize_file(QFile::encodeName(cdl.FileName).toStdString(),
            QFile::encodeName(cdlSave.FileName).toStdString(), options_from_controls());
    if (failure.failed()) {
        messages.show(QStringLiteral("Optimization failed.\n%1: %2")
                          .arg(QFile::decodeName(QByteArray::fromStdString(failure.file)),
                              QString::fromLocal8Bit(failure.reason)),
            common::MessageButtons::Ok, common::MessageIcon::Warning);
        return true;
    }

    if (command_line_run)
        close();

    last_answer = messages.show(QStringLiteral("Optimization succesful. Optimize another file?"),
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
