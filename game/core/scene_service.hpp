// The scene service contract: the three scene changes and the progress of the chain running them.
#pragma once

namespace terrarch::core {

/// Something whose work advances from 0 to 1.
class IProgressable {
  public:
    virtual ~IProgressable() = default;
    virtual float Progress() const = 0;
};

/// Moves the application between its scenes. Each change starts a chain of loading steps and returns it
/// while it still runs; nothing reports its end.
class ISceneService {
  public:
    virtual ~ISceneService() = default;
    virtual IProgressable* LoadMenuFromSplash() = 0;
    virtual IProgressable* LoadGameFromMenu() = 0;
    virtual IProgressable* LoadMenuFromGame() = 0;
    /// The chain started last; nullptr before the first.
    virtual IProgressable* Current() const = 0;
};

}  // namespace terrarch::core
