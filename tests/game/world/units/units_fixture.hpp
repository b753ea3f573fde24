// A game scene's units services over a small map: the map fixture's bindings, the Effect and Settlement
// contexts with their utilities, the units installer, the four effect systems in the runner, a manual clock,
// and test doubles for cooldowns, settlement materials and the projectile viewer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/render/material.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/effect_variables_database.hpp"
#include "game/data/table_file.hpp"
#include "game/ecs/core/bootstrap.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/settlements/grid/settlement_material_service.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/tools/contracts/projectile_viewer_service.hpp"
#include "game/world/units/effects/effect_systems.hpp"
#include "game/world/units/life/units_installer.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::units::test {

using ecs::core::Uid;
using ecs::generated::EffectEntity;
using ecs::generated::GameEntity;
using settlements::ECooldownType;

/// Every AddCooldown is noted; a cooldown once added runs for ever.
class RecordingCooldowns final : public settlements::ICooldownService {
  public:
    struct Added {
        Uid uid;
        ECooldownType type;
        float duration;
    };
    std::vector<Added> added;  // the calls that started a cooldown
    std::set<std::pair<std::int32_t, ECooldownType>> running;

    bool HasCooldown(Uid uid, ECooldownType type) const override {
        return running.contains({static_cast<std::int32_t>(uid), type});
    }
    std::optional<float> TryGetExceedTime(Uid uid, ECooldownType type) const override {
        return HasCooldown(uid, type) ? std::optional<float>(1.0f) : std::nullopt;
    }
    bool AddCooldown(Uid uid, ECooldownType type, float duration) override {
        if (!running.insert({static_cast<std::int32_t>(uid), type}).second) return false;
        added.push_back({uid, type, duration});
        return true;
    }
    void ReplaceCooldown(Uid uid, ECooldownType type, float) override {
        running.insert({static_cast<std::int32_t>(uid), type});
    }
    bool TryRemoveCooldown(Uid uid, ECooldownType type) override {
        return running.erase({static_cast<std::int32_t>(uid), type}) > 0;
    }
    bool ClearEntityCooldowns(Uid uid) override {
        cleared.push_back(uid);
        return false;
    }
    std::vector<Uid> cleared;  // the entities whose cooldowns were forgotten, in order
};

/// One fire material for every settlement object.
class FixedSettlementMaterials final : public settlements::ISettlementMaterialService {
  public:
    std::shared_ptr<engine::render::Material> fire = std::make_shared<engine::render::Material>("SettlementFire");
    std::shared_ptr<engine::render::Material> GetFireMaterial(GameEntity&) override { return fire; }
    // the units read only the burning material
    std::int32_t PickOutMaterialIndex() override { return 0; }
    settlements::MaterialRef GetMaterial(std::int32_t) override { return plain; }
    settlements::MaterialRef GetMaterial(GameEntity&) override { return plain; }
    settlements::MaterialRef GetMaterial(Uid) override { return plain; }
    settlements::MaterialRef GetDefaultMaterial() override { return plain; }
    settlements::MaterialRef GetFireMaterial(std::int32_t) override { return fire; }
    settlements::MaterialRef GetFireDefaultMaterial() override { return fire; }
    settlements::MaterialRef GetFireMaterial(Uid) override { return fire; }
    std::shared_ptr<engine::render::Material> plain = std::make_shared<engine::render::Material>("Settlement");
};

/// Keeps every flight; a test lands it by hand.
class RecordingViewer final : public tools::IProjectileViewerService {
  public:
    struct Flight {
        data::EProjectileType type;
        core::Vector2 from;
        core::Vector2 to;
        float speed;
        std::unique_ptr<core::Completable> arrival;
    };
    std::vector<Flight> flights;
    core::ICompletable& Play(data::EProjectileType type, core::Vector2 from, core::Vector2 to,
                             float speed) override {
        flights.push_back({type, from, to, speed, std::make_unique<core::Completable>()});
        return *flights.back().arrival;
    }
    void Land(std::size_t flight) { flights.at(flight).arrival->Invoke(); }
};

/// The error lines logged while it lives.
class LoggedErrors {
  public:
    LoggedErrors()
        : sink_(engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view message) {
              if (level == engine::app::LogLevel::Error) lines.emplace_back(message);
          })) {}
    std::vector<std::string> lines;

  private:
    engine::app::Connection sink_;
};

/// What must outlive the map fixture's container: the frame loop that the runner is registered with (the
/// tests drive the runner by hand), and, while it lives, the effect table: the shipped one with the given
/// rows in place of the shipped rows of their types. Made before the map fixture, which binds the tables.
class EffectTableSubstitute {
  public:
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};

    explicit EffectTableSubstitute(std::vector<data::EffectVariablesVo> rows) {
        if (rows.empty()) return;
        using Table = data::Impls::EffectVariablesDatabase;
        Table::Data table = data::ReadTableFile<Table::Data>(
            data::DefaultDataFolder() / "effect_variables.json", Table::kTable);
        for (data::EffectVariablesVo& row : table.effectVariables)
            for (const data::EffectVariablesVo& mine : rows)
                if (mine.type == row.type) row = mine;
        auto database = std::make_shared<Table>(std::move(table));
        database->Initialize();
        core::ResourceSubstitute::AddSubstitute<data::IEffectVariablesDatabase>(database);
    }
    ~EffectTableSubstitute() { core::ResourceSubstitute::Clear(); }
    EffectTableSubstitute(const EffectTableSubstitute&) = delete;
    EffectTableSubstitute& operator=(const EffectTableSubstitute&) = delete;
};

class UnitsFixture : private EffectTableSubstitute, public map::test::MapFixture {
  public:
    static constexpr std::int32_t Side = 8;

    /// `effectRows` replace the shipped rows of their types; `systems` binds more systems into the runner,
    /// after the effect systems.
    explicit UnitsFixture(std::vector<data::EffectVariablesVo> effectRows = {},
                          const std::function<void(engine::di::Container&)>& systems = {})
        : EffectTableSubstitute(std::move(effectRows)) {
        c.SetFrameLoop(loop);
        ecs::core::BindContextFromInstance(c, contexts.Effect());
        ecs::core::BindContextFromInstance(c, contexts.Settlement());
        c.BindInterfacesTo<ecs::core::Impls::EffectUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::SettlementUtils>().AsSingle();
        c.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
        c.Bind<settlements::ICooldownService>().FromInstance(static_cast<settlements::ICooldownService&>(cooldowns));
        c.Bind<settlements::ISettlementMaterialService>().FromInstance(
            static_cast<settlements::ISettlementMaterialService&>(materials));
        c.Bind<tools::IProjectileViewerService>().FromInstance(
            static_cast<tools::IProjectileViewerService&>(viewer));
        c.Install<UnitsInstaller>();
        ecs::core::BindSystem<ApplyEffectSystem>(c);
        ecs::core::BindSystem<UniqueEffectFilterSystem>(c);
        ecs::core::BindSystem<ExecuteEffectSystem>(c);
        ecs::core::BindSystem<RemoveEffectSystem>(c);
        if (systems) systems(c);
        ecs::core::BindDestroyedCleanup(c, contexts.Effect(), ecs::generated::EffectMatcher::Destroyed());
        c.BindInterfacesAndSelfTo<ecs::core::Bootstrap>().AsSingle().NonLazy();
        Build(Side, Side);
        Get<map::IMapGrid>().InitializeGrid(Side, Side);
        Paint(std::vector<std::string>(Side, std::string(Side, 'P')));
    }

    /// A unit on the map and in the object grid, with the given health, maximum health and damage.
    GameEntity& Unit(core::Vector2Short tile, std::int32_t health = 10, std::int32_t maxHealth = 10,
                     std::int32_t damage = 1, data::EObjectType type = data::EObjectType::Human) {
        GameEntity& unit = Get<ecs::core::IGameUtils>().CreateUnit(type, tile, 0);
        unit.ReplaceHealth(health);
        unit.ReplaceMaxHealth(maxHealth);
        unit.ReplaceDamage(damage);
        Get<map::IMapGrid>().Add(tile, &unit);
        return unit;
    }
    static Uid UidOf(const GameEntity& entity) { return entity.Uid().Value; }

    /// One frame of `delta` seconds: the update phase, then the late and cleanup phases.
    void Frame(float delta = 1.0f / 30.0f) {
        time.delta = delta;
        time.time += delta;
        Get<ecs::core::Bootstrap>().Tick();
        Get<ecs::core::Bootstrap>().LateTick();
    }

    /// The owner's effects of that type, in creation order.
    std::vector<EffectEntity*> Effects(const GameEntity& owner, data::EEffectType type) {
        std::vector<EffectEntity*> found;
        for (EffectEntity* e : Get<ecs::core::IEffectUtils>().GetEntitiesWithOwner(UidOf(owner)))
            if (e->EffectType().Value == type) found.push_back(e);
        return found;
    }

    ecs::core::test::ManualTime time;
    RecordingCooldowns cooldowns;
    FixedSettlementMaterials materials;
    RecordingViewer viewer;
};

}  // namespace terrarch::world::units::test
