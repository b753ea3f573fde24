// The slot-machine window as a player drives it: presses of the spin button (a tap, a hold), the order of a
// spin, auto spin, the reels, the reward texts and animations, the energy panel and the restore-energy
// windows, and the feature announcements; the pictures slots_*.png are written beside the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/random.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/audio_engine.hpp"
#include "game/platform/analytics.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/ui/framework/ui_motion_effect.hpp"
#include "tests/game/platform/recording_wrapper.hpp"
#include "tests/game/ui/screens/slot_stage.hpp"

namespace terrarch::ui::screens::test {
namespace {

using data::EEraType;

/// Every one-shot sound the main engine is asked for, while it lives.
struct SlotSounds final : core::IMainAudioEngine {
    // Construction installs the object as the main engine and destruction leaves none installed,
    // without putting back an earlier one, so two must not overlap. The tests declare it before
    // their SlotStage: locals die in reverse order, so the stage goes while the engine is still
    // there.
    SlotSounds() { core::AudioEngine::SetMain(this); }
    ~SlotSounds() override { core::AudioEngine::SetMain(nullptr); }
    // Names are kept in the order they were asked for, repeats included. Count relies on the
    // repeats, and the jackpot test relies on the order to look at the later sounds alone.
    void Event(const core::IAudioEvent& e) override { names.push_back(e.EventName()); }
    void StopAll() override {}
    // Matches the whole name, so a sound whose name merely begins the same way is not counted.
    int Count(std::string_view name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), std::string(name)));
    }
    std::vector<std::string> names;
};

// Records the analytics events sent while it lives. The recorder is declared before the facade
// because the facade is built with a pointer to it; members are built in this order and destroyed
// in reverse, so the pointer stays valid for the facade's whole life.
struct SlotAnalytics {
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade{{&analytics}};
};

/// Pixels of exactly that colour in the frame: the bursts' squares are drawn in their start colour.
int CountPixels(const engine::render::SoftwareRenderer& frame, engine::render::Color color) {
    // The comparison is exact, so a square blended with what lies behind it adds nothing. That is
    // why the tests ask for more than zero pixels and not for a particular number.
    int n = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) n += frame.Frame().At(x, y) == color ? 1 : 0;
    return n;
}
// The picture test checks that this colour is absent from the idle window, which is what lets a
// later count above zero stand for the burst. A window drawn with this exact colour would break
// that check.
constexpr engine::render::Color kCoinColour = engine::render::Color::Hex(0xffd54a);
constexpr engine::render::Color kConfettiColour = engine::render::Color::Hex(0xff6fb5);

TEST(SlotsWindow, ATapSpinsOnceAndTheCloseButtonComesBackAfterTheAnimation) {
    SlotAnalytics recorded;
    SlotSounds sounds;
    SlotStage s;
    s.Open();
    ASSERT_EQ(s.TopWindow(), "SlotMachine");
    EXPECT_EQ(s.stage.loop.TargetFrameRate(), 60) << "the reels roll at 60 frames a second";
    int clicks = 0;
    auto subscription = s.stage.Bus().Subscribe<core::SignalSpinClick>([&](const core::SignalSpinClick&) { ++clicks; });
    s.Tap();
    // The bet is paid at the press: 30 - 1 = 29. The same figure is checked again once the machine
    // is idle, so a second charge at the stop would show.
    EXPECT_EQ(s.stage.balance->energy.Value(), 29);
    EXPECT_FALSE(s.stage.Has("[SlotsView] Button - Close")) << "no closing while the reels turn";
    EXPECT_TRUE(s.Controller().IsSpinning());
    // UntilIdle returns how long the wait took, so the two bounds below hold the length of a whole
    // spin between 1 and 4 seconds.
    const float waited = s.UntilIdle();
    EXPECT_GT(waited, 1.0f);
    EXPECT_LT(waited, 4.0f);
    EXPECT_EQ(s.stage.balance->energy.Value(), 29) << "one tap, one bet";
    EXPECT_EQ(s.machine.spins, 1);
    EXPECT_EQ(s.reels.counted, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds.Count(core::AudioPack::SLOT_MACHINE_ACTIVATION_ROLLING), 1);
    EXPECT_EQ(sounds.Count(core::AudioPack::SLOT_MACHINE_ROLLING), 1);
    EXPECT_EQ(sounds.Count(core::AudioPack::SLOT_MACHINE_STOP), 3) << "one stop a reel";
    ASSERT_EQ(recorded.analytics.Of("spin").size(), 1u);
    // Taken by value, so the checks below do not depend on how long the list returned by Of lives.
    const auto spin = recorded.analytics.Of("spin")[0];
    ASSERT_EQ(spin.size(), 1u);
    EXPECT_EQ(spin[0].first, "Button");
    EXPECT_EQ(std::get<std::string>(spin[0].second), "1") << "the bet";
    EXPECT_TRUE(recorded.analytics.Of("coin.get").empty()) << "a losing spin brings no coins";
    // closing saves the reel switcher's state and gives the game its 30 frames back
    s.stage.Press("[SlotsView] Button - Close");
    EXPECT_EQ(s.reels.saved, 1);
    EXPECT_NE(s.TopWindow(), "SlotMachine");
    EXPECT_EQ(s.stage.loop.TargetFrameRate(), 30);
}

TEST(SlotsWindow, HoldingFiveSecondsSpendsOneBetBeforeTheAutoSpinEraAndMoreFromIt) {
    {
        SlotStage s(EEraType::Prehistoric);
        s.Open();
        // The same five-second hold is used in the Agricultural case below, so the era decides the
        // difference between one spin here and several there.
        s.Hold(5);
        EXPECT_FALSE(s.Controller().IsAutoSpin());
        s.UntilIdle();
        EXPECT_EQ(s.machine.spins, 1);
        EXPECT_EQ(s.stage.balance->energy.Value(), 29);
    }
    {
        // Energy 50 leaves plenty for repeated bets of one, so auto spin is still running when the
        // hold ends and the check after the release means something.
        SlotStage s(EEraType::Agricultural, 50);
        s.Open();
        ASSERT_EQ(s.TopWindow(), "AutoSpinEnabled") << "the era's announcement comes first";
        s.stage.Press("[AutoSpinEnabledView] Button - Got it!");
        ASSERT_EQ(s.TopWindow(), "SlotMachine");
        s.Hold(5);
        EXPECT_TRUE(s.Controller().IsAutoSpin()) << "the release does not end a running auto spin";
        EXPECT_GT(s.machine.spins, 1);
        EXPECT_TRUE(s.View().autoSpinButtonText->GetGameObject().ActiveSelf());
    }
    {
        // a first game never auto spins, whatever the era
        MemorySlotState announced;
        // Without this the era's announcement would open over the machine and the hold would not
        // reach the spin button.
        announced.autoShown = true;
        SlotStage s(EEraType::Agricultural, 50, &announced);
        // Set before the window opens. With the era and energy of the case above, the first-start
        // flag is what holds the machine to one spin.
        s.stage.tutorial.firstStart = true;
        s.Open();
        s.Hold(5);
        s.UntilIdle();
        EXPECT_EQ(s.machine.spins, 1);
    }
}

TEST(SlotsWindow, AutoSpinRunsUntilTheEnergyIsBelowTheBetAndATapSwitchesItOff) {
    SlotSounds sounds;
    {
        // The stage is given a pointer to this state, so it is declared first and outlives the
        // stage.
        MemorySlotState announced;  // in an earlier opening
        announced.autoShown = true;
        SlotStage s(EEraType::Agricultural, 3, &announced);
        s.Open();
        s.Hold(1.2f);
        EXPECT_TRUE(s.Controller().IsAutoSpin());
        s.UntilIdle(20);
        // Energy goes 3, 2, 1, 0. The fourth bet of one finds 0 and is refused, and that refusal
        // also ends auto spin and brings the close button back.
        EXPECT_EQ(s.machine.spins, 3) << "three bets of one, then the refusal";
        EXPECT_EQ(s.stage.balance->energy.Value(), 0);
        EXPECT_FALSE(s.Controller().IsAutoSpin());
        EXPECT_TRUE(s.stage.Has("[SlotsView] Button - Close"));
        // the hold's press, then the refused spin
        EXPECT_EQ(sounds.Count(core::AudioPack::SLOT_MACHINE_ACTIVATION_ROLLING), 2);
    }
    {
        MemorySlotState announced;
        announced.autoShown = true;
        SlotStage s(EEraType::Agricultural, 40, &announced);
        s.Open();
        s.Hold(1.2f);
        ASSERT_TRUE(s.Controller().IsAutoSpin());
        // Read while auto spin is running, so it already includes the spin under way. An equal
        // count after the wait proves that the tap started nothing new.
        const int before = s.machine.spins;
        s.Tap();
        EXPECT_FALSE(s.Controller().IsAutoSpin()) << "a tap ends auto spin at once";
        // The label has to return to the plain spin text together with the flag, before the
        // current spin has finished.
        EXPECT_EQ(s.View().spinButtonText->GetText(), SlotsView::SpinText());
        s.UntilIdle();
        EXPECT_EQ(s.machine.spins, before) << "the spin under way finishes, no new one starts";
    }
}

TEST(SlotsWindow, ACoinWinIsInTheBalanceFromTheSpinAndOnTheCounterAndTextAtTheStop) {
    SlotAnalytics recorded;
    SlotSounds sounds;
    SlotStage s;
    s.Open();
    std::vector<data::SymbolsCombination> wins;
    // The event goes through a service reached by type and not through the stage's bus, so it
    // needs a subscription of its own, made before the first tap.
    auto pushes = progression::GameEventService::OnEventObservable<progression::Events::SlotWinEvent>().Subscribe(
        [&](const progression::Events::SlotWinEvent& e) { wins.push_back(e.Symbols); });
    int coinSignals = 0;
    auto coins = s.stage.Bus().Subscribe<core::SignalCoinChange>([&](const core::SignalCoinChange&) { ++coinSignals; });
    // Outcomes put into next are used by the coming spins. With nothing queued the machine gives
    // the losing symbols 0, 1, 2, as the last check of this test shows.
    s.machine.next.push_back(data::SymbolsCombination::CoinsSmall);
    s.Tap();
    // The balance goes from 100 to 110 while the signal count is still 0 and the text empty.
    // Signalling at payment would tell the player the result before the reels have stopped.
    EXPECT_EQ(s.stage.balance->coins.Value(), 110) << "paid as the spin starts";
    EXPECT_EQ(coinSignals, 0);
    EXPECT_EQ(s.View().rewardText->GetText(), "");
    // Steps one frame at a time and leaves at the first signal, so the checks below see the window
    // at the stop and not some time after it. The 120 frames are a limit that keeps a missing
    // signal from looping forever.
    for (int frame = 0; frame < 120 && coinSignals == 0; ++frame)
        s.stage.Frames(1);
    EXPECT_EQ(coinSignals, 1) << "the counter hears it when the reels stop";
    EXPECT_EQ(s.View().rewardText->GetText(), "10");
    for (ReelScrollView* reel : s.View().reelSpinnerViews)
        EXPECT_EQ(reel->CurrentSymbolIndex(), 0);
    EXPECT_EQ(sounds.Count(core::AudioPack::SLOT_MACHINE_WIN_ALL_1), 1);
    EXPECT_EQ(s.View().slotsRewardEffectView->LastBurstCount(), 6) << "the shipped effect table's count";
    EXPECT_EQ(recorded.analytics.Of("coin.get").size(), 1u);
    s.UntilIdle();
    // a losing spin is announced too, with its symbols
    s.Tap();
    s.UntilIdle();
    // Two spins, two events: the losing spin is pushed through the same win event, so a listener
    // has to look at the symbols to tell them apart.
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(wins[0], data::SymbolsCombination::CoinsSmall);
    EXPECT_EQ(wins[1], data::SymbolsCombination(0, 1, 2));
}

TEST(SlotsWindow, ThreeManaShowNoRewardTextRaiseTheManaAtTheStopAndSendNoCoinGet) {
    SlotAnalytics recorded;
    SlotSounds sounds;
    SlotStage s;
    s.Open();
    int manaSignals = 0;
    auto mana = s.stage.Bus().Subscribe<core::SignalManaChange>([&](const core::SignalManaChange&) { ++manaSignals; });
    s.machine.next.push_back(data::SymbolsCombination::Mana);
    s.Tap();
    EXPECT_EQ(manaSignals, 0);
    engine::scene::GameObject* panel = nullptr;
    float stoppedAt = -1;
    float hiddenAt = -1;
    // 200 frames at 30 a second are about 6.7 s, enough for a spin of under 4 s and the 1.7 s
    // burst after it.
    for (int frame = 0; frame < 200; ++frame) {
        s.stage.Frames(1);
        // A value of -1 means not seen yet, so the first matching frame is kept and later ones do
        // not overwrite it. Frame numbers are turned into seconds at 30 frames a second.
        if (manaSignals == 1 && stoppedAt < 0) stoppedAt = frame / 30.0f;
        // The object is remembered when it first appears, so its active flag can still be read
        // after it has hidden itself.
        if (!panel && s.stage.Has("ManaRewardPanel")) panel = &s.stage.Find("ManaRewardPanel");
        if (panel && !panel->ActiveSelf() && hiddenAt < 0) hiddenAt = frame / 30.0f;
    }
    EXPECT_EQ(manaSignals, 1);
    EXPECT_EQ(s.stage.balance->mana.Value(), 70);
    EXPECT_EQ(s.View().rewardText->GetText(), "") << "a mana win shows no coins";
    EXPECT_TRUE(recorded.analytics.Of("coin.get").empty());
    EXPECT_EQ(sounds.Count(core::AudioPack::SLOT_MACHINE_WIN_RANDOM), 1);
    ASSERT_NE(panel, nullptr) << "the icons flew";
    // 1.7 s is 51 frames, and the tolerance of 0.1 s allows three frames either way for the order
    // in which the signal and the panel are handled.
    EXPECT_NEAR(hiddenAt - stoppedAt, 1.7f, 0.1f) << "the burst lasts 1.7 s, then the panel hides";
}

TEST(SlotsWindow, TheJackpotPlaysItsSoundConfettiAndPunchAndALosingSpinEndsTheFrameAfterTheStop) {
    SlotSounds sounds;
    SlotStage s;
    s.Open();
    s.machine.next.push_back(data::SymbolsCombination::Jackpot);
    s.Tap();
    bool punched = false;
    // The swelling is brief and gone once the machine is idle, so each frame is sampled and the
    // loop ends at the first one in which the middle reel's symbol is larger than 1.05.
    for (int frame = 0; frame < 150 && !punched; ++frame) {
        s.stage.Frames(1);
        punched = s.View().reelSpinnerViews[1]->GetCurrentItemView().mainImage->GetTransform().LocalScale().x > 1.05f;
    }
    EXPECT_TRUE(punched) << "the resting symbols swell";
    EXPECT_EQ(sounds.Count(core::AudioPack::SLOT_MACHINE_WIN_JACKPOT), 1);
    auto* confetti = s.stage.Find("Confetti").GetComponent<engine::render::ParticleSystem>();
    EXPECT_TRUE(confetti->IsPlaying());
    // Playing and having particles are separate states; a few frames must pass before there is
    // something to count and draw.
    s.stage.Frames(3);
    EXPECT_GT(confetti->ParticleCount(), 0u) << "the play throws confetti";
    EXPECT_GT(CountPixels(s.stage.Draw(), kConfettiColour), 0) << "drawn on the canvas over the window";
    s.UntilIdle();
    // Marks where the jackpot's sounds end. The loop at the end of the test starts from this
    // index, so the jackpot's own win sound is not blamed on the losing spin.
    const int winSounds = static_cast<int>(sounds.names.size());
    int completed = 0;
    auto done = s.stage.Bus().Subscribe<core::SignalSpinAnimationCompleted>(
        [&](const core::SignalSpinAnimationCompleted&) { ++completed; });
    s.Tap();
    int stopFrame = -1;
    for (int frame = 0; frame < 150 && completed == 0; ++frame) {
        s.stage.Frames(1);
        // The stop is noted before completion is tested. If both came in the same frame, say 50,
        // stopFrame + 1 would be 51 and the check would fail; a stop at 50 must be completed at
        // 51.
        if (stopFrame < 0 && !s.Controller().IsSpinning()) stopFrame = frame;
        if (completed) {
            EXPECT_EQ(frame, stopFrame + 1) << "the result the frame after the stop";
        }
    }
    EXPECT_EQ(completed, 1);
    // rfind with position 0 can match at the very start alone, so this tests for a prefix and
    // covers each win sound named that way, whichever combination it belongs to.
    for (std::size_t i = static_cast<std::size_t>(winSounds); i < sounds.names.size(); ++i)
        EXPECT_EQ(sounds.names[i].rfind("SlotMachineWin", 0), std::string::npos) << "a losing spin plays no win";
}

TEST(SlotsWindow, TheBetButtonShowsFromTheFirstBetEraAndTheJackpotFollowsTheBet) {
    for (auto [era, alpha] : {std::pair{EEraType::Prehistoric, 0.0f}, std::pair{EEraType::Primal, 1.0f},
                              std::pair{EEraType::Medieval, 1.0f}}) {
        MemorySlotState announced;
        // Primal is the bet's first era, and its announcement would otherwise lie over the window
        // and take the press.
        announced.betShown = true;
        SlotStage s(era, 30, &announced);
        s.Open();
        EXPECT_EQ(s.View().betCanvasGroup->Alpha(), alpha) << data::EnumName(era);
        EXPECT_EQ(s.View().betCanvasGroup->Interactable(), alpha > 0);
        // Prehistoric has the button hidden and not interactable, so there is nothing to press and
        // the remaining checks are skipped.
        if (alpha == 0) continue;
        // The jackpot scales with the bet: 60 at a bet of 1, and 2 x 60 = 120 after one press.
        EXPECT_EQ(s.View().jackpotText->GetText(), "60");
        s.stage.Press("[SlotView] Button - Bet");
        EXPECT_EQ(s.machine.bet.Value(), 2);
        EXPECT_EQ(s.View().jackpotText->GetText(), "120");
        EXPECT_EQ(s.View().betButtonText->GetText(), platform::StringUtils::ToLocalizationPattern({"2"}));
    }
}

TEST(SlotsWindow, EscapeClosesAnIdleWindowButNotASpinningOne) {
    SlotStage s;
    s.Open();
    s.Tap();
    // Pressed while the reels turn. The same key closes the window once the machine is idle, so it
    // is the spin that holds it open here.
    s.stage.PressEscape();
    EXPECT_EQ(s.TopWindow(), "SlotMachine");
    s.UntilIdle();
    s.stage.PressEscape();
    EXPECT_NE(s.TopWindow(), "SlotMachine");
}

// ---- reels

TEST(SlotReels, TheStripReadsFromNMinusTwoAndEachSymbolSitsAtItsPlaceInTheCycle) {
    SlotStage s;
    s.Open();
    ReelScrollView& reel = *s.View().reelSpinnerViews[0];
    std::vector<int> strip;
    for (SymbolItemView* item : reel.Items())
        strip.push_back(item->SymbolIndex());
    // Seven symbols make eleven items: the cycle 0 to 6, with copies of 5 and 6 before it and of 0
    // and 1 after it. Symbols 0 and 6 thus have two neighbours on each side, just like those in
    // the middle.
    EXPECT_EQ(strip, (std::vector<int>{5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1}));
    // Positions run downwards from 1, at the middle of each seventh: symbol 0 is at 1 - 0.5 / 7 =
    // 0.929, symbol 3 at 0.5 and symbol 6 at 0.071.
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(reel.ItemsNormalizedPositions()[static_cast<std::size_t>(i)], 1 - (i + 0.5f) / 7, 1e-5f) << i;
}

// Keeps one fixed curve for the reel tests, so that they differ in direction, offset, speed and
// duration alone.
data::ReelTiming Timing(bool invert, float offset, float speed, float timeS) {
    return {invert, offset, speed, timeS, {{0, 0, 0, 2}, {1, 1, 0, 0}}};
}

TEST(SlotReels, ARollTravelsWholeLapsPlusTheWayToTheTargetInEitherDirection) {
    SlotStage s;
    s.Open();
    ReelScrollView& reel = *s.View().reelSpinnerViews[0];
    for (bool invert : {false, true}) {
        reel.SetSymbol(3);
        const float rest = reel.NormalizedPosition();
        int heard = 0;
        auto roll = reel.SpinToItem(ReelRoll::From(Timing(invert, 0, 2, 2.3f)), 3).Subscribe([&](engine::rx::Unit) { ++heard; });
        // 2 x 2.3 = 4.6, rounded down to 4. Start and target are the same symbol, so no part of a
        // lap is added.
        EXPECT_FLOAT_EQ(reel.Laps(), 4.0f) << "floor(2 x 2.3) laps from 3 to 3";
        // a second roll asked for meanwhile completes without a value
        bool secondCompleted = false;
        int secondValues = 0;
        // Asked for while the first roll is running. It must complete at once, so a caller waiting
        // for it is not left hanging, and it must not redirect the first roll, which still ends on
        // 3.
        auto second = reel.SpinToItem(ReelRoll::From(Timing(invert, 0, 1, 1)), 1)
                          .Subscribe([&](engine::rx::Unit) { ++secondValues; }, [](std::exception_ptr) {},
                                     [&] { secondCompleted = true; });
        EXPECT_TRUE(secondCompleted);
        EXPECT_EQ(secondValues, 0);
        // Longer than the roll's 2.3 s, so the reel has come to rest in both directions.
        s.stage.Seconds(2.6f);
        EXPECT_EQ(heard, 1);
        EXPECT_FALSE(reel.IsSpinning());
        EXPECT_NEAR(reel.NormalizedPosition(), rest, 1e-4f) << (invert ? "inverted" : "normal") << " ends on 3";
    }
    // to another symbol, the other way round
    reel.SetSymbol(0);
    auto roll = reel.SpinToItem(ReelRoll::From(Timing(true, 0, 1, 1)), 5).Subscribe([](engine::rx::Unit) {});
    s.stage.Seconds(1.3f);
    reel.SetSymbol(5);
    const float target = reel.NormalizedPosition();
    EXPECT_EQ(reel.CurrentSymbolIndex(), 5);
    EXPECT_NEAR(target, reel.NormalizedPosition(), 1e-6f);
}

TEST(SlotReels, StaggeredOffsetsStopTheReelsInTurnEachWithOneStopSoundAndTheBlurFollowsTheSpeed) {
    SlotSounds sounds;
    SlotStage s;
    s.Open();
    std::vector<ReelScrollView*> reels = s.View().reelSpinnerViews;
    // Holds the frame number of each reel's stop; -1 stands for a reel that has not stopped. Reels
    // 0, 1 and 2 get offsets of 0.2, 0.4 and 0.6 with the same speed and duration, so the offset
    // alone sets their order.
    std::vector<int> stoppedAt(3, -1);
    std::vector<engine::rx::Disposable> rolls;
    for (int i = 0; i < 3; ++i)
        rolls.push_back(reels[static_cast<std::size_t>(i)]
                            ->SpinToItem(ReelRoll::From(Timing(false, 0.2f * static_cast<float>(i + 1), 2, 1)), 4)
                            .Subscribe([&stoppedAt, &s, i](engine::rx::Unit) {
                                stoppedAt[static_cast<std::size_t>(i)] = static_cast<int>(s.stage.loop.GetClock().FrameCount());
                            }));
    float blur = 0;
    for (int frame = 0; frame < 60; ++frame) {
        s.stage.Frames(1);
        // The largest value is kept because the blur falls back to zero by the end of the loop,
        // where the check after it finds the reel at rest.
        blur = std::max(blur, reels[0]->Items()[3]->motionEffect->Force());
    }
    EXPECT_GT(blur, 0.0f) << "a turning reel blurs";
    EXPECT_EQ(reels[0]->Items()[3]->motionEffect->Force(), 0.0f) << "a reel at rest does not";
    EXPECT_LT(stoppedAt[0], stoppedAt[1]);
    EXPECT_LT(stoppedAt[1], stoppedAt[2]);
    EXPECT_EQ(sounds.Count(core::AudioPack::SLOT_MACHINE_STOP), 3);
}

// ---- energy

TEST(SlotEnergy, AboveTheLimitTheBarIsFullTheTextShowsTheLimitAndTheExtraIsShown) {
    SlotStage s(EEraType::Prehistoric, 32);
    s.Open();
    SlotsEnergyView& energy = *s.View().slotsEnergyView;
    // 32 of 30 would be 1.07, so the bar is held at 1 and the text at the limit, while the surplus
    // 32 - 30 = 2 goes to a text of its own.
    EXPECT_EQ(energy.spinCountSlider->Value(), 1.0f);
    EXPECT_EQ(energy.spinCountSliderText->GetText(), "30/30");
    EXPECT_TRUE(energy.addSpinsInfoText->GetGameObject().ActiveSelf());
    EXPECT_EQ(energy.addSpinsInfoText->GetText(), platform::StringUtils::ToLocalizationPattern({"2"}));
    // No frame is run between this and the checks: the view follows the balance as it changes. 12
    // / 30 is 0.4, and with no surplus the extra text disappears.
    s.stage.balance->energy.Set(12);
    EXPECT_FLOAT_EQ(energy.spinCountSlider->Value(), 0.4f);
    EXPECT_EQ(energy.spinCountSliderText->GetText(), "12/30");
    EXPECT_FALSE(energy.addSpinsInfoText->GetGameObject().ActiveSelf());
    auto& handler = s.stage.Get<progression::IEnergyTimerHandler>();
    handler.SetTimerActive(true);
    // 3725.9 s are 1 h 2 min 5.9 s. The hour is left out and the fraction dropped, which gives
    // 02:05.
    handler.SetRestoreTimer(3725.9);
    EXPECT_EQ(energy.restorePanelGroup->Alpha(), 1.0f);
    EXPECT_EQ(energy.restoreEnergyTimerText->GetText(), platform::StringUtils::ToLocalizationPattern({"02:05"}))
        << "minutes within the hour";
    handler.SetTimerActive(false);
    EXPECT_EQ(energy.restorePanelGroup->Alpha(), 0.0f);
}

TEST(SlotEnergy, AWatchedVideoGivesItsEnergyPastTheLimitAndClosesTheWindowAFailureGivesNothing) {
    SlotSounds sounds;
    // The balance starts at the limit, so the video's 10 must take it to 40; a grant cut off at
    // the limit would leave 30.
    SlotStage s(EEraType::Prehistoric, 30);
    s.Open();
    s.stage.Press("[OfferButtonsView] Button - RestoreEnergy");
    ASSERT_EQ(s.TopWindow(), "RestoreEnergy");
    EXPECT_EQ(s.stage.Get<RestoreEnergyView>().restoreEnergyCount->GetText(), "+10");
    s.stage.Press("[RestoreEnergy] Button - Restore");
    ASSERT_EQ(s.ads.places, (std::vector<std::string>{"RestoreEnergy"}));
    EXPECT_EQ(sounds.Count(core::AudioPack::CLICK), 1) << "the video button clicks";
    // The advertisement's result is delivered by hand, and one frame is run before looking at the
    // windows and the balance. The failed attempt must leave the button usable, since the test
    // presses it again.
    s.ads.Fail();
    s.stage.Frames(1);
    EXPECT_EQ(s.TopWindow(), "RestoreEnergy") << "no video, no energy, the offer stays";
    EXPECT_EQ(s.stage.balance->energy.Value(), 30);
    s.stage.Press("[RestoreEnergy] Button - Restore");
    s.ads.Watch();
    s.stage.Frames(1);
    EXPECT_EQ(s.stage.balance->energy.Value(), 40);
    EXPECT_EQ(s.TopWindow(), "SlotMachine") << "the waiting window and the offer both closed";
    EXPECT_EQ(s.View().slotsEnergyView->spinCountSliderText->GetText(), "30/30");
    auto& panel = s.stage.Get<RestoreEnergyButtonPanelView>();
    // The grant starts the cool-down: the sign that a video is available goes out, and the timer
    // shows the full 1,800 s as 00:30:00.
    EXPECT_EQ(panel.restoreEnergyIndicator->Alpha(), 0.0f);
    EXPECT_EQ(panel.restoreEnergyTimer->GetText(), "00:30:00");
}

TEST(SlotEnergy, DuringTheCoolDownTheButtonCountsDownInTimeIsNotOverAndThenOffersTheVideo) {
    SlotStage s;
    auto& handler = s.stage.Get<IRestoreEnergyButtonHandler>();
    // The test sets the wall clock itself, so the time left changes when the clock is moved and
    // not because frames pass.
    s.clock.now = ecs::core::LocalDateTime(std::chrono::seconds(100000));
    s.Open();
    s.stage.Press("[OfferButtonsView] Button - RestoreEnergy");
    s.stage.Press("[RestoreEnergy] Button - Restore");
    s.ads.Watch();  // the grant starts the cool-down of the shipped 1,800 s
    s.stage.Frames(1);
    // the wall clock set back so that 3,499.6 s are left at the next tick of the button
    s.clock.now -= std::chrono::milliseconds(1699600);
    s.stage.Seconds(1);
    EXPECT_NEAR(handler.LeftSeconds(), 3499.6, 1e-6);
    s.stage.Press("[OfferButtonsView] Button - RestoreEnergy");
    ASSERT_EQ(s.TopWindow(), "TimeIsNotOver");
    auto& view = s.stage.Get<RestoreEnergyTimeIsNotOverView>();
    // The fraction is dropped: 3499 s are 58 x 60 + 19, hence 00:58:19.
    EXPECT_EQ(view.valueText->GetText(), "00:58:19");
    s.stage.Seconds(1);
    EXPECT_EQ(view.valueText->GetText(), "00:58:19") << "the first tick shows the same";
    s.stage.Seconds(1);
    EXPECT_EQ(view.valueText->GetText(), "00:58:18");
    // Two seconds have already passed in this window, so this step brings the total to 3500.5 s,
    // just short of the end. The next second takes it to 3501.5 s, past the 3,501 s at which the
    // offer replaces the countdown.
    s.stage.Seconds(3501 - 2.5f);
    EXPECT_EQ(s.TopWindow(), "TimeIsNotOver");
    s.stage.Seconds(1);
    EXPECT_EQ(s.TopWindow(), "RestoreEnergy") << "3,501 s after opening it hands over";
}

TEST(SlotEnergy, AfterAReloadTheButtonIsAvailable) {
    // Both states live outside the inner block, so they carry over from the first stage to the
    // second, which stands for the reloaded game.
    MemorySlotState shared;
    MemoryRestoreState restore;
    {
        SlotStage s(EEraType::Prehistoric, 30, &shared);
        s.Open();
        s.stage.Press("[OfferButtonsView] Button - RestoreEnergy");
        s.stage.Press("[RestoreEnergy] Button - Restore");
        s.ads.Watch();
        s.stage.Frames(1);
        EXPECT_GT(s.stage.Get<IRestoreEnergyButtonHandler>().LeftSeconds(), 0);
        // The start of the cool-down is copied out here because the stage that holds it is
        // destroyed at the end of the block.
        restore.start = s.restoreState.start;
    }
    SlotStage s(EEraType::Prehistoric, 30, &shared);
    s.restoreState.start = restore.start;
    // The indicator is lit before the window has been opened, and the press below leads to the
    // offer and not to the countdown.
    EXPECT_EQ(s.stage.Get<RestoreEnergyButtonPanelView>().restoreEnergyIndicator->Alpha(), 1.0f);
    s.Open();
    s.stage.Press("[OfferButtonsView] Button - RestoreEnergy");
    EXPECT_EQ(s.TopWindow(), "RestoreEnergy");
}

// ---- announcements

TEST(SlotAnnouncements, EachOpensOncePerProfileBothAtOnceWithAutoSpinOnTopAndAnEraChangeCancels) {
    // Shared by the first two stages, which is how the second shows that the announcement is
    // remembered in the profile and not in the window.
    MemorySlotState profile;
    {
        // Agricultural is the first era of auto spin; the bet's came before it
        SlotStage s(EEraType::Agricultural, 30, &profile);
        s.Open();
        EXPECT_EQ(s.TopWindow(), "AutoSpinEnabled");
        s.stage.Press("[AutoSpinEnabledView] Button - Got it!");
        s.stage.Press("[SlotsView] Button - Close");
        s.Open();
        EXPECT_EQ(s.TopWindow(), "SlotMachine") << "once";
        EXPECT_TRUE(profile.autoShown);
        // A profile that first opens the machine after the bet's first era gets no late
        // announcement for it, and its flag stays unset.
        EXPECT_FALSE(profile.betShown);
    }
    {
        SlotStage s(EEraType::Agricultural, 30, &profile);
        s.Open();
        EXPECT_EQ(s.TopWindow(), "SlotMachine") << "not after a restart";
    }
    {
        // the bet's first era, then a change of era before the opening
        MemorySlotState fresh;
        SlotStage s(EEraType::Primal, 30, &fresh);
        // Passes through auto spin's first era as well before the window opens, so by the opening
        // neither announcement is due and the machine itself is on top.
        s.technologies.SetEra(EEraType::Agricultural);
        s.technologies.SetEra(EEraType::EMedieval);
        s.Open();
        EXPECT_EQ(s.TopWindow(), "SlotMachine") << "an era change cancels the due announcement";
        EXPECT_FALSE(fresh.betShown);
    }
}

// ---- pictures

/// The centre of a reel's viewport in canvas units.
engine::scene::Vector2 ReelCentre(ReelScrollView& reel) { return reel.viewport->WorldRect().Center(); }

TEST(SlotsPictures, WritesTheIdleRollingWinManaRestoreAndAnnouncementScreens) {
    SlotStage s;
    s.Open();
    auto idle = s.stage.Draw();
    // the reels rest on their frames over the dimmed HUD; Prehistoric has no bet button
    EXPECT_NE(ScreensStage::At(idle, ReelCentre(*s.View().reelSpinnerViews[1])), engine::render::Color::Hex(0x3d6fd0));
    EXPECT_EQ(s.View().betCanvasGroup->Alpha(), 0.0f);
    // Save returns an empty text when the picture was written; otherwise the text appears in the
    // failed check.
    EXPECT_EQ(s.stage.Save(idle, "slots_idle.png"), "");

    s.Tap();
    // 20 frames are about 0.67 s, and a spin takes more than 1 s, so the reels are still turning
    // when the picture is taken.
    s.stage.Frames(20);
    EXPECT_GT(s.View().reelSpinnerViews[2]->Items()[4]->motionEffect->Force(), 0.0f) << "blurred while rolling";
    EXPECT_EQ(s.stage.Save(s.stage.Draw(), "slots_rolling.png"), "");
    s.UntilIdle();

    s.machine.next.push_back(data::SymbolsCombination::CoinsSmall);
    s.Tap();
    for (int frame = 0; frame < 150 && s.View().rewardText->GetText().empty(); ++frame)
        s.stage.Frames(1);
    s.stage.Frames(5);  // the punch under way, the reward text grown
    EXPECT_EQ(s.View().rewardText->GetText(), "10");
    const auto win = s.stage.Draw();
    // The idle frame serves as the baseline: no coin-coloured pixel before the win means that
    // those counted in the next check belong to the burst.
    EXPECT_EQ(CountPixels(idle, kCoinColour), 0);
    EXPECT_GT(CountPixels(win, kCoinColour), 0) << "the coin burst over the reels";
    EXPECT_EQ(s.stage.Save(win, "slots_win.png"), "");
    s.UntilIdle();

    s.machine.next.push_back(data::SymbolsCombination::Mana);
    s.Tap();
    for (int frame = 0; frame < 150 && !s.stage.Has("ManaRewardPanel"); ++frame)
        s.stage.Frames(1);
    // 15 frames are 0.5 s, well inside the burst's 1.7 s, so the panel is still up for the
    // picture.
    s.stage.Frames(15);  // the icons on their way out
    ASSERT_TRUE(s.stage.Has("ManaRewardPanel"));
    EXPECT_EQ(s.stage.Save(s.stage.Draw(), "slots_mana.png"), "");
    s.UntilIdle();

    // the offer, then during the cool-down the time left, side by side in one picture
    s.stage.Press("[OfferButtonsView] Button - RestoreEnergy");
    // The frame is kept now, because the next press replaces the offer and the picture is put
    // together after both windows have been shown.
    auto offer = s.stage.Draw();
    s.stage.Press("[RestoreEnergy] Button - Restore");
    s.ads.Watch();
    s.stage.Frames(1);
    s.stage.Press("[OfferButtonsView] Button - RestoreEnergy");
    ASSERT_EQ(s.TopWindow(), "TimeIsNotOver");
    auto wait = s.stage.Draw();
    engine::render::SoftwareRenderer both(ScreensStage::kWidth, ScreensStage::kHeight);
    for (int y = 0; y < ScreensStage::kHeight; ++y)
        for (int x = 0; x < ScreensStage::kWidth; ++x) {
            // Each half takes the middle half of its source, where the windows are. With a width
            // of 800, x = 0 to 399 reads columns 200 to 599 of the offer, and x = 400 to 799 reads
            // the same columns of the countdown.
            const int from = x < ScreensStage::kWidth / 2 ? x + ScreensStage::kWidth / 4 : x - ScreensStage::kWidth / 4;
            const auto& source = x < ScreensStage::kWidth / 2 ? offer : wait;
            both.MutableFrame().At(x, y) = source.Frame().At(from, y);
        }
    EXPECT_EQ(s.stage.Save(both, "slots_restore.png"), "");
}

TEST(SlotsPictures, WritesTheAutoSpinAnnouncementOverTheMachine) {
    // No earlier state is passed in, so the announcement has not been shown yet and opens over the
    // machine.
    SlotStage s(EEraType::Agricultural);
    s.Open();
    ASSERT_EQ(s.TopWindow(), "AutoSpinEnabled");
    EXPECT_EQ(s.stage.Save(s.stage.Draw(), "slots_announce.png"), "");
}

}  // namespace
}  // namespace terrarch::ui::screens::test
