// The sound facade.
#include "game/core/audio_engine.hpp"

namespace terrarch::core {

namespace {
// Holds the current main and world sound engines and a set of event names, all shared by the whole
// program; while no engine is set, callers get an empty one, so they need no null check.
IMainAudioEngine* mainEngine = nullptr;
IWorldAudioEngine* worldEngine = nullptr;
}  // namespace

IMainAudioEngine& AudioEngine::Main() {
    static EmptyMainEngine empty;  // made at the first use of the facade
    return mainEngine ? *mainEngine : empty;
}

// Stores the pointer without taking ownership, so the engine must outlive its use here; null
// brings the empty engine back.
void AudioEngine::SetMain(IMainAudioEngine* engine) { mainEngine = engine; }

IWorldAudioEngine& AudioEngine::World() {
    static EmptyWorldEngine empty;
    return worldEngine ? *worldEngine : empty;
}

void AudioEngine::SetWorld(IWorldAudioEngine* engine) { worldEngine = engine; }

// Created at the first call, so the set is ready whichever caller comes first.
std::unordered_set<std::string>& GlobalAudioEvents::Names() {
    static std::unordered_set<std::string> names;
    return names;
}

bool GlobalAudioEvents::IsInvoked(const std::string& name) { return Names().contains(name); }

// Adding a name twice changes nothing; it stays known until Clear().
void GlobalAudioEvents::Add(const std::string& name) { Names().insert(name); }

void GlobalAudioEvents::Clear() { Names().clear(); }

}  // namespace terrarch::core
