// The generated models of the Settlement, World, Item, Skill, Effect, Input, Tutorial and DailyEnergy
// contexts: their component tables, unique components and list copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/errors.hpp"
#include "game/data/parameter_readers.hpp"
#include "game/ecs/generated/entity_model.hpp"

namespace terrarch::ecs::generated {
namespace {

using Names = std::vector<std::string>;

// Copies a context's name table into a plain vector. The lookups are unrelated types, and this
// gives their tables one common type that fits in a single list of cases.
template <typename Lookup>
Names NamesOf() {
    return {Lookup::ComponentNames.begin(), Lookup::ComponentNames.end()};
}

TEST(OtherContexts, LookupsHoldTheCatalogueIndicesAndNames) {
    // The expected names fix the order as well as the content, since a name's place is its index.
    // The total is carried separately because it is a constant of its own and could disagree with
    // the length of the table.
    struct Case {
        const char* context;
        Names actual;
        int total;
        Names expected;
    };
    const std::vector<Case> cases = {
        {"Settlement",
         NamesOf<SettlementComponentsLookup>(),
         SettlementComponentsLookup::TotalComponents,
         {"AreaAddedListener",
          "BornAddedListener",
          "BuildersAddedListener",
          "DefendersAddedListener",
          "Destroyed",
          "Name",
          "Uid",
          "Loaded",
          "Age",
          "Area",
          "Born",
          "Buildings",
          "CenterPosition",
          "CreateSettlerTime",
          "Deaths",
          "Era",
          "GardenBed",
          "Grid",
          "Infected",
          "Leader",
          "MaterialIndex",
          "MaxPopulation",
          "Population",
          "Race",
          "Builders",
          "Defenders",
          "Farmers",
          "Miners",
          "Woodcutters",
          "Walkways",
          "FarmersAddedListener",
          "LeaderAddedListener",
          "MaxPopulationAddedListener",
          "MinersAddedListener",
          "SettlementAgeAddedListener",
          "SettlementBuildingsAddedListener",
          "SettlementDeathsAddedListener",
          "SettlementDestroyedAddedListener",
          "SettlementInfectedAddedListener",
          "SettlementNameAddedListener",
          "SettlementPopulationAddedListener",
          "WoodcuttersAddedListener"}},
        {"World",
         NamesOf<WorldComponentsLookup>(),
         WorldComponentsLookup::TotalComponents,
         {"AnimalsAddedListener", "AnyInfoAddedListener", "ContextLoaded", "Age", "Buildings", "Deaths",
          "Infected", "Population", "Animals", "Info", "WorldAgeAddedListener", "WorldBuildingsAddedListener",
          "WorldDeathsAddedListener", "WorldInfectedAddedListener", "WorldPopulationAddedListener"}},
        {"Item",
         NamesOf<ItemComponentsLookup>(),
         ItemComponentsLookup::TotalComponents,
         {"AmountAddedListener", "DeliveringAddedListener", "DeliveringRemovedListener", "Amount",
          "Destroyed", "Link", "Owner", "Uid", "Delivering", "ItemType", "ItemAnyOwnerAddedListener",
          "ItemDestroyedAddedListener", "ItemTypeAddedListener"}},
        {"Skill",
         NamesOf<SkillComponentsLookup>(),
         SkillComponentsLookup::TotalComponents,
         {"CooldownAddedListener", "Destroyed", "Owner", "Uid", "Cooldown", "SkillType",
          "SkillAnyOwnerAddedListener", "SkillDestroyedAddedListener", "SkillTypeAddedListener"}},
        {"Effect",
         NamesOf<EffectComponentsLookup>(),
         EffectComponentsLookup::TotalComponents,
         {"Destroyed", "Owner", "Uid", "EffectType", "Applied", "Apply", "Executable", "NextTick",
          "EffectAnyOwnerAddedListener", "EffectDestroyedAddedListener"}},
        {"Input",
         NamesOf<InputComponentsLookup>(),
         InputComponentsLookup::TotalComponents,
         {"Destroyed", "CurrentSettlement", "CurrentUnit", "StopUseTool", "ToolCategory", "Tool", "UseTool",
          "InputDestroyedAddedListener"}},
        {"Tutorial",
         NamesOf<TutorialComponentsLookup>(),
         TutorialComponentsLookup::TotalComponents,
         {"Destroyed", "Completed", "LastStep", "Started", "StepBehaviour", "StepIndex", "StepName",
          "FirstStart", "Step", "TutorialDestroyedAddedListener"}},
        {"DailyEnergy",
         NamesOf<DailyEnergyComponentsLookup>(),
         DailyEnergyComponentsLookup::TotalComponents,
         {}},
    };
    // Matched to the cases by position, so a context added above needs its total at the same place
    // here. The last entry is 0: a context without components is valid and has an empty table.
    const std::vector<int> totals = {42, 15, 13, 9, 10, 8, 10, 0};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].context);
        EXPECT_EQ(cases[i].actual, cases[i].expected);
        EXPECT_EQ(cases[i].total, totals[i]);
    }
    // One component class can serve several contexts and has a separate index in each: Uid is 7
    // for items and 6 for settlements. The World context does not list it and answers -1. An index
    // must therefore never be carried from one context to another.
    EXPECT_EQ(ItemComponentsLookup::GetComponentIndex(typeid(UidComponent)), 7);
    EXPECT_EQ(WorldComponentsLookup::GetComponentIndex(typeid(UidComponent)), -1);
}

// A unique component has at most one entity in its context, and the context's own methods create,
// find and destroy that entity. Set insists that there is none yet, while Replace accepts one that
// exists.
TEST(OtherContexts, UniqueDataComponentsHaveOneHolder) {
    InputContext input;
    EXPECT_FALSE(input.HasTool());
    InputEntity& holder = input.SetTool(EToolType{});
    try {
        input.SetTool(EToolType{});
        FAIL() << "a second holder must be refused";
    } catch (const engine::ecs::EcsException& e) {
        EXPECT_EQ(
            e.Message(),
            "Could not set Tool!\nInput already has an entity with Ecs.Input.Components.ToolComponent!");
        EXPECT_EQ(e.Hint(),
                  "You should check if the context already has a ToolEntity before setting it or use "
                  "context.ReplaceTool().");
    }
    // Any value that differs from the first one will do, so it is made from a number instead of a
    // named tool.
    const auto second = static_cast<EToolType>(1);
    input.ReplaceTool(second);
    // Replacing keeps the holder and changes what it carries, so the count stays at one and
    // references to the holder remain good.
    EXPECT_EQ(input.ToolEntity(), &holder);
    EXPECT_EQ(input.Tool().Value, second);
    EXPECT_EQ(input.Count(), 1u);

    WorldContext world;
    // The holder is an ordinary entity, so more components can be put on it. The Info flag and the
    // deaths added here show what happens to such companions when the unique one is removed.
    WorldEntity& info = world.SetAnimals(3);
    info.IsInfo(true);
    info.AddDeaths(2);
    world.RemoveAnimals();  // the whole holder goes, counters and all
    EXPECT_FALSE(info.IsEnabled());
    // Nobody cleared the Info flag. It vanished with the entity, so removing one unique value can
    // take another with it when both share a holder.
    EXPECT_EQ(world.InfoEntity(), nullptr);
    EXPECT_EQ(world.Count(), 0u);
}

// For a unique flag the entity is the state: true creates a holder if there is none, and false
// destroys it. Asking for the state that already holds does nothing, so neither the first call nor
// the repeated true changes the count.
TEST(OtherContexts, UniqueFlagsMakeAndDestroyTheirHolder) {
    TutorialContext tutorial;
    tutorial.IsFirstStart(false);
    EXPECT_EQ(tutorial.Count(), 0u);
    tutorial.IsFirstStart(true);
    tutorial.IsFirstStart(true);
    EXPECT_EQ(tutorial.Count(), 1u);
    std::vector<int> indices;
    tutorial.FirstStartEntity()->GetComponentIndices(indices);
    // The holder is created with the flag and nothing else, so its list of indices has exactly one
    // entry.
    EXPECT_EQ(indices, std::vector<int>{TutorialComponentsLookup::FirstStart});
    tutorial.IsFirstStart(false);
    EXPECT_EQ(tutorial.Count(), 0u);
}

// A copied settlement gets new outer lists, and the element type decides how far the separation
// goes: pointers in the list still lead to the same objects, while plain values are duplicated
// with it.
TEST(OtherContexts, SettlementListCopiesAreNewListsOfTheSameElements) {
    SettlementContext settlements;
    SettlementEntity& source = settlements.CreateEntity();
    SettlementEntity& target = settlements.CreateEntity();
    auto bed = std::make_shared<GardenBedArea>(terrarch::core::RectPoints(1, 2, 3, 5));
    source.AddGardenBed(std::make_shared<std::vector<std::shared_ptr<GardenBedArea>>>(
        std::vector<std::shared_ptr<GardenBedArea>>{bed}));
    source.AddGrid(std::make_shared<std::vector<BuildingZone>>(std::vector<BuildingZone>{BuildingZone{}}));
    source.CopyTo(target);
    // Appending to the copy leaves the source at one bed, which shows that the lists are separate.
    // The next check shows that their first entries still lead to the same bed, so a change made
    // to the bed itself is visible from both settlements.
    target.GardenBed().Value->push_back(nullptr);
    EXPECT_EQ(source.GardenBed().Value->size(), 1u);
    EXPECT_EQ(target.GardenBed().Value->front(), bed);  // the bed itself is shared
    target.Grid().Value->front().Position = {4, 4};
    EXPECT_EQ(source.Grid().Value->front().Position, (Vector2Short{0, 0}));  // zones are values

    EXPECT_EQ(source.GardenBed().ToString(),
              "GardenBeds: Zone: " + bed->Zone.ToString() + ", IsCompleted: False, CurrentIndex: 0");
    // The grid prints only how many zones it has, unlike the garden beds, which are written out
    // with their details.
    EXPECT_EQ(source.Grid().ToString(), "Grid: 1");
}

// Classes are registered first and then looked up by type. The parameter name need not be the
// field's name: the field Value is read as type in one class and as index in another.
TEST(OtherContexts, NamedFieldsAreReadAsParameters) {
    data::Impls::FieldParameterReader reader;
    reader.Add<ObjectTypeComponent>();
    reader.Add<StopUseToolComponent>();
    reader.Add<StepIndexComponent>();
    reader.Add<StepNameComponent>();
    StopUseToolComponent stop;
    stop.ToolType = static_cast<EToolType>(0);
    StepIndexComponent index;
    index.Value = 4;
    StepNameComponent name;
    name.Name = "Intro";
    ObjectTypeComponent type;
    type.Value = EObjectType::Bear;
    // The object travels as an untyped pointer, so the type beside it must be its real class, or
    // the reader would interpret the memory wrongly. Enum fields are expected as their names in
    // text, and the step index as a 64-bit integer.
    const std::vector<std::tuple<std::type_index, const void*, std::string, data::ParameterValue>> cases = {
        {typeid(ObjectTypeComponent), &type, "type", std::string("Bear")},
        {typeid(StopUseToolComponent), &stop, "tool", std::string(terrarch::core::EnumName(stop.ToolType))},
        {typeid(StepIndexComponent), &index, "index", std::int64_t{4}},
        {typeid(StepNameComponent), &name, "name", std::string("Intro")}};
    for (const auto& [type, object, parameter, value] : cases) {
        const data::ParameterAccessList accesses = reader.GetParametersAccess(type);
        // Stops here unless there is exactly one parameter, because the lines below read the first
        // element.
        ASSERT_EQ(accesses.size(), 1u) << parameter;
        EXPECT_EQ(accesses[0]->Name(), parameter);
        EXPECT_EQ(accesses[0]->GetValue(object), value) << parameter;
    }
}

}  // namespace
}  // namespace terrarch::ecs::generated
