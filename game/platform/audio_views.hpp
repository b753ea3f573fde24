// World sounds' sources: the pooled sound views, each playing one clip at a world position, and their pool,
// whose volume follows the camera's zoom and the master volume.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/vector.hpp"
#include "game/core/scene_object_pools.hpp"

namespace terrarch::engine::audio {
class AudioClip;
class AudioSource;
}  // namespace terrarch::engine::audio
namespace terrarch::core {
class ISceneCamera;
}
namespace terrarch::data {
class IAudioSettingDatabase;
}

namespace terrarch::platform {

class IAudioService;

class IAudioView {
  public:
    virtual ~IAudioView() = default;
    /// The sound's name while it plays.
    virtual const std::string& Name() const = 0;
    /// The playing time as a share of the clip's length.
    virtual float NormalizedTime() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Play(const std::string& name, std::shared_ptr<const engine::audio::AudioClip> clip,
                      engine::scene::Vector3 position) = 0;
    virtual void Stop() = 0;
    /// The view, once, at the first frame it no longer plays (it is back in its pool by then).
    virtual engine::rx::Observable<IAudioView*> OnDespawn() const = 0;
};

namespace Impls {

/// A component beside its audio source.
class AudioView final : public engine::scene::Component, public IAudioView {
  public:
    engine::audio::AudioSource* audioSource = nullptr;  // set by its template

    const std::string& Name() const override { return name_; }
    float NormalizedTime() const override;
    bool IsPlaying() const override;
    /// Records the name, moves to `position`, plays the clip and watches every frame for its end.
    void Play(const std::string& name, std::shared_ptr<const engine::audio::AudioClip> clip,
              engine::scene::Vector3 position) override;
    void Stop() override;
    engine::rx::Observable<IAudioView*> OnDespawn() const override { return _onDespawn.AsObservable(); }

    /// The pool's way back for this view (empty: the view stays where it is).
    void SetDespawn(std::function<void()> despawn) { _despawn = std::move(despawn); }
    /// The source's volume follows `volume` while the view exists.
    void FollowVolume(engine::rx::Observable<float> volume);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnFrame();

    std::string name_;
    engine::rx::Subject<IAudioView*> _onDespawn;
    std::function<void()> _despawn;
    engine::rx::Disposable _disposable;  // the per-frame watch, made at the first play
    std::int64_t playFrame_ = 0;         // the frame of the latest play: its end is looked for after it
    bool watching_ = false;              // a play whose end has not been told yet
    engine::rx::Disposable volume_;
};

}  // namespace Impls

class IAudioViewPool : public virtual core::IPool<Impls::AudioView*> {};

namespace Impls {

/// One sound source on a scene object: a copy per pooled view.
engine::scene::Template AudioViewTemplate();

/// Made by the game scene with "[Pool] Audio" and 16 views, which it makes when it starts; more are made
/// whenever all are playing. A returned view waits under the pool's group object.
class AudioViewPool final : public core::AObjectPool<AudioView>,
                            public IAudioViewPool,
                            public engine::di::IInitializable,
                            public engine::di::IDisposable {
  public:
    static constexpr const char* kGroupName = "[Pool] Audio";
    static constexpr std::int32_t kCapacity = 16;
    using Contracts = engine::di::Contracts<IAudioViewPool>;
    using InjectMethod = engine::di::Inject<core::ISceneCamera&, const data::IAudioSettingDatabase&, IAudioService&>;

    AudioViewPool(engine::di::Container& container, engine::scene::Scene& scene, engine::scene::Template audioView,
                  std::int32_t capacity = kCapacity, std::string groupName = kGroupName);
    void Construct(core::ISceneCamera& sceneCamera, const data::IAudioSettingDatabase& audioSettingDatabase,
                   IAudioService& audioService);

    /// Makes the views, then follows the camera's size and the master volume.
    void Initialize() override;
    /// Stops following; the views let go of the pool.
    void Dispose() override;
    /// The volume of every view: the zoom factor of the camera's size times the master volume.
    float Volume() const { return _volume.Value(); }
    /// Views made so far, in the order they were made.
    std::int32_t CreatedCount() const { return static_cast<std::int32_t>(created_.size()); }
    const std::vector<AudioView*>& Created() const { return created_; }

  protected:
    void OnCreated(AudioView*& item) override;
    void OnDespawned(AudioView*& item) override;

  private:
    void UpdateVolume();

    core::ISceneCamera* _sceneCamera = nullptr;
    const data::IAudioSettingDatabase* _audioSettingDatabase = nullptr;
    IAudioService* _audioService = nullptr;
    engine::rx::ReactiveProperty<float> _volume{1.0f};
    engine::rx::CompositeDisposable _disposables;
    engine::scene::GameObject& group_;
    std::vector<AudioView*> created_;
    float cameraSize_ = 0;
    float masterVolume_ = 1;
};

}  // namespace Impls
}  // namespace terrarch::platform
