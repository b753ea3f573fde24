// The sound views and their pool.
#include "game/platform/audio_views.hpp"

#include "engine/app/frame_loop.hpp"
#include "engine/rx/frame_scheduler.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/audio_tables.hpp"
#include "game/platform/shell_services.hpp"

namespace terrarch::platform::Impls {

namespace {
/// The frame the frame streams count (none without a frame loop: that throws, as a new stream does).
std::int64_t FrameNow() {
    return engine::rx::FrameScheduler::Current().Loop().GetClock().FrameCount();
}
}  // namespace

void AudioView::Awake() {
    if (!audioSource) audioSource = GetGameObject().GetComponent<engine::audio::AudioSource>();
}

void AudioView::OnDestroy() {
    _disposable.Dispose();
    volume_.Dispose();
}

float AudioView::NormalizedTime() const {
    return audioSource ? audioSource->NormalizedTime() : 0.0f;
}

bool AudioView::IsPlaying() const {
    return audioSource && audioSource->IsPlaying();
}

void AudioView::Play(const std::string& name, std::shared_ptr<const engine::audio::AudioClip> clip,
                     engine::scene::Vector3 position) {
    name_ = name;
    GetTransform().SetPosition(position);
    if (audioSource) {
        audioSource->SetLoop(false);
        audioSource->SetClip(std::move(clip));
        audioSource->Play();
    }
    // one watch for the view's life: a pooled view plays again and again, and a watch made per play was
    // several allocations each time; it looks from the frame after the play on, as a new one would
    playFrame_ = FrameNow();
    watching_ = true;
    if (!_disposable.Connected())
        _disposable = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) { OnFrame(); });
}

void AudioView::OnFrame() {
    if (!watching_ || FrameNow() <= playFrame_) return;
    if (IsPlaying()) return;
    watching_ = false;
    if (_despawn) _despawn();
    _onDespawn.OnNext(this);
}

void AudioView::Stop() {
    if (audioSource) audioSource->Stop();
}

void AudioView::FollowVolume(engine::rx::Observable<float> volume) {
    volume_ = volume.Subscribe([this](float v) {
        if (audioSource) audioSource->SetVolume(v);
    });
}

engine::scene::Template AudioViewTemplate() {
    return {"AudioView", [](engine::scene::GameObject& root) {
                auto& source = root.AddComponent<engine::audio::AudioSource>();
                root.AddComponent<AudioView>().audioSource = &source;
            }};
}

AudioViewPool::AudioViewPool(engine::di::Container& container, engine::scene::Scene& scene,
                             engine::scene::Template audioView, std::int32_t capacity, std::string groupName)
    : AObjectPool<AudioView>(container, scene, std::move(audioView), groupName, capacity),
      group_(scene.CreateObject(groupName)) {}

void AudioViewPool::Construct(core::ISceneCamera& sceneCamera, const data::IAudioSettingDatabase& audioSettingDatabase,
                              IAudioService& audioService) {
    _sceneCamera = &sceneCamera;
    _audioSettingDatabase = &audioSettingDatabase;
    _audioService = &audioService;
}

void AudioViewPool::Initialize() {
    AObjectPool<AudioView>::Initialize();
    masterVolume_ = _audioService->Setting().masterVolume;
    _disposables.Add(_sceneCamera->OnSize().Subscribe([this](float size) {
        cameraSize_ = size;
        UpdateVolume();
    }));
    _disposables.Add(_audioService->OnVolumeChange().Subscribe([this](const AudioSettingDto& setting) {
        masterVolume_ = setting.masterVolume;
        UpdateVolume();
    }));
}

void AudioViewPool::UpdateVolume() {
    _volume.Set(_audioSettingDatabase->GetVolumeByZoom(cameraSize_) * masterVolume_);
}

void AudioViewPool::Dispose() {
    _disposables.Dispose();
    // a view still playing when the scene goes must not hand itself to a pool that is gone
    for (AudioView* view : created_) view->SetDespawn(nullptr);
}

void AudioViewPool::OnCreated(AudioView*& item) {
    AudioView* view = item;
    created_.push_back(view);
    view->GetTransform().SetParent(&group_.GetTransform(), false);
    view->FollowVolume(_volume.AsObservable());
    view->SetDespawn([this, view] { Despawn(view); });
}

void AudioViewPool::OnDespawned(AudioView*& item) {
    item->GetTransform().SetParent(&group_.GetTransform(), true);
}

}  // namespace terrarch::platform::Impls
