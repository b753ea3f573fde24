// The data module's names for the enumeration tables of the core (declared in game/core/enum_traits.hpp).
#pragma once

#include "game/core/enum_traits.hpp"

namespace terrarch::data {
using core::DescribedEnum;
using core::EnumFromNumber;
using core::EnumInfo;
using core::EnumMember;
using core::EnumName;
using core::EnumSlotCount;
using core::EnumToString;
using core::FindMember;
using core::IsDeclared;
using core::kEnumCount;
using core::kEnumInfo;
using core::MakeEnumInfo;
using core::ToUnderlying;
}  // namespace terrarch::data
