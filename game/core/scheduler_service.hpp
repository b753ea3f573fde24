// Client interfaces and the shared base of the time and point schedulers: registrations form a linked
// chain whose root the service keeps, and every tick walks the chain from the back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/log.hpp"
#include "game/core/linked_action.hpp"

namespace terrarch::core {

/// A client that is called back when it is due.
class IScheduled {
public:
    virtual ~IScheduled() = default;
    virtual void OnSchedule() = 0;
};

/// A client due once game time reaches its scheduled time.
class ITimeScheduled : public IScheduled {
public:
    /// Game seconds.
    virtual float ScheduledTime() const = 0;
};

/// A client that earns Step points per whole second of game time and is due at RequiredPoints.
class IPointScheduled : public IScheduled {
public:
    virtual std::int32_t RequiredPoints() const = 0;
    virtual std::int32_t CurrentPoints() const = 0;
    virtual void SetCurrentPoints(std::int32_t points) = 0;
    /// Points per second.
    virtual std::int32_t Step() const = 0;
};

/// Registers clients; disposing the returned connection ends the registration.
template <typename TScheduled>
class ISchedulerService {
public:
    virtual ~ISchedulerService() = default;
    /// The client must outlive its registration.
    [[nodiscard]] virtual engine::app::Connection Schedule(TScheduled& scheduled) = 0;
};

/// The registration of one client in a service's chain.
template <typename TSelf, typename TScheduled>
class ScheduleObserver : public LinkedAction<TSelf>, public std::enable_shared_from_this<TSelf> {
public:
    ScheduleObserver(TScheduled& scheduled, typename LinkedAction<TSelf>::SetRoot setRoot)
        : LinkedAction<TSelf>(std::move(setRoot)), scheduled_(scheduled) {}

    TScheduled& Client() const { return scheduled_; }
    /// Calls the client.
    void Schedule() { scheduled_.OnSchedule(); }

private:
    TScheduled& scheduled_;
};

/// Shared registration and walking of the schedulers. Ticked once per frame.
template <typename TObserver, typename TScheduled>
class ASchedulerService : public ISchedulerService<TScheduled> {
public:
    ASchedulerService() = default;
    ASchedulerService(const ASchedulerService&) = delete;
    ASchedulerService& operator=(const ASchedulerService&) = delete;
    ~ASchedulerService() override {
        while (Observer != nullptr)
            Observer->Dispose();
    }

    /// Appends a registration at the end of the chain, or makes it the root of an empty one.
    [[nodiscard]] engine::app::Connection Schedule(TScheduled& scheduled) override {
        auto observer = std::make_shared<TObserver>(scheduled, [this](TObserver* root) { Observer = root; });
        if (Observer == nullptr) {
            Observer = observer.get();
        } else {
            Observer->SetLast(*observer);
        }
        // The connection owns the registration: releasing or disposing it unlinks the node.
        return engine::app::Connection([observer] { observer->Dispose(); });
    }

    /// Runs the service's per-frame work.
    virtual void Tick() = 0;

protected:
    /// Calls `handle` for every registration, the most recently scheduled first and the root last.
    /// Registrations made during the walk wait for the next tick; ones disposed during it are skipped.
    template <typename Handle>
    void ForEachFromBack(Handle handle) {
        if (walking_) {
            engine::app::Log::Error("[ASchedulerService] Tick called from inside a tick");
            return;
        }
        walking_ = true;
        for (TObserver* node = Observer; node != nullptr; node = node->NextAction()) {
            walk_.push_back(node->shared_from_this());
        }
        for (auto it = walk_.rbegin(); it != walk_.rend(); ++it) {
            if (!(*it)->IsDisposed()) handle(**it);
        }
        walk_.clear();
        walking_ = false;
    }

    TObserver* Observer = nullptr;  // root of the chain; nullptr when nothing is registered

private:
    std::vector<std::shared_ptr<TObserver>> walk_;  // reused every tick so walking does not allocate
    bool walking_ = false;
};

}  // namespace terrarch::core
