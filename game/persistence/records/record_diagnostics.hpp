// Hash codes and texts of the save records, for diagnostics and log lines: the save path uses neither.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/vector.hpp"
#include "game/core/enum_traits.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::persistence {

namespace diagnostics {

inline std::uint32_t HashOf(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}
inline std::uint32_t HashOf(bool value) {
    return value ? 1u : 0u;
}
/// The bit pattern, with -0 as 0 so that equal values hash alike.
inline std::uint32_t HashOf(float value) {
    return value == 0.0f ? 0u : std::bit_cast<std::uint32_t>(value);
}
inline std::uint32_t HashOf(ecs::core::Uid value) {
    return static_cast<std::uint32_t>(std::int32_t(value));
}
inline std::uint32_t HashOf(core::Vector2Short value) {
    return static_cast<std::uint32_t>(value.GetHashCode());
}
inline std::uint32_t HashOf(const core::RectPoints& value) {
    return static_cast<std::uint32_t>(core::RectPoints::Comparer.GetHashCode(value));
}
inline std::uint32_t HashOf(engine::scene::Vector2 value) {
    return HashOf(value.x) * 397u ^ HashOf(value.y);
}
/// FNV-1a over the UTF-8 bytes: the same on every run.
inline std::uint32_t HashOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return hash;
}
template <typename E>
requires std::is_enum_v<E> std::uint32_t HashOf(E value) {
    return static_cast<std::uint32_t>(core::ToUnderlying(value));
}
/// Records with a hash code of their own.
template <typename T>
requires requires(const T& record) {
    record.GetHashCode();
}
std::uint32_t HashOf(const T& record) {
    return static_cast<std::uint32_t>(record.GetHashCode());
}
/// A bed is known by its zone, as its equality says.
inline std::uint32_t HashOf(const world::settlements::GardenBedArea& area) {
    return HashOf(area.Zone);
}
/// Absent counts as 0.
template <typename T>
std::uint32_t HashOf(const std::optional<T>& value) {
    return value ? HashOf(*value) : 0u;
}
template <typename T>
std::uint32_t HashOf(const std::shared_ptr<T>& value) {
    return value ? HashOf(*value) : 0u;
}
template <typename T>
std::uint32_t HashOf(const std::vector<T>& values) {
    std::uint32_t hash = 0;
    for (const T& value : values)
        hash = hash * 397u ^ HashOf(value);
    return hash;
}

/// The values combined in order: h = h × 397 ^ hash(value), in unsigned 32-bit arithmetic.
template <typename... Ts>
std::int32_t CombineHashes(const Ts&... values) {
    std::uint32_t hash = 0;
    ((hash = hash * 397u ^ HashOf(values)), ...);
    return static_cast<std::int32_t>(hash);
}

inline std::string TextOf(std::int32_t value) {
    return fmt::format("{}", value);
}
inline std::string TextOf(bool value) {
    return value ? "True" : "False";
}
inline std::string TextOf(float value) {
    return fmt::format("{}", value);
}
inline std::string TextOf(ecs::core::Uid value) {
    return value.ToString();
}
inline std::string TextOf(core::Vector2Short value) {
    return value.ToString();
}
inline std::string TextOf(const core::RectPoints& value) {
    return value.ToString();
}
inline std::string TextOf(engine::scene::Vector2 value) {
    return fmt::format("({}, {})", value.x, value.y);
}
inline std::string TextOf(std::string_view text) {
    return std::string(text);
}
/// The member's name, or the number of an undeclared value read from a file.
template <core::DescribedEnum E>
std::string TextOf(E value) {
    return core::EnumToString(value);
}
/// Absent prints as nothing.
template <typename T>
std::string TextOf(const std::optional<T>& value) {
    return value ? TextOf(*value) : std::string();
}
/// Lists print their length.
template <typename T>
std::string TextOf(const std::vector<T>& values) {
    return fmt::format("[{}]", values.size());
}

}  // namespace diagnostics

/// "Name: value, Name: value, ..." built pair by pair.
class RecordText {
  public:
    template <typename T>
    RecordText& Add(std::string_view name, const T& value) {
        if (!text_.empty()) text_ += ", ";
        text_ += fmt::format("{}: {}", name, diagnostics::TextOf(value));
        return *this;
    }
    std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

}  // namespace terrarch::persistence
