/*
 * Layers the achievement world's substitutes over those of the tool tests; the order follows from
 * the base call having to run first.
 */
#include "game/scenarios/meta/achievements_base.hpp"

#include "game/core/substitution_registry.hpp"
#include "game/data/achievement_database.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"

namespace terrarch::scenarios::meta {

using namespace harness;

void AAchievementTest::SubstituteResources() {
    AToolGameTest::SubstituteResources();
    Mock::MapWithSize(MapSize(), TileType());
    DebugSettingsDatabase->DebugStartMana = data::DebugStartMana{kAchievementStartMana};
    // The member and the registry share this one object, so a later SetCount changes what the game
    // reads.
    AchievementDatabase = std::make_shared<Mock::AchievementDatabase>();
    core::ResourceSubstitute::AddSubstitute<data::IAchievementDatabase>(AchievementDatabase);
}

}  // namespace terrarch::scenarios::meta
