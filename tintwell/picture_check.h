// SPDX-License-Identifier: MIT
// What a picture file's own bytes tell before and after decoding: whether its header asks for
// more pixels than the picture window takes (a decompression bomb is refused by its header, not
// by running out of memory), and whether the file ends before the picture does.
#pragma once

#include <cstdint>
#include <string_view>

namespace tintwell {

// 200 million pixels: today's largest phone photos (108 MP) with room, at 4 bytes a pixel.
inline constexpr std::int64_t picture_pixel_limit = 200'000'000;

bool too_many_pixels(std::int64_t width, std::int64_t height);

// True when the file is cut short by what its format says of its end: a JPEG without the
// end-of-image marker after its last scan, a GIF without its trailer byte, a PNG without its
// end chunk, a BMP or WebP shorter than the length its header gives. Other formats, and files
// too short to tell, are taken as whole.
bool looks_truncated(std::string_view bytes);

}
