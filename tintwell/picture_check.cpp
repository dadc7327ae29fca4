// SPDX-License-Identifier: MIT
#include "picture_check.h"

namespace tintwell {

namespace {

    std::uint32_t little_endian_32(std::string_view bytes, std::size_t at)
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return value;
    }

    bool jpeg_truncated(std::string_view bytes)
    {
        // Inside entropy-coded data a 0xFF byte is always followed by 0x00 or a restart marker,
        // so the last start-of-scan marker belongs to the main picture (a thumbnail inside an
        // EXIF block comes before it) and its end-of-image marker must follow.
        std::size_t scan = bytes.rfind("\xFF\xDA");
        if (scan == std::string_view::npos)
            return true;
        return bytes.find("\xFF\xD9", scan + 2) == std::string_view::npos;
    }

}

bool too_many_pixels(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width > picture_pixel_limit / height;
}

bool looks_truncated(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return jpeg_truncated(bytes);
    if (bytes.starts_with("GIF8"))
        return bytes.back() != ';';
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return bytes.find("IEND", 8) == std::string_view::npos;
    if (bytes.starts_with("BM") && bytes.size() >= 6) {
        // Some writers leave the length 0.
        std::uint32_t length = little_endian_32(bytes, 2);
        return length != 0 && bytes.size() < length;
    }
    if (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP")
        return bytes.size() < std::uint64_t(little_endian_32(bytes, 4)) + 8;
    return false;
}

}
