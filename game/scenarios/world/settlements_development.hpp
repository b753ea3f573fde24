// The load world of the development scenarios: a 128 × 128 forest, every technology learned, no unit
// hungry and no brain eating, where five groups of humans found settlements by themselves and then live
// through floods and rain.
#pragma once

#include <array>

#include "engine/scenario/routine.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/tool_type.hpp"
#include "game/scenarios/harness/game_test.hpp"

namespace terrarch::scenarios::settlements {

class ALoadWorldTest : public harness::AGameTest {
  public:
    static constexpr std::array<core::Vector2Short, 5> SettlementPositions{
        core::Vector2Short{0, 0}, core::Vector2Short{0, 127}, core::Vector2Short{127, 0},
        core::Vector2Short{127, 127}, core::Vector2Short{64, 64}};

  protected:
    void SubstituteResources() override;

    /// Starts the game, taps `humansPerSite` humans on each settlement position, plays 30 s at time
    /// scale 10, then at scale 1 floods and rains the map ("rect" 3 at x, y ∈ {15, 47, 79, 111}). The
    /// scale stays 1.
    engine::scenario::Routine SettleAndFlood(int humansPerSite);

  private:
    engine::scenario::Routine FillMap(data::EToolCategory category, data::EToolType tool);
};

}  // namespace terrarch::scenarios::settlements
