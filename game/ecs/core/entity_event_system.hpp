// Declarative entity events: "when component C is added or replaced and the entity has all of these and
// none of those, raise event K with these components' named fields", gathered from trigger factories and
// raised once per update by an entity-event reactive system.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/ecs/context.hpp"
#include "engine/ecs/systems.hpp"
#include "game/data/parameter_readers.hpp"
#include "game/ecs/core/custom_collector.hpp"

namespace terrarch::ecs::core {

/// Parameter name -> value, made fresh for each raised event.
using EventParameters = std::map<std::string, data::ParameterValue>;

class EventTrigger {
  public:
    virtual ~EventTrigger() = default;

    std::string Key;
    core::ComponentTrigger ComponentTrigger;
    std::vector<int> AllOfComponents;
    std::vector<int> NoneOfComponents;
    std::vector<int> ParameterComponents;
    /// One list per entry of ParameterComponents, in the same order.
    std::vector<data::ParameterAccessList> ComponentParameterAccesses;

    /// Every flag of `condition` is awaited.
    bool HasCondition(EInvokeCondition condition) const {
        return (ComponentTrigger.Condition & condition) == condition;
    }
    /// The entity has all of AllOfComponents and none of NoneOfComponents.
    bool Match(const engine::ecs::Entity& entity) const {
        return entity.HasComponents(AllOfComponents) && !entity.HasAnyComponent(NoneOfComponents);
    }
    /// The entity's component at each index of ParameterComponents. Error: one is missing.
    std::vector<const engine::ecs::IComponent*> GetParameterComponents(
        const engine::ecs::Entity& entity) const {
        std::vector<const engine::ecs::IComponent*> components;
        components.reserve(ParameterComponents.size());
        for (int index : ParameterComponents)
            components.push_back(entity.GetComponent(index));
        return components;
    }
};

template <typename TEventTrigger = EventTrigger>
class EventTriggerBuilder {
  public:
    EventTriggerBuilder& EventKey(std::string key) {
        key_ = std::move(key);
        return *this;
    }
    EventTriggerBuilder& TriggerOn(int component, EInvokeCondition condition) {
        componentTrigger_ = core::ComponentTrigger{component, condition};
        return *this;
    }
    EventTriggerBuilder& AllOf(std::vector<int> components) {
        allOf_ = std::move(components);
        return *this;
    }
    EventTriggerBuilder& NoneOf(std::vector<int> components) {
        noneOf_ = std::move(components);
        return *this;
    }
    /// The components whose named fields become parameters; they are also the all-of list while that is
    /// still empty.
    EventTriggerBuilder& Parameters(std::vector<int> components) {
        parameterAccesses_.assign(components.size(), {});
        if (allOf_.empty()) allOf_ = components;
        parameters_ = std::move(components);
        return *this;
    }
    /// Error: TriggerOn was never called.
    std::shared_ptr<TEventTrigger> Build() const {
        if (!componentTrigger_) throw std::logic_error("[EntityEventBuilder] Component trigger not set");
        auto trigger = std::make_shared<TEventTrigger>();
        trigger->Key = key_;
        trigger->ComponentTrigger = *componentTrigger_;
        trigger->AllOfComponents = allOf_;
        trigger->NoneOfComponents = noneOf_;
        trigger->ParameterComponents = parameters_;
        trigger->ComponentParameterAccesses = parameterAccesses_;
        return trigger;
    }

  private:
    std::string key_;
    std::optional<core::ComponentTrigger> componentTrigger_;
    std::vector<int> allOf_, noneOf_, parameters_;
    std::vector<data::ParameterAccessList> parameterAccesses_;
};

/// Makes one trigger.
template <typename TEventTrigger>
class IEntityEventFactory {
  public:
    virtual ~IEntityEventFactory() = default;
    virtual std::shared_ptr<TEventTrigger> Create() = 0;
};

/// A factory that configures a builder and fills in the parameter accessors of the trigger it built.
template <typename TEventTrigger, typename TBuilder = EventTriggerBuilder<TEventTrigger>>
class AEntityEventFactory : public IEntityEventFactory<TEventTrigger> {
  public:
    std::shared_ptr<TEventTrigger> Create() override {
        TBuilder builder;
        std::shared_ptr<TEventTrigger> trigger = InternalCreate(builder);
        const std::span<const std::type_info* const> types = GetComponentTypes();
        for (std::size_t i = 0; i < trigger->ParameterComponents.size(); ++i) {
            const auto index = static_cast<std::size_t>(trigger->ParameterComponents[i]);
            trigger->ComponentParameterAccesses[i] =
                parameterReaderService_.GetParameterAccesses(*types[index]);
        }
        return trigger;
    }

  protected:
    explicit AEntityEventFactory(data::IParameterReaderService& parameterReaderService)
        : parameterReaderService_(parameterReaderService) {}
    /// The context's component type table, in index order.
    virtual std::span<const std::type_info* const> GetComponentTypes() const = 0;
    /// Configures `builder` and returns its Build().
    virtual std::shared_ptr<TEventTrigger> InternalCreate(TBuilder& builder) = 0;

  private:
    data::IParameterReaderService& parameterReaderService_;
};

/// Keeps one custom collector per distinct (component, condition) of its triggers and, every update,
/// raises each matching trigger for each collected entity.
template <typename TEntity, typename TEventTrigger = EventTrigger>
class AEntityEventReactiveSystem : public engine::ecs::IReactiveSystem {
  public:
    AEntityEventReactiveSystem(const AEntityEventReactiveSystem&) = delete;
    AEntityEventReactiveSystem& operator=(const AEntityEventReactiveSystem&) = delete;
    ~AEntityEventReactiveSystem() override { Deactivate(); }

    void Activate() override {
        for (auto& listener : eventListeners_)
            listener.Collector->Activate();
    }
    void Deactivate() override {
        for (auto& listener : eventListeners_)
            listener.Collector->Deactivate();
    }
    void Clear() override {
        for (auto& listener : eventListeners_)
            listener.Collector->ClearCollectedEntities();
    }

    void Update() override {
        for (auto& listener : eventListeners_) {
            if (listener.Collector->Count() == 0) continue;
            for (TEntity* entity : listener.Collector->Collected()) {
                for (const auto& trigger : listener.EventTriggers)
                    Deliver(*trigger, *entity);
            }
            listener.Collector->ClearCollectedEntities();
        }
    }

  protected:
    /// Builds the listeners from the factories, in their order; every collector is active afterwards.
    AEntityEventReactiveSystem(engine::ecs::Context<TEntity>& context,
                               const std::vector<IEntityEventFactory<TEventTrigger>*>& eventFactories) {
        for (IEntityEventFactory<TEventTrigger>* factory : eventFactories) {
            std::shared_ptr<TEventTrigger> trigger = factory->Create();
            EntityEventListener* found = nullptr;
            for (auto& listener : eventListeners_) {
                if (listener.Trigger == trigger->ComponentTrigger) {
                    found = &listener;
                    break;
                }
            }
            if (found) {
                found->EventTriggers.push_back(std::move(trigger));
            } else {
                const core::ComponentTrigger componentTrigger = trigger->ComponentTrigger;
                eventListeners_.push_back(EntityEventListener{
                    componentTrigger,
                    {std::move(trigger)},
                    std::make_unique<CustomCollector<TEntity>>(context, componentTrigger)});
            }
        }
    }

    /// Raises the event of `trigger` for `entity`.
    virtual void OnEventTrigger(const TEventTrigger& trigger, TEntity& entity,
                                const EventParameters& parameters) = 0;

  private:
    struct EntityEventListener {
        core::ComponentTrigger Trigger;
        std::vector<std::shared_ptr<TEventTrigger>> EventTriggers;
        std::unique_ptr<CustomCollector<TEntity>> Collector;
    };

    void Deliver(const TEventTrigger& trigger, TEntity& entity) {
        if (!trigger.Match(entity)) return;
        EventParameters parameters;
        const auto components = trigger.GetParameterComponents(entity);
        for (std::size_t i = 0; i < trigger.ComponentParameterAccesses.size(); ++i) {
            for (const auto& access : trigger.ComponentParameterAccesses[i]) {
                if (!parameters
                         .emplace(access->Name(), access->GetValue(dynamic_cast<const void*>(components[i])))
                         .second) {
                    throw std::logic_error(
                        fmt::format("[AEntityEventReactiveSystem] Parameter {} named twice in {}",
                                    access->Name(), trigger.Key));
                }
            }
        }
        OnEventTrigger(trigger, entity, parameters);
    }

    std::vector<EntityEventListener> eventListeners_;
};

}  // namespace terrarch::ecs::core
