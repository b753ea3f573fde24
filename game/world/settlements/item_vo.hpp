// ItemVo: an amount of one item kind, the unit in which resources are carried, stored and eaten.
#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "game/data/item_type.hpp"

namespace terrarch::world::settlements {

using data::EItemType;

struct ItemVo {
    EItemType type = EItemType::None;
    std::int32_t amount = 0;

    /// No kind and no amount.
    constexpr bool IsEmpty() const { return type == EItemType::None && amount == 0; }
    friend constexpr bool operator==(const ItemVo&, const ItemVo&) = default;
    /// (type x 397) xor amount, wrapping.
    constexpr std::int32_t GetHashCode() const {
        const auto t = static_cast<std::uint32_t>(data::ToUnderlying(type));
        return static_cast<std::int32_t>((t * 397u) ^ static_cast<std::uint32_t>(amount));
    }
    /// "type: Wood, amount: 5".
    std::string ToString() const {
        return fmt::format("{}: {}, {}: {}", "type", data::EnumToString(type), "amount", amount);
    }
};

}  // namespace terrarch::world::settlements
