// The game mode the world runs in: chosen by the main menu before the game scene loads.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"

namespace terrarch::persistence {

enum class EGameMode : std::int32_t { Classic = 0, Sandbox = 1 };

class IGameModeService {
  public:
    virtual ~IGameModeService() = default;
    virtual EGameMode GameMode() const = 0;
    virtual void SetGameMode(EGameMode mode) = 0;
};

/// Starts in Classic.
class GameModeService final : public IGameModeService {
  public:
    using Contracts = engine::di::Contracts<IGameModeService>;
    EGameMode GameMode() const override { return mode_; }
    void SetGameMode(EGameMode mode) override { mode_ = mode; }

  private:
    EGameMode mode_ = EGameMode::Classic;
};

}  // namespace terrarch::persistence
