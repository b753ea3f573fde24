// The world audio engine.
#include "game/platform/world_audio_engine.hpp"

#include <algorithm>

#include "game/data/audio_tables.hpp"
#include "game/platform/audio_service.hpp"
#include "game/platform/audio_views.hpp"

namespace terrarch::platform::Impls {

MirelWorldAudioEngine::MirelWorldAudioEngine(IAudioViewPool& audioViewPool,
                                             const data::IAudioPacksDatabase& audioPacksDatabase,
                                             IAudioEngineService& audioEngineService)
    : _audioViewPool(audioViewPool), _audioPacksDatabase(audioPacksDatabase), _audioEngineService(audioEngineService) {
    // room for the views the pool makes at start: the world's first sounds are played while it runs
    _eventsExecuted.reserve(AudioViewPool::kCapacity);
    _watchedViews.reserve(AudioViewPool::kCapacity);
    core::AudioEngine::SetWorld(this);
}

MirelWorldAudioEngine::~MirelWorldAudioEngine() {
    if (&core::AudioEngine::World() == this) core::AudioEngine::SetWorld(nullptr);
}

void MirelWorldAudioEngine::Play(const std::string& name, engine::scene::Vector3 position) {
    if (_audioEngineService.IsWorldAudioDisable()) return;
    const data::SoundPackVo* pack = _audioPacksDatabase.Get(name);
    if (!pack) return;  // the table has told of the missing pack, once
    const auto latest = std::find_if(_eventsExecuted.rbegin(), _eventsExecuted.rend(),
                                     [&name](const Executed& e) { return e.view->Name() == name; });
    if (latest != _eventsExecuted.rend() && latest->view->NormalizedTime() < pack->density) return;
    auto clip = pack->GetRandomClip(random_);
    if (!clip) return;
    AudioView* view = _audioViewPool.Spawn();
    view->Play(name, std::move(clip), position);
    _eventsExecuted.push_back(Executed{view});
    // each pooled view is heard once for the engine's life: a subscription per play allocated each time
    if (std::find(_watchedViews.begin(), _watchedViews.end(), view) != _watchedViews.end()) return;
    _watchedViews.push_back(view);
    _despawns.Add(view->OnDespawn().Subscribe([this](IAudioView* ended) {
        std::erase_if(_eventsExecuted, [ended](const Executed& e) { return e.view == ended; });
    }));
}

}  // namespace terrarch::platform::Impls
