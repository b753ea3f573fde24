// The tutorial's three windows and the upgrade-era window in the running Classic game scene on seed 42.
// The tutorial's requests open the message window (its key as a pattern, its icon shaking from the start
// values, a second request restarting the shake) and the text window over the background; none of the
// three answers Escape, and hiding the background writes its log line. The upgrade-era window lists the
// current era's open technologies only and changes nothing: no era, no new-era flag, no SignalNextEra, no
// NewEraDevelopmentEvent. tutorial_windows.png and upgrade_era.png keep them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/render/material.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/services/era_service.hpp"
#include "game/ui/framework/ui_behaviours.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/screens/tutorial_windows.hpp"
#include "game/ui/screens/upgrade_era_window.hpp"
#include "tests/game/app/hud_scene.hpp"

namespace terrarch::app {
namespace {

using testing::HudScene;
using Windows = std::vector<std::string>;
using ui::framework::SpriteShakeBehaviour;

// Saves what the scene shows at the moment of the call, so the tests run a frame after opening a
// window before they come here. A failed save is reported with its error text but does not end the
// test.
void Render(HudScene& game, const std::string& name) {
    engine::render::SoftwareRenderer renderer(960, 640);
    game.scene.Render(renderer);
    const std::filesystem::path out = std::filesystem::path(TERRARCH_TEST_OUTPUT_DIR) / name;
    std::string error;
    EXPECT_TRUE(engine::render::SavePng(renderer.Frame(), out, &error)) << error;
}

TEST(TutorialWindowsScene, TheRequestsOpenTheWindowsTheIconShakeRestartsAndEscapeIsIgnored) {
    HudScene game(false);
    auto& bus = game.Container().Resolve<engine::di::SignalBus>();
    const auto icon = game.Container().Resolve<core::PixelSpriteCatalogue>().Find("icon_tool_human");
    // The background is opened first so that it lies under the message. The window list names the
    // topmost window first, hence Tutorial, TutorialBackground, GameHud below.
    ui::framework::OpenWindow<ui::screens::TutorialBackgroundWindow>(bus, ui::framework::EWindowLayer::Local);
    bus.Fire(core::SignalOpenTutorialWindow{"tutorial.message.hello", icon});
    game.Frames(1);
    EXPECT_EQ(game.Windows(), (Windows{"Tutorial", "TutorialBackground", "GameHud"}));
    auto& view = game.Container().Resolve<ui::screens::TutorialView>();
    // the key's pattern, localized at once: the shipped English text, never the raw key
    EXPECT_EQ(view.messageText->GetText(), "Welcome, creator! This world is yours to shape.");
    EXPECT_EQ(view.iconImage->GetSprite(), icon);

    // the shake starts from its start values and fades; a second request starts it again from them
    const auto& material = *view.iconImage->GetMaterial();
    // The start values are read from the view, so the test holds when they are tuned. A start
    // speed of 0 would leave no room for a value between 0 and the start, so the test stops there.
    const float startSpeed = view.shake->startShakeSpeed;
    ASSERT_GT(startSpeed, 0.0f);
    // Ten frames are a third of a second at 30 frames a second: long enough for the speed to have
    // dropped, too short for it to have reached 0.
    game.Frames(10);
    const float faded = material.GetFloat(SpriteShakeBehaviour::SpeedProperty());
    EXPECT_GT(faded, 0.0f);
    EXPECT_LT(faded, startSpeed);
    // Closes the message window, the topmost one, so that the second request has to open it again.
    ui::framework::BackWindow(bus, ui::framework::EWindowLayer::Local);
    bus.Fire(core::SignalOpenTutorialWindow{"tutorial.message.end", icon});
    // Read straight after Fire with no frame between, so the request itself must put the start
    // values back. After a frame the fade would already have lowered them.
    EXPECT_EQ(material.GetFloat(SpriteShakeBehaviour::SpeedProperty()), startSpeed);
    EXPECT_EQ(material.GetFloat(SpriteShakeBehaviour::StrengthProperty()), view.shake->startShakeStrength);
    game.Frames(3);
    EXPECT_LT(material.GetFloat(SpriteShakeBehaviour::SpeedProperty()), startSpeed)
        << "the first shake's tweens were killed, the second's run";
    // Runs the whole fading time plus 0.2 s, which is six frames to spare; a fading time of 1 s
    // would give 36 frames. The speed must then be exactly 0, not merely close to it.
    game.Frames(static_cast<int>((view.shake->ShakeFadingTime() + 0.2f) * 30.0f));
    EXPECT_EQ(material.GetFloat(SpriteShakeBehaviour::SpeedProperty()), 0.0f);

    bus.Fire(core::SignalOpenTextTutorialWindow{"tutorial.message.spawn_human"});
    game.Frames(1);
    EXPECT_EQ(game.Windows(), (Windows{"TextTutorial", "Tutorial", "TutorialBackground", "GameHud"}));
    EXPECT_EQ(game.Container().Resolve<ui::screens::TextTutorialView>().MessageText().GetText(),
              "Pick the Human tool to bring people into the world.");
    EXPECT_TRUE(game.Find("[TutorialBackgroundView] Button - Background") != nullptr) << "visible under the others";
    Render(game, "tutorial_windows.png");

    // Escape reaches none of them
    game.PressEscape();
    game.Frames(1);
    EXPECT_EQ(game.Windows(), (Windows{"TextTutorial", "Tutorial", "TutorialBackground", "GameHud"}));

    std::vector<std::string> lines;
    // The observer is added only now, so the lines collected come from the closing of the windows
    // and not from their opening. The vector is declared before the connection and so outlives it.
    const engine::app::Connection log =
        engine::app::Log::AddObserver([&](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // One step back for each of the three windows over the HUD: the text, the message, then the
    // background.
    for (int i = 0; i < 3; ++i) ui::framework::BackWindow(bus, ui::framework::EWindowLayer::Local);
    game.Frames(1);
    EXPECT_EQ(game.Windows(), (Windows{"GameHud"}));
    // The search compares whole lines, so the space at the end of the text is part of what must
    // match.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[TutorialBackgroundController] "), lines.end());
}

TEST(UpgradeEraScene, ShowsTheCurrentErasOpenTechnologiesAndChangesNothing) {
    HudScene game(false);
    auto& bus = game.Container().Resolve<engine::di::SignalBus>();
    auto& technologies = game.Container().Resolve<persistence::ITechnologiesState>();
    const auto& eras = game.Container().Resolve<progression::IEraService>();
    const data::EEraType era = technologies.Era().Value();
    int nextEras = 0;
    int developments = 0;
    // Both subscriptions are kept in variables until the test ends, so the counters cover both
    // showings and the technology learned between them.
    const engine::rx::Disposable next =
        bus.Subscribe<core::SignalNextEra>([&](const core::SignalNextEra&) { ++nextEras; });
    const engine::rx::Disposable developed =
        progression::GameEventService::OnEventObservable<progression::Events::NewEraDevelopmentEvent>().Subscribe(
            [&](const progression::Events::NewEraDevelopmentEvent&) { ++developments; });
    const auto& sprites = game.Container().Resolve<core::PixelSpriteCatalogue>();
    using Icons = std::vector<const engine::render::Sprite*>;
    // Works out from the era service what the window should show: the nodes in the Opened state,
    // in the service's order. Icons are compared as sprite pointers, so the window has to use the
    // catalogue's own sprites.
    auto openIcons = [&] {
        Icons icons;
        for (const progression::PreviewData& node : eras.GetData(era))
            if (node.State == progression::ETechnologyState::Opened) icons.push_back(sprites.Find(node.Icon).get());
        return icons;
    };
    auto shownIcons = [&] {
        Icons icons;
        for (ui::screens::UpgradeEraItemView* item : *game.Container().Resolve<ui::screens::UpgradeEraView>().itemCollection)
            icons.push_back(item->image->GetSprite().get());
        return icons;
    };

    // The second round shows the window again after a technology has been learned. The expected
    // icons are worked out anew in each round, so a window that kept its first list would fail.
    for (int show = 0; show < 2; ++show) {
        ui::framework::OpenWindow(bus, std::string("UpgradeEra"), ui::framework::EWindowLayer::Local);
        game.Frames(1);
        EXPECT_EQ(game.Windows(), (Windows{"UpgradeEra", "GameHud"}));
        EXPECT_EQ(technologies.Era().Value(), era) << "showing it advanced the era";
        EXPECT_EQ(game.Container().Resolve<ui::screens::UpgradeEraController>().CurrentEra(), era);
        const Icons expected = openIcons();
        // Two empty lists would compare as equal, so there must be something to show.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(shownIcons(), expected);
        if (show == 0) Render(game, "upgrade_era.png");
        // Unlike the tutorial's three windows, this one answers Escape and leaves the HUD alone on
        // the list.
        game.PressEscape();
        EXPECT_EQ(game.Windows(), (Windows{"GameHud"}));
        // a learned technology leaves the list and opens its children
        if (show == 0) {
            for (const progression::PreviewData& node : eras.GetData(era))
                if (node.State == progression::ETechnologyState::Opened) {
                    // Learned directly, without paying, since only the list matters here. The loop
                    // is left at once, so no further node is judged by a state read before the
                    // change.
                    technologies.SetLearned(node.Type);
                    break;
                }
        }
    }
    // Checked after both rounds: neither the two showings nor the one technology learned may offer
    // the next era.
    EXPECT_FALSE(technologies.IsNewEraAvailable().Value());
    EXPECT_EQ(nextEras, 0);
    EXPECT_EQ(developments, 0);
}

}  // namespace
}  // namespace terrarch::app
