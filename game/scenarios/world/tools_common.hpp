// What the tool scenarios share: a square uniform world with no tool locked, and the checks that fail a
// scenario with a message.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/data/tile_type.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/game_test.hpp"

namespace terrarch::scenarios::tools {

/// A tool scenario on a `kSize` square world whose every tile is `kTile`.
template <std::int32_t kSize, data::ETileType kTile>
class AUniformToolTest : public harness::AToolGameTest {
  protected:
    void SubstituteResources() override {
        harness::AToolGameTest::SubstituteResources();
        harness::Mock::MapWithSize(kSize, kTile);
    }
};

/// Fails the scenario with `message` when `condition` is false.
inline void Check(bool condition, const std::string& message) {
    if (!condition) throw std::runtime_error(message);
}

/// The fixture framework's plain assertion: fails with its default text.
inline void CheckTrue(bool condition) { Check(condition, "Expected: True, But was: False"); }

}  // namespace terrarch::scenarios::tools
