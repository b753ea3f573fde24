// ARequestExecuteSystem: once per update, asks one request-queueing service to run what it queued.
#pragma once

#include <concepts>

#include "engine/ecs/systems.hpp"

namespace terrarch::ecs::core {

/// A service that queues requests and performs them, in queue order, when asked.
template <typename T>
concept Requestable = requires(T& executor) {
    executor.ExecuteRequests();
};

template <Requestable TRequestExecutor>
class ARequestExecuteSystem : public engine::ecs::IUpdateSystem {
  public:
    explicit ARequestExecuteSystem(TRequestExecutor& executor) : executor_(executor) {}
    void Update() override { executor_.ExecuteRequests(); }

  private:
    TRequestExecutor& executor_;
};

}  // namespace terrarch::ecs::core
