// A set of strategies made for a test, in binding order: Start initialises them as the container would,
// the destructor disposes them.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/di/lifecycle.hpp"

namespace terrarch::progression::testing {

template <typename TStrategy>
class StrategySet {
  public:
    StrategySet() = default;
    StrategySet(const StrategySet&) = delete;
    StrategySet& operator=(const StrategySet&) = delete;
    ~StrategySet() {
        for (auto& strategy : strategies_)
            dynamic_cast<engine::di::IDisposable&>(*strategy).Dispose();
    }

    std::vector<TStrategy*> List() const {
        std::vector<TStrategy*> list;
        for (const auto& strategy : strategies_)
            list.push_back(strategy.get());
        return list;
    }
    void Start() {
        for (auto& strategy : strategies_)
            dynamic_cast<engine::di::IInitializable&>(*strategy).Initialize();
    }

  protected:
    template <typename T, typename... Args>
    void Add(Args&&... args) {
        strategies_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    }
    const std::vector<std::unique_ptr<TStrategy>>& Strategies() const { return strategies_; }

  private:
    std::vector<std::unique_ptr<TStrategy>> strategies_;
};

}  // namespace terrarch::progression::testing
