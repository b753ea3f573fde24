// The unit tables: settings by object type once initialised, text-named types, sprite packs across
// entries, the misses of every lookup, brain actions and the skills of a unit level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/log.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/json_fields.hpp"
#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"
#include "game/data/unit_sprite_packs.hpp"

namespace terrarch::data {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// minIdle serves as a marker that tells rows of the same type apart. The default is a single
// level, so only level index 0 is valid unless a test passes more.
UnitSettingVo Setting(EObjectType type, int minIdle,
                      std::vector<UnitLevelParametersVo> levels = {{1.0f, 50}}) {
    UnitSettingVo row;
    row.type = type;
    row.minIdleTime = minIdle;
    row.levels = std::move(levels);
    return row;
}

TEST(UnitSettings, RowsAreFiledByTypeAndTheLaterDuplicateWins) {
    Impls::UnitSettingsDatabase db({{Setting(EObjectType::Wolf, 1), Setting(EObjectType::Chicken, 2),
                                     Setting(EObjectType::Wolf, 3, {{1.0f, 10}, {1.5f, 20}})}});
    // Rows are filed by type in Initialize, so a lookup before it throws a logic_error even for a
    // type that has a row.
    EXPECT_THAT([&] { db.Get(EObjectType::Wolf); },
                ThrowsMessage<std::logic_error>(
                    StrEq("[UnitSettingsDatabase] Settings were asked for before Initialize")));
    db.Initialize();
    ASSERT_NE(db.Get(EObjectType::Wolf), nullptr);
    EXPECT_EQ(db.Get(EObjectType::Wolf)->minIdleTime, 3);
    EXPECT_EQ(db.Get(EObjectType::Chicken)->minIdleTime, 2);  // object type 200, slot 0
    // Ent is a unit type without a row: Get answers null, while GetParameters below has nothing to
    // return and throws.
    EXPECT_EQ(db.Get(EObjectType::Ent), nullptr);
    // Also depends on the later Wolf row: it has two levels and index 1 holds 20, while the
    // earlier row has just one level.
    EXPECT_EQ(db.GetParameters(EObjectType::Wolf, 1).hungry, 20);
    EXPECT_THROW(db.GetParameters(EObjectType::Wolf, 2), std::out_of_range);
    EXPECT_THAT([&] { db.GetParameters(EObjectType::Ent, 0); },
                ThrowsMessage<std::runtime_error>(StrEq("[UnitSettingsDatabase] No settings for unit Ent")));
    // Types outside the unit range throw instead of giving null, so null always means a unit type
    // without settings.
    EXPECT_THROW(db.Get(EObjectType::HumanHut), std::out_of_range);
    EXPECT_THROW(db.Get(EObjectType::Bush), std::out_of_range);

    Impls::UnitSettingsDatabase building({{Setting(EObjectType::HumanHut, 0)}});
    // The constructor accepts the building row. The range is enforced when Initialize tries to
    // file it.
    EXPECT_THROW(building.Initialize(), std::out_of_range);
}

TEST(UnitTables, TypesNamedAsTextAndBehaviourByPosition) {
    UnitVo wolf;
    wolf.type = "Wolf";
    wolf.prefabs = {"wolf_a"};
    UnitVo later;
    later.SetType(EObjectType::Wolf);
    later.prefabs = {"wolf_b"};
    EXPECT_EQ(later.type, "Wolf");
    Impls::UnitDatabase units({"view_unit", {wolf, later}});
    // Here the first Wolf row wins, the reverse of UnitSettingsDatabase, so the order of repeated
    // rows matters differently in the two tables.
    EXPECT_EQ(units.GetUnit(EObjectType::Wolf).prefabs, std::vector<PrefabId>{"wolf_a"});
    EXPECT_THAT([&] { units.GetUnit(EObjectType::Bear); },
                ThrowsMessage<std::runtime_error>(StrEq("[UnitDatabase] Not unit for: Bear")));
    // Names are matched exactly: neither a different case nor a trailing blank is forgiven, and
    // the error comes at the call to Type().
    for (const char* bad : {"", "wolf", "Wolf "}) {
        UnitVo row;
        row.type = bad;
        EXPECT_THROW(row.Type(), std::invalid_argument) << '"' << bad << '"';
    }

    Impls::UnitBehaviourParametersDatabase::Data behaviour;
    // Every row claims to be Chicken and carries its own index as the coefficient, so the value
    // returned shows the position that was read.
    for (int i = 0; i < 6; ++i)
        behaviour.settings.push_back(
            {EObjectType::Chicken, {}, static_cast<float>(i)});  // stored type ignored
    Impls::UnitBehaviourParametersDatabase db(std::move(behaviour));
    // Positions count from object type 200, so 205 reads index 5 and gets 5.0. With six rows, 206
    // would be index 6, which throws.
    EXPECT_EQ(db.GetBehaviour(static_cast<EObjectType>(205)).countCoeff, 5.0f);
    EXPECT_THROW(db.GetBehaviour(static_cast<EObjectType>(206)), std::out_of_range);
}

// Builds an entry with exactly one level, so level index 0 is the only one that these tests can
// find.
Impls::UnitSpritePackDatabase::UnitSprites Sprites(const char* type,
                                                   std::vector<Impls::UnitSpritePackDatabase::Pack> packs) {
    Impls::UnitSpritePackDatabase::UnitSprites entry;
    entry.type = type;
    entry.levels.push_back({std::move(packs)});
    return entry;
}

TEST(UnitSpritePacks, ALaterEntryOfTheUnitMayHoldThePack) {
    using P = ESpritePackType;
    UnitSpritePack standard{"idle_a", "up", "right", "down", "attack", "spell"};
    UnitSpritePack attack = standard;
    attack.idleSprite = "idle_b";
    // Wolf's packs are split over two entries with Bear between them. Bear's Attack pack has the
    // idle sprite "idle_a", so a search that ignored the unit type would not return the expected
    // "idle_b".
    Impls::UnitSpritePackDatabase db(
        {{Sprites("Wolf", {{P::Standard, standard}}), Sprites("Bear", {{P::Attack, standard}}),
          Sprites("Wolf", {{P::Attack, attack}, {P::Spell, std::nullopt}})}});
    EXPECT_EQ(db.Get(EObjectType::Wolf, 0, P::Standard)->IdleSprite(), "idle_a");
    EXPECT_EQ(db.Get(EObjectType::Wolf, 0, P::Attack)->IdleSprite(), "idle_b");
    // A pack type that is listed without a pack gives null, while one that no entry lists throws,
    // as Healing does next. Callers have to allow for both.
    EXPECT_EQ(db.Get(EObjectType::Wolf, 0, P::Spell), nullptr);
    EXPECT_THAT([&] { db.Get(EObjectType::Wolf, 0, P::Healing); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("[UnitSpritePackDatabase] No pack for unit Wolf level index 0")));
    // No Wolf entry has a second level, and that is an out_of_range, not the named miss of an
    // absent pack.
    EXPECT_THROW(db.Get(EObjectType::Wolf, 1, P::Standard), std::out_of_range);

    // There is no separate pack for Left: it shares the one for Right.
    EXPECT_EQ(standard.GetMovePackByDirection(ELookDirection::Left), "right");
    EXPECT_EQ(standard.GetMovePackByDirection(ELookDirection::Up), "up");
    EXPECT_EQ(standard.GetMovePackByDirection(ELookDirection::Down), "down");
    EXPECT_THROW(standard.GetMovePackByDirection(static_cast<ELookDirection>(4)), std::out_of_range);

    // Changes only the local pack; the database above was built from a copy. An empty name then
    // counts as a missing move pack.
    attack.upMovePack.clear();
    Impls::UnitSpritePackDatabase broken(
        {{Sprites("Wolf", {{P::Attack, attack}, {P::Spell, std::nullopt}})}});
    // FindProblems gathers every problem in row order instead of throwing at the first, so one run
    // reports both packs.
    EXPECT_THAT(broken.FindProblems(),
                ::testing::ElementsAre(
                    "[UnitSpritePackDatabase] Wolf level index 0 pack Attack has no move pack for Up",
                    "[UnitSpritePackDatabase] Wolf level index 0 pack Spell has no pack asset"));
}

TEST(UnitTables, LookupMissesNameTheTableAndKey) {
    Impls::UnitPricesDatabase prices({{{EObjectType::Human, {{false, {}, {{EItemType::Wheat, 5}}}}}}});
    Impls::CombatDatabase combat({{{EObjectType::Wolf, {CombatLevelSettings{}}}}});
    Impls::UnitConsumableDatabase foods(
        {{{EObjectType::Wolf, {EConsumeFoodStrategy::Meat, EConsumeFoodStrategy::Fish}}}});
    Impls::SkillDatabase skills({{{ESkillType::Healing, {{0, 4.0f, 0.5f, "{}"}}}}});
    EXPECT_EQ(prices.GetPrice(EObjectType::Human, 0).price[0].amount, 5);
    EXPECT_EQ(foods.GetByType(EObjectType::Wolf),
              (std::vector<EConsumeFoodStrategy>{EConsumeFoodStrategy::Meat, EConsumeFoodStrategy::Fish}));
    EXPECT_EQ(skills.GetSkillByLevel(ESkillType::Healing, 0).cooldown, 4.0f);
    struct Miss {
        std::function<void()> call;
        const char* message;
    };
    // The wording differs from table to table, brackets included, and each message is compared
    // whole, so a change to any of them shows up here.
    const Miss misses[] = {
        {[&] { prices.GetPrice(EObjectType::Wolf, 0); }, "[UnitPricesDatabase] No unit price for Wolf"},
        {[&] { combat.Get(EObjectType::Bear, 2); }, "[CombatDatabase] No attack setting for Bear level 2"},
        {[&] { foods.GetByType(EObjectType::Bear); },
         "Db.Units.Consumable.Impls.UnitConsumableDatabase No strategies for type: Bear"},
        {[&] { skills.GetSkillByLevel(ESkillType::SummonSkeletons, 1); },
         "SkillDatabase Doesn't exist skillType \"SummonSkeletons\" with levelIndex \"1\"."},
    };
    for (const auto& miss : misses)
        EXPECT_THAT(miss.call, ThrowsMessage<std::runtime_error>(StrEq(miss.message)));
    // Wolf has a row with one level, so index 1 fails as a plain out_of_range. The named message
    // is kept for units without a row.
    EXPECT_THROW(combat.Get(EObjectType::Wolf, 1), std::out_of_range);
}

TEST(UnitTables, MissesWithDefaults) {
    Impls::UnitSkillDatabase unitSkills(
        {{{EObjectType::Necromancer, {{{{ESkillType::SummonSkeletons, 2}}}}}}});
    EXPECT_EQ(unitSkills.GetByUnitLevel(EObjectType::Necromancer, 0)[0].skillLevelIndex, 2);
    // No skills is a normal state for a unit, so a missing row gives an empty list and no error.
    EXPECT_TRUE(unitSkills.GetByUnitLevel(EObjectType::Wolf, 3).empty());

    std::vector<std::string> errors;
    // Keeps error messages only, so other log output cannot upset the exact list compared below.
    // The vector is declared before the sink and therefore outlives it.
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view m) {
        if (level == engine::app::LogLevel::Error) errors.emplace_back(m);
    });
    Impls::BrainActionsDatabase brain({{{{EActionType::Eating, EActionType::Madness}, EObjectType::Wolf}}});
    EXPECT_EQ(brain.GetActionTypes(EObjectType::Wolf).size(), 2u);
    // Checked before the miss, to show that a successful lookup logs nothing.
    EXPECT_TRUE(errors.empty());
    // A missing unit still yields a usable empty list, but unlike the skills table this one also
    // logs an error.
    EXPECT_TRUE(brain.GetActionTypes(EObjectType::Bear).empty());
    EXPECT_THAT(errors, ::testing::ElementsAre("[BrainActionsDatabase] No actions for unit Bear"));
}

// The graphs are deliberately awkward: the sequence lists its children as 4, 3 against the node
// order, the second graph has its Root last, and the third repeats a tree name.
constexpr const char* kTrees = R"({"graphs": [
    {"TreeName": "Herbivorous wandering", "nodes": [
        {"id": 1, "kind": "Root", "children": [2]},
        {"id": 2, "kind": "Collection", "taskName": "sequence", "children": [4, 3]},
        {"id": 3, "kind": "Task", "taskName": "idle"},
        {"id": 4, "kind": "Tree", "taskName": "Move to end point"}]},
    {"TreeName": "Move to end point", "nodes": [
        {"id": 7, "kind": "Decorator", "taskName": "repeat until success", "children": [8]},
        {"id": 8, "kind": "Task", "taskName": "close to end point condition"},
        {"id": 1, "kind": "Root", "children": [7]}]},
    {"TreeName": "Move to end point", "nodes": [
        {"id": 1, "kind": "Root", "children": [2]}, {"id": 2, "kind": "Task", "taskName": "never reached"}]}]})";

TEST(BehaviourTrees, GraphsBecomeTreesAtInitialize) {
    Impls::BehaviourTreesDatabase::Data data;
    JsonReadContext ctx(JsonReadMode::Table, "behaviour_trees");
    ReadJsonRecord(ParseJsonText(kTrees, "behaviour_trees"), data, ctx);
    Impls::BehaviourTreesDatabase db(std::move(data));
    EXPECT_THROW(db.Get("Move to end point"), std::logic_error);
    db.Initialize();
    // The graph with the repeated name is still kept in the list; only lookup by name passes over
    // it.
    ASSERT_EQ(db.Trees().size(), 3u);

    const BTreeTaskVo* wander = db.Get("Herbivorous wandering");
    ASSERT_NE(wander, nullptr);
    // The Root node is just an entry point. The tree handed out starts at Root's child, node 2.
    EXPECT_EQ(wander->taskName, "sequence");
    ASSERT_EQ(wander->childTasks->size(), 2u);
    EXPECT_EQ((*wander->childTasks)[0].taskName, "Move to end point");  // port order
    EXPECT_TRUE((*wander->childTasks)[0].childTasks->empty());          // a tree reference
    EXPECT_FALSE((*wander->childTasks)[1].childTasks.has_value());      // a leaf

    const BTreeTaskVo* move = db.Get("Move to end point");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->taskName, "repeat until success");  // the first tree of the name
    EXPECT_EQ((*move->childTasks)[0].taskName, "close to end point condition");
    EXPECT_EQ(db.Get("idle"), nullptr);  // a task name is no tree
    // Tree names are matched with their case.
    EXPECT_EQ(db.Get("move to end point"), nullptr);
}

}  // namespace
}  // namespace terrarch::data
