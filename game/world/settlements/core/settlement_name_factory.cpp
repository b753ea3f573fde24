// The settlement name factory.
#include "game/world/settlements/core/settlement_name_factory.hpp"

#include "game/data/settlement_tables.hpp"
#include "game/ecs/core/providers.hpp"

namespace terrarch::world::settlements::Impls {

std::string SettlementNameFactory::Create() {
    const std::vector<std::string>& names = _namesDatabase.GetNames();
    // an empty list would index nothing: no name rather than a read past the end
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(_randomProvider.Range(0, static_cast<std::int32_t>(names.size())))];
}

}  // namespace terrarch::world::settlements::Impls
