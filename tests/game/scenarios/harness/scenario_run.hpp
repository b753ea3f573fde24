// Runs one scenario of a test's own fixture class through the engine's runner.
#pragma once

#include <memory>

#include "engine/scenario/scenario_runner.hpp"

namespace terrarch::scenarios::harness::testing {

/// Runs `method` on a new TFixture (built from `make` when given) as the scenario program would.
template <typename TFixture>
engine::scenario::ScenarioResult RunOne(engine::scenario::Routine (TFixture::*method)(),
                                        std::int64_t limitMs = 0,
                                        std::function<std::unique_ptr<TFixture>()> make = {},
                                        engine::scenario::RunOptions options = {}) {
    engine::scenario::ScenarioInfo info;
    info.className = "Fixture";
    info.methodName = "Method";
    if (limitMs > 0) info.limitMs = limitMs;
    info.make = [make]() -> std::unique_ptr<engine::scenario::ScenarioFixture> {
        return make ? make() : std::make_unique<TFixture>();
    };
    info.run = [method](engine::scenario::ScenarioFixture& f) {
        return (static_cast<TFixture&>(f).*method)();
    };
    return engine::scenario::RunScenario(info, options);
}

}  // namespace terrarch::scenarios::harness::testing
