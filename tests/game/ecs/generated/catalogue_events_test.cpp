// Every event of every context: its listener interface and callback, and its place in the context's event
// feature. One recorder per context listens to everything on one entity; every followed component changes
// before one update of the feature; the recorder must hear the feature's order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/ecs/generated/entity_events.hpp"

namespace terrarch::ecs::generated {
namespace {

using Lines = std::vector<std::string>;

// Shared base of the recorders. It keeps the names of the callbacks in the order they arrive, so
// comparing one list checks three things at once: which events fired, how often, and in what
// order.
class Notes {
  public:
    // Hands over the notes and leaves an empty list behind. A second call therefore shows only
    // what happened since the first, which lets a test check one update after another without a
    // new recorder.
    Lines Take() { return std::exchange(lines_, {}); }

  protected:
    // Protected, so that only a recorder's own callbacks can add a line and a test can do no more
    // than read.
    void Note(std::string event) { lines_.push_back(std::move(event)); }

  private:
    // Lines are only appended, never sorted or merged; a callback that ran twice would appear
    // twice and fail the comparison.
    Lines lines_;
};

// Listens to all 37 events of the game context. Each callback ignores its values and notes a fixed
// name, so values are not tested here. The override on each callback ties it to an interface, so a
// changed signature stops the build instead of silently going unheard. Names that several contexts
// share, such as Age, Name and Destroyed, carry a Game prefix in the note to tell them apart.
class GameRecorder final : public Notes,
                           public IAccuracyAddedListener,
                           public IGameAgeAddedListener,
                           public IColorAddedListener,
                           public IColorRemovedListener,
                           public IDamageAddedListener,
                           public IDamagedAddedListener,
                           public IDeadAddedListener,
                           public IDefaultMaterialAddedListener,
                           public IDefenceAddedListener,
                           public IDodgeAddedListener,
                           public IExperienceAddedListener,
                           public IFriendsAddedListener,
                           public IHealthAddedListener,
                           public IHungerAddedListener,
                           public IInSettlementAddedListener,
                           public IInsideAddedListener,
                           public IKillsAddedListener,
                           public ILevelAddedListener,
                           public ILookAddedListener,
                           public IMaterialAddedListener,
                           public IMaterialRemovedListener,
                           public IMaxHealthAddedListener,
                           public IMaxHungerAddedListener,
                           public IGameNameAddedListener,
                           public INextLevelExperienceAddedListener,
                           public IObjectTypeAddedListener,
                           public IGameAnyOwnerAddedListener,
                           public IPositionAddedListener,
                           public IProduceProgressAddedListener,
                           public IProgressAddedListener,
                           public ISpeedAddedListener,
                           public ISpriteAddedListener,
                           public ISwimmingAddedListener,
                           public ISwimmingRemovedListener,
                           public IUnitSpritePackAddedListener,
                           public ICurrentAnimationAddedListener,
                           public IGameDestroyedAddedListener {
  public:
    void OnAccuracyAdded(GameEntity&, float) override { Note("AccuracyAdded"); }
    void OnAgeAdded(GameEntity&, AgeDate) override { Note("GameAgeAdded"); }
    void OnColorAdded(GameEntity&, Color) override { Note("ColorAdded"); }
    void OnColorRemoved(GameEntity&) override { Note("ColorRemoved"); }
    void OnDamageAdded(GameEntity&, std::int32_t) override { Note("DamageAdded"); }
    void OnDamagedAdded(GameEntity&) override { Note("DamagedAdded"); }
    void OnDeadAdded(GameEntity&) override { Note("DeadAdded"); }
    void OnDefaultMaterialAdded(GameEntity&, const MaterialRef&) override { Note("DefaultMaterialAdded"); }
    void OnDefenceAdded(GameEntity&, std::int32_t) override { Note("DefenceAdded"); }
    void OnDodgeAdded(GameEntity&, float) override { Note("DodgeAdded"); }
    void OnExperienceAdded(GameEntity&, std::int32_t) override { Note("ExperienceAdded"); }
    void OnFriendsAdded(GameEntity&, std::int32_t) override { Note("FriendsAdded"); }
    void OnHealthAdded(GameEntity&, std::int32_t) override { Note("HealthAdded"); }
    void OnHungerAdded(GameEntity&, std::int32_t) override { Note("HungerAdded"); }
    void OnInSettlementAdded(GameEntity&, Uid) override { Note("InSettlementAdded"); }
    void OnInsideAdded(GameEntity&, Uid) override { Note("InsideAdded"); }
    void OnKillsAdded(GameEntity&, std::int32_t) override { Note("KillsAdded"); }
    void OnLevelAdded(GameEntity&, std::int32_t) override { Note("LevelAdded"); }
    void OnLookAdded(GameEntity&, ELookDirection) override { Note("LookAdded"); }
    void OnMaterialAdded(GameEntity&, const MaterialRef&) override { Note("MaterialAdded"); }
    void OnMaterialRemoved(GameEntity&) override { Note("MaterialRemoved"); }
    void OnMaxHealthAdded(GameEntity&, std::int32_t) override { Note("MaxHealthAdded"); }
    void OnMaxHungerAdded(GameEntity&, std::int32_t) override { Note("MaxHungerAdded"); }
    void OnNameAdded(GameEntity&, const std::string&) override { Note("GameNameAdded"); }
    void OnNextLevelExperienceAdded(GameEntity&, std::int32_t) override { Note("NextLevelExperienceAdded"); }
    void OnObjectTypeAdded(GameEntity&, EObjectType) override { Note("ObjectTypeAdded"); }
    void OnAnyOwnerAdded(GameEntity&, Uid) override { Note("GameAnyOwnerAdded"); }
    void OnPositionAdded(GameEntity&, Vector2) override { Note("PositionAdded"); }
    void OnProduceProgressAdded(GameEntity&, std::int32_t) override { Note("ProduceProgressAdded"); }
    void OnProgressAdded(GameEntity&, std::int32_t) override { Note("ProgressAdded"); }
    void OnSpeedAdded(GameEntity&, float) override { Note("SpeedAdded"); }
    void OnSpriteAdded(GameEntity&, const SpriteRef&) override { Note("SpriteAdded"); }
    void OnSwimmingAdded(GameEntity&) override { Note("SwimmingAdded"); }
    void OnSwimmingRemoved(GameEntity&) override { Note("SwimmingRemoved"); }
    void OnUnitSpritePackAdded(GameEntity&, ESpritePackType) override { Note("UnitSpritePackAdded"); }
    void OnCurrentAnimationAdded(GameEntity&, const std::string&) override { Note("CurrentAnimationAdded"); }
    void OnDestroyedAdded(GameEntity&) override { Note("GameDestroyedAdded"); }

    void ListenTo(GameEntity& e) {
        // Each event has a listener list of its own, so each needs its own call. A line left out
        // here would show up as a name missing from the expected list. The entity is given a plain
        // pointer to this recorder, which must therefore stay alive for as long as the feature may
        // call it.
        e.AddAccuracyAddedListener(this);
        e.AddGameAgeAddedListener(this);
        e.AddColorAddedListener(this);
        // Removed events are registered apart from the Added ones. This one stays silent in the
        // first update, where the colour is only added.
        e.AddColorRemovedListener(this);
        e.AddDamageAddedListener(this);
        e.AddDamagedAddedListener(this);
        e.AddDeadAddedListener(this);
        e.AddDefaultMaterialAddedListener(this);
        e.AddDefenceAddedListener(this);
        e.AddDodgeAddedListener(this);
        e.AddExperienceAddedListener(this);
        e.AddFriendsAddedListener(this);
        e.AddHealthAddedListener(this);
        e.AddHungerAddedListener(this);
        e.AddInSettlementAddedListener(this);
        e.AddInsideAddedListener(this);
        e.AddKillsAddedListener(this);
        e.AddLevelAddedListener(this);
        e.AddLookAddedListener(this);
        e.AddMaterialAddedListener(this);
        // Material, like Color and Swimming, has both an Added and a Removed event, so it takes
        // two registrations.
        e.AddMaterialRemovedListener(this);
        e.AddMaxHealthAddedListener(this);
        e.AddMaxHungerAddedListener(this);
        e.AddGameNameAddedListener(this);
        e.AddNextLevelExperienceAddedListener(this);
        e.AddObjectTypeAddedListener(this);
        e.AddGameAnyOwnerAddedListener(this);
        e.AddPositionAddedListener(this);
        e.AddProduceProgressAddedListener(this);
        e.AddProgressAddedListener(this);
        e.AddSpeedAddedListener(this);
        e.AddSpriteAddedListener(this);
        e.AddSwimmingAddedListener(this);
        e.AddSwimmingRemovedListener(this);
        e.AddUnitSpritePackAddedListener(this);
        e.AddCurrentAnimationAddedListener(this);
        // Destroyed is the last event of the feature, so the other callbacks have already run when
        // a listener hears that the entity is going.
        e.AddGameDestroyedAddedListener(this);
    }
};

// Two updates cover the table: the first must report the 34 Added events, the second the 3 Removed
// ones, which makes 37. An event added to the game context needs an interface, a callback and a
// registration in the recorder, a change below and a name at its place in the expected list.
TEST(CatalogueEvents, TheGameFeatureRunsItsThirtySevenEventsInTableOrder) {
    GameContext game;
    // The feature is built before the entity changes, so that it is in place to notice the
    // changes.
    GameEventSystems events(game);
    GameRecorder recorder;
    GameEntity& e = game.CreateEntity();
    // Listening starts before the first component is set, and registering adds no line to the
    // notes itself.
    recorder.ListenTo(e);
    // Set in reverse table order, so that no order of changes can pass for the feature's order.
    e.IsDestroyed(true);
    // Any text serves here, since the recorder notes that the component was added and not which
    // animation it names.
    e.AddCurrentAnimation("Walk");
    e.AddUnitSpritePack(ESpritePackType::Attack);
    // A flag has no value to add; turning it on counts as the Added event, and turning it off
    // further down counts as the Removed one.
    e.IsSwimming(true);
    // A null sprite is still an added component: SpriteAdded is expected below. The same holds for
    // the two null materials, so listeners must be ready to receive null.
    e.AddSprite(nullptr);
    e.AddSpeed(1.0f);
    e.AddProgress(1);
    e.AddProduceProgress(1);
    e.AddPosition(Vector2{1, 2});
    // The component is called Owner, but its event is GameAnyOwnerAdded. The event name and the
    // component name differ here, so look for both when changing either.
    e.AddOwner(Uid(1));
    e.AddObjectType(EObjectType::Bear);
    e.AddNextLevelExperience(1);
    e.AddName("Hero");
    e.AddMaxHunger(1);
    e.AddMaxHealth(1);
    e.AddMaterial(nullptr);
    e.AddLook(ELookDirection::Left);
    e.AddLevel(1);
    e.AddKills(1);
    e.AddInside(Uid(2));
    e.AddInSettlement(Uid(3));
    e.AddHunger(1);
    e.AddHealth(1);
    e.AddFriends(1);
    e.AddExperience(1);
    e.AddDodge(0.5f);
    e.AddDefence(1);
    e.AddDefaultMaterial(nullptr);
    e.IsDead(true);
    // Damaged is a flag and Damage on the next line a number. They are separate components with
    // separate events, and the feature reports Damage first.
    e.IsDamaged(true);
    e.AddDamage(1);
    e.AddColor(Color{});
    e.AddAge(AgeDate(1, 2, 3));
    // Set last, yet expected first. If the feature simply replayed the changes as they were made,
    // AccuracyAdded would end the list instead of opening it.
    e.AddAccuracy(0.5f);
    // One update after all the changes: had each change been followed by its own update, the notes
    // would show the order of the changes and say nothing about the order within the feature.
    events.Update();
    // The extra parentheses are needed: the preprocessor does not treat braces as a group, so the
    // commas in the list would otherwise split the macro's arguments. None of the Removed events
    // may appear, because nothing has been removed yet.
    EXPECT_EQ(recorder.Take(), (Lines{"AccuracyAdded",
                                      "GameAgeAdded",
                                      "ColorAdded",
                                      "DamageAdded",
                                      "DamagedAdded",
                                      "DeadAdded",
                                      "DefaultMaterialAdded",
                                      "DefenceAdded",
                                      "DodgeAdded",
                                      "ExperienceAdded",
                                      "FriendsAdded",
                                      "HealthAdded",
                                      "HungerAdded",
                                      "InSettlementAdded",
                                      "InsideAdded",
                                      "KillsAdded",
                                      "LevelAdded",
                                      "LookAdded",
                                      "MaterialAdded",
                                      "MaxHealthAdded",
                                      "MaxHungerAdded",
                                      "GameNameAdded",
                                      "NextLevelExperienceAdded",
                                      "ObjectTypeAdded",
                                      "GameAnyOwnerAdded",
                                      "PositionAdded",
                                      "ProduceProgressAdded",
                                      "ProgressAdded",
                                      "SpeedAdded",
                                      "SpriteAdded",
                                      "SwimmingAdded",
                                      "UnitSpritePackAdded",
                                      "CurrentAnimationAdded",
                                      "GameDestroyedAdded"}));

    // The removals go Swimming, Material, Color and are expected back as Color, Material,
    // Swimming, so again the order of the changes cannot pass for the order of the feature.
    e.IsSwimming(false);
    e.RemoveMaterial();
    e.RemoveColor();
    e.IsDead(false);  // Dead declares no Removed event
    events.Update();
    // Exactly three lines: Dead going off adds none, and the Added events of the first update must
    // not be reported again.
    EXPECT_EQ(recorder.Take(), (Lines{"ColorRemoved", "MaterialRemoved", "SwimmingRemoved"}));
}

// Covers the 16 events of the settlement context, all of them Added events, so a single update is
// enough to hear the whole feature.
class SettlementRecorder final : public Notes,
                                 public ISettlementAgeAddedListener,
                                 public IAreaAddedListener,
                                 public IBornAddedListener,
                                 public IBuildersAddedListener,
                                 public ISettlementBuildingsAddedListener,
                                 public ISettlementDeathsAddedListener,
                                 public IDefendersAddedListener,
                                 public IFarmersAddedListener,
                                 public ISettlementInfectedAddedListener,
                                 public ILeaderAddedListener,
                                 public IMaxPopulationAddedListener,
                                 public IMinersAddedListener,
                                 public ISettlementNameAddedListener,
                                 public ISettlementPopulationAddedListener,
                                 public IWoodcuttersAddedListener,
                                 public ISettlementDestroyedAddedListener {
  public:
    // World and game listeners have an OnAgeAdded too, each with its own entity type as first
    // parameter. The note names the context, because the method name alone does not.
    void OnAgeAdded(SettlementEntity&, AgeDate) override { Note("SettlementAgeAdded"); }
    void OnAreaAdded(SettlementEntity&, std::int32_t) override { Note("AreaAdded"); }
    void OnBornAdded(SettlementEntity&, std::int32_t) override { Note("BornAdded"); }
    void OnBuildersAdded(SettlementEntity&, std::int32_t) override { Note("BuildersAdded"); }
    void OnBuildingsAdded(SettlementEntity&, std::int32_t) override { Note("SettlementBuildingsAdded"); }
    void OnDeathsAdded(SettlementEntity&, std::int32_t) override { Note("SettlementDeathsAdded"); }
    void OnDefendersAdded(SettlementEntity&, std::int32_t) override { Note("DefendersAdded"); }
    void OnFarmersAdded(SettlementEntity&, std::int32_t) override { Note("FarmersAdded"); }
    void OnInfectedAdded(SettlementEntity&, std::int32_t) override { Note("SettlementInfectedAdded"); }
    // The leader is passed as a Uid, not as an entity; a real listener would have to look the
    // entity up itself.
    void OnLeaderAdded(SettlementEntity&, Uid) override { Note("LeaderAdded"); }
    void OnMaxPopulationAdded(SettlementEntity&, std::int32_t) override { Note("MaxPopulationAdded"); }
    void OnMinersAdded(SettlementEntity&, std::int32_t) override { Note("MinersAdded"); }
    void OnNameAdded(SettlementEntity&, const std::string&) override { Note("SettlementNameAdded"); }
    void OnPopulationAdded(SettlementEntity&, std::int32_t) override { Note("SettlementPopulationAdded"); }
    void OnWoodcuttersAdded(SettlementEntity&, std::int32_t) override { Note("WoodcuttersAdded"); }
    void OnDestroyedAdded(SettlementEntity&) override { Note("SettlementDestroyedAdded"); }

    void ListenTo(SettlementEntity& e) {
        // The listener methods carry the Settlement prefix only where the note does: Age,
        // Buildings, Deaths, Infected, Name, Population and Destroyed. The others, such as Area or
        // Miners, go without.
        e.AddSettlementAgeAddedListener(this);
        e.AddAreaAddedListener(this);
        e.AddBornAddedListener(this);
        e.AddBuildersAddedListener(this);
        e.AddSettlementBuildingsAddedListener(this);
        e.AddSettlementDeathsAddedListener(this);
        e.AddDefendersAddedListener(this);
        e.AddFarmersAddedListener(this);
        e.AddSettlementInfectedAddedListener(this);
        e.AddLeaderAddedListener(this);
        e.AddMaxPopulationAddedListener(this);
        e.AddMinersAddedListener(this);
        e.AddSettlementNameAddedListener(this);
        e.AddSettlementPopulationAddedListener(this);
        e.AddWoodcuttersAddedListener(this);
        e.AddSettlementDestroyedAddedListener(this);
    }
};

// Covers the 7 events of the world context, again without a Removed event.
class WorldRecorder final : public Notes,
                            public IWorldAgeAddedListener,
                            public IAnimalsAddedListener,
                            public IWorldBuildingsAddedListener,
                            public IWorldDeathsAddedListener,
                            public IWorldInfectedAddedListener,
                            public IAnyInfoAddedListener,
                            public IWorldPopulationAddedListener {
  public:
    void OnAgeAdded(WorldEntity&, AgeDate) override { Note("WorldAgeAdded"); }
    void OnAnimalsAdded(WorldEntity&, std::int32_t) override { Note("AnimalsAdded"); }
    void OnBuildingsAdded(WorldEntity&, std::int32_t) override { Note("WorldBuildingsAdded"); }
    void OnDeathsAdded(WorldEntity&, std::int32_t) override { Note("WorldDeathsAdded"); }
    void OnInfectedAdded(WorldEntity&, std::int32_t) override { Note("WorldInfectedAdded"); }
    // Info is a flag, so its callback receives the entity and no value. It is raised by
    // IsInfo(true) in the test below.
    void OnAnyInfoAdded(WorldEntity&) override { Note("AnyInfoAdded"); }
    void OnPopulationAdded(WorldEntity&, std::int32_t) override { Note("WorldPopulationAdded"); }

    void ListenTo(WorldEntity& e) {
        // One call for each of the seven interfaces; the test puts all the components on this same
        // entity, so it is the only one that needs listeners.
        e.AddWorldAgeAddedListener(this);
        e.AddAnimalsAddedListener(this);
        e.AddWorldBuildingsAddedListener(this);
        e.AddWorldDeathsAddedListener(this);
        e.AddWorldInfectedAddedListener(this);
        e.AddAnyInfoAddedListener(this);
        e.AddWorldPopulationAddedListener(this);
    }
};

// Covers the 6 events of the item context. Delivering is the only component here that also reports
// its removal, which is why the test updates the item feature twice.
class ItemRecorder final : public Notes,
                           public IAmountAddedListener,
                           public IDeliveringAddedListener,
                           public IDeliveringRemovedListener,
                           public IItemTypeAddedListener,
                           public IItemAnyOwnerAddedListener,
                           public IItemDestroyedAddedListener {
  public:
    void OnAmountAdded(ItemEntity&, std::int32_t) override { Note("AmountAdded"); }
    void OnDeliveringAdded(ItemEntity&) override { Note("DeliveringAdded"); }
    // Heard when the flag is turned off, not when the item is destroyed in the test:
    // IsDestroyed(true) alone produces no such line.
    void OnDeliveringRemoved(ItemEntity&) override { Note("DeliveringRemoved"); }
    void OnItemTypeAdded(ItemEntity&, EItemType) override { Note("ItemTypeAdded"); }
    void OnAnyOwnerAdded(ItemEntity&, Uid) override { Note("ItemAnyOwnerAdded"); }
    void OnDestroyedAdded(ItemEntity&) override { Note("ItemDestroyedAdded"); }

    void ListenTo(ItemEntity& e) {
        // The Added and Removed listeners for Delivering sit side by side here, but they can never
        // both fire in the first update of the test, which only turns the flag on.
        e.AddAmountAddedListener(this);
        e.AddDeliveringAddedListener(this);
        e.AddDeliveringRemovedListener(this);
        e.AddItemTypeAddedListener(this);
        e.AddItemAnyOwnerAddedListener(this);
        e.AddItemDestroyedAddedListener(this);
    }
};

// One recorder for four contexts: 4 skill events, 2 effect events, 1 input event and 1 tutorial
// event. Sharing it puts their callbacks into one list. It has no ListenTo, since the listeners go
// on four entities of different types and the test registers them one by one.
class SmallContextsRecorder final : public Notes,
                                    public ICooldownAddedListener,
                                    public ISkillAnyOwnerAddedListener,
                                    public ISkillTypeAddedListener,
                                    public ISkillDestroyedAddedListener,
                                    public IEffectAnyOwnerAddedListener,
                                    public IEffectDestroyedAddedListener,
                                    public IInputDestroyedAddedListener,
                                    public ITutorialDestroyedAddedListener {
  public:
    void OnCooldownAdded(SkillEntity&, float) override { Note("CooldownAdded"); }
    void OnAnyOwnerAdded(SkillEntity&, Uid) override { Note("SkillAnyOwnerAdded"); }
    void OnSkillTypeAdded(SkillEntity&, ESkillType) override { Note("SkillTypeAdded"); }
    // OnDestroyedAdded appears four times in this class and OnAnyOwnerAdded twice. The overloads
    // differ only in the entity type, and that type decides which name is noted.
    void OnDestroyedAdded(SkillEntity&) override { Note("SkillDestroyedAdded"); }
    void OnAnyOwnerAdded(EffectEntity&, Uid) override { Note("EffectAnyOwnerAdded"); }
    void OnDestroyedAdded(EffectEntity&) override { Note("EffectDestroyedAdded"); }
    void OnDestroyedAdded(InputEntity&) override { Note("InputDestroyedAdded"); }
    void OnDestroyedAdded(TutorialEntity&) override { Note("TutorialDestroyedAdded"); }
};

// Repeats the check of the game feature for the seven other contexts. Each entity is changed in
// the reverse of its table order, and a few components without an event are set as well; a line
// from one of those would break the exact comparison.
TEST(CatalogueEvents, TheOtherFeaturesRunTheirEventsInTableOrder) {
    SettlementContext settlements;
    WorldContext world;
    ItemContext items;
    SkillContext skills;
    EffectContext effects;
    InputContext input;
    TutorialContext tutorial;
    // Each feature is bound to one context and reports only the entities of that context, so each
    // of the seven needs its own update call.
    SettlementEventSystems settlementEvents(settlements);
    WorldEventSystems worldEvents(world);
    ItemEventSystems itemEvents(items);
    SkillEventSystems skillEvents(skills);
    EffectEventSystems effectEvents(effects);
    InputEventSystems inputEvents(input);
    TutorialEventSystems tutorialEvents(tutorial);

    SettlementRecorder settlementRecorder;
    SettlementEntity& settlement = settlements.CreateEntity();
    settlementRecorder.ListenTo(settlement);
    // Destroyed comes first here and last in the expected list. The entity is only flagged by this
    // call, so the components below can still be added to it.
    settlement.IsDestroyed(true);
    // Zero is enough to raise the event: what counts is that the component was added, not that its
    // value differs from a default.
    settlement.AddWoodcutters(0);
    settlement.AddPopulation(0);
    settlement.AddName("Ashford");
    settlement.AddMiners(0);
    settlement.AddMaxPopulation(0);
    settlement.AddLeader(Uid(4));
    settlement.AddInfected(0);
    settlement.AddFarmers(0);
    settlement.AddDefenders(0);
    settlement.AddDeaths(0);
    settlement.AddBuildings(0);
    settlement.AddBuilders(0);
    settlement.AddBorn(0);
    settlement.AddArea(0);
    // An empty date does as well as the zeros above, and as the last of the changes with an event
    // it must come out first.
    settlement.AddAge(AgeDate{});
    settlement.AddRace(ERaceType::Human);  // no event
    settlementEvents.Update();
    // All 16 names and nothing for the race, which has no listener interface in this recorder. The
    // outer parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(
        settlementRecorder.Take(),
        (Lines{"SettlementAgeAdded", "AreaAdded", "BornAdded", "BuildersAdded", "SettlementBuildingsAdded",
               "SettlementDeathsAdded", "DefendersAdded", "FarmersAdded", "SettlementInfectedAdded",
               "LeaderAdded", "MaxPopulationAdded", "MinersAdded", "SettlementNameAdded",
               "SettlementPopulationAdded", "WoodcuttersAdded", "SettlementDestroyedAdded"}));

    WorldRecorder worldRecorder;
    WorldEntity& info = world.CreateEntity();
    worldRecorder.ListenTo(info);
    // Population goes in first and must come out last; Info follows it here and so must come out
    // just before it.
    info.AddPopulation(0);
    info.IsInfo(true);
    info.AddInfected(0);
    info.AddDeaths(0);
    info.AddBuildings(0);
    info.AddAnimals(0);
    info.AddAge(AgeDate{});
    info.IsContextLoaded(true);  // no event
    worldEvents.Update();
    // Seven names for eight changes: the loaded flag on the context adds no line.
    EXPECT_EQ(worldRecorder.Take(),
              (Lines{"WorldAgeAdded", "AnimalsAdded", "WorldBuildingsAdded", "WorldDeathsAdded",
                     "WorldInfectedAdded", "AnyInfoAdded", "WorldPopulationAdded"}));

    ItemRecorder itemRecorder;
    ItemEntity& item = items.CreateEntity();
    itemRecorder.ListenTo(item);
    item.IsDestroyed(true);
    // As with game entities, the Owner component reports as AnyOwner, here with the Item prefix.
    item.AddOwner(Uid(5));
    item.AddItemType(EItemType::Wood);
    item.IsDelivering(true);
    item.AddAmount(3);
    item.AddUid(Uid(6));  // no event
    itemEvents.Update();
    // Five of the six item events. DeliveringRemoved is missing because the flag has only been
    // turned on so far.
    EXPECT_EQ(itemRecorder.Take(), (Lines{"AmountAdded", "DeliveringAdded", "ItemTypeAdded",
                                          "ItemAnyOwnerAdded", "ItemDestroyedAdded"}));
    // Turning the flag off is the only change before the second update, so any other line would
    // mean that an old change had been reported again.
    item.IsDelivering(false);
    itemEvents.Update();
    // Take emptied the notes after the first update, so this list holds the second update alone.
    // With a single name there is no comma, and the parentheses used elsewhere can be left out.
    EXPECT_EQ(itemRecorder.Take(), Lines{"DeliveringRemoved"});

    SmallContextsRecorder small;
    SkillEntity& skill = skills.CreateEntity();
    // The listeners are registered before the changes, as ListenTo does for the larger contexts.
    skill.AddCooldownAddedListener(&small);
    skill.AddSkillAnyOwnerAddedListener(&small);
    skill.AddSkillTypeAddedListener(&small);
    skill.AddSkillDestroyedAddedListener(&small);
    // Destroyed, type, owner, cooldown: the exact reverse of the four skill names expected below.
    skill.IsDestroyed(true);
    skill.AddSkillType(ESkillType::Healing);
    skill.AddOwner(Uid(7));
    skill.AddCooldown(12.5f);
    EffectEntity& effect = effects.CreateEntity();
    effect.AddEffectAnyOwnerAddedListener(&small);
    effect.AddEffectDestroyedAddedListener(&small);
    effect.IsDestroyed(true);
    // The effect has the same owner id as the skill, yet each reports under its own name, because
    // the callback is chosen by entity type and not by id.
    effect.AddOwner(Uid(7));
    effect.IsApplied(true);  // no event
    // Destroyed is the one event of the input context in this test, so there is no order to check
    // inside that feature, only that the event arrives.
    InputEntity& request = input.CreateEntity();
    request.AddInputDestroyedAddedListener(&small);
    request.IsDestroyed(true);
    TutorialEntity& step = tutorial.CreateEntity();
    step.AddTutorialDestroyedAddedListener(&small);
    step.IsDestroyed(true);
    step.IsCompleted(true);  // no event
    // Within one context the feature sets the order, but between contexts it is the order of these
    // four calls. Swapping two of them would change the expected list without any feature being at
    // fault.
    skillEvents.Update();
    effectEvents.Update();
    inputEvents.Update();
    tutorialEvents.Update();
    // Eight lines in the order of the calls above: 4 from the skill, 2 from the effect, 1 from the
    // input and 1 from the tutorial. Applied and Completed must leave no trace.
    EXPECT_EQ(small.Take(), (Lines{"CooldownAdded", "SkillAnyOwnerAdded", "SkillTypeAdded",
                                   "SkillDestroyedAdded", "EffectAnyOwnerAdded", "EffectDestroyedAdded",
                                   "InputDestroyedAdded", "TutorialDestroyedAdded"}));
}

}  // namespace
}  // namespace terrarch::ecs::generated
