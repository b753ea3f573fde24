// The text form of a work.
#include "game/world/units/ai/brain_work.hpp"

#include <fmt/format.h>

#include "game/core/enum_traits.hpp"

namespace terrarch::world::units::Impls {

std::string Work::ToString() const {
    return fmt::format("Action {0}, next update will be {1}, current weight {2}",
                       terrarch::core::EnumToString(ActionType()), nextUpdateTime_, weight_);
}

}  // namespace terrarch::world::units::Impls
