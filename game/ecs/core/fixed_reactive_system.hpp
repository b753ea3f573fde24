// FixedReactiveSystem: the reactive cycle run in the fixed phase of the runner instead of the update phase.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/type_name.hpp"
#include "engine/ecs/collector.hpp"
#include "engine/ecs/context.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::ecs::core {

template <typename TEntity>
class FixedReactiveSystem : public engine::ecs::IReactiveSystem, public IFixedSystem {
  public:
    /// Makes the collector from the context; it may use only the context and the generated matchers.
    using TriggerFn = std::unique_ptr<engine::ecs::Collector> (*)(engine::ecs::Context<TEntity>& context);

    FixedReactiveSystem(const FixedReactiveSystem&) = delete;
    FixedReactiveSystem& operator=(const FixedReactiveSystem&) = delete;
    ~FixedReactiveSystem() override { Deactivate(); }

    void Activate() override { collector_->Activate(); }
    void Deactivate() override { collector_->Deactivate(); }
    void Clear() override { collector_->ClearCollectedEntities(); }
    /// Nothing: the work is done in Fixed.
    void Update() override {}

    /// The entities that pass Filter are held in the system's buffer, the collector is cleared, Execute
    /// gets the buffer, and the entities are released.
    void Fixed() override {
        if (collector_->Count() == 0) return;
        for (TEntity* entity : collector_->template Collected<TEntity>()) {
            if (Filter(*entity)) {
                entity->Retain();
                buffer_.push_back(entity);
            }
        }
        collector_->ClearCollectedEntities();
        struct Release {
            std::vector<TEntity*>& entities;
            ~Release() {
                for (TEntity* e : entities)
                    e->Release();
                entities.clear();
            }
        } release{buffer_};
        if (!buffer_.empty()) Execute(std::span<TEntity* const>(buffer_));
    }

    /// "ReactiveSystem(<class>)".
    const std::string& ToString() const {
        if (toStringCache_.empty())
            toStringCache_ = "ReactiveSystem(" + engine::di::ShortTypeName(typeid(*this)) + ")";
        return toStringCache_;
    }

  protected:
    FixedReactiveSystem(engine::ecs::Context<TEntity>& context, TriggerFn getTrigger)
        : collector_(getTrigger(context)) {}
    explicit FixedReactiveSystem(std::unique_ptr<engine::ecs::Collector> collector)
        : collector_(std::move(collector)) {}

    virtual bool Filter(TEntity& entity) = 0;
    virtual void Execute(std::span<TEntity* const> entities) = 0;

  private:
    std::unique_ptr<engine::ecs::Collector> collector_;
    std::vector<TEntity*> buffer_;  // reused for every run
    mutable std::string toStringCache_;
};

}  // namespace terrarch::ecs::core
