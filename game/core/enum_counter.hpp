// EnumCounter: one 32-bit counter per member of an enumeration numbered 0, 1, 2, ... without gaps.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include "game/core/enum_utils.hpp"
#include "game/core/tile_math.hpp"

namespace terrarch::core {

/// Counters indexed by the integer value of the member; a value not below Length throws std::out_of_range.
template <typename TEnum>
class EnumCounter {
public:
    /// Number of declared members, shared by every counter of TEnum.
    static constexpr std::int32_t Length = EnumUtils::GetLenght<TEnum>();

    void Set(TEnum member, std::int32_t value) { values_[Slot(member)] = value; }
    /// The counter of `member` (the second argument is not used).
    std::int32_t Get(TEnum member, std::int32_t /*value*/ = 0) const { return values_[Slot(member)]; }
    /// Adds 1; returns the counter from before the change.
    std::int32_t Increment(TEnum member) { return Change(member, 1); }
    /// Subtracts 1; returns the counter from before the change.
    std::int32_t Decrement(TEnum member) { return Change(member, -1); }
    void Clear() { values_.fill(0); }

private:
    std::int32_t Change(TEnum member, std::int32_t delta) {
        std::int32_t& counter = values_[Slot(member)];
        const std::int32_t before = counter;
        counter = tile_math::Wrap32(std::int64_t{before} + delta);
        return before;
    }

    static std::size_t Slot(TEnum member) {
        const auto index = static_cast<std::int64_t>(member);
        if (index < 0 || index >= Length)
            throw std::out_of_range("[EnumCounter] Member outside the counters");
        return static_cast<std::size_t>(index);
    }

    std::array<std::int32_t, static_cast<std::size_t>(Length)> values_{};
};

}  // namespace terrarch::core
