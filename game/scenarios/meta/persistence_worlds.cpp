// New worlds from the in-game menu, and worlds that come back from their autosave as they were saved: a
// freshly generated one, and one where a settlement has raised a building and its people walk about.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scenario/scenario.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/core/bootstrap.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/files/game_state_dao.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/fakes_states.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/ui/framework/generic_windows.hpp"

namespace terrarch::scenarios::meta {

using namespace harness;
using data::EObjectType;
using data::ETileType;
using data::EToolType;
using TestUtils::GameEntity;

namespace {

/// Hands out its value, then counts on: each world the game asks for gets the next seed.
template <std::int32_t kFirst>
class CountingSeedProvider final : public ecs::core::ISeedProvider {
  public:
    using Inject = engine::di::Inject<>;
    // The post-increment returns the old value: with kFirst = 777 the calls give 777, 778, 779.
    // Asking twice for one world would therefore give two different seeds.
    std::int32_t Seed() const override { return _seed++; }

  private:
    // Mutable because the interface declares Seed() const while the provider has to count. The
    // start value is a template argument, so the provider can be registered by type alone, with
    // nothing to inject.
    mutable std::int32_t _seed = kFirst;
};

// Looked up afresh on each call; no reference is kept across a reload, when the entities are
// replaced.
ecs::core::Contexts& Contexts() { return ecs::core::Contexts::SharedInstance(); }

// Takes a predicate of the entity such as &GameEntity::IsTree. Entities marked as destroyed can
// still be in the list, so they are left out of the count.
int CountLive(bool (GameEntity::*is)() const) {
    int count = 0;
    for (GameEntity* entity : Contexts().Game().Entities())
        if ((entity->*is)() && !entity->IsDestroyed()) ++count;
    return count;
}

/// The autosave as the dao reads it back now; handed back to the pool by the caller.
persistence::GameState& ReadAutosave() {
    auto dao = TestUtils::Get<persistence::IAutoSaveGameStateDaoFactory>().Create();
    persistence::GameState* state = dao->Load();
    // Throwing here lets the callers work with a reference and skip the null check.
    if (!state) throw std::runtime_error("[SaveLoad] The autosave could not be read back");
    return *state;
}

// The record must not be touched after this call, as the pool may hand it out again.
void GiveBack(persistence::GameState& state) { TestUtils::Get<persistence::IGameStatePool>().Despawn(&state); }

// Gives sizes only, for the error messages. Two records can differ and still read the same here,
// for instance when one building has another level; the name of the differing part comes from the
// compare function.
std::string Describe(const persistence::GameState& state) {
    return fmt::format("settlements {}, effects {}, items {}, plants {}, units {}, buildings {}",
                       state.Settlements.size(), state.Effects.size(), state.Items.size(), state.Plants.size(),
                       state.Units.size(), state.Buildings.size());
}

/// What must come back of a world whose people keep walking: the map, the settlements, the buildings and
/// which units there are.
struct SettledWorld {
    // The members are copies, so a SettledWorld does not depend on the pooled record it was made
    // from.
    world::map::MapState Map;
    std::vector<persistence::SettlementState> Settlements;
    std::vector<persistence::BuildingState> Buildings;
    // Only identity and type are kept. Where a unit stands is left out on purpose, since that
    // changes while people walk.
    std::vector<std::pair<std::int32_t, EObjectType>> Units;  // by uid

    static SettledWorld Of(const persistence::GameState& state) {
        SettledWorld world;
        if (!state.MapState) throw std::runtime_error("[SaveLoad] The record holds no map");
        world.Map = *state.MapState;
        for (const auto& settlement : state.Settlements) world.Settlements.push_back(*settlement);
        for (const auto& building : state.Buildings) world.Buildings.push_back(*building);
        for (const auto& unit : state.Units) world.Units.emplace_back(static_cast<std::int32_t>(unit->Uid), unit->ObjectType);
        // Units are compared as whole vectors, where order counts, so both sides are sorted first:
        // uids 7, 3, 5 become 3, 5, 7. Without this, the same units listed in another order would
        // look like a difference.
        std::sort(world.Units.begin(), world.Units.end());
        return world;
    }

    /// The first part that differs, empty when none does.
    static std::string Difference(const SettledWorld& a, const SettledWorld& b) {
        // Checks stop at the first mismatch, so a report of "map" says nothing about the parts
        // after it.
        if (!(a.Map == b.Map)) return "map";
        if (!SameSet(a.Settlements, b.Settlements)) return "settlements";
        if (!SameSet(a.Buildings, b.Buildings)) return "buildings";
        if (a.Units != b.Units) return "units";
        return {};
    }

  private:
    // Compares without regard to order: equal sizes, and every record of a found somewhere in b.
    // It needs nothing but operator== from the records, at the price of a search per record.
    // Records within one list are taken to be distinct, as repeats are not counted.
    template <typename T>
    static bool SameSet(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        for (const T& record : a)
            if (std::find(b.begin(), b.end(), record) == b.end()) return false;
        return true;
    }
};

/// The world stopped, saved now, compared with what the file holds; then reloaded, stopped at once and
/// compared with the file again. `compare` says where two records differ, empty when they agree.
template <typename TCompare>
Routine SaveAndReload(TCompare compare) {
    // Without the pause the world would move on between the save and the record taken of it, and
    // the two would differ for no fault of the saving.
    TestUtils::GetMainBootstrap()->Pause(true);
    co_yield TestUtils::SaveWorldImmediate();
    // Taken after the save has finished. No co_yield stands between here and the comparison, so no
    // frame passes in between.
    persistence::GameState& before = TestUtils::GetGameState();
    persistence::GameState& saved = ReadAutosave();
    if (const std::string diff = compare(before, saved); !diff.empty())
        throw std::runtime_error(fmt::format("[SaveLoad] The autosave differs from the world it saved ({}): {} / {}",
                                             diff, Describe(before), Describe(saved)));
    // Both records go back before the reload; the second half fetches two of its own.
    GiveBack(saved);
    GiveBack(before);

    co_yield TestUtils::LoadWorld();
    // The bootstrap is asked for again rather than kept from before the load. The pause comes
    // straight after the load, before the reloaded world has time to drift from its file.
    TestUtils::GetMainBootstrap()->Pause(true);
    persistence::GameState& after = TestUtils::GetGameState();
    // The file is read a second time because the first copy has already gone back to the pool.
    persistence::GameState& file = ReadAutosave();
    if (const std::string diff = compare(file, after); !diff.empty())
        throw std::runtime_error(fmt::format("[SaveLoad] The reloaded world differs from its autosave ({}): {} / {}",
                                             diff, Describe(file), Describe(after)));
    GiveBack(file);
    GiveBack(after);
    // The world is left running, as the settlement scenario goes on playing in it after this
    // routine.
    TestUtils::GetMainBootstrap()->Pause(false);
}

// The strictest comparison: any difference at all counts. It suits a freshly generated world in
// which nobody walks about.
std::string WholeRecordDifference(const persistence::GameState& a, const persistence::GameState& b) {
    return a == b ? std::string() : std::string("the whole record");
}

// The looser comparison: a unit that has taken a step does not count as a difference, but one that
// is missing or has another uid or type does.
std::string SettledWorldDifference(const persistence::GameState& a, const persistence::GameState& b) {
    return SettledWorld::Difference(SettledWorld::Of(a), SettledWorld::Of(b));
}

}  // namespace

// Plants a tree and a bush in a first world, creates a second one through the menus and expects
// neither to be there. The second world is generated without plants, so anything found in it would
// be left over from the first.
class CreateNewWorldTest final : public AGameTest {
  public:
    Routine CreateNewWorld_Test() {
        co_yield TestUtils::RunGame();
        // plants of the first world, which the new world must not keep
        const world::map::MapEntity forest = TestUtils::FindClosestTile(TestUtils::MapCenter(), {ETileType::Forest});
        // Stops with a clear message if the search found no forest, since the tree and the start
        // of the next search both depend on this tile.
        if (forest == world::map::MapEntity::Empty)
            throw std::runtime_error("[CreateNewWorld] The first world has no forest near its centre");
        TestUtils::SpawnPlant(EObjectType::Tree, forest.TilePosition());
        // The search for the bush starts three tiles along x from the tree, for example at (35,
        // 32) for a tree at (32, 32), so that the two plants do not compete for one tile.
        const world::map::MapEntity plain = TestUtils::FindClosestTile(
            {forest.TilePosition().x + 3, forest.TilePosition().y}, {ETileType::Forest, ETileType::Plain});
        TestUtils::SpawnPlant(EObjectType::Bush, plain.TilePosition());
        // Proves that there was something to lose: without live plants at this point, the zero
        // counts at the end would pass even if nothing had been cleared.
        Routine planted = TestUtils::AssertThat("The first world's tree and bush", [] {
            return CountLive(&GameEntity::IsTree) > 0 && CountLive(&GameEntity::IsBush) > 0;
        });
        co_yield std::move(planted);

        co_yield TestUtils::Press("[MenuView] Button - Menu");
        // Each press opens the window that holds the next button, so a short pause follows each
        // one.
        co_yield engine::scenario::WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        co_yield TestUtils::Press("[MenuView] Button - NewGame");
        co_yield engine::scenario::WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        co_yield TestUtils::Press("[CreateWorldView] Button - Create");
        co_yield engine::scenario::WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        co_yield TestUtils::Press("[ConfirmationView] Button - Ok");
        co_yield engine::scenario::WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        // The waiting window has to be gone before counting; until then the new world may not be
        // in place.
        co_yield TestUtils::AssertUiViewInactive<ui::framework::WaitingView>();

        // the generation settings of the scenarios ask the plant passes for no plant at all
        const auto& generation = TestUtils::Get<data::IGenerationSettingsDatabase>().Settings();
        if (generation.forestPlantsRatio != 0 || generation.sandPlantsRatio != 0)
            throw std::runtime_error("[CreateNewWorld] The generation asks for plants this scenario cannot count");
        constexpr int kRequestedTrees = 0;
        constexpr int kRequestedBushes = 0;
        co_yield TestUtils::AssertEntityMatch<GameEntity>(fmt::format("Has {} trees", kRequestedTrees))
            .SetEntityMatch([](GameEntity& entity) { return entity.IsTree() && !entity.IsDestroyed(); })
            .SetCount(kRequestedTrees)
            .Build();
        co_yield TestUtils::AssertEntityMatch<GameEntity>(fmt::format("Has {} bushes", kRequestedBushes))
            .SetEntityMatch([](GameEntity& entity) { return entity.IsBush() && !entity.IsDestroyed(); })
            .SetCount(kRequestedBushes)
            .Build();
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(64);
        // The first world gets seed 0 and the next one seed 1, so the second is not a repeat of
        // the first.
        core::ResourceSubstitute::AddSubstitute<ecs::core::ISeedProvider, CountingSeedProvider<0>>();
    }
};

TERRARCH_SCENARIO("persistence", CreateNewWorldTest, CreateNewWorld_Test, 0);

class SaveLoadTest final : public AGameTest {
  public:
    Routine SaveLoadWorld_Test() {
        co_yield TestUtils::RunGame();
        // Nothing is done to the world between start and save, so the whole record can be held to
        // strict equality.
        co_yield SaveAndReload(WholeRecordDifference);
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(64);
        core::ResourceSubstitute::AddSubstitute<ecs::core::ISeedProvider, CountingSeedProvider<777>>();
        // Clears earlier saves, so the autosave read back is the one this scenario has written.
        TestUtils::ClearPersistence();
    }
};

TERRARCH_SCENARIO("persistence", SaveLoadTest, SaveLoadWorld_Test, 0);

class SaveLoadSettlementTest final : public AGameTest {
  public:
    Routine SaveLoadSettlement_Test() {
        co_yield TestUtils::RunGame();
        co_yield engine::scenario::WaitForSeconds{TestUtils::MEDIUM_INTERRUPTION};
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        // The Human tool stays selected, so each click at the screen's centre uses it again. The
        // pause keeps the ten clicks apart.
        for (int i = 0; i < 10; ++i) {
            co_yield TestUtils::Click(TestUtils::CenterScreen());
            co_yield engine::scenario::WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        }
        TestUtils::SetTimeScale(5);
        // A building that merely exists is not enough: its level index must be above 0, so the
        // settlement has to have raised it. The higher time scale set above shortens this wait.
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Wait construct building in settlement")
            .SetTimeout(30)
            .SetEntityFilter([](GameEntity& entity) { return entity.IsBuilding() && entity.Level().Index > 0; })
            .SetCountCondition([](int count) { return count > 0; })
            .Build();
        // Measured in real time, so the time scale of 5 does not cut it short.
        co_yield engine::scenario::WaitForSecondsRealtime{1};
        // Back to normal speed before saving, so the rest of the scenario runs at the usual pace.
        TestUtils::SetTimeScale(1);

        // People are walking by now, so only the parts that must stay the same are compared.
        co_yield SaveAndReload(SettledWorldDifference);

        co_yield engine::scenario::WaitForSeconds{TestUtils::MEDIUM_INTERRUPTION};
        // From here on the reloaded world has to prove it can be played: a settlement and then a
        // person are selected, and closing each information window shows that it had opened.
        co_yield TestUtils::ClickOnToolView(EToolType::SelectSettlement);
        co_yield TestUtils::UseTool(FirstPosition(&GameEntity::IsBuilding));
        co_yield engine::scenario::WaitForSeconds{TestUtils::BIG_INTERRUPTION};
        co_yield TestUtils::Press("[SettlementInformationView] Button - Close");
        co_yield TestUtils::ClickOnToolView(EToolType::SelectHuman);
        // The position is looked up right at the use, since a walking unit may have left a tile
        // remembered from earlier.
        co_yield TestUtils::UseTool(FirstPosition(&GameEntity::IsUnit));
        co_yield engine::scenario::WaitForSeconds{TestUtils::BIG_INTERRUPTION};
        co_yield TestUtils::Press("[UnitInformationView] Button - Close");
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(64, ETileType::Forest);
        Mock::TechnologyState::Apply();
        TestUtils::ClearPersistence();
    }

  private:
    // Returns the first match in the list's order and skips entities without a map position, whose
    // value cannot be read. Finding none is an error, not a default position, because a click on
    // an arbitrary tile would hide the cause.
    static core::Vector2Short FirstPosition(bool (GameEntity::*is)() const) {
        for (GameEntity* entity : Contexts().Game().Entities())
            if ((entity->*is)() && entity->HasMapPosition()) return entity->MapPosition().Value;
        throw std::runtime_error("[SaveLoadSettlement] No such entity in the reloaded world");
    }
};

TERRARCH_SCENARIO("persistence", SaveLoadSettlementTest, SaveLoadSettlement_Test, 120000);

}  // namespace terrarch::scenarios::meta
