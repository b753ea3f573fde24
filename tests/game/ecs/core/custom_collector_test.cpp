// The custom collector and the entity-event reactive systems built on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "game/ecs/core/custom_collector.hpp"
#include "game/ecs/core/entity_event_system.hpp"
#include "game/ecs/core/single_collector_system.hpp"
#include "game/ecs/generated/game_context.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameComponentsLookup;
using generated::GameEntity;

// Runs component changes on a real GameContext through the collectors and the systems fed by them.
// A collector holds an entity while its latest change to the watched component is of an awaited
// kind, and retains it for as long as it is held, so the tests check RetainCount beside the
// contents. The event system turns collected entities into trigger callbacks on Update, with
// parameters read through reader objects. The single collector lends its contents through a handle
// that must be closed before the next one is asked for. Small subclasses configure these bases and
// record what reaches them.
std::vector<GameEntity*> Members(const CustomCollector<GameEntity>& collector) {
    std::vector<GameEntity*> out;
    for (GameEntity* e : collector.Collected())
        out.push_back(e);
    return out;
}

TEST(CustomCollector, KeepsEntitiesWhoseLatestChangeWasAwaited) {
    constexpr int health = GameComponentsLookup::Health;
    struct Case {
        const char* name;
        EInvokeCondition condition;
        std::function<void(GameEntity&)> change;
        bool collected;
    };
    // An unawaited later change also takes the entity out. With Added | Removed awaited, AddHealth
    // collects it and ReplaceHealth drops it again, so the count ends at 0, not 1.
    const std::vector<Case> cases = {
        {"added", EInvokeCondition::Added, [](GameEntity& e) { e.AddHealth(1); }, true},
        {"added, then replaced", EInvokeCondition::Added,
         [](GameEntity& e) { e.AddHealth(1), e.ReplaceHealth(2); }, false},
        {"added or replaced, then removed", EInvokeCondition::Added | EInvokeCondition::Replace,
         [](GameEntity& e) { e.AddHealth(1), e.ReplaceHealth(2), e.RemoveHealth(); }, false},
        {"added or removed, then replaced", EInvokeCondition::Added | EInvokeCondition::Removed,
         [](GameEntity& e) { e.AddHealth(1), e.ReplaceHealth(2); }, false},
        {"removed", EInvokeCondition::Removed, [](GameEntity& e) { e.AddHealth(1), e.RemoveHealth(); }, true},
        {"another component", EInvokeCondition::Added, [](GameEntity& e) { e.AddDamage(1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        generated::GameContext game;
        // The collector has to exist before the entity: changes of an entity created earlier are
        // not collected, as the next test shows.
        CustomCollector<GameEntity> collector(game, {health, c.condition});
        GameEntity& e = game.CreateEntity();
        c.change(e);
        EXPECT_EQ(collector.Count(), c.collected ? 1u : 0u);
        // The context holds each living entity once and the collector adds one hold, so 2 means
        // collected and 1 means the collector let go or never took it.
        EXPECT_EQ(e.RetainCount(), c.collected ? 2 : 1);
    }
}

TEST(CustomCollector, DropsDestroyedEntitiesAndIgnoresEarlierOnes) {
    generated::GameContext game;
    // Created before the collector, so its add and removal below leave no trace although the
    // removal is of the awaited kind.
    GameEntity& before = game.CreateEntity();
    CustomCollector<GameEntity> removed(game, {GameComponentsLookup::Health, EInvokeCondition::Removed});
    GameEntity& a = game.CreateEntity();
    GameEntity& b = game.CreateEntity();
    before.AddHealth(1);
    before.RemoveHealth();
    a.AddHealth(1);
    b.AddHealth(1);
    b.RemoveHealth();
    a.Destroy();  // its removal collects it for an instant; the destruction drops it
    EXPECT_EQ(Members(removed), std::vector<GameEntity*>{&b});
    EXPECT_TRUE(removed.IsSameCondition({GameComponentsLookup::Health, EInvokeCondition::Removed}));
    removed.ClearCollectedEntities();
    // Clearing gives back the collector's hold, which leaves the one of the context. A hold kept
    // here would keep the entity from being freed after its destruction.
    EXPECT_EQ(b.RetainCount(), 1);
}

// Parameters are read through the readers of the component classes; this one knows Health and Level.
class Readers final : public data::IParameterReaderService {
  public:
    // Binds one component class C to a function that reads one number from it. The object arrives
    // as a bare pointer, so the cast holds only if it really is a C; GetParameterAccesses ensures
    // this by choosing the access from the type asked for.
    template <typename C, typename F>
    struct Access final : data::ParameterAccess {
        Access(std::string name, F read) : ParameterAccess(std::move(name)), read_(read) {}
        data::ParameterValue GetValue(const void* object) const override {
            // The braces refuse a narrowing conversion at compile time, and the exact type
            // matters: OnEventTrigger takes the value out as std::int64_t.
            return std::int64_t{read_(*static_cast<const C*>(object))};
        }
        F read_;
    };
    // A type other than the two known ones gets an empty list, so it contributes no parameters.
    data::ParameterAccessList GetParameterAccesses(std::type_index type) const override {
        data::ParameterAccessList list;
        // The lambdas are named because each has a type of its own, and decltype must name the
        // type of the very object passed to the constructor.
        auto health = [](const generated::HealthComponent& c) { return c.Value; };
        auto level = [](const generated::LevelComponent& c) { return c.Index; };
        if (type == typeid(generated::HealthComponent))
            list.push_back(
                std::make_shared<Access<generated::HealthComponent, decltype(health)>>("health", health));
        if (type == typeid(generated::LevelComponent))
            list.push_back(
                std::make_shared<Access<generated::LevelComponent, decltype(level)>>("level", level));
        return list;
    }
};

class Factory final : public AEntityEventFactory<EventTrigger> {
  public:
    Factory(data::IParameterReaderService& readers, std::function<void(EventTriggerBuilder<>&)> configure)
        : AEntityEventFactory(readers), configure_(std::move(configure)) {}

  protected:
    std::span<const std::type_info* const> GetComponentTypes() const override {
        return GameComponentsLookup::ComponentTypes;
    }
    // Applies the test's settings to the builder handed in. Build throws std::logic_error if those
    // settings never call TriggerOn.
    std::shared_ptr<EventTrigger> InternalCreate(EventTriggerBuilder<>& builder) override {
        configure_(builder);
        return builder.Build();
    }

  private:
    std::function<void(EventTriggerBuilder<>&)> configure_;
};

class EventSystem final : public AEntityEventReactiveSystem<GameEntity> {
  public:
    EventSystem(generated::GameContext& game,
                const std::vector<IEntityEventFactory<EventTrigger>*>& factories)
        : AEntityEventReactiveSystem(game, factories) {}
    std::vector<std::string> raised;

  protected:
    // Flattens one callback into a line of text, so a single comparison covers key, entity,
    // parameter order and values: entity 0 with Health 5 and Level 2 gives "healed@0 health=5
    // level=2".
    void OnEventTrigger(const EventTrigger& trigger, GameEntity& entity,
                        const EventParameters& parameters) override {
        std::string text = trigger.Key + "@" + std::to_string(entity.CreationIndex());
        for (const auto& [name, value] : parameters)
            text += " " + name + "=" + std::to_string(std::get<std::int64_t>(value));
        raised.push_back(text);
    }
};

TEST(EntityEventSystem, RaisesMatchingTriggersWithTheirParameters) {
    constexpr int health = GameComponentsLookup::Health;
    constexpr int level = GameComponentsLookup::Level;
    Readers readers;
    // This trigger has no exclusion, yet it is raised for entity 0 alone: entity 1 has Health but
    // no Level, and a trigger whose parameter component is absent is not raised.
    Factory healed(readers, [](auto& b) {
        b.EventKey("healed").TriggerOn(health, EInvokeCondition::Added).Parameters({health, level});
    });
    // NoneOf keeps the trigger from entity 1, which carries the Dead flag when Update runs.
    Factory plain(readers, [](auto& b) {
        b.EventKey("plain").TriggerOn(health, EInvokeCondition::Added).NoneOf({GameComponentsLookup::Dead});
    });
    Factory changed(readers, [](auto& b) {
        b.EventKey("changed").TriggerOn(health, EInvokeCondition::Added | EInvokeCondition::Replace);
    });
    generated::GameContext game;
    EventSystem system(game, {&healed, &plain, &changed});

    GameEntity& leveled = game.CreateEntity();
    GameEntity& dead = game.CreateEntity();
    leveled.AddLevel(2);
    leveled.AddHealth(5);
    dead.IsDead(true);
    dead.AddHealth(1);
    system.Update();
    // Listener order: (health, Added) with healed and plain, then (health, Added|Replace) with changed.
    EXPECT_EQ(system.raised,
              (std::vector<std::string>{"healed@0 health=5 level=2", "plain@0", "changed@0", "changed@1"}));
    system.raised.clear();
    system.Update();  // the collectors were emptied
    // A replacement is awaited only by the Added | Replace trigger, so "changed" alone comes back.
    leveled.ReplaceHealth(6);
    system.Update();
    EXPECT_EQ(system.raised, std::vector<std::string>{"changed@0"});
}

TEST(EntityEventSystem, ABuilderNeedsATrigger) {
    // A plain try block, because the message is checked as well as the type of the exception.
    try {
        EventTriggerBuilder<>().EventKey("x").Build();
        FAIL() << "a trigger without a component trigger must be refused";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[EntityEventBuilder] Component trigger not set");
    }
    const auto trigger =
        EventTriggerBuilder<>().TriggerOn(1, EInvokeCondition::Added | EInvokeCondition::Removed).Build();
    EXPECT_TRUE(trigger->HasCondition(EInvokeCondition::Removed));
    // HasCondition wants every bit it is asked for: Removed is in Added | Removed, but Replace is
    // not, so the pair is refused.
    EXPECT_FALSE(trigger->HasCondition(EInvokeCondition::Removed | EInvokeCondition::Replace));
    EXPECT_TRUE(trigger->ParameterComponents.empty());
}

// The class name is part of the error text compared below, so renaming the class changes the
// expected message.
class HealthCollector final : public ASingleCollectorSystem<GameEntity> {
  public:
    explicit HealthCollector(generated::GameContext& game)
        : ASingleCollectorSystem(game, {GameComponentsLookup::Health, EInvokeCondition::Added}) {}
};

class HealthReader final : public AActiveAfterFrameSingleCollectorExecuteSystem<GameEntity> {
  public:
    explicit HealthReader(ISingleCollector<GameEntity>& collector)
        : AActiveAfterFrameSingleCollectorExecuteSystem(collector) {}
    std::vector<std::size_t> seen;

  protected:
    // Notes the size of each batch, so the length of seen also tells how many updates got through.
    void Update(std::span<GameEntity* const> entities) override { seen.push_back(entities.size()); }
};

TEST(SingleCollector, LendsOneHandleAtATimeUntilTheCleanup) {
    generated::GameContext game;
    HealthCollector collector(game);
    GameEntity& e = game.CreateEntity();
    e.AddHealth(1);
    auto first = collector.Collected();
    EXPECT_EQ(first->Entities(), std::vector<GameEntity*>{&e});
    EXPECT_EQ(e.RetainCount(), 3);  // the context, the collector and the handle
    try {
        (void)collector.Collected();
        FAIL() << "a second open handle must be refused";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "[HealthCollector] Collected() was asked while the previous handle is still open: "
                     "dispose that handle before the next reader asks (an execute system must not keep it "
                     "past its update)");
    }
    // The second disposal must do nothing. If it released again, the count would fall from 3 to 1
    // instead of 2 and the collector's hold would be lost.
    first->Dispose();
    first->Dispose();
    EXPECT_EQ(e.RetainCount(), 2);
    // The handle here is a temporary that closes at the end of the statement, which is why the
    // count can reach 1 after the cleanup.
    EXPECT_EQ(collector.Collected()->Entities(), std::vector<GameEntity*>{&e});  // not emptied by reading
    collector.Cleanup();
    EXPECT_EQ(collector.Count(), 0u);
    EXPECT_EQ(e.RetainCount(), 1);
}

TEST(SingleCollector, AnExecuteSystemStartsTheFrameAfterItsInitialize) {
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    generated::GameContext game;
    HealthCollector collector(game);
    HealthReader reader(collector);
    // The override of Update that takes a span hides the one without arguments, so the call goes
    // through the interface.
    engine::ecs::IUpdateSystem& system = reader;
    auto update = loop.On(engine::app::Phase::Update, [&] { system.Update(); });
    // Collected before the reader is initialized. Nothing calls Cleanup in this test, so the
    // entity is still there in the second frame.
    game.CreateEntity().AddHealth(1);
    reader.Initialize();
    loop.RunFrame();  // becomes active at this frame's update point, after the tickables
    EXPECT_TRUE(reader.seen.empty());
    loop.RunFrame();
    EXPECT_EQ(reader.seen, std::vector<std::size_t>{1});
    // The loop still calls Update after this; the disposed reader just no longer passes it on, so
    // seen keeps its single entry.
    reader.Dispose();
    loop.RunFrame();
    EXPECT_EQ(reader.seen.size(), 1u);
}

}  // namespace
}  // namespace terrarch::ecs::core
