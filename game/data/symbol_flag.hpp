// What a reel symbol does on a pay line: the flags the slot tables give each symbol and the reel kit reads.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// Default: an ordinary symbol; Wild: stands in for any symbol that does not exclude it; AnyPlace: only
// neighbouring reels count; IgnoreWinning: a win of it pays nothing; AtEnd: its wins sort last;
// Scatter: counted on every reel, off the lines; Custom: the wins of such symbols on a line add up.
// clang-format off
#define TERRARCH_SYMBOL_FLAGS(X)                                                                          \
    X(None, 0) X(Default, 1) X(Wild, 2) X(AnyPlace, 4) X(IgnoreWinning, 8) X(AtEnd, 16) X(Scatter, 32)    \
    X(Custom, 64)
// clang-format on
TERRARCH_DEFINE_FLAGS(ESymbolFlag, std::int32_t, TERRARCH_SYMBOL_FLAGS)
#undef TERRARCH_SYMBOL_FLAGS

}  // namespace terrarch::data
