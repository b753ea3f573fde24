// The game scene's stand-ins for services still to come: they do nothing and say so once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/app/pending_services.hpp"

namespace terrarch::app {
namespace {

TEST(PendingServices, TheBrushViewAndTheSoundPacksSayWhatIsMissingOnce) {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&lines](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    PendingBrushButtonView brush;
    PendingAudioPacks packs;
    for (int frame = 0; frame < 3; ++frame) {
        brush.SetBrushToggle(frame % 2 == 0);
        brush.SetDrawModeShown(true);
        EXPECT_EQ(packs.Get(frame == 0 ? "Click" : "Splash"), nullptr);
    }
    EXPECT_EQ(brush.ChangeCount(), 6);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[PendingBrushButtonView] Draw mode is not shown yet: no brush button view",
                         "[PendingAudioPacks] Sounds are silent: no sound packs yet (asked for Click)"}));
}

}  // namespace
}  // namespace terrarch::app
