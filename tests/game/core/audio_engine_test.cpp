// The sound facade: the silent stand-ins and the requests' factories (the engines are tested with the
// platform services).
#include "game/core/audio_engine.hpp"

#include <gtest/gtest.h>

#include "game/core/constant_names.hpp"

namespace {

using namespace terrarch;
using core::AudioEngine;
using core::AudioEvent;

TEST(AudioEngine, BeforeAnyEngineIsRegisteredRequestsGoToSilence) {
    // The main engine is held in static state, so it is cleared first; one set earlier in the same
    // program would otherwise answer.
    AudioEngine::SetMain(nullptr);
    EXPECT_NE(dynamic_cast<AudioEngine::EmptyMainEngine*>(&AudioEngine::Main()), nullptr);
    EXPECT_NO_THROW(AudioEngine::Main().Event(AudioEvent::OneShot(core::AudioPack::CLICK)));
    EXPECT_NO_THROW(AudioEngine::World().Play("Rain", {1, 2, 3}));
    EXPECT_NO_THROW(AudioEngine::Main().StopAll());
}

TEST(AudioEngine, TheFactoriesSetActionAndType) {
    const AudioEvent one = AudioEvent::OneShot("Click"), play = AudioEvent::LoopPlay("Rain"),
                     stop = AudioEvent::LoopStop("Rain");
    EXPECT_EQ(one.AudioAction(), core::EAudioAction::Play);
    EXPECT_EQ(one.EventType(), core::EEventType::OneShot);
    EXPECT_EQ(play.AudioAction(), core::EAudioAction::Play);
    EXPECT_EQ(play.EventType(), core::EEventType::Loop);
    EXPECT_EQ(stop.AudioAction(), core::EAudioAction::Stop);
    EXPECT_EQ(stop.EventName(), "Rain");
}

}  // namespace
