// The sound facade: requests of named sounds, the main and world engines they go to, and the silent
// engines that stand in until real ones register.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/scene/vector.hpp"

namespace terrarch::core {

enum class EAudioAction { Play = 0, Stop = 1 };
enum class EEventType { OneShot = 0, Loop = 1 };
/// Declared for the engines' kinds; nothing uses it.
enum class EAudioEngine { Main = 0, World = 1 };

/// One sound request: play or stop the sound pack `EventName`, once or as the loop.
class IAudioEvent {
  public:
    virtual ~IAudioEvent() = default;
    virtual EAudioAction AudioAction() const = 0;
    virtual const std::string& EventName() const = 0;
    virtual EEventType EventType() const = 0;
};

/// The plain request game code builds.
class AudioEvent final : public IAudioEvent {
  public:
    AudioEvent(EAudioAction audioAction, std::string eventName, EEventType eventType)
        : audioAction_(audioAction), eventName_(std::move(eventName)), eventType_(eventType) {}

    /// Play the sound once.
    static AudioEvent OneShot(std::string_view name) { return {EAudioAction::Play, std::string(name), EEventType::OneShot}; }
    /// Start the looping sound.
    static AudioEvent LoopPlay(std::string_view name) { return {EAudioAction::Play, std::string(name), EEventType::Loop}; }
    /// Stop the looping sound.
    static AudioEvent LoopStop(std::string_view name) { return {EAudioAction::Stop, std::string(name), EEventType::Loop}; }

    EAudioAction AudioAction() const override { return audioAction_; }
    const std::string& EventName() const override { return eventName_; }
    EEventType EventType() const override { return eventType_; }

  private:
    EAudioAction audioAction_;
    std::string eventName_;
    EEventType eventType_;
};

/// Non-positional sounds: interface clicks, jingles, loops.
class IMainAudioEngine {
  public:
    virtual ~IMainAudioEngine() = default;
    /// Plays or stops the named sound as the request says.
    virtual void Event(const IAudioEvent& audioEvent) = 0;
    /// Stops what the engine plays.
    virtual void StopAll() = 0;
};

/// Sounds placed in the world.
class IWorldAudioEngine {
  public:
    virtual ~IWorldAudioEngine() = default;
    virtual void Play(const std::string& name, engine::scene::Vector3 position) = 0;
};

/// The static facade every piece of game code plays sounds through; a missing engine is silent.
class AudioEngine {
  public:
    /// Accepts every call and does nothing.
    class EmptyMainEngine final : public IMainAudioEngine {
      public:
        void Event(const IAudioEvent&) override {}
        void StopAll() override {}
    };
    class EmptyWorldEngine final : public IWorldAudioEngine {
      public:
        void Play(const std::string&, engine::scene::Vector3) override {}
    };

    /// The registered main engine, or the silent one.
    static IMainAudioEngine& Main();
    /// Registers `engine` (nullptr unregisters). The caller keeps it alive while registered.
    static void SetMain(IMainAudioEngine* engine);
    static IWorldAudioEngine& World();
    static void SetWorld(IWorldAudioEngine* engine);
};

/// A process-wide set of event names; nothing in the game calls it.
class GlobalAudioEvents {
  public:
    static bool IsInvoked(const std::string& name);
    static void Add(const std::string& name);
    static void Clear();

  private:
    static std::unordered_set<std::string>& Names();
};

}  // namespace terrarch::core
