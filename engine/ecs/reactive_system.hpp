// Reactive systems: once per update, process the entities a collector marked since the last update.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ecs/collector.hpp"
#include "engine/ecs/systems.hpp"

namespace terrarch::engine::ecs {

/// Update: when something was collected, every marked entity (in mark order) that passes `Filter` is
/// retained and put in the hand-over buffer; the collector is cleared; `Execute` gets the buffer when it
/// is not empty; finally, also when a step throws, every buffered entity is released and the buffer
/// emptied. Changes made during `Execute` are collected for the next update. Not re-entrant.
template <typename TEntity>
class ReactiveSystem : public IReactiveSystem {
  public:
    ReactiveSystem(const ReactiveSystem&) = delete;
    ReactiveSystem& operator=(const ReactiveSystem&) = delete;
    ~ReactiveSystem() override { collector_->Deactivate(); }

    void Activate() override { collector_->Activate(); }
    void Deactivate() override { collector_->Deactivate(); }
    void Clear() override { collector_->ClearCollectedEntities(); }

    void Update() override {
        if (collector_->Count() == 0) return;
        struct ReleaseGuard {
            std::vector<TEntity*>& buffer;
            ~ReleaseGuard() {
                for (TEntity* e : buffer)
                    e->Release();
                buffer.clear();
                if (buffer.capacity() > Collector::kKeptRoom) {  // a burst's room, as the collector's
                    std::vector<TEntity*>().swap(buffer);
                    buffer.reserve(kFirstRoom);
                }
            }
        } guard{buffer_};
        for (TEntity* e : collector_->template Collected<TEntity>()) {
            if (Filter(*e)) {
                e->Retain();
                buffer_.push_back(e);
            }
        }
        collector_->ClearCollectedEntities();
        if (!buffer_.empty()) Execute(std::span<TEntity* const>(buffer_));
    }

    const Collector& GetCollector() const { return *collector_; }

  protected:
    /// Takes the collector that feeds the system (make it with the context's CreateCollector).
    explicit ReactiveSystem(std::unique_ptr<Collector> collector) : collector_(std::move(collector)) {
        buffer_.reserve(kFirstRoom);  // as its collector's set: the first frames' few entities grow it no more
    }

    /// Whether a collected entity is to be processed (typically: it still has what the trigger named).
    virtual bool Filter(TEntity& entity) = 0;
    /// Processes the filtered entities; the span must not be kept.
    virtual void Execute(std::span<TEntity* const> entities) = 0;

  private:
    static constexpr std::size_t kFirstRoom = 16;

    std::unique_ptr<Collector> collector_;
    std::vector<TEntity*> buffer_;  // reused: an update allocates only when it handles more than ever before
};

}  // namespace terrarch::engine::ecs
