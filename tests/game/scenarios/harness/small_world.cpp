// The small world of the harness's tests.
#include "tests/game/scenarios/harness/small_world.hpp"

#include <algorithm>

#include "game/core/substitution_registry.hpp"

namespace terrarch::scenarios::harness::testing {

// Generates a small plain map in place of the shipped one: the shipped generator runs first, then
// its returned vector is overwritten in place through the reference.
std::vector<data::ETileType>& PlainMapGenerator::GenerateMap() {
    std::vector<data::ETileType>& tiles = _shipped.GenerateMap();
    std::fill(tiles.begin(), tiles.end(), data::ETileType::Plain);
    return tiles;
}

void ASmallWorldTest::SubstituteResources() {
    // The base substitutions go in before the two added here.
    AGameTest::SubstituteResources();
    core::ResourceSubstitute::AddSubstitute<data::IMapSettings>(std::make_shared<SmallMapSettings>(kSide));
    core::ResourceSubstitute::AddSubstitute<world::map::IMapGeneratorProvider, PlainMapGenerator>();
}

}  // namespace terrarch::scenarios::harness::testing
