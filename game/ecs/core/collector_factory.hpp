// Collector factories: one of each kind per context, through which reactive systems make their collectors.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/ecs/collector.hpp"
#include "engine/ecs/context.hpp"
#include "engine/ecs/matcher.hpp"
#include "game/ecs/core/component_replaced_collector.hpp"

namespace terrarch::ecs::core {

/// Makes the framework's collectors over the groups of one context.
template <typename TEntity>
class ICollectorFactory {
  public:
    virtual ~ICollectorFactory() = default;
    /// The entities that enter the matcher's group.
    virtual std::unique_ptr<engine::ecs::Collector> CreateCollector(const engine::ecs::Matcher& matcher) = 0;
    /// The entities that meet any of the triggers (matcher and group event).
    virtual std::unique_ptr<engine::ecs::Collector> CreateCollector(
        std::initializer_list<engine::ecs::TriggerOnEvent> triggers) = 0;
};

/// Makes the value-replaced collectors of one context.
template <typename TEntity>
class IComponentReplacedCollectorFactory {
  public:
    virtual ~IComponentReplacedCollectorFactory() = default;
    virtual engine::ecs::Context<TEntity>& GetContext() = 0;

    /// A new collector of the values of component `componentIndex`, not yet active.
    template <typename TComponent, typename TValue>
    std::unique_ptr<ComponentReplacedCollector<TEntity, TComponent, TValue>> Create(
        int componentIndex, std::function<TValue(const TComponent*)> getter, TValue defaultValue,
        int eventsPoolCapacity) {
        return std::make_unique<ComponentReplacedCollector<TEntity, TComponent, TValue>>(
            GetContext(), componentIndex, std::move(getter), std::move(defaultValue), eventsPoolCapacity);
    }
};

namespace Impls {

template <typename TEntity>
class CollectorFactory final : public ICollectorFactory<TEntity> {
  public:
    explicit CollectorFactory(engine::ecs::Context<TEntity>& context) : context_(context) {}
    std::unique_ptr<engine::ecs::Collector> CreateCollector(const engine::ecs::Matcher& matcher) override {
        return context_.CreateCollector(matcher);
    }
    std::unique_ptr<engine::ecs::Collector> CreateCollector(
        std::initializer_list<engine::ecs::TriggerOnEvent> triggers) override {
        return context_.CreateCollector(triggers);
    }

  private:
    engine::ecs::Context<TEntity>& context_;
};

template <typename TEntity>
class ComponentReplacedCollectorFactory final : public IComponentReplacedCollectorFactory<TEntity> {
  public:
    explicit ComponentReplacedCollectorFactory(engine::ecs::Context<TEntity>& context) : context_(context) {}
    engine::ecs::Context<TEntity>& GetContext() override { return context_; }

  private:
    engine::ecs::Context<TEntity>& context_;
};

}  // namespace Impls
}  // namespace terrarch::ecs::core
