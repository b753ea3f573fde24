// IHealthService: every change of a Game entity's health, clamped to [0, MaxHealth].
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/ecs/core/game_utils.hpp"

namespace terrarch::world::units {

using ecs::core::Uid;
using ecs::generated::GameEntity;

/// An entity without Health and MaxHealth is left alone. The uid forms log an error for an unknown uid.
class IHealthService {
  public:
    virtual ~IHealthService() = default;
    virtual void Set(Uid entityUid, std::int32_t value) = 0;
    /// Health becomes the value clamped to [0, MaxHealth]; replaced only when it changes.
    virtual void Set(GameEntity& entity, std::int32_t value) = 0;
    virtual bool Add(Uid entityUid, std::int32_t value) = 0;
    /// Health becomes Health + value clamped to [0, MaxHealth]; false when that leaves it unchanged.
    virtual bool Add(GameEntity& entity, std::int32_t value) = 0;
};

namespace Impls {

class HealthService final : public IHealthService {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    using Contracts = engine::di::Contracts<IHealthService>;
    explicit HealthService(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}

    void Set(Uid entityUid, std::int32_t value) override;
    void Set(GameEntity& entity, std::int32_t value) override;
    bool Add(Uid entityUid, std::int32_t value) override;
    bool Add(GameEntity& entity, std::int32_t value) override;

  private:
    GameEntity* Find(Uid entityUid);

    ecs::core::IGameUtils& gameUtils_;
};

}  // namespace Impls
}  // namespace terrarch::world::units
