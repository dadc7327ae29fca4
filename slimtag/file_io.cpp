// SPDX-License-Identifier: MIT
#include "file_io.h"

#include "common/core/files.h"
#include "common/core/posix_io.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace slimtag {

namespace {

    constexpr std::size_t line_end_room = 2;

    // The whole file, read in one go into a string of its size with room for the line end
    // (so the result is compacted and ended in place), and closed again.
    common::Status read_whole(const std::string &path, std::string &text)
    {
        // Opened without waiting for a writer, so that a FIFO is refused at once.
        common::posix::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (!fd.valid())
            return common::Status::failure(path, errno);
        struct stat st { };
        if (::fstat(fd.get(), &st) != 0)
            return common::Status::failure(path, errno);
        // Only a regular file is compacted: a FIFO would be read once and then wait for a
        // reader of the result, a device has no end. A folder fails in the system's words.
        if (S_ISFIFO(st.st_mode))
            return common::Status::refusal(path, "is a FIFO, not a regular file");
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            return common::Status::refusal(path, "is not a regular file");
        text.clear();
        // One byte beyond the expected size, so a single extra read tells the end.
        if (S_ISREG(st.st_mode))
            text.reserve(std::size_t(st.st_size) + line_end_room + 1);
        if (int error
            = common::posix::read_all(fd.get(), text, common::posix::no_limit, line_end_room))
            return common::Status::failure(path, error);
        return common::Status::success();
    }

    common::files::WriteOptions write_options()
    {
        common::files::WriteOptions options;
        options.streams = true;
        options.sync_new_file = false;
        options.temporary_tag = "slimtag";
        return options;
    }

    common::Status write_whole(const std::string &path, std::string_view text)
    {
        return common::files::replace_file(path, text, write_options());
    }

}

common::Status optimize_file(
    const std::string &input_path, const std::string &output_path, const Options &options)
{
    std::string text;
    if (common::Status status = read_whole(input_path, text); status.failed())
        return status;
    if (auto wide = encoding_of(text); wide != TextEncoding::eight_bit)
        return common::Status::refusal(input_path, std::string(not_eight_bit_reason(wide)));
    text.resize(compact_in_place(text.data(), text.size(), options));
    text += "\r\n";
    return write_whole(output_path, text);
}

common::Status optimize_file_safely(
    const std::string &input_path, const std::string &output_path, SafeKind kind)
{
    std::string text;
    if (common::Status status = read_whole(input_path, text); status.failed())
        return status;
    if (auto wide = encoding_of(text); wide != TextEncoding::eight_bit)
        return common::Status::refusal(input_path, std::string(not_eight_bit_reason(wide)));
    safe::SheetCache sheets;
    const safe::PageStyles styles
        = kind == SafeKind::html ? safe_styles_of(text, input_path, sheets) : safe::PageStyles {};
    text.resize(compact_safely_in_place(text.data(), text.size(), kind, styles));
    return write_whole(output_path, text);
}

common::Status read_input_file(const std::string &path, std::string &text)
{
    return read_whole(path, text);
}

common::Status read_stream(int fd, const std::string &name, std::string &text)
{
    if (int error = common::posix::read_all(fd, text))
        return common::Status::failure(name, error);
    return common::Status::success();
}

common::Status write_stream(int fd, const std::string &name, std::string_view text)
{
    if (int error = common::posix::write_all(fd, text))
        return common::Status::failure(name, error);
    return common::Status::success();
}

common::Status write_output_file(const std::string &path, std::string_view text)
{
    return write_whole(path, text);
}

}
