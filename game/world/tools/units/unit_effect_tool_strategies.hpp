// The tools that act on the living things under the brush: eight unit brushes (death, healing, blessing,
// cursing, acceleration, deceleration, madness, zombie virus) and the plague, which infects plants and
// units.
#pragma once

#include "engine/di/inject.hpp"
#include "game/data/effect_type.hpp"
#include "game/world/tools/flow/brush_drop_tool_strategies.hpp"
#include "game/world/tools/flow/brush_object_tool_strategies.hpp"

namespace terrarch::world::units {
// Forward declarations are enough here because the tools only hold and pass references. The source
// file includes the full types, since it calls their methods.
class IDamageService;
class IEffectService;
class IHealthService;
class IUnitService;
}  // namespace terrarch::world::units

namespace terrarch::world::tools {

/// What a unit brush is built with, as the container injects it.
#define TERRARCH_UNIT_BRUSH_INJECT                                                                       \
    IBrushService&, const map::IMapMath&, const data::IToolsManaPriceDatabase&, persistence::IBalanceState&, \
        engine::di::SignalBus&, const ecs::core::ITimeProvider&, const data::IParticleToolSettingsDatabase&, \
        IParticleEffectService&, ecs::core::IGameUtils&

/// The unit brush base over the injected services.
class AUnitEffectTool : public AUnitBrushToolStrategy {
  public:
    using Contracts = engine::di::Contracts<IUseToolStrategy>;

  protected:
    // The six services in braces form the base's first argument, in the order brushes, map math,
    // prices, balance, bus, time. The settings, particles and game utils follow as separate
    // arguments. A derived tool passes all nine on and keeps only the extra services its own
    // ProcessUnit needs.
    AUnitEffectTool(IBrushService& brushes, const map::IMapMath& mapMath, const data::IToolsManaPriceDatabase& prices,
                    persistence::IBalanceState& balance, engine::di::SignalBus& bus,
                    const ecs::core::ITimeProvider& time, const data::IParticleToolSettingsDatabase& settings,
                    IParticleEffectService& particles, ecs::core::IGameUtils& gameUtils)
        : AUnitBrushToolStrategy({brushes, mapMath, prices, balance, bus, time}, settings, particles, gameUtils) {}
};

/// Kills every unit under the brush, reporting each one, dead already or not.
class DeathToolStrategy final : public AUnitEffectTool {
  public:
    using Inject = engine::di::Inject<TERRARCH_UNIT_BRUSH_INJECT, units::IDamageService&>;
    // The parameters follow the order of the Inject list above: the nine shared services of the
    // macro, then the damage service. A parameter added here has to be added there at the same
    // place.
    DeathToolStrategy(IBrushService& brushes, const map::IMapMath& mapMath,
                      const data::IToolsManaPriceDatabase& prices, persistence::IBalanceState& balance,
                      engine::di::SignalBus& bus, const ecs::core::ITimeProvider& time,
                      const data::IParticleToolSettingsDatabase& settings, IParticleEffectService& particles,
                      ecs::core::IGameUtils& gameUtils, units::IDamageService& damageService)
        : AUnitEffectTool(brushes, mapMath, prices, balance, bus, time, settings, particles, gameUtils),
          _damageService(damageService) {}
    data::EToolType Type() const override { return data::EToolType::Death; }

  protected:
    // Returns true in every case, so the result does not tell whether the unit was alive before
    // the call.
    bool ProcessUnit(ecs::generated::GameEntity& unit) override;

  private:
    // A reference the tool does not own; the service must outlive the strategy.
    units::IDamageService& _damageService;
};

/// Restores a living unit's health and clears its plague and madness.
class HealingToolStrategy final : public AUnitEffectTool {
  public:
    using Inject = engine::di::Inject<TERRARCH_UNIT_BRUSH_INJECT, units::IHealthService&, units::IEffectService&>;
    // The two services after the shared nine stand in the same order as at the end of Inject:
    // health first, then effects.
    HealingToolStrategy(IBrushService& brushes, const map::IMapMath& mapMath,
                        const data::IToolsManaPriceDatabase& prices, persistence::IBalanceState& balance,
                        engine::di::SignalBus& bus, const ecs::core::ITimeProvider& time,
                        const data::IParticleToolSettingsDatabase& settings, IParticleEffectService& particles,
                        ecs::core::IGameUtils& gameUtils, units::IHealthService& healthService,
                        units::IEffectService& effectService)
        : AUnitEffectTool(brushes, mapMath, prices, balance, bus, time, settings, particles, gameUtils),
          _healthService(healthService),
          _effectService(effectService) {}
    data::EToolType Type() const override { return data::EToolType::Healing; }

  protected:
    // Returns false for a dead unit and leaves it untouched. A living unit yields true even if it
    // had full health and no effect to clear.
    bool ProcessUnit(ecs::generated::GameEntity& unit) override;

  private:
    // Used only for units that have a maximum health.
    units::IHealthService& _healthService;
    // Clears plague and madness by the unit's uid, not through the entity itself.
    units::IEffectService& _effectService;
};

/// A living unit loses one effect and gains another (blessing against cursing, acceleration against
/// deceleration; madness removes nothing).
class AEffectSwapTool : public AUnitEffectTool {
  public:
    using Inject = engine::di::Inject<TERRARCH_UNIT_BRUSH_INJECT, units::IEffectService&>;
    // Public because the classes made by the macro below inherit it with a using declaration, and
    // an inherited constructor keeps the access it has in the base. They add no fields, so nothing
    // else needs initialising.
    AEffectSwapTool(IBrushService& brushes, const map::IMapMath& mapMath, const data::IToolsManaPriceDatabase& prices,
                    persistence::IBalanceState& balance, engine::di::SignalBus& bus,
                    const ecs::core::ITimeProvider& time, const data::IParticleToolSettingsDatabase& settings,
                    IParticleEffectService& particles, ecs::core::IGameUtils& gameUtils,
                    units::IEffectService& effectService)
        : AUnitEffectTool(brushes, mapMath, prices, balance, bus, time, settings, particles, gameUtils),
          _effectService(effectService) {}

  protected:
    // Final, so the dead check and the order of removing before adding are the same for all swap
    // tools; a subclass varies only the two effects and its type.
    bool ProcessUnit(ecs::generated::GameEntity& unit) final;
    /// The effect removed first; None removes nothing.
    virtual data::EEffectType Removed() const = 0;
    // Unlike Removed, this value is passed on without a test for None, so a subclass has to name a
    // real effect.
    virtual data::EEffectType Added() const = 0;

  private:
    units::IEffectService& _effectService;
};

// Defines one complete swap tool. Tool is pasted behind data::EToolType::, Remove and Add behind
// data::EEffectType::, so the arguments must be bare enumerator names. The closing semicolon
// belongs to the macro, which is why the uses below carry none. The Inject alias comes from the
// base class, so a tool that needs another service cannot be made this way and has to be written
// out.
#define TERRARCH_EFFECT_SWAP_TOOL(Name, Tool, Remove, Add)                                    \
    class Name final : public AEffectSwapTool {                                               \
      public:                                                                                 \
        using AEffectSwapTool::AEffectSwapTool;                                               \
        data::EToolType Type() const override { return data::EToolType::Tool; }               \
                                                                                              \
      protected:                                                                              \
        data::EEffectType Removed() const override { return data::EEffectType::Remove; }      \
        data::EEffectType Added() const override { return data::EEffectType::Add; }           \
    };

// Arguments are the class, its tool type, the effect removed and the effect added. Blessing a
// cursed unit therefore calls RemoveEffect with Cursing and then AddEffect with Blessing; the next
// line is its mirror image. When a new opposing pair is added, both lines have to name each
// other's effect, or one direction would leave the two effects side by side. Madness passes None
// and goes straight to AddEffect.
TERRARCH_EFFECT_SWAP_TOOL(BlessingToolStrategy, Blessing, Cursing, Blessing)
TERRARCH_EFFECT_SWAP_TOOL(CursingToolStrategy, Cursing, Blessing, Cursing)
TERRARCH_EFFECT_SWAP_TOOL(AcceleratingToolStrategy, Accelerating, Decelerating, Accelerating)
TERRARCH_EFFECT_SWAP_TOOL(DeceleratingToolStrategy, Decelerating, Accelerating, Decelerating)
TERRARCH_EFFECT_SWAP_TOOL(MadnessToolStrategy, Madness, None, Madness)
#undef TERRARCH_EFFECT_SWAP_TOOL

/// Turns a humanoid into a zombie: a zombie is queued at its position and the humanoid vanishes in the
/// frame's cleanup. Other kinds of unit are refused.
class ZombieVirusToolStrategy final : public AUnitEffectTool {
  public:
    using Inject = engine::di::Inject<TERRARCH_UNIT_BRUSH_INJECT, units::IUnitService&>;
    // The unit service comes last, as in Inject. It is what creates the zombie; the humanoid
    // itself is only flagged, not converted in place.
    ZombieVirusToolStrategy(IBrushService& brushes, const map::IMapMath& mapMath,
                            const data::IToolsManaPriceDatabase& prices, persistence::IBalanceState& balance,
                            engine::di::SignalBus& bus, const ecs::core::ITimeProvider& time,
                            const data::IParticleToolSettingsDatabase& settings, IParticleEffectService& particles,
                            ecs::core::IGameUtils& gameUtils, units::IUnitService& unitService)
        : AUnitEffectTool(brushes, mapMath, prices, balance, bus, time, settings, particles, gameUtils),
          _unitService(unitService) {}
    data::EToolType Type() const override { return data::EToolType::ZombieVirus; }

  protected:
    // Returns false without any change for a unit that is not a humanoid. Otherwise it requests
    // one zombie, pushes the transformation event and marks the old unit dead and destroyed, in
    // that order.
    bool ProcessUnit(ecs::generated::GameEntity& unit) override;

  private:
    // Only Spawn is used here, without a spawn callback, so nothing of the humanoid but its
    // position carries over to the zombie.
    units::IUnitService& _unitService;
};

/// At every affordable application: plants on the covered tiles are infected unless their tile's draw is
/// below 0.3; every unit on a covered tile is infected (also one inside another object) and reported with
/// UseToolEvent; the plague particle plays at the touch. Counts no tiles.
class PlagueToolDrawStrategy final : public ABrushToolStrategy {
  public:
    using Contracts = engine::di::Contracts<IUseToolStrategy>;
    // Compared with a strict less-than, so a draw equal to it lets the tile through. With draws
    // spread evenly from 0 to 1, about seven tiles in ten go on to the plant lookup. Raising it
    // spares more plants and leaves units unaffected.
    static constexpr float kSkipBelow = 0.3f;

    using Inject = engine::di::Inject<IBrushService&, const map::IMapMath&, const data::IToolsManaPriceDatabase&,
                                      persistence::IBalanceState&, engine::di::SignalBus&,
                                      const ecs::core::ITimeProvider&, ecs::core::IGameUtils&, units::IEffectService&,
                                      const map::IMapEntityHolder&, IParticleEffectService&,
                                      const ecs::core::IRandomProvider&>;
    // Built directly on ABrushToolStrategy instead of the unit brush base, so only the six brush
    // services go to the base and the particle settings are not needed. The game utils and the
    // particle service are kept here, because this tool looks up entities and plays its effect
    // itself.
    PlagueToolDrawStrategy(IBrushService& brushes, const map::IMapMath& mapMath,
                           const data::IToolsManaPriceDatabase& prices, persistence::IBalanceState& balance,
                           engine::di::SignalBus& bus, const ecs::core::ITimeProvider& time,
                           ecs::core::IGameUtils& gameUtils, units::IEffectService& effectService,
                           const map::IMapEntityHolder& mapEntityHolder, IParticleEffectService& particleEffectService,
                           const ecs::core::IRandomProvider& randomProvider)
        : ABrushToolStrategy({brushes, mapMath, prices, balance, bus, time}),
          _gameUtils(gameUtils),
          _effectService(effectService),
          _mapEntityHolder(mapEntityHolder),
          _particleEffectService(particleEffectService),
          _randomProvider(randomProvider) {}
    data::EToolType Type() const override { return data::EToolType::Plague; }

  protected:
    // The covered tiles alone decide what is infected, and worldPoint serves only to place the
    // particle. The brush size, the brush and the counter are ignored, so the counter is left as
    // it was passed in.
    void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize, const data::Brush& brush,
                             const std::vector<core::Vector2Short>& tilePositions,
                             core::Counter& changedTilesCounter) override;

  private:
    // Serves both halves of the work: finding the object placed on a tile by its uid, and listing
    // the units on the map.
    ecs::core::IGameUtils& _gameUtils;
    units::IEffectService& _effectService;
    // Read-only access to the tiles, needed only to learn what is placed on them.
    const map::IMapEntityHolder& _mapEntityHolder;
    IParticleEffectService& _particleEffectService;
    // Gives the draws for the plant half only.
    const ecs::core::IRandomProvider& _randomProvider;
};

}  // namespace terrarch::world::tools
