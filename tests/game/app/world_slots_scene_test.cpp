// The world-slot screens of the running Classic game scene on seed 42, driven from the game menu as a player
// does: a save into an empty slot asks nothing and its waiting window closes only once the slot's file is in
// place, when load, delete and the preview appear; an overwrite asks, Escape cancels the question alone and
// does nothing under the waiting window, and only a completed save counts a backup; load leaves the slot
// list over the loaded world; delete hides load, delete and the preview; a failed save or load closes the
// waiting window, keeps the slot window and opens the error window; a new world closes its windows three
// frames after the reset, and its cancel closes the new-world window too. world_slots.png and
// create_world.png keep two of the screens.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/di/signal_bus.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/persistence/world/progress_service.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/screens/world_slots.hpp"
#include "tests/game/app/hud_scene.hpp"

namespace terrarch::app {
namespace {

using testing::HudScene;
using Windows = std::vector<std::string>;
namespace events = progression::Events;

/// The seed-42 Classic scene, counting the backups and new worlds the screens report and the error
/// windows they ask for.
class SlotsScene : public HudScene {
  public:
    SlotsScene() : HudScene(false) {}

    /// The game menu's entry `entry` ("[MenuView] Button - SaveWorld", "[MenuView] Button - NewGame")
    /// through the menu button.
    void MenuEntry(const std::string& entry) {
        Press("[MenuView] Button - Menu");
        Press(entry);
    }
    /// Frames until `done`, letting the file thread work between them; false after `limit` frames.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        return done();
    }
    bool Shown(const std::string& name) { return Find(name) != nullptr; }
    bool SlotSaving() {
        return dynamic_cast<persistence::SaveOrLoadWorldService&>(
                   Container().Resolve<persistence::ISaveOrLoadWorldService>())
            .IsSaveInProgress();
    }
    ui::screens::SaveLoadView& SlotView() { return Container().Resolve<ui::screens::SaveLoadView>(); }
    bool PreviewShown() { return SlotView().iconObject->ActiveInHierarchy() && SlotView().iconWorld->GetTexture(); }
    std::filesystem::path File(const std::string& name) const { return Folder() / name; }
    void Render(const std::string& name) {
        engine::render::SoftwareRenderer renderer(960, 640);
        scene.Render(renderer);
        const std::filesystem::path out = std::filesystem::path(TERRARCH_TEST_OUTPUT_DIR) / name;
        std::string error;
        EXPECT_TRUE(engine::render::SavePng(renderer.Frame(), out, &error)) << error;
    }

    int backups = 0;
    int newWorlds = 0;
    std::vector<std::string> errors;  // the messages of the error windows asked for

  private:
    engine::rx::Disposable saves_ = progression::GameEventService::OnEventObservable<events::SaveWorldEvent>().Subscribe(
        [this](const events::SaveWorldEvent&) { ++backups; });
    engine::rx::Disposable creates_ =
        progression::GameEventService::OnEventObservable<events::CreateNewWorldEvent>().Subscribe(
            [this](const events::CreateNewWorldEvent&) { ++newWorlds; });
    engine::rx::Disposable errors_ = Container().Resolve<engine::di::SignalBus>().Subscribe<core::SignalOpenErrorWindow>(
        [this](const core::SignalOpenErrorWindow& s) { errors.push_back(s.Title + " " + s.Message); });
};

TEST(WorldSlotsScene, SaveOverwriteLoadAndDeleteFromTheGameMenu) {
    SlotsScene game;
    auto& items = *game.Container().Resolve<ui::screens::SelectWorldView>().uiSelectWorldCollection;
    ASSERT_EQ(items.Count(), 5) << "one per slot of the shipped table";
    EXPECT_TRUE(items[0].closeImage->ActiveSelf()) << "the closed look, before the list is first shown";
    game.MenuEntry("[MenuView] Button - SaveWorld");
    EXPECT_EQ(game.Windows(), (Windows{"SelectWorld", "GameHud"}));
    EXPECT_FALSE(items[0].closeImage->ActiveSelf());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(game.Shown("[SelectWorldView] Button - WorldItem" + std::to_string(i))) << i;
    EXPECT_FALSE(game.Shown("[SelectWorldView] Button - WorldItem5"));

    // an empty slot: save only, and saving asks nothing
    game.Press("[SelectWorldView] Button - WorldItem0");
    EXPECT_EQ(game.Windows(), (Windows{"SaveLoadWorld", "SelectWorld", "GameHud"}));
    EXPECT_EQ(game.Container().Resolve<ui::screens::SaveLoadController>().SlotId(), 0);
    EXPECT_TRUE(game.Shown("[SaveLoadWorldView] Button - Save"));
    EXPECT_FALSE(game.Shown("[SaveLoadWorldView] Button - Load"));
    EXPECT_FALSE(game.Shown("[SaveLoadWorldView] Button - Delete"));
    EXPECT_FALSE(game.PreviewShown());
    game.Press("[SaveLoadWorldView] Button - Save");
    EXPECT_EQ(game.Windows(), (Windows{"Waiting", "SaveLoadWorld", "SelectWorld", "GameHud"}));
    bool sawTheWrite = false;
    ASSERT_TRUE(game.FramesUntil([&] {
        sawTheWrite = sawTheWrite || game.SlotSaving();
        if (game.Windows().front() != "Waiting") return true;
        EXPECT_EQ(game.backups, 0) << "counted before the save completed";
        return false;
    }));
    EXPECT_TRUE(sawTheWrite) << "the waiting window closed before the write ran";
    EXPECT_FALSE(game.SlotSaving());
    EXPECT_TRUE(std::filesystem::exists(game.File("wdf0")));
    EXPECT_EQ(game.Windows(), (Windows{"SaveLoadWorld", "SelectWorld", "GameHud"}));
    EXPECT_TRUE(game.Shown("[SaveLoadWorldView] Button - Load"));
    EXPECT_TRUE(game.Shown("[SaveLoadWorldView] Button - Delete"));
    EXPECT_TRUE(game.PreviewShown());
    EXPECT_EQ(game.backups, 1);

    // a filled slot asks before an overwrite: Escape and cancel close only the question, counting nothing
    game.Press("[SaveLoadWorldView] Button - Save");
    EXPECT_EQ(game.Windows(), (Windows{"Confirmation", "SaveLoadWorld", "SelectWorld", "GameHud"}));
    game.PressEscape();
    EXPECT_EQ(game.Windows(), (Windows{"SaveLoadWorld", "SelectWorld", "GameHud"}));
    game.Press("[SaveLoadWorldView] Button - Save");
    game.Press("[ConfirmationView] Button - Cancel");
    EXPECT_EQ(game.Windows(), (Windows{"SaveLoadWorld", "SelectWorld", "GameHud"}));
    EXPECT_EQ(game.backups, 1);
    // confirmed, it waits for the new file; Escape under the waiting window does nothing
    const auto before = std::filesystem::last_write_time(game.File("wdf0"));
    game.Press("[SaveLoadWorldView] Button - Save");
    game.Press("[ConfirmationView] Button - Ok");
    EXPECT_EQ(game.Windows().front(), "Waiting");
    game.PressEscape();
    EXPECT_EQ(game.Windows().front(), "Waiting");
    ASSERT_TRUE(game.FramesUntil([&] { return game.Windows().front() != "Waiting"; }));
    EXPECT_FALSE(game.SlotSaving()) << "the overwrite's waiting window closed during its write";
    EXPECT_GE(std::filesystem::last_write_time(game.File("wdf0")), before);
    EXPECT_EQ(game.backups, 2);
    EXPECT_EQ(game.Windows(), (Windows{"SaveLoadWorld", "SelectWorld", "GameHud"}));
    game.Render("world_slots.png");

    // load: the waiting window and the slot window close, the slot list stays
    game.Press("[SaveLoadWorldView] Button - Load");
    EXPECT_EQ(game.Windows().front(), "Confirmation");
    game.Press("[ConfirmationView] Button - Ok");
    EXPECT_EQ(game.Windows().front(), "Waiting");
    ASSERT_TRUE(game.FramesUntil([&] { return game.Windows().front() != "Waiting"; }));
    EXPECT_EQ(game.Windows(), (Windows{"SelectWorld", "GameHud"}));
    EXPECT_TRUE(game.errors.empty());

    // the list shows the preview of slot 0 and the empty look elsewhere
    EXPECT_TRUE(items[0].worldImage->ActiveSelf());
    EXPECT_NE(items[0].icon->GetTexture(), nullptr);
    EXPECT_FALSE(items[1].worldImage->ActiveSelf());
    EXPECT_FALSE(items[1].closeImage->ActiveSelf());

    // delete: load, delete and the preview go
    game.Press("[SelectWorldView] Button - WorldItem0");
    game.Press("[SaveLoadWorldView] Button - Delete");
    game.Press("[ConfirmationView] Button - Ok");
    ASSERT_TRUE(game.FramesUntil([&] { return game.Windows().front() != "Waiting"; }));
    EXPECT_EQ(game.Windows(), (Windows{"SaveLoadWorld", "SelectWorld", "GameHud"}));
    EXPECT_FALSE(std::filesystem::exists(game.File("wdf0")));
    EXPECT_FALSE(game.Shown("[SaveLoadWorldView] Button - Load"));
    EXPECT_FALSE(game.Shown("[SaveLoadWorldView] Button - Delete"));
    EXPECT_FALSE(game.PreviewShown());
    EXPECT_EQ(game.backups, 2);
    EXPECT_TRUE(game.errors.empty());
}

TEST(WorldSlotsScene, AFailedSaveOrLoadClosesTheWaitingWindowKeepsTheSlotWindowAndShowsTheError) {
    SlotsScene game;
    // a folder where slot 1's file should go: its write cannot be put in place
    std::filesystem::create_directories(game.File("wdf1") / "inside");
    game.MenuEntry("[MenuView] Button - SaveWorld");
    game.Press("[SelectWorldView] Button - WorldItem1");
    game.Press("[SaveLoadWorldView] Button - Save");
    ASSERT_TRUE(game.FramesUntil([&] { return game.Windows().front() != "Waiting"; }));
    EXPECT_EQ(game.Windows(), (Windows{"SaveLoadWorld", "SelectWorld", "GameHud"}));
    EXPECT_EQ(game.errors, (std::vector<std::string>{"#text.error# #message.save.world.error#"}));
    EXPECT_EQ(game.backups, 0) << "a save that failed is no backup";
    EXPECT_FALSE(game.Shown("[SaveLoadWorldView] Button - Load"));
    EXPECT_FALSE(game.PreviewShown()) << "the empty slot shows no world of the failed save";

    // a slot file that is not a world: refused, the world stays
    std::ofstream(game.File("wdf2"), std::ios::binary) << "not a world";
    game.Press("[SaveLoadWorldView] Button - Close");
    EXPECT_EQ(game.Windows(), (Windows{"SelectWorld", "GameHud"}));
    game.Press("[SelectWorldView] Button - WorldItem2");
    game.Press("[SaveLoadWorldView] Button - Load");
    game.Press("[ConfirmationView] Button - Ok");
    ASSERT_TRUE(game.FramesUntil([&] { return game.Windows().front() != "Waiting"; }));
    EXPECT_EQ(game.Windows(), (Windows{"SaveLoadWorld", "SelectWorld", "GameHud"}));
    ASSERT_EQ(game.errors.size(), 2u);
    EXPECT_EQ(game.errors[1], "#text.error# #message.load.world.error#");
    EXPECT_FALSE(game.Shown("[SaveLoadWorldView] Button - Load")) << "the refused file was set aside";
}

TEST(WorldSlotsScene, ANewWorldClosesItsWindowsThreeFramesAfterTheResetAndCancelClosesBoth) {
    SlotsScene game;
    game.MenuEntry("[MenuView] Button - NewGame");
    EXPECT_EQ(game.Windows(), (Windows{"CreateWorld", "GameHud"}));
    game.Render("create_world.png");
    game.Press("[CreateWorldView] Button - Create");
    EXPECT_EQ(game.Windows(), (Windows{"Confirmation", "CreateWorld", "GameHud"}));
    game.Press("[ConfirmationView] Button - Cancel");
    EXPECT_EQ(game.Windows(), (Windows{"GameHud"})) << "cancel closes the new-world window as well";
    EXPECT_EQ(game.newWorlds, 0);

    game.MenuEntry("[MenuView] Button - NewGame");
    game.Press("[CreateWorldView] Button - Create");
    game.Press("[ConfirmationView] Button - Ok");
    EXPECT_EQ(game.Windows(), (Windows{"Waiting", "CreateWorld", "GameHud"}));
    EXPECT_EQ(game.newWorlds, 1) << "pushed at the confirmation";
    // the reset runs at the end of the frame after the confirmation's, the windows close three frame ends later
    game.Frames(3);
    EXPECT_EQ(game.Windows(), (Windows{"Waiting", "CreateWorld", "GameHud"}));
    game.Frames(1);
    EXPECT_EQ(game.Windows(), (Windows{"GameHud"}));
}

}  // namespace
}  // namespace terrarch::app
