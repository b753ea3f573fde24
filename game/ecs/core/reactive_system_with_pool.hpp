// AReactiveSystemWithPool: the base of the game's reactive systems, which process once per update the
// entities their collector gathered, held while they are processed, in a list borrowed from a pool.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>

#include "engine/di/type_name.hpp"
#include "engine/ecs/collector.hpp"
#include "engine/ecs/systems.hpp"
#include "game/core/list_pool.hpp"
#include "game/ecs/core/collector_factory.hpp"

namespace terrarch::ecs::core {

template <typename TEntity>
class AReactiveSystemWithPool : public engine::ecs::IReactiveSystem {
  public:
    /// Makes the system's collector; it may use only the factory and the generated matchers.
    using TriggerFn =
        std::unique_ptr<engine::ecs::Collector> (*)(ICollectorFactory<TEntity>& collectorFactory);

    AReactiveSystemWithPool(const AReactiveSystemWithPool&) = delete;
    AReactiveSystemWithPool& operator=(const AReactiveSystemWithPool&) = delete;
    ~AReactiveSystemWithPool() override { Deactivate(); }

    /// Starts collecting; makes the collector on the first activation. Nothing when active.
    void Activate() override {
        if (isActive_) return;
        isActive_ = true;
        if (collector_) {
            collector_->Activate();
        } else {
            collector_ = getTrigger_(collectorFactory_);
        }
    }
    /// Stops collecting and drops (releasing) what was collected. Nothing when inactive.
    void Deactivate() override {
        if (!isActive_) return;
        isActive_ = false;
        if (collector_) collector_->Deactivate();
    }
    /// Drops what was collected without processing it.
    void Clear() override {
        if (collector_) collector_->ClearCollectedEntities();
    }
    bool IsActive() const { return isActive_; }

    /// InternalExecute, then, when something was collected: the entities that pass Filter are retained
    /// into a pooled list, the collector is cleared, Execute gets the list, and the entities are released.
    void Update() override {
        InternalExecute();
        if (!collector_ || collector_->Count() == 0) return;
        auto list = terrarch::core::ListPool<TEntity*>::Instance().Obtain();
        // made before the first retain, so that a Filter or an Execute that throws releases them all
        struct Release {
            std::vector<TEntity*>& entities;
            ~Release() {
                for (TEntity* e : entities)
                    e->Release();
            }
        } release{list.List()};
        for (TEntity* entity : collector_->template Collected<TEntity>()) {
            if (Filter(*entity)) {
                entity->Retain();
                list->push_back(entity);
            }
        }
        collector_->ClearCollectedEntities();  // changes from here on belong to the next update
        if (list->empty()) return;
        Execute(std::span<TEntity* const>(list->data(), list->size()));
    }

    /// "ReactiveSystem(RemoveLinkSystem)".
    const std::string& ToString() const {
        if (toStringCache_.empty())
            toStringCache_ = "ReactiveSystem(" + engine::di::ShortTypeName(typeid(*this)) + ")";
        return toStringCache_;
    }

  protected:
    /// Activates at once (making the collector with `getTrigger`) unless `autoActive` is false.
    AReactiveSystemWithPool(ICollectorFactory<TEntity>& collectorFactory, TriggerFn getTrigger,
                            bool autoActive = true)
        : collectorFactory_(collectorFactory), getTrigger_(getTrigger) {
        if (autoActive) Activate();
    }

    /// Whether a collected entity is processed (typically: it still has the component, is not destroyed).
    virtual bool Filter(TEntity& entity) = 0;
    /// Processes the filtered entities, in collection order.
    virtual void Execute(std::span<TEntity* const> entities) = 0;
    /// Runs at the start of every update, also when nothing was collected.
    virtual void InternalExecute() {}

  private:
    ICollectorFactory<TEntity>& collectorFactory_;
    TriggerFn getTrigger_;
    std::unique_ptr<engine::ecs::Collector> collector_;  // none until the first activation
    mutable std::string toStringCache_;
    bool isActive_ = false;
};

}  // namespace terrarch::ecs::core
