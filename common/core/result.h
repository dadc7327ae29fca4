// SPDX-License-Identifier: MIT
// What a loader gives back: its value, or the Status that says why there is none. Like Status it
// cannot be dropped, and like Status it has no conversion to bool: a caller says ok() or
// failed(), so a test turned the wrong way round does not compile as the right one. Standard
// library only.
#pragma once

#include "status.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <utility>

namespace common {

template <typename T> class [[nodiscard]] Result {
    static_assert(!std::is_same_v<std::remove_cvref_t<T>, Status>, "a Status is its own outcome");

public:
    Result(T value)
        : held(std::move(value))
    {
    }
    // A failure only: a success carries its value.
    Result(Status failure)
        : outcome(std::move(failure))
    {
        if (outcome.ok())
            misuse("a success made without its value");
    }

    bool ok() const { return held.has_value(); }
    bool failed() const { return !ok(); }
    // Status::success() when the value is there.
    const Status &status() const { return outcome; }

    // The value; asking a failure for it stops the program in every build.
    T &value() &
    {
        check();
        return *held;
    }
    const T &value() const &
    {
        check();
        return *held;
    }
    T &&value() &&
    {
        check();
        return std::move(*held);
    }
    // The value, or `fallback` for a failure the caller has read the status of or does not tell.
    T value_or(T fallback) && { return held ? std::move(*held) : std::move(fallback); }

private:
    void check() const
    {
        if (!held)
            misuse(outcome.message().c_str());
    }
    [[noreturn]] static void misuse(const char *what)
    {
        std::fprintf(stderr, "common::Result: %s\n", what);
        std::abort();
    }

    Status outcome;
    std::optional<T> held;
};

}
