// Value assertions of the scenarios: a comparison that does not hold throws, and the runner fails the
// scenario with a message that names the compared value and both numbers.
#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace terrarch::scenarios::harness::TestUtils {

template <typename T, typename U>
void ExpectEqual(std::string_view what, const T& expected, const U& actual) {
    if (!(actual == expected))
        throw std::runtime_error(fmt::format("[TestUtils] {}: Expected: {}, but was: {}", what, expected, actual));
}

/// `actual` strictly below `bound`.
template <typename T, typename U>
void ExpectLess(std::string_view what, const T& actual, const U& bound) {
    if (!(actual < bound))
        throw std::runtime_error(
            fmt::format("[TestUtils] {}: Expected: less than {}, but was: {}", what, bound, actual));
}

/// `actual` strictly above `bound`.
template <typename T, typename U>
void ExpectGreater(std::string_view what, const T& actual, const U& bound) {
    if (!(actual > bound))
        throw std::runtime_error(
            fmt::format("[TestUtils] {}: Expected: greater than {}, but was: {}", what, bound, actual));
}

}  // namespace terrarch::scenarios::harness::TestUtils
