// Single-collector systems: one system owns a custom collector and lends what it collected, one reader at
// a time, to any number of execute systems during the frame; the cleanup phase empties it.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/type_name.hpp"
#include "engine/ecs/context.hpp"
#include "engine/ecs/systems.hpp"
#include "engine/rx/frame_streams.hpp"
#include "game/ecs/core/custom_collector.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::ecs::core {

/// What a single collector lent; disposing it (or letting it go) releases the entities.
template <typename TEntity>
class ICollectedEntities {
  public:
    virtual ~ICollectedEntities() = default;
    virtual const std::vector<TEntity*>& Entities() const = 0;
    virtual void Dispose() = 0;
};

template <typename TEntity>
class ISingleCollector {
  public:
    virtual ~ISingleCollector() = default;
    virtual std::size_t Count() const = 0;
    /// The entities collected since the last cleanup, held until the handle is disposed. Error: the
    /// previous handle is still open.
    virtual std::unique_ptr<ICollectedEntities<TEntity>> Collected() = 0;
};

template <typename TEntity>
class ASingleCollectorSystem : public engine::ecs::IReactiveSystem,
                               public engine::ecs::ICleanupSystem,
                               public IDisposeSystem,
                               public ISingleCollector<TEntity> {
  public:
    ASingleCollectorSystem(const ASingleCollectorSystem&) = delete;
    ASingleCollectorSystem& operator=(const ASingleCollectorSystem&) = delete;

    std::size_t Count() const override { return collector_.Count(); }

    std::unique_ptr<ICollectedEntities<TEntity>> Collected() override {
        if (handleOpen_) {
            throw std::logic_error(
                "[" + engine::di::ShortTypeName(typeid(*this)) +
                "] Collected() was asked while the previous handle is still open: dispose that handle "
                "before the next reader asks (an execute system must not keep it past its update)");
        }
        for (TEntity* entity : collector_.Collected()) {
            entity->Retain();
            collected_.push_back(entity);
        }
        handleOpen_ = true;
        return std::make_unique<CollectedEntities>(*this);
    }

    void Activate() override { collector_.Activate(); }
    void Deactivate() override { collector_.Deactivate(); }
    void Clear() override { collector_.ClearCollectedEntities(); }
    void Update() override {}
    void Cleanup() override { Clear(); }
    void Dispose() override { Clear(); }

  protected:
    /// `trigger`: the component and the kinds of change to collect.
    ASingleCollectorSystem(engine::ecs::Context<TEntity>& context, ComponentTrigger trigger)
        : collector_(context, trigger) {}

  private:
    class CollectedEntities final : public ICollectedEntities<TEntity> {
      public:
        explicit CollectedEntities(ASingleCollectorSystem& system) : system_(system) {}
        ~CollectedEntities() override { Dispose(); }
        const std::vector<TEntity*>& Entities() const override { return system_.collected_; }
        void Dispose() override {
            if (isDisposed_) return;
            isDisposed_ = true;
            for (TEntity* entity : system_.collected_)
                entity->Release();
            system_.collected_.clear();
            system_.handleOpen_ = false;
        }

      private:
        ASingleCollectorSystem& system_;
        bool isDisposed_ = false;
    };

    CustomCollector<TEntity> collector_;
    std::vector<TEntity*> collected_;  // reused by every handle
    bool handleOpen_ = false;
};

/// An update system that reads a single collector when it has collected something.
template <typename TEntity>
class ASingleCollectorExecuteSystem : public engine::ecs::IUpdateSystem {
  public:
    void Update() override {
        if (collector_.Count() == 0) return;
        const std::unique_ptr<ICollectedEntities<TEntity>> handle = collector_.Collected();
        Update(std::span<TEntity* const>(handle->Entities()));
    }

  protected:
    explicit ASingleCollectorExecuteSystem(ISingleCollector<TEntity>& collector) : collector_(collector) {}
    virtual void Update(std::span<TEntity* const> entities) = 0;

  private:
    ISingleCollector<TEntity>& collector_;
};

/// Inactive from construction until the frame after its Initialize, and again from Dispose.
template <typename TEntity>
class AActiveAfterFrameSingleCollectorExecuteSystem : public ASingleCollectorExecuteSystem<TEntity>,
                                                      public engine::ecs::IInitializeSystem,
                                                      public IDisposeSystem {
  public:
    void Initialize() override {
        nextFrame_ = rx::NextFrame().Subscribe([this] { isActive_ = true; });
    }
    void Update() override {
        if (isActive_) ASingleCollectorExecuteSystem<TEntity>::Update();
    }
    void Dispose() override {
        isActive_ = false;
        nextFrame_.Dispose();
    }
    bool IsActive() const { return isActive_; }

  protected:
    using ASingleCollectorExecuteSystem<TEntity>::ASingleCollectorExecuteSystem;
    using ASingleCollectorExecuteSystem<TEntity>::Update;

  private:
    rx::Disposable nextFrame_;  // kept so that a disposed system is not woken by a frame still to come
    bool isActive_ = false;
};

}  // namespace terrarch::ecs::core
