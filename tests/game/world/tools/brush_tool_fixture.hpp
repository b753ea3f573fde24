// The brush bases over a 16 × 16 map: a brush service whose brush, size and gate the tests set, one price
// and drop-chance row for the tools of the tests, recorded mana, analytics, window requests, particle plays
// and bus events, and a virtual-clock frame loop for the half-second report.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/disposable.hpp"
#include "game/data/brush.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/data/tool_settings.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/tools/flow/brush_tool_strategy.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"
#include "tests/game/world/map/map_fixture.hpp"
#include "tests/game/world/tools/tools_fixture.hpp"

namespace terrarch::world::tools::test {

namespace Events = progression::Events;

/// The brush, size, name and interruption gate as the tests set them.
class SettableBrushes final : public IBrushService {
  public:
    data::Brush brush{1, 1, true};
    bool chosen = true;  // false: as before any brush was chosen
    std::string name = "rect";
    engine::rx::ReactiveProperty<std::int32_t> size{0};
    float exceedTime = 0.0f;

    bool IsDrawModeActive() const override { return false; }
    void IsDrawModeActive(bool) override {}
    const std::string& CurrentBrushName() const override { return name; }
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& CurrentBrushSize() override { return size; }
    const data::Brush* CurrentBrush() const override { return chosen ? &brush : nullptr; }
    float ExceedTime() const override { return exceedTime; }
    void ExceedTime(float value) override { exceedTime = value; }
    std::optional<data::ETileType> SelectedTileType() const override { return std::nullopt; }
    void SelectedTileType(std::optional<data::ETileType>) override {}
    core::RectPoints GetBrushRect(const data::Brush& b) const override { return inner_.GetBrushRect(b); }
    core::RectPoints GetBrushWorldRect(core::Vector2Short p, const data::Brush& b) const override {
        return inner_.GetBrushWorldRect(p, b);
    }
    bool IsCurrentBrush(std::string_view, std::int32_t) const override { return false; }
    void ReplaceBrush(const std::string&, std::int32_t) override {}

  private:
    map::test::CentredBrushes inner_;
};

/// Notes every play; the completion of each play is kept so a test lands it when it likes.
class RecordingParticles final : public IParticleEffectService {
  public:
    struct Play {
        data::EParticleEffectType type;
        engine::scene::Vector2 position;
    };
    std::vector<Play> plays;
    std::vector<std::unique_ptr<core::Completable>> completions;

    core::ICompletable& Play(data::EParticleEffectType type, engine::scene::Vector2 position) override {
        plays.push_back({type, position});
        completions.push_back(std::make_unique<core::Completable>());
        return *completions.back();
    }
    void Stop(data::EParticleEffectType, engine::scene::Vector2) override {}
    std::size_t Count(data::EParticleEffectType type) const {
        std::size_t n = 0;
        for (const auto& p : plays)
            n += p.type == type ? 1 : 0;
        return n;
    }
};

/// Every push of the bus events of the brush tools, while it lives.
struct RecordedEvents {
    std::vector<Events::UseToolEvent> tools;
    std::vector<Events::UseBrushEvent> brushes;
    std::vector<Events::UseToolOnSquareEvent> squares;
    std::vector<Events::UseToolOnObjectEvent> objects;
    std::vector<engine::rx::Disposable> subscriptions;

    RecordedEvents() {
        using progression::GameEventService;
        subscriptions.push_back(GameEventService::OnEventObservable<Events::UseToolEvent>().Subscribe(
            [this](const Events::UseToolEvent& e) { tools.push_back(e); }));
        subscriptions.push_back(GameEventService::OnEventObservable<Events::UseBrushEvent>().Subscribe(
            [this](const Events::UseBrushEvent& e) { brushes.push_back(e); }));
        subscriptions.push_back(GameEventService::OnEventObservable<Events::UseToolOnSquareEvent>().Subscribe(
            [this](const Events::UseToolOnSquareEvent& e) { squares.push_back(e); }));
        subscriptions.push_back(GameEventService::OnEventObservable<Events::UseToolOnObjectEvent>().Subscribe(
            [this](const Events::UseToolOnObjectEvent& e) { objects.push_back(e); }));
    }
};

/// Every tool of the tests costs 5 at size 0 and 9 at the other sizes; Rain and Healing are interrupted
/// every 0.25 s, AcidRain and Axe every 1 s; Rain and AcidRain drop 0.25, 0, 0.15 and 0.2 per tile by size.
inline data::Impls::ToolsManaPriceDatabase::Data Prices() {
    data::Impls::ToolsManaPriceDatabase::Data data;
    for (const data::EToolType type : {data::EToolType::Sand, data::EToolType::Rain, data::EToolType::AcidRain,
                                       data::EToolType::Axe, data::EToolType::Healing})
        data.toolManaPrices.push_back({type, {5, 9, 9, 9}});
    return data;
}
inline data::Impls::ParticleToolSettingsDatabase::Data DropSettings() {
    data::Impls::ParticleToolSettingsDatabase::Data data;
    data.toolSettings.push_back({data::EToolType::Rain, 0.25f, {0.25f, 0.0f, 0.15f, 0.2f}});
    data.toolSettings.push_back({data::EToolType::AcidRain, 1.0f, {0.25f, 0.0f, 0.15f, 0.2f}});
    data.toolSettings.push_back({data::EToolType::Axe, 1.0f, {1.0f, 1.0f, 1.0f, 1.0f}});
    data.toolSettings.push_back({data::EToolType::Healing, 0.25f, {1.0f, 1.0f, 1.0f, 1.0f}});
    return data;
}

class BrushToolFixture : public map::test::MapFixture, public ::testing::Test {
  protected:
    static constexpr std::int32_t Side = 16;

    BrushToolFixture() {
        Build(Side, Side);
        bus.DeclareSignal<ui::framework::SignalOpenWindow>({.id = ui::framework::EWindowLayer::Local});
        windowSubscription = bus.SubscribeId<ui::framework::SignalOpenWindow>(
            ui::framework::EWindowLayer::Local,
            [this](const ui::framework::SignalOpenWindow& s) { windows.push_back(s.Name.value_or("")); });
    }

    BrushToolServices Services() {
        return {settable, Get<map::IMapMath>(), prices, mana, bus, time};
    }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    ecs::core::test::ManualTime time;
    SettableBrushes settable;
    data::Impls::ToolsManaPriceDatabase prices{Prices()};
    data::Impls::ParticleToolSettingsDatabase dropSettings{DropSettings()};
    NotingMana mana;
    engine::di::SignalBus bus;
    std::vector<std::string> windows;  // names asked to open on the local layer
    engine::rx::Disposable windowSubscription;
    RecordingParticles particles;
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade{{&analytics}};
    RecordedEvents events;
};

}  // namespace terrarch::world::tools::test
