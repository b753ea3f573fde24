// The settlement values the tables hold: an amount of one item kind and a personality vector.
#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "game/data/item_type.hpp"
#include "game/data/record_fields.hpp"

namespace terrarch::data {

/// An amount of one item kind: the unit in which resources are carried, stored, eaten and priced.
struct ItemVo {
    EItemType type = EItemType::None;
    std::int32_t amount = 0;

    /// No kind and no amount.
    constexpr bool IsEmpty() const { return type == EItemType::None && amount == 0; }
    friend constexpr bool operator==(const ItemVo&, const ItemVo&) = default;
    /// (type x 397) xor amount, wrapping.
    constexpr std::int32_t GetHashCode() const {
        const auto t = static_cast<std::uint32_t>(ToUnderlying(type));
        return static_cast<std::int32_t>((t * 397u) ^ static_cast<std::uint32_t>(amount));
    }
    /// "type: Wood, amount: 5".
    std::string ToString() const {
        return fmt::format("{}: {}, {}: {}", "type", EnumToString(type), "amount", amount);
    }
    TERRARCH_FIELDS(ItemVo, type, amount)
};

/// A personality: how warlike, collecting and trading a settlement, a building or a unit is.
struct BehaviourParameters {
    float warlike = 0;
    float collector = 0;
    float trader = 0;
    friend constexpr bool operator==(const BehaviourParameters&, const BehaviourParameters&) = default;
    TERRARCH_FIELDS(BehaviourParameters, warlike, collector, trader)
};

}  // namespace terrarch::data
