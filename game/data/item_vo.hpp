// The settlement values the tables hold: an amount of one item kind and a personality vector.
#pragma once

#include <cstdint>

#include "game/data/item_type.hpp"
#include "game/data/json_fields.hpp"

namespace terrarch::data {

/// An amount of one item kind: what upgrades cost and units are priced in.
struct ItemVo {
    EItemType type = EItemType::None;
    std::int32_t amount = 0;
    friend constexpr bool operator==(const ItemVo&, const ItemVo&) = default;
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
