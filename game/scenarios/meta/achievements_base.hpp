// The base of the achievement scenarios: a square world of one tile type, a start balance of mana large
// enough for every tool, and the achievement table read through a fake that can lower a level's target,
// so that one action in the running game earns the first level.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/progression_types.hpp"
#include "game/data/tile_type.hpp"
#include "game/scenarios/harness/fakes_databases.hpp"
#include "game/scenarios/harness/game_test.hpp"

namespace terrarch::scenarios::meta {

/// The start mana of every achievement world.
inline constexpr std::int32_t kAchievementStartMana = 10000;

class AAchievementTest : public harness::AToolGameTest {
  public:
    /// Width and height of the square world, in tiles.
    virtual std::int32_t MapSize() const { return 16; }
    /// The one tile type of the whole world.
    virtual data::ETileType TileType() const { return data::ETileType::Plain; }
    /// The achievement the scenario earns.
    virtual data::EAchievementType AchievementType() const = 0;

  protected:
    /// The tool base's fakes, the world, the start mana, then the achievement table's fake.
    void SubstituteResources() override;

    /// Level 0 of the scenario's achievement needs `count` events of V (a class without a count keeps its
    /// fixed target of one).
    template <typename V>
    void SetCount(std::int32_t count = 1) {
        AchievementDatabase->SetCountInVariablesByType<V>(AchievementType(), 0, count);
    }

    std::shared_ptr<harness::Mock::AchievementDatabase> AchievementDatabase;
};

}  // namespace terrarch::scenarios::meta
