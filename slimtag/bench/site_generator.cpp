// SPDX-License-Identifier: MIT
// Writes a site of hand-written pages for the folder-run bench: COUNT pages of about SIZE bytes
// in folders of a hundred, cut from one long page that page_generator wrote (its head on every
// page, then its sections in turn), so that every page differs and the same long page gives
// the same site on every machine.
//   site_generator LONG_PAGE SITE_FOLDER COUNT SIZE
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 5)
        return 2;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path site = argv[2];
    const long count = std::atol(argv[3]);
    const std::size_t size = static_cast<std::size_t>(std::atol(argv[4]));

    const std::string body_start = "<div id=\"page\">";
    const std::string marker = "        <!-- section";
    const std::size_t head_end = page.find(body_start);
    if (head_end == std::string::npos)
        return 1;
    const std::string head = page.substr(0, page.find("\r\n", head_end) + 2);
    const std::string tail = "    </div>\r\n</body>\r\n</html>\r\n";
    std::vector<std::string> sections;
    for (std::size_t at = page.find(marker, head_end); at != std::string::npos;) {
        const std::size_t next = page.find(marker, at + marker.size());
        sections.push_back(page.substr(at, next == std::string::npos ? next : next - at));
        at = next;
    }
    if (sections.empty())
        return 1;
    std::size_t section = 0;
    for (long n = 0; n < count; ++n) {
        std::string text = head;
        while (text.size() + tail.size() < size)
            text += sections[section++ % sections.size()];
        text += tail;
        char name[64];
        std::snprintf(name, sizeof name, "part-%02ld/page-%04ld.html", n / 100, n);
        const std::filesystem::path path = site / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    return 0;
}
