// The world-audio gate: the slot machine's focus on the local layer refuses new world sounds, another
// window's focus allows them again, and the project layer's windows change nothing.
#include "game/ui/platform_services/audio_engine_service.hpp"

#include <gtest/gtest.h>

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::platform_services {
namespace {

using framework::EWindowLayer;
using framework::SignalFocusWindow;

// Supplies a name and nothing else; the state and back calls do nothing because the test fires
// focus signals directly.
struct NamedWindow final : framework::IWindow {
    // Inside the parentheses, name means the parameter, which hides the member of the same name.
    explicit NamedWindow(std::string name) : name(std::move(name)) {}
    std::string name;
    std::string Name() const override { return name; }
    void SetState(const framework::UiWindowState&) override {}
    void Back() override {}
    std::vector<core::IUiElement*> GetUiElements() override { return {}; }
};

TEST(AudioEngineService, TheSlotMachinesFocusOnTheLocalLayerStopsNewWorldSounds) {
    engine::di::Container c;
    c.InstallSignalBus();
    framework::BindUiSignals(c, EWindowLayer::Local);
    // Both layers are bound because the test fires focus signals on each id.
    framework::BindUiSignals(c, EWindowLayer::Project);
    auto& bus = c.Resolve<engine::di::SignalBus>();
    AudioEngineService service(bus);
    service.Initialize();
    // The signals carry plain pointers to these locals, so they must live through each FireId
    // below.
    NamedWindow slots("SlotMachine"), hud("GameHud"), error("Error");
    EXPECT_FALSE(service.IsWorldAudioDisable());
    bus.FireId(EWindowLayer::Local, SignalFocusWindow{&slots});
    EXPECT_TRUE(service.IsWorldAudioDisable());
    // A window of another name would lift the block if the service heard this layer; the flag
    // staying true shows it does not.
    bus.FireId(EWindowLayer::Project, SignalFocusWindow{&error});
    EXPECT_TRUE(service.IsWorldAudioDisable());
    bus.FireId(EWindowLayer::Local, SignalFocusWindow{&hud});
    EXPECT_FALSE(service.IsWorldAudioDisable());
    // Sets the block again before Dispose, so that the hud signal afterwards would visibly clear
    // it if the service still listened.
    bus.FireId(EWindowLayer::Local, SignalFocusWindow{&slots});
    service.Dispose();
    bus.FireId(EWindowLayer::Local, SignalFocusWindow{&hud});
    EXPECT_TRUE(service.IsWorldAudioDisable());  // no longer listening
}

}  // namespace
}  // namespace terrarch::ui::platform_services
