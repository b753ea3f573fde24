// The particle views.
#include "game/world/tools/particles/particle_views.hpp"

#include "engine/app/frame_loop.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/transform.hpp"
#include "game/data/brush.hpp"

namespace terrarch::world::tools {

namespace {

// Without a current frame loop the step is zero, so a countdown that adds it stands still instead
// of reading through a null pointer.
float FrameDeltaTime() {
    const engine::app::FrameLoop* loop = engine::app::FrameLoop::Current();
    return loop ? loop->GetClock().DeltaTime() : 0.0f;
}

}  // namespace

void APlayableParticleView::SetPosition(engine::scene::Vector2 position) {
    GetTransform().SetPosition({position.x, position.y, 0.0f});
}

void ADespawnableParticleView::Despawn() {
    // Invoking an empty std::function throws std::bad_function_call, so a view that was given no
    // callback does nothing here.
    if (_despawn) _despawn();
}

void ACompletableParticleView::Despawn() {
    ADespawnableParticleView::Despawn();
    OnEndCompletable.Clear();
}

void ASingleParticleSystemView::Awake() {
    // The duration is copied once, so a later change to the system's settings does not alter the
    // countdown.
    _particleDuration = particleSystem.Main().duration;
}

void ASingleParticleSystemView::Play() {
    // The reset comes before the early return: a Play 1.5 s into a 2 s run gives another full 2 s.
    _timePassed = 0;
    if (particleSystem.IsPlaying()) return;  // a fresh countdown only
    particleSystem.Play();
    _updateDisposable = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) { OnFrame(); });
}

void ASingleParticleSystemView::OnFrame() {
    _timePassed += FrameDeltaTime();
    // The run ends on the first frame at or past the duration: with a duration of 1 s and steps of
    // 0.4 s, that is the third frame, at 1.2 s.
    if (_timePassed >= _particleDuration) Stop();
}

void ASingleParticleSystemView::Stop() {
    _updateDisposable.Dispose();
    particleSystem.Stop();
}

void SingleCubeParticleView::SetBrush(const data::Brush& brush) {
    // A brush 4 wide and 3 high gives a rate multiplier of 30 and a shape scale of (4, 1, 3).
    ParticleSystem().Main().rateMultiplier = static_cast<float>(brush.Height()) * 10.0f;
    ParticleSystem().Main().shapeScale = {static_cast<float>(brush.Width()), 1.0f, static_cast<float>(brush.Height())};
}

void SingleSphereParticleView::SetBrush(const data::Brush& brush) {
    ParticleSystem().Main().rateMultiplier = static_cast<float>(brush.Height()) * 10.0f;
    ParticleSystem().Main().shapeScale = {static_cast<float>(brush.Width()) * 0.5f,
                                          static_cast<float>(brush.Height()) * 0.5f, 1.0f};
}

void MultipleParticleView::Awake() {
    _particleDuration = particleSystem.Main().duration;
    // one subscription for the view's life, idle between runs: a play then allocates nothing
    _updateDisposable = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) { OnFrame(); });
}

void MultipleParticleView::Play() {
    _timePassed = 0;
    _isPlaying = true;
    particleSystem.Play();
}

void MultipleParticleView::OnFrame() {
    // The subscription outlives each run, so this check keeps an idle view from counting on and
    // despawning a second time.
    if (!_isPlaying) return;
    _timePassed += FrameDeltaTime();
    if (_timePassed >= _particleDuration) Stop();
}

void MultipleParticleView::Stop() {
    // The flag drops before the signal fires, so a subscriber that asks IsPlaying already gets
    // false.
    _isPlaying = false;
    particleSystem.Stop();
    // The signal must fire before Despawn, which clears the subscribers: in the other order nobody
    // would hear of the end.
    OnEndCompletable.Invoke();
    Despawn();
}

void RectParticleView::Play(engine::scene::Vector3 position) {
    particleSystem.Emit(engine::render::EmitParams::At(position));
    particleSystem.Play();
}

void DropParticleView::Awake() {
    _speed = particleSystem.Main().velocityOverLifetime.y;
}

void DropParticleView::Speed(float value) {
    _speed = value;
    // The flag is set together with the value; the x and z velocities stay as the system has them.
    particleSystem.Main().velocityOverLifetimeEnabled = true;
    particleSystem.Main().velocityOverLifetime.y = value;
}

void DropParticleView::Play(float startLifeTime, engine::scene::Vector2 position) {
    particleSystem.Emit(engine::render::EmitParams::At({position.x, position.y, 0.0f}, startLifeTime));
    particleSystem.Play();
}

void BallisticParticleView::Play(float startLifeTime, engine::scene::Vector2 position,
                                 engine::scene::Vector2 targetPosition) {
    const float g = engine::render::ParticleSystem::kGravity;
    const float t = startLifeTime;
    // Under a constant signed acceleration g the height gained in t is v * t + g * t * t / 2,
    // solved here for v. For a target 4 to the right and 2 up with t = 2, the velocity is (2, 1 -
    // g).
    const engine::scene::Vector3 velocity =
        t > 0.0f ? engine::scene::Vector3{(targetPosition.x - position.x) / t,
                                          (targetPosition.y - position.y) / t - g * t / 2.0f, 0.0f}
                 : engine::scene::Vector3{};  // no flight: no direction
    particleSystem.Emit(engine::render::EmitParams::At({position.x, position.y, 0.0f}, t, velocity));
    particleSystem.Play();
}

}  // namespace terrarch::world::tools
