// FixedReactiveSystem: the reactive cycle run in the fixed phase of the runner instead of the update phase.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/di/type_name.hpp"
#include "engine/ecs/collector.hpp"
#include "engine/ecs/context.hpp"
#include "engine/ecs/reactive_system.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::ecs::core {

template <typename TEntity>
class FixedReactiveSystem : public engine::ecs::ReactiveSystem<TEntity>, public IFixedSystem {
  public:
    /// Makes the collector from the context; it may use only the context and the generated matchers.
    using TriggerFn = std::unique_ptr<engine::ecs::Collector> (*)(engine::ecs::Context<TEntity>& context);

    /// Nothing: the work is done in Fixed.
    void Update() override {}

    /// The framework's reactive cycle: the entities that pass Filter are held in the system's buffer, the
    /// collector is cleared, Execute gets the buffer, and the entities are released.
    void Fixed() override { engine::ecs::ReactiveSystem<TEntity>::Update(); }

    /// "ReactiveSystem(<class>)".
    const std::string& ToString() const {
        if (toStringCache_.empty())
            toStringCache_ = "ReactiveSystem(" + engine::di::ShortTypeName(typeid(*this)) + ")";
        return toStringCache_;
    }

  protected:
    FixedReactiveSystem(engine::ecs::Context<TEntity>& context, TriggerFn getTrigger)
        : engine::ecs::ReactiveSystem<TEntity>(getTrigger(context)) {}
    explicit FixedReactiveSystem(std::unique_ptr<engine::ecs::Collector> collector)
        : engine::ecs::ReactiveSystem<TEntity>(std::move(collector)) {}

  private:
    mutable std::string toStringCache_;
};

}  // namespace terrarch::ecs::core
