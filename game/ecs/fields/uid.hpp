// The identity of an entity, which outlives the entity object: saved, referenced by other entities and
// looked up through the primary indices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace terrarch::ecs::core {

/// A plain 32-bit value; 0 (Empty) stands for no entity, since the generator never hands out 0 or less.
class Uid {
  public:
    /// Equality and hashing for hash containers keyed by Uid: the hash is the value itself.
    struct EqualityComparer {
        std::size_t operator()(Uid uid) const { return static_cast<std::size_t>(uid.value_); }
        bool operator()(Uid a, Uid b) const { return a == b; }
        static const EqualityComparer Instance;
    };

    static const Uid Empty;

    constexpr Uid() = default;
    constexpr explicit Uid(std::int32_t value) : value_(value) {}
    constexpr explicit operator std::int32_t() const { return value_; }

    friend constexpr bool operator==(Uid, Uid) = default;

    /// "Uid #42".
    std::string ToString() const;
    /// The identity in a text made by ToString; throws std::invalid_argument on any other text.
    static Uid Parse(std::string_view value);

  private:
    std::int32_t value_ = 0;
};

inline constexpr Uid Uid::Empty{};
inline constexpr Uid::EqualityComparer Uid::EqualityComparer::Instance{};

}  // namespace terrarch::ecs::core

template <>
struct std::hash<terrarch::ecs::core::Uid> {
    std::size_t operator()(terrarch::ecs::core::Uid uid) const {
        return terrarch::ecs::core::Uid::EqualityComparer::Instance(uid);
    }
};

template <>
struct fmt::formatter<terrarch::ecs::core::Uid> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(terrarch::ecs::core::Uid uid, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(uid.ToString(), ctx);
    }
};
