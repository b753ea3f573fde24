// Field types used by the generator's test catalogues.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <fmt/format.h>

namespace terrarch::tools::test {

struct Uid {
    std::uint32_t value = 0;
    // Must stay consistent with the std::hash specialisation below: equal ids have to produce
    // equal hashes.
    bool operator==(const Uid&) const = default;
};

struct AgeDate {
    int days = 0;
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

enum class EItemType : std::int32_t { None = 0, Wood = 1, Stone = 2 };

class ILinkable {
  public:
    // Virtual so that deleting a derived object through an ILinkable pointer runs the derived
    // destructor.
    virtual ~ILinkable() = default;
};

}  // namespace terrarch::tools::test

template <>
struct std::hash<terrarch::tools::test::Uid> {
    // The id is its own hash, so distinct ids never share a hash value, though they can still
    // share a bucket.
    std::size_t operator()(const terrarch::tools::test::Uid& uid) const noexcept { return uid.value; }
};

template <>
struct fmt::formatter<terrarch::tools::test::Uid> : fmt::formatter<std::string> {
    // Parsing is inherited from the string formatter, but the output bypasses it, so a width is
    // accepted without effect: {:>10} with value 7 still gives "Uid #7".
    auto format(const terrarch::tools::test::Uid& uid, fmt::format_context& ctx) const {
        return fmt::format_to(ctx.out(), "Uid #{}", uid.value);
    }
};

template <>
struct fmt::formatter<terrarch::tools::test::Point> : fmt::formatter<std::string> {
    auto format(const terrarch::tools::test::Point& p, fmt::format_context& ctx) const {
        return fmt::format_to(ctx.out(), "({}, {})", p.x, p.y);
    }
};
