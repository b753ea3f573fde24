// Entity match conditions.
#include "game/scenarios/harness/entity_match.hpp"

namespace terrarch::scenarios::harness {

// Not a template, so one definition serves every entity class; EntityMatch passes typeid(TEntity).
std::string NoContextMessage(std::type_index entity) {
    return "[EntityMatch] Cannot find context for entity " + engine::app::ShortTypeName(entity);
}

}  // namespace terrarch::scenarios::harness
