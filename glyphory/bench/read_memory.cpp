// SPDX-License-Identifier: MIT
// What reading chars.txt costs alone: the entity table made from the file, and the process's
// peak memory before and after. Prints "entities peak_before_kib peak_after_kib".
//   read_memory CHARS_TXT
#include "glyphory/entity_list.h"

#include <cstdio>

#include <sys/resource.h>

namespace {

long peak_kib()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_memory CHARS_TXT\n");
        return 2;
    }
    long before = peak_kib();
    common::Result<glyphory::EntityTable> entities = glyphory::load_entity_list(argv[1]);
    if (entities.failed()) {
        std::fprintf(stderr, "read_memory: %s\n", entities.status().message().c_str());
        return 1;
    }
    std::printf("%zu %ld %ld\n", entities.value().size(), before, peak_kib());
    return 0;
}
