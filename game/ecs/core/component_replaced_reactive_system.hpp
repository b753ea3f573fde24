// Systems handed, once per update, each entity whose watched component changed, with the value it had
// before the first change and the value it has after the last.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/di/type_name.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/component_replaced_collector.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::ecs::core {

template <typename TEntity, typename TComponent, typename TValue>
class AComponentReplacedReactiveSystem : public engine::ecs::IReactiveSystem {
  public:
    using Collector = ComponentReplacedCollector<TEntity, TComponent, TValue>;

    AComponentReplacedReactiveSystem(const AComponentReplacedReactiveSystem&) = delete;
    AComponentReplacedReactiveSystem& operator=(const AComponentReplacedReactiveSystem&) = delete;

    void Activate() override {
        if (isActive_) return;
        isActive_ = true;
        collector_->Activate();
    }
    /// Stops following entities created from now on; those followed already go on reporting.
    void Deactivate() override {
        if (!isActive_) return;
        isActive_ = false;
        collector_->Deactivate();
    }
    void Clear() override { collector_->ClearCollectedEntities(); }

    /// OnReplaced(entity, last, next) for every recorded entity in first-change order, equal values
    /// included; then the records are cleared.
    void Update() override {
        if (collector_->Count() == 0) return;
        const auto& entries = collector_->GetCollectedEntities();
        for (std::size_t i = 0; i < entries.size(); ++i) {  // by position: OnReplaced may add records
            const auto entry = entries[i];
            if (entry.entity) OnReplaced(*entry.entity, entry.record->Last, entry.record->Next);
        }
        collector_->ClearCollectedEntities();
    }

  protected:
    /// `componentTypes` is the context's component type table in index order; `className` is the
    /// concrete system's class name without namespace, for the error; `defaultValue` stands for a missing
    /// component. Error: TComponent is not in the table.
    AComponentReplacedReactiveSystem(IComponentReplacedCollectorFactory<TEntity>& collectorFactory,
                                     std::span<const std::type_info* const> componentTypes,
                                     std::string_view className, int eventPoolCapacity,
                                     TValue defaultValue = TValue{}, bool autoActive = true) {
        const int index = FindComponentIndex(componentTypes, className);
        collector_ = collectorFactory.template Create<TComponent, TValue>(
            index, [this](const TComponent* component) { return GetValue(component); },
            std::move(defaultValue), eventPoolCapacity);
        if (autoActive) Activate();
    }

    /// The value of interest of `component`; nullptr (no component) must give the default value.
    virtual TValue GetValue(const TComponent* component) = 0;
    /// Handles one entity's change; `last` and `next` may be equal.
    virtual void OnReplaced(TEntity& entity, const TValue& last, const TValue& next) = 0;

  private:
    // The concrete class is still under construction here, so it passes its name.
    static int FindComponentIndex(std::span<const std::type_info* const> componentTypes,
                                  std::string_view className) {
        for (std::size_t i = 0; i < componentTypes.size(); ++i) {
            if (*componentTypes[i] == typeid(TComponent)) return static_cast<int>(i);
        }
        throw std::logic_error(fmt::format("[{}] Cannot find component index {}", className,
                                           engine::di::ShortTypeName(typeid(TComponent))));
    }

    std::unique_ptr<Collector> collector_;
    bool isActive_ = false;
};

/// The Game-context form: the Game component table and room for 4 spare records.
template <typename TComponent, typename TValue>
class AGameComponentReplacedReactiveSystem
    : public AComponentReplacedReactiveSystem<generated::GameEntity, TComponent, TValue> {
  protected:
    AGameComponentReplacedReactiveSystem(
        IComponentReplacedCollectorFactory<generated::GameEntity>& collectorFactory,
        std::string_view className, TValue defaultValue = TValue{})
        : AComponentReplacedReactiveSystem<generated::GameEntity, TComponent, TValue>(
              collectorFactory, generated::GameComponentsLookup::ComponentTypes, className, 4,
              std::move(defaultValue)) {}
};

}  // namespace terrarch::ecs::core
