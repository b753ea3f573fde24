// The event features as the game scene installs them, ticked frame by frame: coalesced deliveries, the
// Destroyed event before the cleanup, the order of the features, a reset, a consumed tool request, and a
// listener that throws.
#include <gtest/gtest.h>

#include "tests/game/app/temp_data_folder.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/object_type.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/ecs/generated/entity_events.hpp"

namespace terrarch::ecs::core {
namespace {

using namespace generated;
using Lines = std::vector<std::string>;
namespace di = engine::di;

/// Runs, once, what it is given next, in its phase: bound before the installer, it is the first game
/// system of the update (or late) phase.
class UpdateScript final : public engine::ecs::IUpdateSystem {
  public:
    // An empty function means there is nothing to run. `GameScene::Frame` writes this slot before
    // each frame, so a script never needs clearing by hand.
    std::function<void()> next;
    void Update() override {
        // The slot is emptied before the call, so the script runs in one frame only, even if it
        // throws, and a script that sets `next` from inside itself is kept for the following
        // frame.
        if (auto call = std::exchange(next, nullptr)) call();
    }
};
// The late twin of `UpdateScript`, with the same one-shot slot. What it changes comes after the
// event features of the update phase have run, which is how a test makes a change too late to be
// announced.
class LateScript final : public ILateSystem {
  public:
    std::function<void()> next;
    void Late() override {
        if (auto call = std::exchange(next, nullptr)) call();
    }
};

/// Stands for the use-tool system: takes each new request, flags it Destroyed and notes its tool.
class UseToolConsumer final : public AReactiveSystemWithPool<InputEntity> {
  public:
    using Inject = di::Inject<ICollectorFactory<InputEntity>&>;
    // The trigger is handed over as a static function, so the base can build the collector from
    // the factory without calling into an object that is still being constructed.
    explicit UseToolConsumer(ICollectorFactory<InputEntity>& factory)
        : AReactiveSystemWithPool(factory, &UseToolConsumer::GetTrigger) {}
    // Grows over the whole life of the scene and is never cleared, so its size after a second
    // frame shows whether a request was taken twice.
    std::vector<EToolType> used;

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(ICollectorFactory<InputEntity>& factory) {
        return factory.CreateCollector({InputMatcher::UseTool().Added()});
    }
    // The collector only says that a tool was added at some time, so the state is checked again
    // here. The Destroyed half keeps out a request that has already been taken but not yet cleaned
    // up.
    bool Filter(InputEntity& entity) override { return entity.HasUseTool() && !entity.IsDestroyed(); }
    void Execute(std::span<InputEntity* const> entities) override {
        for (InputEntity* entity : entities) {
            // Flags the request and leaves its components in place. The next line still reads the
            // tool, and so does the Destroyed listener later in the frame; the entity itself goes
            // in the cleanup.
            entity->IsDestroyed(true);
            used.push_back(entity->UseTool().ToolType);
        }
    }
};

/// Notes what it hears as "<event> <value>"; `then` (when set) runs after each note.
class Recorder : public ISettlementAgeAddedListener,
                 public ISettlementNameAddedListener,
                 public ISettlementPopulationAddedListener,
                 public ISettlementDestroyedAddedListener,
                 public IDeliveringAddedListener,
                 public IDeliveringRemovedListener,
                 public IItemDestroyedAddedListener,
                 public IHealthAddedListener,
                 public IUnitSpritePackAddedListener,
                 public ICurrentAnimationAddedListener,
                 public IGameDestroyedAddedListener,
                 public IInputDestroyedAddedListener,
                 public ICooldownAddedListener {
  public:
    // Keeps a reference to the caller's list, so the list must outlive the recorder. The tests
    // declare `lines` first for that reason.
    explicit Recorder(Lines& lines) : lines_(lines) {}
    // Runs inside the delivery, after the line is stored, so `lines.back()` is the event being
    // delivered. It may change entities or throw, and both then happen in the middle of an event
    // system.
    std::function<void()> then;

    void OnAgeAdded(SettlementEntity&, AgeDate value) override {
        // Writes the total next to the parts, so a date wrong in either way shows: `AgeDate(10, 1,
        // 0)` is noted as "Age 40 = 10.1.0".
        Note("Age",
             fmt::format("{} = {}.{}.{}", value.TotalDays(), value.Days(), value.Month(), value.Years()));
    }
    void OnNameAdded(SettlementEntity&, const std::string& value) override { Note("Name", value); }
    void OnPopulationAdded(SettlementEntity&, std::int32_t value) override { Note("Population", value); }
    // Events without a value pass an empty string, and the format still puts a space after the
    // name. The expected lines therefore read "SettlementDestroyed " with the space at the end.
    void OnDestroyedAdded(SettlementEntity&) override { Note("SettlementDestroyed", ""); }
    void OnDeliveringAdded(ItemEntity&) override { Note("DeliveringAdded", ""); }
    void OnDeliveringRemoved(ItemEntity&) override { Note("DeliveringRemoved", ""); }
    void OnDestroyedAdded(ItemEntity&) override { Note("ItemDestroyed", ""); }
    void OnHealthAdded(GameEntity&, std::int32_t value) override { Note("Health", value); }
    void OnUnitSpritePackAdded(GameEntity&, ESpritePackType value) override {
        // The enum is noted by its number, as fmt has no default output for a scoped enum:
        // `Attack` comes out as "UnitSpritePack 2".
        Note("UnitSpritePack", static_cast<int>(value));
    }
    void OnCurrentAnimationAdded(GameEntity&, const std::string& value) override { Note("Animation", value); }
    void OnDestroyedAdded(GameEntity&) override { Note("GameDestroyed", ""); }
    void OnDestroyedAdded(InputEntity& entity) override {
        // Reads the tool from the entity rather than from an argument, so the note can only be
        // made while the request still holds its `UseTool`. A request at {12, 34} gives
        // "InputDestroyed 12".
        Note("InputDestroyed", entity.UseTool().ScreenPosition.x);
    }
    void OnCooldownAdded(SkillEntity&, float timeS) override { Note("Cooldown", timeS); }

  private:
    template <typename T>
    void Note(std::string_view event, const T& value) {
        lines_.push_back(fmt::format("{} {}", event, value));
        // Calls a copy, so a callback may replace or clear `then` without destroying the function
        // that is running.
        if (auto call = then) call();
    }

    Lines& lines_;
};

/// The game scene, with two scripts and a request consumer bound ahead of its own systems; one `Frame`
/// is one frame of the virtual-clock loop.
class GameScene {
  public:
    // The order of these bindings matters: `UpdateScript` comes before `UseToolConsumer`, so
    // whatever a test does in `inUpdate` is already in place when the consumer runs.
    GameScene()
        : scene_(std::make_unique<app::testing::GameSceneFixture>(loop_, data::DefaultDataFolder(), prefs_, [](di::Container& c) {
              BindSystem<UpdateScript>(c);
              BindSystem<LateScript>(c);
              BindSystem<UseToolConsumer>(c);
          })) {}
    ~GameScene() {
        // The scene is taken down by hand because members are destroyed only after this body.
        // Without this line the shared contexts would be reset while the scene's systems still
        // existed.
        scene_.reset();
        Contexts::SharedInstance().Reset();
    }

    // The contexts are one shared instance for the whole process, not a part of this object. The
    // destructor empties them, so two of these scenes must not be alive at once.
    Contexts& World() { return Contexts::SharedInstance(); }
    // The system lists are read through the concrete class. The cast is to a reference, so another
    // kind of bootstrap throws `std::bad_cast` instead of giving a null.
    Bootstrap& Runner() { return dynamic_cast<Bootstrap&>(scene_->Container().Resolve<IBootstrap>()); }
    UseToolConsumer& Consumer() { return scene_->Container().Resolve<UseToolConsumer>(); }

    /// One frame; `inUpdate` runs in its update phase before every other system, `inLate` in its late phase.
    void Frame(std::function<void()> inUpdate = {}, std::function<void()> inLate = {}) {
        // Both slots are written on every call, also with empty functions, so a plain `Frame()`
        // cannot run a script left from an earlier one.
        scene_->Container().Resolve<UpdateScript>().next = std::move(inUpdate);
        scene_->Container().Resolve<LateScript>().next = std::move(inLate);
        loop_.RunFrame();
    }

  private:
    // The fixture is built from the loop and the preferences folder, so both are declared before
    // `scene_`: they exist when it is made and are destroyed after it.
    engine::app::FrameLoop loop_{engine::app::ClockMode::Virtual};
    app::testing::TempDataFolder prefs_;
    std::unique_ptr<app::testing::GameSceneFixture> scene_;
};

// Compares the lists from their ends, so systems may be added to the front of the table without
// touching this test, while anything placed after the features breaks it.
TEST(InstalledEvents, TheFeaturesComeAfterTheTableInTheirOrderAndBeforeTheCleaners) {
    GameScene scene;
    const auto& update = scene.Runner().UpdateSystems();
    // Holds pointers because `std::type_info` cannot be copied. The order is part of the check: a
    // callback can reach a later feature in the same frame, but not an earlier one.
    const std::vector<const std::type_info*> features = {
        &typeid(InputEventSystems),    &typeid(SettlementEventSystems), &typeid(GameEventSystems),
        &typeid(ItemEventSystems),     &typeid(EffectEventSystems),     &typeid(WorldEventSystems),
        &typeid(TutorialEventSystems), &typeid(SkillEventSystems)};
    // Must stop the test, not just fail it: the subtraction below is unsigned and would wrap to a
    // huge index. With 20 systems and these 8 features, `first` is 12 and places 12 to 19 are
    // compared.
    ASSERT_GE(update.size(), features.size());
    const std::size_t first = update.size() - features.size();
    for (std::size_t i = 0; i < features.size(); ++i)
        EXPECT_EQ(typeid(*update[first + i]), *features[i]) << i;
    const auto& cleanup = scene.Runner().CleanupSystems();
    ASSERT_GE(cleanup.size(), 7u);
    // The skill feature is the last of the features in the cleanup list as well, seventh from the
    // end. The size check above keeps the index from wrapping; with exactly 7 entries it is 0.
    EXPECT_EQ(typeid(*cleanup[cleanup.size() - 7]), typeid(SkillEventSystems)) << "then the six cleaners";
}

TEST(InstalledEvents, AFrameDeliversEachChangeOnceWithItsStateAtTheEndOfTheUpdates) {
    struct Case {
        const char* name;
        std::function<void(SettlementEntity&, ItemEntity&)> change;  // in one frame's update phase
        Lines expected;
    };
    // The features look at the state when they run, not at the history: two replaces give the last
    // value once, and an add undone in the same frame reaches only the Removed listener, although
    // the recorder listens for both.
    const std::vector<Case> cases = {
        {"replaced twice",
         [](SettlementEntity& s, ItemEntity&) {
             // The settlement has no population yet, so the first replace adds it and the second
             // changes it, and the Added listener hears both as one delivery.
             s.ReplacePopulation(1);
             s.ReplacePopulation(2);
         },
         {"Population 2"}},
        {"added, then removed",
         [](SettlementEntity&, ItemEntity& i) {
             i.IsDelivering(true);
             i.IsDelivering(false);
         },
         {"DeliveringRemoved "}},
        {"a flag set twice",
         [](SettlementEntity&, ItemEntity& i) {
             i.IsDelivering(true);
             i.IsDelivering(true);
         },
         {"DeliveringAdded "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, since its destructor empties the shared contexts; otherwise
        // the entities of one case would still be there in the next.
        GameScene scene;
        Lines lines;
        Recorder recorder(lines);
        SettlementEntity& settlement = scene.World().Settlement().CreateEntity();
        ItemEntity& item = scene.World().Item().CreateEntity();
        settlement.AddSettlementPopulationAddedListener(&recorder);
        item.AddDeliveringAddedListener(&recorder);
        item.AddDeliveringRemovedListener(&recorder);
        scene.Frame([&] { c.change(settlement, item); });
        EXPECT_EQ(lines, c.expected);
        // A frame without changes. A collector that kept its entities after delivering would
        // announce the same state again here.
        scene.Frame();
        EXPECT_EQ(lines, c.expected) << "nothing more the next frame";
    }
}

TEST(InstalledEvents, AListenerRegisteredTwiceIsCalledTwice) {
    GameScene scene;
    Lines lines;
    Recorder recorder(lines);
    SettlementEntity& settlement = scene.World().Settlement().CreateEntity();
    settlement.AddSettlementPopulationAddedListener(&recorder);
    settlement.AddSettlementPopulationAddedListener(&recorder);
    // There is a single change, so the two lines come from the two registrations: the listener
    // list does not drop duplicates.
    scene.Frame([&] { settlement.AddPopulation(5); });
    EXPECT_EQ(lines, (Lines{"Population 5", "Population 5"}));
}

TEST(InstalledEvents, DestroyedComesLastAndOnceWhileTheEntityIsWhole) {
    GameScene scene;
    Lines lines;
    Recorder recorder(lines);
    SettlementEntity& settlement = scene.World().Settlement().CreateEntity();
    GameEntity& unit = scene.World().Game().CreateEntity();
    settlement.AddSettlementAgeAddedListener(&recorder);
    settlement.AddSettlementNameAddedListener(&recorder);
    settlement.AddSettlementDestroyedAddedListener(&recorder);
    unit.AddHealthAddedListener(&recorder);
    unit.AddUnitSpritePackAddedListener(&recorder);
    unit.AddCurrentAnimationAddedListener(&recorder);
    unit.AddGameDestroyedAddedListener(&recorder);
    bool wholeAtDestroyed = false;
    // The final list cannot show what the entity looked like during the callback, so the check is
    // made at the moment the Destroyed line is noted.
    recorder.then = [&] {
        if (lines.back() == "SettlementDestroyed ")
            wholeAtDestroyed = settlement.HasAge() && settlement.HasName();
    };
    // The changes are made in the reverse of the order expected below, Destroyed first. The lines
    // must follow the order of the event systems, not the order in which the components were set.
    scene.Frame([&] {
        settlement.IsDestroyed(true);
        settlement.AddName("Ashford");
        settlement.AddAge(AgeDate(10, 1, 0));
        unit.IsDestroyed(true);
        unit.AddCurrentAnimation("Die");
        unit.AddUnitSpritePack(ESpritePackType::Attack);
        // Zero is delivered like every other value: the Added event depends on the component being
        // there, not on its amount.
        unit.AddHealth(0);
    });
    // The Settlement feature runs before the Game feature.
    EXPECT_EQ(lines, (Lines{"Age 40 = 10.1.0", "Name Ashford", "SettlementDestroyed ", "Health 0",
                            "UnitSpritePack 2", "Animation Die", "GameDestroyed "}));
    EXPECT_TRUE(wholeAtDestroyed);
    EXPECT_EQ(scene.World().Settlement().Count(), 0u) << "cleaned up in the same frame";
    // only the generated world's plants and its own features (fish places) are left
    for (GameEntity* left : scene.World().Game().Entities()) {
        EXPECT_TRUE(left->IsPlant() || (left->HasObjectType() && left->ObjectType().Value == data::EObjectType::FishPlace));
    }
    // The destroyed entities are gone by now, so the count stays at the seven lines of the first
    // frame.
    scene.Frame();
    EXPECT_EQ(lines.size(), 7u);
}

TEST(InstalledEvents, AFlagSetAfterTheFeaturesRanIsNeverAnnounced) {
    GameScene scene;
    Lines lines;
    Recorder recorder(lines);
    ItemEntity& item = scene.World().Item().CreateEntity();
    item.AddItemDestroyedAddedListener(&recorder);
    // The late phase comes after the update features, and the cleanup of the same frame then
    // destroys the item. By the next update there is no entity left to announce.
    scene.Frame({}, [&] { item.IsDestroyed(true); });
    scene.Frame();
    EXPECT_EQ(lines, Lines{});
    // only the items of the generated plants are left
    EXPECT_EQ(scene.World().Item().Count(), scene.World().Item().GetGroup(ItemMatcher::Owner()).Count());
}

TEST(InstalledEvents, AResetDeliversNothingAndTheFeaturesListenAgainAfterIt) {
    GameScene scene;
    Lines lines;
    Recorder recorder(lines);
    SettlementEntity& old = scene.World().Settlement().CreateEntity();
    old.AddSettlementPopulationAddedListener(&recorder);
    old.AddSettlementDestroyedAddedListener(&recorder);
    old.AddPopulation(3);
    old.IsDestroyed(true);
    // Both changes above are still waiting in the collectors, as no frame has run. The reset drops
    // them along with the entities, so `old` must not be used after this line.
    scene.Runner().Reset();
    // a new settlement, likely in the old one's object, with a listener and nothing changed since
    scene.World().Settlement().CreateEntity().AddSettlementPopulationAddedListener(&recorder);
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(lines, Lines{});

    SettlementEntity& fresh = scene.World().Settlement().CreateEntity();
    fresh.AddSettlementPopulationAddedListener(&recorder);
    // Silence alone would also pass if the reset had left the features deaf. This change shows
    // that their collectors are active again.
    scene.Frame([&] { fresh.AddPopulation(4); });
    EXPECT_EQ(lines, Lines{"Population 4"});
}

TEST(InstalledEvents, AUseToolRequestIsConsumedInTheNextUpdateAndGoneAfterCleanup) {
    GameScene scene;
    Lines lines;
    Recorder recorder(lines);
    // The scene starts with input entities of its own, so the test compares with this count and
    // not with zero.
    const auto held = scene.World().Input().Count();  // the tool panel's category, chosen at start
    InputEntity& request = scene.World().Input().CreateEntity();
    request.AddUseTool(EToolType::Rain, Vector2{12, 34});
    request.AddInputDestroyedAddedListener(&recorder);
    // This one frame covers the whole life of the request: the consumer flags it, the input
    // feature announces the flag, and the cleanup removes it.
    scene.Frame();
    EXPECT_EQ(scene.Consumer().used, std::vector<EToolType>{EToolType::Rain});
    EXPECT_EQ(lines, Lines{"InputDestroyed 12"}) << "told while the request still holds its tool";
    EXPECT_EQ(scene.World().Input().Count(), held);
    scene.Frame();
    EXPECT_EQ(scene.Consumer().used.size(), 1u);
}

TEST(InstalledEvents, ALaterFeatureHearsAnEarlierFeaturesCallbacksInTheSameFrame) {
    GameScene scene;
    Lines lines;
    Recorder recorder(lines);
    SettlementEntity& settlement = scene.World().Settlement().CreateEntity();
    SkillEntity& skill = scene.World().Skill().CreateEntity();
    settlement.AddSettlementPopulationAddedListener(&recorder);
    skill.AddCooldownAddedListener(&recorder);
    // Skill runs after Settlement: a cooldown set from a Settlement callback arrives in the same frame; a
    // population set from the Skill callback waits for the next frame.
    recorder.then = [&] {
        if (lines.back() == "Population 1") skill.AddCooldown(8.5f);
        // The settlement feature has already run when the cooldown is delivered, so this change
        // stays collected until the next frame. The chain ends there, as "Population 2" matches
        // neither condition.
        if (lines.back() == "Cooldown 8.5") settlement.ReplacePopulation(2);
    };
    scene.Frame([&] { settlement.AddPopulation(1); });
    EXPECT_EQ(lines, (Lines{"Population 1", "Cooldown 8.5"}));
    scene.Frame();
    EXPECT_EQ(lines, (Lines{"Population 1", "Cooldown 8.5", "Population 2"}));
}

TEST(InstalledEvents, AThrowingListenerIsLoggedAndTheFramesOtherDeliveriesHappen) {
    Lines logged;
    // Only messages at the Exception level are kept, so ordinary log lines from the scene do not
    // disturb the comparison. The returned handle is held until the test ends.
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view text) {
        if (level == engine::app::LogLevel::Exception) logged.emplace_back(text);
    });
    GameScene scene;
    Lines lines;
    Recorder recorder(lines);
    recorder.then = [&] {
        // Thrown after the line has been stored, which is why "Population 1" is among the expected
        // lines although its listener failed.
        if (lines.back() == "Population 1") throw std::runtime_error("the panel is gone");
    };
    SettlementEntity& settlement = scene.World().Settlement().CreateEntity();
    GameEntity& unit = scene.World().Game().CreateEntity();
    settlement.AddSettlementPopulationAddedListener(&recorder);
    settlement.AddSettlementNameAddedListener(&recorder);
    unit.AddHealthAddedListener(&recorder);
    scene.Frame([&] {
        settlement.AddPopulation(1);
        settlement.AddName("Ashford");
        unit.AddHealth(9);
    });
    // The name is delivered before the population, so it proves little about the failure. "Health
    // 9" is the line that shows the frame going on after the throw, in a later feature.
    EXPECT_EQ(lines, (Lines{"Name Ashford", "Population 1", "Health 9"}));
    // The log entry names the event system that made the call and carries the exception's own
    // text; one failure gives exactly one entry.
    EXPECT_EQ(logged, Lines{"[SettlementPopulationAddedEventSystem] A listener failed: the panel is gone"});
}

}  // namespace
}  // namespace terrarch::ecs::core
