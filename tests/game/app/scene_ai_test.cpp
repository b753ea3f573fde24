// The unit AI in the running game scene: the scene binds every leaf task the data checker knows and builds
// every shipped tree at its start; on seed 42 the world's own animals, spawned while it runs, get their
// data's works and wander.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/data_check.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/unit_ai.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "game/world/units/ai/behaviour_tree_builders.hpp"
#include "game/world/units/ai/behaviour_tree_factory.hpp"
#include "game/world/units/contracts/brain.hpp"
#include "game/world/units/ai/tree_actions.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app {
namespace {

using data::EObjectType;
using world::units::EActionType;

constexpr std::size_t kCompositeCount = 11;  // the composite builders come before the leaf tasks

/// The action types of the animal's works, sorted (the brain orders them by weight once scored).
std::multiset<EActionType> WorksOf(const ecs::generated::GameEntity& unit) {
    std::multiset<EActionType> works;
    for (const world::units::IWork* work : unit.Brain().Value->Works())
        works.insert(work->ActionType());
    return works;
}

bool IsAnimal(const ecs::generated::GameEntity& e) {
    return e.IsUnit() && !e.IsDestroyed() && e.HasUnitType() && e.UnitType().Value != data::EUnitType::Humanoid;
}

TEST(SceneAi, TheSceneBindsEveryLeafTaskTheDataCheckerKnows) {
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    auto& c = scene.Container();

    std::multiset<std::string> bound;
    const std::vector<world::units::ITaskBuilder*> builders = c.ResolveAll<world::units::ITaskBuilder>();
    ASSERT_GT(builders.size(), kCompositeCount);
    for (std::size_t i = kCompositeCount; i < builders.size(); ++i)
        bound.emplace(builders[i]->Name());
    const auto checker = data::TreeLeafTaskNames();
    EXPECT_EQ(bound, std::multiset<std::string>(checker.begin(), checker.end()));
    EXPECT_EQ(bound.size(), 92u);
}

TEST(SceneAi, EveryShippedTreeIsBuiltWhenTheSceneStarts) {
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    auto& c = scene.Container();

    // each action's tree was built by the action itself at the start: the factory hands back that tree
    auto& factory = c.Resolve<world::units::IBehaviourTreeFactory>();
    std::set<std::string> actionTrees;
    const std::vector<world::units::IAction*> actions = c.ResolveAll<world::units::IAction>();
    EXPECT_EQ(actions.size(), 36u);
    for (world::units::IAction* action : actions) {
        SCOPED_TRACE(std::string(core::EnumName(action->Type())));
        auto* treeAction = dynamic_cast<world::units::ITreeAction*>(action);
        ASSERT_NE(treeAction, nullptr);
        const std::string name(world::units::ActionRowOf(action->Type()).treeName);
        EXPECT_EQ(&treeAction->BehaviourTree(), &factory.Create(name));
        actionTrees.insert(name);
    }
    EXPECT_EQ(c.Resolve<world::units::IActionLibrary>().Get(EActionType::HerbivorousWandering)->Type(),
              EActionType::HerbivorousWandering);

    // the shipped trees no action runs are the ones spliced into others, already built with them
    auto* shipped = dynamic_cast<data::Impls::BehaviourTreesDatabase*>(&c.Resolve<data::IBehaviourTreesDatabase>());
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->Trees().size(), 38u);
    for (const data::BTreeVo& tree : shipped->Trees()) {
        SCOPED_TRACE(tree.name);
        EXPECT_NO_THROW(factory.Create(tree.name));
    }
}

TEST(SceneAi, OnSeed42TheWorldsAnimalsGetTheirWorksAndWander) {
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    auto& c = scene.Container();
    auto& game = c.Resolve<ecs::core::IGameUtils>();
    const auto& brainActions = c.Resolve<data::IBrainActionsDatabase>();

    // the chicken's works as its data lists them
    EXPECT_EQ(brainActions.GetActionTypes(EObjectType::Chicken),
              (std::vector<EActionType>{EActionType::EnemyAvoiding, EActionType::HerbivorousWandering,
                                        EActionType::Eating, EActionType::Madness}));

    constexpr int kWatchFrom = 2400;
    constexpr int kFrames = 3600;
    std::map<std::int32_t, core::Vector2> wanderStart;  // by uid: where the current wandering began
    float longestWander = 0.0f;
    for (int frame = 1; frame <= kFrames; ++frame) {
        loop.RunFrame();
        if (frame < kWatchFrom) continue;
        std::map<std::int32_t, core::Vector2> still;
        auto units = game.UnitsOnMapGroup();
        for (ecs::generated::GameEntity* e : units.List()) {
            if (!IsAnimal(*e) || !e->HasBrain()) continue;
            if (!e->Brain().Value->IsCurrentAction(EActionType::HerbivorousWandering)) continue;
            const auto uid = static_cast<std::int32_t>(e->Uid().Value);
            const auto found = wanderStart.find(uid);
            const core::Vector2 start = found == wanderStart.end() ? e->Position().Value : found->second;
            still.emplace(uid, start);
            const core::Vector2 d = e->Position().Value - start;
            longestWander = std::max(longestWander, std::sqrt(d.x * d.x + d.y * d.y));
        }
        wanderStart = std::move(still);  // a stretch ends when the work does
    }

    int animals = 0;
    int chickens = 0;
    auto units = game.UnitsOnMapGroup();
    for (ecs::generated::GameEntity* e : units.List()) {
        if (!IsAnimal(*e)) continue;
        ++animals;
        const EObjectType type = e->ObjectType().Value;
        SCOPED_TRACE(std::string(core::EnumName(type)));
        chickens += type == EObjectType::Chicken ? 1 : 0;
        ASSERT_TRUE(e->HasBrain());
        const std::vector<EActionType>& listed = brainActions.GetActionTypes(type);
        EXPECT_FALSE(listed.empty());
        EXPECT_EQ(WorksOf(*e), std::multiset<EActionType>(listed.begin(), listed.end()));
    }
    std::cout << "animals after " << kFrames << " frames: " << animals << " (chickens: " << chickens
              << "), longest wandering stretch: " << longestWander << " tiles\n";
    EXPECT_GT(animals, 0);
    EXPECT_GT(chickens, 0);  // the shipped spawn table's chickens, with the works checked above
    EXPECT_GT(longestWander, 2.0f);
}

}  // namespace
}  // namespace terrarch::app
