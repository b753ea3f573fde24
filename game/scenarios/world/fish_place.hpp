// The fish places of a world that is deep ocean everywhere: generation leaves one, and a finger stroke
// through the middle of the screen does not change that.
#pragma once

#include "engine/scenario/routine.hpp"
#include "game/scenarios/harness/game_test.hpp"

// not "world": inside it, the harness headers' "world::" would name this namespace, not the game's
namespace terrarch::scenarios::world_scenarios {

class FishPlaceTest : public harness::AGameTest {
  public:
    /// Carries no scenario mark: the program neither registers nor lists it, and only a harness test
    /// runs it.
    engine::scenario::Routine FishPlaceGenerationTest();

  protected:
    /// The game base's fakes, a 32 x 32 deep-ocean world, and the private folder emptied once more.
    void SubstituteResources() override;
};

}  // namespace terrarch::scenarios::world_scenarios
