// SPDX-License-Identifier: MIT
// What the batch command line's tests share: a run on memory files, trees of files and a small
// site, and a test run inside a folder of its own.
#pragma once

#include "slimtag/batch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using namespace slimtag;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace slimtag::testing {

inline std::string read_file(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll().toStdString();
}

inline void write_file(const QString &path, const std::string &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

inline QString shown(const std::string &text)
{
    return QString::fromStdString(text).replace("\r", "\\r").replace("\n", "\\n");
}

inline Options all_on() { return Options {}; }

inline Options all_off() { return Options { false, false, false, false }; }

struct Run {
    int status;
    std::string out;
    std::string err;
};

// Standard input and output as memory files, as a real program would have them.
inline Run batch(
    const std::vector<std::string> &arguments, const Options &stored, const std::string &input = {})
{
    const int in = ::memfd_create("in", MFD_CLOEXEC);
    const int out = ::memfd_create("out", MFD_CLOEXEC);
    if (in < 0 || out < 0 || ::write(in, input.data(), input.size()) != ssize_t(input.size())
        || ::lseek(in, 0, SEEK_SET) != 0)
        qFatal("no memory files");
    std::ostringstream err;
    const int status = run_batch(arguments, stored, in, out, err);
    std::string written(static_cast<std::size_t>(::lseek(out, 0, SEEK_END)), '\0');
    if (::pread(out, written.data(), written.size(), 0) != ssize_t(written.size()))
        qFatal("memory file unreadable");
    ::close(in);
    ::close(out);
    return { status, written, err.str() };
}

namespace fs = std::filesystem;

// A tree as files: path -> bytes, a link as "-> its text", a folder as "/".
using Tree = std::map<std::string, std::string>;

inline void make_tree(const fs::path &root, const Tree &tree)
{
    for (const auto &[place, bytes] : tree) {
        const fs::path path = root / place;
        fs::create_directories(path.parent_path());
        if (bytes == "/")
            fs::create_directories(path);
        else if (bytes.starts_with("-> "))
            fs::create_symlink(bytes.substr(3), path);
        else
            write_file(QString::fromStdString(path.string()), bytes);
    }
}

inline Tree tree_of(const fs::path &root)
{
    Tree tree;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        const std::string place = entry.path().lexically_relative(root).string();
        if (entry.is_symlink())
            tree[place] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            tree[place] = "/";
        else
            tree[place] = read_file(QString::fromStdString(entry.path().string()));
    }
    return tree;
}

inline QString shown(const Tree &tree)
{
    QString text;
    for (const auto &[place, bytes] : tree)
        text += QString::fromStdString(place) + " = " + shown(bytes) + "\n";
    return text;
}

// `tree` with the folders that hold its files, as tree_of lists them.
inline Tree with_folders(Tree tree)
{
    for (const auto &entry : Tree(tree))
        for (fs::path folder = fs::path(entry.first).parent_path(); !folder.empty();
             folder = folder.parent_path())
            tree.try_emplace(folder.string(), 1, '/');
    return tree;
}

// A small site: pages to compact, a page already compact, a page whose encoding is guessed,
// a picture, a hidden folder, a link inside the tree and one out of it.
inline const Tree site = {
    { "index.html", "<p>\n  a  b\n</p> <div>c</div>\n" },
    { "about/team.HTM", "<ul>\n <li>x</li>\n</ul>\n" },
    { "about/style.css", "a  {\n  b: 'x  y' }\n" },
    { "about/done.html", "<p>done</p>\n" },
    { "about/caf\xc3\xa9.html", "<p>caf\xc3\xa9   au lait</p>\n" },
    { "logo.png", std::string("\x89PNG\r\n  \0  ", 12) },
    { ".git/hook.html", "<p>\n  kept</p>" },
    { "home.html", "-> index.html" },
    { "away.html", "-> ../outside.html" },
    { "empty", "/" },
};
inline const Tree site_compacted = {
    { "index.html", "<p> a b </p><div>c</div>\n" },
    { "about", "/" },
    // List items may be inline: the line breaks beside them stay.
    { "about/team.HTM", "<ul>\n<li>x</li>\n</ul>\n" },
    { "about/style.css", "a { b: 'x  y' }\n" },
    { "about/done.html", "<p>done</p>\n" },
    { "about/caf\xc3\xa9.html", "<p>caf\xc3\xa9   au lait</p>\n" },
    { "logo.png", std::string("\x89PNG\r\n  \0  ", 12) },
    { "home.html", "-> index.html" },
    { "away.html", "-> ../outside.html" },
    { "empty", "/" },
};

// Runs a test inside a new empty folder, so that paths and the report lines are short.
class InFolder {
public:
    InFolder()
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(folder.path());
    }
    ~InFolder() { QDir::setCurrent(previous); }
    InFolder(const InFolder &) = delete;
    InFolder &operator=(const InFolder &) = delete;

private:
    QTemporaryDir folder;
    QString previous;
};

inline const std::string page = "<p>\r\n    a  b\r\n</p> <i>c</i>";
inline const std::string page_compacted = "<p> a b </p><i>c</i>\r\n";

}
