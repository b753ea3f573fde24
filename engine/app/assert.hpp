// Debug assertions: a broken invariant (a handle disposed twice, an object despawned twice) stops the
// program with a logged message instead of corrupting state silently. Compiled out under NDEBUG.
#pragma once

#include <cstdlib>
#include <string_view>

#include "engine/app/log.hpp"

namespace terrarch::engine::app::detail {
[[noreturn]] inline void AssertFailed(std::string_view condition, std::string_view message, const char* file,
                                      int line) {
    Log::Assert(fmt::format("{} ({}) at {}:{}", message, condition, file, line));
    std::fprintf(stderr, "Assertion failed: %.*s (%.*s) at %s:%d\n", static_cast<int>(message.size()),
                 message.data(), static_cast<int>(condition.size()), condition.data(), file, line);
    std::abort();
}
}  // namespace terrarch::engine::app::detail

#ifdef NDEBUG
#define TERRARCH_ASSERT(cond, message) ((void)0)
#else
/// Stops the program when `cond` is false; `message` says which rule the caller broke.
#define TERRARCH_ASSERT(cond, message) \
    ((cond) ? (void)0 : ::terrarch::engine::app::detail::AssertFailed(#cond, message, __FILE__, __LINE__))
#endif
