// IGameStateCheck: what a whole-world record read from a file must pass before anything uses it.
#pragma once

#include <optional>
#include <string>

namespace terrarch::persistence {

class GameState;

/// Checks a record read from bytes against the rules the world apply relies on (the map's check,
/// declared enumeration members, identities, positions on the map). Keeps no state.
class IGameStateCheck {
  public:
    virtual ~IGameStateCheck() = default;
    /// What is wrong with the record, or nothing.
    virtual std::optional<std::string> Check(const GameState& state) const = 0;
};

}  // namespace terrarch::persistence
