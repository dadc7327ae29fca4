// SPDX-License-Identifier: MIT
#include "tree_walk.h"

#include "common/core/ascii.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace slimtag {

namespace {

    struct Name {
        std::string name;
        unsigned char type; // DT_*, DT_UNKNOWN where the file system does not tell
    };

    struct DirCloser {
        void operator()(DIR *dir) const { ::closedir(dir); }
    };

    std::optional<int> read_names(const std::string &folder, std::vector<Name> &names)
    {
        std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
        if (!dir)
            return errno;
        for (;;) {
            errno = 0;
            const dirent *entry = ::readdir(dir.get());
            if (!entry)
                break;
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            names.push_back({ std::string(name), entry->d_type });
        }
        if (errno != 0)
            return errno;
        std::sort(names.begin(), names.end(),
            [](const Name &a, const Name &b) { return a.name < b.name; });
        return std::nullopt;
    }

    void walk(const std::string &folder, const std::string &place, const WalkRules &rules,
        std::vector<TreeEntry> &entries, std::vector<common::Status> &problems)
    {
        std::vector<Name> names;
        if (auto error = read_names(folder, names)) {
            problems.push_back(common::Status::failure(folder, *error));
            return;
        }
        for (Name &name : names) {
            std::string path = joined_path(folder, name.name);
            std::string inside = place.empty() ? name.name : place + '/' + name.name;
            struct stat st { };
            if (name.type == DT_UNKNOWN || name.type == DT_DIR) {
                if (::lstat(path.c_str(), &st) != 0) {
                    problems.push_back(common::Status::failure(path, errno));
                    continue;
                }
                name.type = S_ISDIR(st.st_mode) ? DT_DIR
                    : S_ISREG(st.st_mode)       ? DT_REG
                    : S_ISLNK(st.st_mode)       ? DT_LNK
                                                : DT_UNKNOWN;
            }
            switch (name.type) {
            case DT_REG:
                entries.push_back({ std::move(path), std::move(inside),
                    is_page_name(name.name) ? EntryKind::page : EntryKind::other });
                break;
            case DT_LNK:
                entries.push_back({ std::move(path), std::move(inside), EntryKind::link });
                break;
            case DT_DIR:
                if (name.name.starts_with('.') && !rules.hidden)
                    break;
                if (rules.skipped && rules.skipped->first == st.st_dev
                    && rules.skipped->second == st.st_ino)
                    break;
                entries.push_back({ path, inside, EntryKind::folder });
                walk(path, inside, rules, entries, problems);
                break;
            default: // a FIFO, a device or a socket
                entries.push_back({ std::move(path), std::move(inside), EntryKind::special });
                break;
            }
        }
    }

}

std::string joined_path(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::string last_name(std::string_view path)
{
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool is_page_name(std::string_view name)
{
    using common::equals_ignoring_ascii_case;
    const auto ends_with = [name](std::string_view end) {
        return name.size() > end.size()
            && equals_ignoring_ascii_case(name.substr(name.size() - end.size()), end);
    };
    return ends_with(".html") || ends_with(".htm") || ends_with(".css");
}

void walk_tree(const std::string &folder, const WalkRules &rules, std::vector<TreeEntry> &entries,
    std::vector<common::Status> &problems)
{
    walk(folder, {}, rules, entries, problems);
}

}
