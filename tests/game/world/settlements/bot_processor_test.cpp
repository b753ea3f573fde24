// The settlement bot's counting processor base, and the combat and harvest processors: who is attacked,
// with how many warriors and which ones; which worker goes to collect what.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/data/settlement_tables.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/bot/settlement_bot_processors.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_diplomatic_service.hpp"
#include "game/world/settlements/economy/items_manager.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "tests/game/world/settlements/planner_fakes.hpp"
#include "tests/game/world/settlements/settlements_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EActionType;
using data::EItemType;
using data::EObjectType;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;
using units::ETargetType;
using units::ETaskType;

/// Map keys for uids, which have no order of their own.
std::int32_t Key(Uid uid) { return static_cast<std::int32_t>(uid); }

/// Every draw comes from a script and is written down: "value", "band" or "index/<bound>".
class ScriptedDraws final : public ecs::core::IRandomProvider {
  public:
    // The draw methods are const, yet a draw consumes the script and is written down, so these
    // members have to be mutable.
    mutable std::deque<float> values, bands;
    mutable std::deque<std::int32_t> indices;
    mutable std::vector<std::string> drawn;

    float Value() const override {
        drawn.push_back("value");
        return Next(values);
    }
    float Range(float min, float max) const override {
        drawn.push_back("band");
        // The requested bounds are checked, but the scripted value may lie outside them: one test
        // returns 0.1 to ask for a single warrior.
        EXPECT_EQ(min, 0.4f);
        EXPECT_EQ(max, 0.75f);
        return Next(bands);
    }
    std::int32_t Range(std::int32_t max) const override {
        drawn.push_back("index/" + std::to_string(max));
        // A draw beyond the script throws instead of making up a number, so a processor that draws
        // too often fails at that very draw.
        if (indices.empty()) throw std::logic_error("[ScriptedDraws] no index left");
        // The index is not compared with max, so a script must itself give indices below the
        // number of candidates left.
        const std::int32_t index = indices.front();
        indices.pop_front();
        return index;
    }
    // The combat gets by with the three draws above. The remaining overloads throw, so a switch to
    // another kind of draw shows at once.
    std::int32_t Range(std::int32_t, std::int32_t) const override { throw std::logic_error("not drawn"); }
    std::int16_t Range(std::int16_t) const override { throw std::logic_error("not drawn"); }
    float Range(float) const override { throw std::logic_error("not drawn"); }
    engine::scene::Vector2 GetVector2() const override { throw std::logic_error("not drawn"); }

  private:
    // The check must come first, because front on an empty deque is undefined.
    static float Next(std::deque<float>& script) {
        if (script.empty()) throw std::logic_error("[ScriptedDraws] no float left");
        const float v = script.front();
        script.pop_front();
        return v;
    }
};

/// Units filed by settlement and profession, in the order given.
class FakeProfessions final : public ISettlementUnitProfessionCache {
  public:
    std::map<std::pair<std::int32_t, EUnitProfessionType>, GameEntities> units;

    void AddUnit(GameEntity&, EUnitProfessionType) override { throw std::logic_error("not used"); }
    void RemoveUnit(Uid, GameEntity&, EUnitProfessionType) override { throw std::logic_error("not used"); }
    // A pair that was not filed gives an empty list, as for a settlement without warriors. The
    // list is returned by value, so a caller can remove candidates from its copy without changing
    // what is filed.
    GameEntities GetUnitsWithType(Uid settlement, EUnitProfessionType type) override {
        const auto it = units.find({Key(settlement), type});
        return it == units.end() ? GameEntities{} : it->second;
    }
    std::int32_t GetSettlementUnitsCount(Uid settlement, EUnitProfessionType type) override {
        return static_cast<std::int32_t>(GetUnitsWithType(settlement, type).size());
    }
    GameEntities GetSettlementUnits(Uid) override { throw std::logic_error("not used"); }
    std::vector<UnitCountByType::Entry> GetSettlementUnitsCount(Uid) override { throw std::logic_error("not used"); }
    CountUnitInSettlementByProfession GetMaxUnitsOfType(EUnitProfessionType) override {
        throw std::logic_error("not used");
    }
    void Dispose() override { throw std::logic_error("not used"); }
};

class FakeDiplomacy final : public ISettlementDiplomaticService {
  public:
    std::map<std::int32_t, std::vector<SettlementAttitude>> attitudes;
    void Add(Uid) override { throw std::logic_error("not used"); }
    void Remove(Uid) override { throw std::logic_error("not used"); }
    void ApplyEvent(Uid, Uid, const ADiplomaticEvent&) override { throw std::logic_error("not used"); }
    // at throws for a settlement without an entry, so a test must set the attitudes before it runs
    // the combat.
    std::vector<SettlementAttitude> GetAttitudes(Uid settlement) override { return attitudes.at(Key(settlement)); }
};

/// A random point is the first zone's anchor, none without zones.
class FirstZoneGrid final : public ISettlementGridService {
  public:
    // No zones means no point, and the combat then has to send nobody. A settlement without any
    // grid is a separate case, since this method needs a grid to be called with.
    std::optional<core::Vector2Short> GetRandomPoint(const SettlementGridZones& grid) override {
        if (grid.empty()) return std::nullopt;
        return grid.front().Position;
    }
    // the combat reads only GetRandomPoint
    BuildingZone AddBuildingToGrid(SettlementGridZones&, EObjectType, core::Vector2Short) override { return Unused<BuildingZone>(); }
    BuildingZone AddBuildingToGrid(SettlementGridZones&, const BuildingZone&, core::Vector2Short) override {
        return Unused<BuildingZone>();
    }
    // The template argument means nothing for a void method; Unused throws before a value is
    // needed.
    void RemoveBuildingFromGrid(SettlementGridZones&, core::Vector2Short) override { Unused<int>(); }
    bool IsInside(const SettlementGridZones&, core::Vector2Short) const override { return Unused<bool>(); }
    int GetArea(const SettlementGridZones&) const override { return Unused<int>(); }
    float GetClosestSqrDistance(const SettlementGridZones&, core::Vector2Short) const override { return Unused<float>(); }
    GridPoint TryGetRandomPointForBuilding(const SettlementGridZones&, EObjectType) override { return Unused<GridPoint>(); }
    GridPoint TryGetRandomPointForBuilding(const SettlementGridZones&, core::RectPoints) override {
        return Unused<GridPoint>();
    }
    bool CanBuildInSettlement(const SettlementGridZones&, EObjectType, core::Vector2Short) const override {
        return Unused<bool>();
    }
    bool CanBuildInSettlement(const SettlementGridZones&, core::RectPoints) const override { return Unused<bool>(); }

  private:
    template <typename T>
    static T Unused() {
        throw std::logic_error("[FirstZoneGrid] not used");
    }
};

/// An action that keeps running once begun.
class RunningAction final : public units::IAction {
  public:
    explicit RunningAction(EActionType type) : type_(type) {}
    EActionType Type() const override { return type_; }
    float Cooldown() const override { return 0; }
    float GetWeight(GameEntity&) override { return 1; }
    bool Begin(GameEntity&) override { return true; }
    // Continue says that the work is not over after one step, so a test can still read the
    // warrior's action, target and list of works afterwards.
    units::ETaskStatus Execute(GameEntity&, const units::ExecuteState&) override { return units::ETaskStatus::Continue; }
    bool End(GameEntity&) override { return true; }

  private:
    EActionType type_;
};

class AttackLibrary final : public units::IActionLibrary {
  public:
    RunningAction attack{EActionType::AttackEnemySettlement};
    // Get is const but has to return a pointer to a non-const action. Casting the const away is
    // allowed because the fixture's library is not a const object.
    units::IAction* Get(EActionType type) const override {
        return type == EActionType::AttackEnemySettlement ? const_cast<RunningAction*>(&attack) : nullptr;
    }
    units::IAction* GetForItemHarvest(EItemType) const override { return nullptr; }
    bool IsHarvestingAction(EActionType) const override { return false; }
};

using test::FakeBotContext;

class BotProcessorFixture : public test::SettlementsFixture {
  protected:
    SettlementEntity& Settlement(bool withGrid = true) {
        SettlementEntity& settlement = settlementUtils.Create();
        if (withGrid)
            settlement.AddGrid(std::make_shared<SettlementGridZones>(
                SettlementGridZones{BuildingZone({0, 0, 1, 1}, {0, 0, 3, 3}, {1, 1})}));
        // The contexts are held by unique_ptr, so their addresses stay valid when the vector
        // grows; tests keep such addresses while more settlements may be added.
        contextsKept.push_back(std::make_unique<FakeBotContext>(&settlement));
        return settlement;
    }
    FakeBotContext& ContextOf(const SettlementEntity& settlement) {
        for (auto& context : contextsKept)
            if (&context->SettlementEntity() == &settlement) return *context;
        throw std::logic_error("no context");
    }
    /// A unit of the settlement's profession list; warriors get a brain unless told otherwise.
    GameEntity& Member(const SettlementEntity& settlement, EUnitProfessionType profession, bool withBrain = true) {
        GameEntity& unit = Unit(EObjectType::Human, {1, 1});
        if (withBrain) unit.AddBrain(std::make_shared<units::Impls::Brain>(unit, time));
        // Members are filed in order of creation, which lets a scripted index be traced to a
        // certain warrior.
        professions.units[{Key(settlement.Uid().Value), profession}].push_back(&unit);
        return unit;
    }
    std::vector<GameEntity*> Members(const SettlementEntity& settlement, EUnitProfessionType profession, int count) {
        std::vector<GameEntity*> members;
        for (int i = 0; i < count; ++i)
            members.push_back(&Member(settlement, profession));
        return members;
    }
    /// Runs the combat's tenth call over the settlement's context.
    void Combat(SettlementEntity& settlement) {
        ISettlementBotContext* context = &ContextOf(settlement);
        // The base acts on the tenth call, so ten calls make one turn. The counter is then at a
        // multiple of ten again, and the next run over a settlement also makes exactly one turn.
        for (int call = 0; call < 10; ++call)
            combat.Execute(std::span<ISettlementBotContext* const>(&context, 1));
    }
    /// Whom the warrior attacks once its work begins: the settlement's uid, or Empty.
    Uid AttackedBy(GameEntity& warrior) {
        // A warrior without an action and one busy with something else both count as not
        // attacking.
        if (!warrior.HasAction() || warrior.Action().Value != EActionType::AttackEnemySettlement) return Uid::Empty;
        // The attack waits in the brain as a work; running the brain begins it, and then the
        // target can be read. The call therefore changes the warrior and belongs after the
        // combat's turn.
        warrior.Brain().Value->Execute();
        if (!warrior.HasTarget()) return Uid::Empty;
        EXPECT_EQ(warrior.Target().TaskType, ETaskType::Attacking);
        EXPECT_EQ(warrior.Target().TargetType, ETargetType::SettlementUid);
        return warrior.Target().Uid;
    }

    ScriptedDraws draws;
    FakeProfessions professions;
    FakeDiplomacy diplomacy;
    FirstZoneGrid grid;
    AttackLibrary library;
    // It must stay below the services it is given, because members are initialised in the order of
    // their declaration. The tests fill those services later, and the combat sees the new
    // contents.
    CombatSettlementBotProcessor combat{settlementUtils, diplomacy, professions, grid, library, draws};
    std::vector<std::unique_ptr<FakeBotContext>> contextsKept;
};

// ---- the counting base ----

class CountingProcessor final : public ASettlementBotProcessor<> {
  public:
    std::vector<std::pair<int, ISettlementBotContext*>> turns;
    int call = 0;

  protected:
    // The test sets call before each Execute, so a turn is stored with the number of the call that
    // caused it.
    void InternalExecute(ISettlementBotContext& context) override { turns.emplace_back(call, &context); }
};

TEST_F(BotProcessorFixture, TheBaseActsOnEveryTenthCallForEveryContextInListOrder) {
    SettlementEntity& a = Settlement();
    SettlementEntity& b = Settlement();
    // b stands before a, against the order of creation, so the result shows that the list decides.
    std::vector<ISettlementBotContext*> list{&ContextOf(b), &ContextOf(a)};
    CountingProcessor processor;
    EXPECT_EQ(processor.Frequency(), 10);
    for (processor.call = 1; processor.call <= 30; ++processor.call)
        processor.Execute(list);
    // Two contexts in each of the calls 10, 20 and 30 make six turns; the calls between them must
    // add nothing.
    const std::vector<std::pair<int, ISettlementBotContext*>> expected{
        {10, list[0]}, {10, list[1]}, {20, list[0]}, {20, list[1]}, {30, list[0]}, {30, list[1]}};
    EXPECT_EQ(processor.turns, expected);
}

// ---- combat ----

TEST_F(BotProcessorFixture, FiveIdleWarriorsAgainstTwoWarriorsAndSixWorkersAttackWithProbabilityFiveHundredths) {
    struct Case {
        const char* name;
        float draw;   // r, attacking unless above p
        float band;   // the uniform draw in [0.4, 0.75]
        int sent;     // ⌈band × 10⌉ capped at the 5 candidates
    };
    // The 10 is the settlement's own force. 0.4f lies slightly above 0.4, but its float product
    // with 10 rounds to exactly 4, so the ceiling is 4; computed in double it would be 5. A band
    // of 0.75 gives 7.5 and so 8, and 0.55 gives 5.5 and so 6.
    const std::vector<Case> cases = {
        {"r equal to p attacks, the lowest band sends 4", 0.05f, 0.4f, 4},
        {"the highest band asks 8, all 5 go", 0.05f, 0.75f, 5},
        {"0.55 asks 6, all 5 go", 0.0f, 0.55f, 5},
        {"r just above p sends nobody", std::nextafter(0.05f, 1.0f), 0.4f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New settlements are made for each case, since warriors sent in an earlier round already
        // have an attack as their work and are no longer idle.
        SettlementEntity& self = Settlement();
        SettlementEntity& enemy = Settlement();
        const std::vector<GameEntity*> warriors = Members(self, EUnitProfessionType::Warrior, 5);
        Members(enemy, EUnitProfessionType::Warrior, 2);
        Members(enemy, EUnitProfessionType::Worker, 6);
        // The forces are checked before the draw whose outcome depends on them. Five warriors make
        // 10 at 2 apiece; the enemy's 10 fits 2 × 2 for its warriors plus 1 for each of its 6
        // workers.
        EXPECT_EQ(combat.GetSelfWarForce(self.Uid().Value), 10);
        EXPECT_EQ(combat.GetEnemyWarForce(enemy.Uid().Value), 10);
        diplomacy.attitudes[Key(self.Uid().Value)] = {{enemy.Uid().Value, -0.5f}};
        // Assignment replaces the contents of the same object the combat was given. It also drops
        // unused indices and the record of the previous case.
        draws = ScriptedDraws();
        draws.values = {c.draw};
        draws.bands = {c.band};
        draws.indices = {0, 0, 0, 0, 0};

        Combat(self);
        int sent = 0;
        for (GameEntity* warrior : warriors) {
            const Uid target = AttackedBy(*warrior);
            if (target == Uid::Empty) continue;
            EXPECT_EQ(target, enemy.Uid().Value);
            ++sent;
        }
        EXPECT_EQ(sent, c.sent);
        // one pick per warrior sent, each below the candidates left
        std::vector<std::string> expected{"value"};
        // An r above p ends the matter after one draw, so no band is asked for.
        if (c.sent > 0) expected.push_back("band");
        // For 4 sent, left runs through 5, 4, 3 and 2: the bound falls by one with each warrior
        // taken, so nobody is picked twice.
        for (int left = 5; left > 5 - c.sent; --left)
            expected.push_back("index/" + std::to_string(left));
        EXPECT_EQ(draws.drawn, expected);
    }
}

// The attitudes are listed as c, neutral, a, b. Sorting puts a and b at -0.01 before c at -0.9,
// and as a and b are equal they must keep their order from the list. An attitude of exactly 0 does
// not count as hostile.
TEST_F(BotProcessorFixture, OnlyAttitudesBelowZeroAreConsideredTheLeastHostileFirstAndStably) {
    SettlementEntity& self = Settlement();
    SettlementEntity& neutral = Settlement();
    SettlementEntity& a = Settlement();
    SettlementEntity& b = Settlement();
    SettlementEntity& c = Settlement();
    const std::vector<GameEntity*> warriors = Members(self, EUnitProfessionType::Warrior, 3);  // F = 6
    diplomacy.attitudes[Key(self.Uid().Value)] = {{c.Uid().Value, -0.9f},
                                             {neutral.Uid().Value, 0.0f},
                                             {a.Uid().Value, -0.01f},
                                             {b.Uid().Value, -0.01f}};
    // the enemies have no force, so every draw attacks; a band of 0.1 asks ⌈0.6⌉ = 1 warrior each
    draws.values = {1.0f, 1.0f, 1.0f};
    draws.bands = {0.1f, 0.1f, 0.1f};
    // The place of a taken candidate is filled by the last one, so the warriors go in the order
    // w0, w2, w1. A removal that kept the list's order would send w0, w1, w2 and change which
    // warrior a given draw means.
    draws.indices = {0, 0, 0};

    Combat(self);
    // a, b, c in turn take index 0 of [w0, w1, w2], then of [w2, w1], then of [w1]
    EXPECT_EQ(AttackedBy(*warriors[0]), a.Uid().Value);
    EXPECT_EQ(AttackedBy(*warriors[2]), b.Uid().Value);
    EXPECT_EQ(AttackedBy(*warriors[1]), c.Uid().Value);
    // A value, a band and one index for each of a, b and c make 9.
    EXPECT_EQ(draws.drawn.size(), 9u);  // three enemies, none for the neutral one
}

TEST_F(BotProcessorFixture, TwoEnemiesDrawFromOneCandidateListAndTheSecondMayFindItEmpty) {
    SettlementEntity& self = Settlement();
    SettlementEntity& first = Settlement();
    SettlementEntity& second = Settlement();
    const std::vector<GameEntity*> warriors = Members(self, EUnitProfessionType::Warrior, 3);
    // The enemy listed first here is the more hostile one, so the other, at -0.2, has its turn
    // before it and can take the whole list.
    diplomacy.attitudes[Key(self.Uid().Value)] = {{second.Uid().Value, -1.0f}, {first.Uid().Value, -0.2f}};
    draws.values = {0.0f, 0.0f};
    draws.bands = {0.75f, 0.75f};  // ⌈4.5⌉ = 5 asked each time
    // Index 2 of three takes the last warrior, and the two zeros take the remaining ones in turn.
    // The list ends at three although five were asked for.
    draws.indices = {2, 0, 0};

    Combat(self);
    for (GameEntity* warrior : warriors)
        EXPECT_EQ(AttackedBy(*warrior), first.Uid().Value);
    // The last value and band belong to the second enemy. Both are drawn before the empty list
    // matters, so no index follows them.
    const std::vector<std::string> expected{"value", "band", "index/3", "index/2", "index/1", "value", "band"};
    EXPECT_EQ(draws.drawn, expected);
}

TEST_F(BotProcessorFixture, BusyWarriorsAddNoForceButAreTakenOffTheirWorkAndBrainlessOnesStay) {
    SettlementEntity& self = Settlement();
    SettlementEntity& enemy = Settlement();
    GameEntity& idle = Member(self, EUnitProfessionType::Warrior);
    GameEntity& busy = Member(self, EUnitProfessionType::Warrior);
    RunningAction wander(EActionType::SettlementWandering);
    // This work makes the warrior busy: it adds nothing to the force but remains a candidate.
    ecs::core::GameEntityExtensions::AddWork(busy, wander);
    GameEntity& brainless = Member(self, EUnitProfessionType::Warrior, false);
    EXPECT_EQ(combat.GetWarriorForce(self.Uid().Value), 4);  // the idle one and the one without a brain
    diplomacy.attitudes[Key(self.Uid().Value)] = {{enemy.Uid().Value, -0.5f}};
    draws.values = {1.0f};  // an enemy without force is attacked whatever the draw
    draws.bands = {0.75f};  // ⌈0.75 × 4⌉ = 3 asked, 2 candidates
    // The candidates are [idle, busy]. Index 1 takes the busy one and 0 then the idle one; with
    // the list empty, the third warrior asked for costs no further index.
    draws.indices = {1, 0};

    Combat(self);
    EXPECT_EQ(AttackedBy(idle), enemy.Uid().Value);
    EXPECT_EQ(AttackedBy(busy), enemy.Uid().Value);
    // An ASSERT is used because the next line reads element 0. A single work means that the attack
    // replaced the wandering and did not join it.
    ASSERT_EQ(busy.Brain().Value->Works().size(), 1u);  // the wandering work went
    EXPECT_EQ(busy.Brain().Value->Works()[0]->ActionType(), EActionType::AttackEnemySettlement);
    EXPECT_FALSE(brainless.HasAction());
}

// The grid and the number of warriors matter only after both draws. Checking them earlier would
// use up fewer random numbers and so shift the draws that come after.
TEST_F(BotProcessorFixture, NoPointInTheEnemyGridOrNoForceOnEitherSideSendsNobodyYetTheDrawsAreMade) {
    struct Case {
        const char* name;
        bool enemyHasGrid;
        bool enemyHasZones;
        int warriors;
        std::vector<std::string> drawn;
    };
    // In the last case the ratio of the forces is 0 / 0, a NaN. Comparing r with it gives false,
    // so r is not above p and the band is still drawn; 0.75 × 0 then asks for 0 warriors.
    const std::vector<Case> cases = {
        {"no grid", false, false, 2, {"value", "band"}},
        {"a grid without zones", true, false, 2, {"value", "band"}},
        {"0 / 0: no force on either side", true, true, 0, {"value", "band"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettlementEntity& self = Settlement();
        SettlementEntity& enemy = Settlement(c.enemyHasGrid);
        // The first condition is needed because a settlement made without a grid has no zones to
        // clear. Clearing leaves the grid itself in place, so this case gets as far as asking for
        // a random point and receives none.
        if (c.enemyHasGrid && !c.enemyHasZones) enemy.Grid().Value->clear();
        const std::vector<GameEntity*> warriors = Members(self, EUnitProfessionType::Warrior, c.warriors);
        diplomacy.attitudes[Key(self.Uid().Value)] = {{enemy.Uid().Value, -1.0f}};
        draws = ScriptedDraws();
        draws.values = {0.0f};
        draws.bands = {0.75f};
        // Indices are supplied although none should be used: a wrong pick then shows in the record
        // of draws and not as an exhausted script.
        draws.indices = {0, 0};

        Combat(self);
        for (GameEntity* warrior : warriors)
            EXPECT_FALSE(warrior->HasAction());
        EXPECT_EQ(draws.drawn, c.drawn);
    }
}

// ---- harvest ----

class FakeWeights final : public data::IItemsCollectWeightDatabase {
  public:
    std::vector<data::ResourceCollectWeight> rows;
    // The reference points into rows, so rows must not change while it is in use. A type without a
    // row throws, so a test needs one for each item it requires.
    const data::ResourceCollectWeight& GetWeight(EItemType type) const override {
        for (const auto& row : rows)
            if (row.itemType == type) return row;
        throw std::out_of_range("no weight");
    }
};

/// Accepts the listed item types and writes down every offer.
class OfferRecordingItemsManager final : public IItemsManager {
  public:
    std::vector<EItemType> accepted;
    std::vector<std::pair<GameEntity*, EItemType>> offers;

    bool CollectItem(ISettlementBotContext&, GameEntity& worker, EItemType itemType) override {
        // The offer is written down before the answer, so refused ones are recorded too. Accepting
        // changes neither the worker nor the collectors; a test sees the processor's choice alone.
        offers.emplace_back(&worker, itemType);
        return std::find(accepted.begin(), accepted.end(), itemType) != accepted.end();
    }
    bool IsUnitHarvestItem(const GameEntity&) override { throw std::logic_error("not used"); }
    void RemoveCollect(ISettlementBotContext&, GameEntity&) override { throw std::logic_error("not used"); }
    void RemoveCollect(ISettlementBotContext&, GameEntity&, EItemType) override { throw std::logic_error("not used"); }
    std::pair<EItemType, GameEntity*> GetFreeCollector(ISettlementBotContext&) override {
        throw std::logic_error("not used");
    }
    void Release(ISettlementBotContext&) override { throw std::logic_error("not used"); }
};

class HarvestFixture : public BotProcessorFixture {
  protected:
    HarvestFixture() {
        // In each row the first number weighs the required amount and the second the present
        // collectors. Collectors × second is divided by amount × first, so an item with few
        // collectors for its need comes early. Stone's 0 would make the divisor 0 and has to be
        // handled apart.
        weights.rows = {{EItemType::Wood, 1.0f, 2.0f}, {EItemType::Stone, 0.0f, 1.0f}, {EItemType::Wheat, 2.0f, 1.0f}};
    }
    // Makes exactly one turn of the harvest processor, by the same ten calls as Combat.
    void Harvest(SettlementEntity& settlement) {
        ISettlementBotContext* context = &ContextOf(settlement);
        for (int call = 0; call < 10; ++call)
            harvest.Execute(std::span<ISettlementBotContext* const>(&context, 1));
    }

    FakeWeights weights;
    OfferRecordingItemsManager items;
    // The professions come from the base fixture, which is constructed before the members of this
    // class.
    HarvestSettlementBotProcessor harvest{items, weights, professions};
};

TEST_F(HarvestFixture, TheFirstIdleWorkerOutsideIsOfferedTheItemsMostLackingCollectorsUntilOneIsTaken) {
    SettlementEntity& self = Settlement();
    // The workers are filed as working, inside, idle and a second idle one: the first two must be
    // passed over, and the last must not be reached.
    GameEntity& working = Member(self, EUnitProfessionType::Worker);
    working.AddAction(EActionType::SettlementWandering);
    GameEntity& inside = Member(self, EUnitProfessionType::Worker);
    inside.AddInside(Uid(77));
    GameEntity& idle = Member(self, EUnitProfessionType::Worker);
    Member(self, EUnitProfessionType::Worker);
    FakeBotContext& context = ContextOf(self);
    // Wood, Wheat, Stone is the reverse of the expected order. The processor sorts this very list
    // in place, which the checks after the turn rely on.
    context.required = {{EItemType::Wood, 4}, {EItemType::Wheat, 1}, {EItemType::Stone, 9}};
    // The idle worker is listed here as a Wood collector, yet that does not keep it from being
    // offered: its lack of an action decides. Stone has no entry at all, which must not fail.
    context.collectors[EItemType::Wood] = {&working, &inside, &idle};
    context.collectors[EItemType::Wheat] = {&inside};
    // Stone is missing, so its refusal makes the processor go on to the next item. Wood would be
    // accepted, but Wheat comes before it and ends the offers.
    items.accepted = {EItemType::Wheat, EItemType::Wood};

    Harvest(self);
    // Stone weighs 0 (no requirement weight), Wheat 1 × 1 / (2 × 1) = 0.5, Wood 2 × 3 / (1 × 4) = 1.5
    ASSERT_EQ(context.required.size(), 3u);
    EXPECT_EQ(context.required[0].ItemType, EItemType::Stone);
    EXPECT_EQ(context.required[1].ItemType, EItemType::Wheat);
    EXPECT_EQ(context.required[2].ItemType, EItemType::Wood);
    // Both offers go to the same worker; a refusal changes the item and not the worker.
    const std::vector<std::pair<GameEntity*, EItemType>> expected{{&idle, EItemType::Stone}, {&idle, EItemType::Wheat}};
    EXPECT_EQ(items.offers, expected);
}

// One worker goes through four turns. The first three have one obstacle apiece: no required item,
// being inside, having an action. The last has none and brings the single offer, which shows that
// nothing else had held the worker back.
TEST_F(HarvestFixture, NothingIsOfferedWithoutRequiredItemsOrWithoutAnIdleWorkerOutside) {
    SettlementEntity& self = Settlement();
    GameEntity& idle = Member(self, EUnitProfessionType::Worker);
    Member(self, EUnitProfessionType::Warrior);  // warriors never harvest
    items.accepted = {EItemType::Wood};
    Harvest(self);
    EXPECT_TRUE(items.offers.empty());

    ContextOf(self).required = {{EItemType::Wood, 4}};
    idle.AddInside(Uid(77));
    Harvest(self);
    EXPECT_TRUE(items.offers.empty());

    // The earlier obstacle is removed before the next one is set, so a turn without offers can be
    // put down to one condition.
    idle.RemoveInside();
    idle.AddAction(EActionType::SettlementWandering);
    Harvest(self);
    EXPECT_TRUE(items.offers.empty());

    idle.RemoveAction();
    Harvest(self);
    // Wood is the one required item and is accepted at once, so exactly one offer is made in the
    // whole test.
    EXPECT_EQ(items.offers.size(), 1u);
}

}  // namespace
}  // namespace terrarch::world::settlements
