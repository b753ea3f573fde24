// The stand-ins for services still to come: the brush view and the sound packs that do nothing yet and
// say so once; the review that is never due, the volume kept in memory, the one language, the invite's flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/audio/audio_system.hpp"
#include "game/app/pending_services.hpp"
#include "tests/game/app/temp_data_folder.hpp"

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

TEST(PendingServices, NoReviewIsDueAndBothStreamsCompleteWithoutAStatus) {
    PendingAppReviewService review;
    EXPECT_FALSE(review.NeedAppReview());
    int values = 0, completions = 0;
    auto request = review.RequestReview().Subscribe([&](platform::ERequestReviewStatus) { ++values; },
                                                    [](std::exception_ptr) {}, [&] { ++completions; });
    auto launch = review.LaunchReview().Subscribe([&](platform::ELaunchReviewStatus) { ++values; },
                                                  [](std::exception_ptr) {}, [&] { ++completions; });
    EXPECT_EQ(values, 0);
    EXPECT_EQ(completions, 2);
}

TEST(PendingServices, TheVolumeIsClampedPublishedAndAppliedToTheSoundOutput) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    engine::audio::AudioSystem output(&loop, engine::audio::Backend::Silent);
    PendingAudioService audio;
    std::vector<float> heard;
    auto sub = audio.OnVolumeChange().Subscribe([&](const platform::AudioSettingDto& s) { heard.push_back(s.masterVolume); });
    audio.SetMasterVolume(0.25f);
    audio.SetMasterVolume(3.0f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.25f, 1.0f}));  // the current value first, on subscribe
    EXPECT_EQ(audio.Setting().masterVolume, 1.0f);
    EXPECT_EQ(output.MasterVolume(), 1.0f);
    audio.SetMasterVolume(-1.0f);
    EXPECT_EQ(output.MasterVolume(), 0.0f);
}

TEST(PendingServices, ACompletedInviteIsRememberedInThePreferences) {
    testing::TempDataFolder folder;
    {
        engine::app::PlayerPrefsStore prefs(folder.Path());
        PendingSocialViewerService viewer(prefs);
        viewer.SetTransitionCompleted();
    }
    engine::app::PlayerPrefsStore reread(folder.Path());
    EXPECT_EQ(reread.GetInt(PendingSocialViewerService::kIsCompletedKey, 0), 1);
}

}  // namespace
}  // namespace terrarch::app
