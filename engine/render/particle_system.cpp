// The particle system's simulation and drawing.
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/scene/transform.hpp"

namespace terrarch::engine::render {

namespace {
constexpr float kLifetimeEpsilon = 1e-5f;  // seconds
}  // namespace

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    playTime_ = 0.0f;
    emitCarry_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    if (particles_.empty()) return;
    particles_.clear();
    BoundsChanged();
}

bool ParticleSystem::WorldBounds(RectF& bounds) const {
    if (!particles_.empty()) return false;  // live particles go anywhere: looked at on every draw
    // an idle system draws nothing: where its object is serves to keep idle ones apart
    const scene::Vector3 at = GetTransform().Position();
    bounds = {at.x, at.y, 0, 0};
    return true;
}

scene::Vector3 ParticleSystem::RandomShapePoint() const {
    const scene::Vector3 centre = GetTransform().Position();
    const scene::Vector3& s = settings_.shapeScale;
    return {centre.x + app::Random::Range(-0.5f, 0.5f) * s.x, centre.y + app::Random::Range(-0.5f, 0.5f) * s.y,
            centre.z};
}

void ParticleSystem::Emit(const EmitParams& params) {
    if (static_cast<std::int32_t>(particles_.size()) >= settings_.maxParticles) return;
    Particle p;
    p.position = params.position ? *params.position : RandomShapePoint();
    p.velocity = params.velocity ? *params.velocity : settings_.startVelocity;
    p.startLifetime = params.startLifetime ? *params.startLifetime : settings_.startLifetime;
    p.remainingLifetime = p.startLifetime;
    p.color = settings_.startColor;
    p.size = settings_.startSize;
    particles_.push_back(p);
    if (particles_.size() == 1) BoundsChanged();
}

void ParticleSystem::Emit(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i)
        Emit(EmitParams{});
}

std::size_t ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return n;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    const std::size_t n = std::min(particles.size(), particles_.size());
    std::copy_n(particles.begin(), n, particles_.begin());
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    if (IsEmitting()) {
        const float emitTime =
            settings_.looping ? deltaTime : std::max(0.0f, std::min(deltaTime, settings_.duration - playTime_));
        emitCarry_ += settings_.rateOverTime * settings_.rateMultiplier * emitTime;
        const auto whole = static_cast<std::int32_t>(emitCarry_);
        emitCarry_ -= static_cast<float>(whole);
        Emit(whole);
    }
    if (playing_) playTime_ += deltaTime;
    const float gravity = kGravity * settings_.gravityModifier;
    const scene::Vector3 extra = settings_.velocityOverLifetimeEnabled ? settings_.velocityOverLifetime
                                                                       : scene::Vector3{};
    for (Particle& p : particles_) {
        // a particle moves for at most what is left of its life, so it ends exactly where its life ends
        const float step = std::min(deltaTime, p.remainingLifetime);
        // exact under constant acceleration, so a thrown particle passes its target whatever the frame rate
        p.position.x += (p.velocity.x + extra.x) * step;
        p.position.y += (p.velocity.y + extra.y) * step + 0.5f * gravity * step * step;
        p.position.z += (p.velocity.z + extra.z) * step;
        p.velocity.y += gravity * step;
        p.remainingLifetime -= deltaTime;
    }
    // oldest first stays true: compaction keeps the order
    // a lifetime counted down by frame deltas ends within rounding of 0: that is its end
    const auto ended = [](const Particle& p) { return p.remainingLifetime <= kLifetimeEpsilon; };
    if (std::erase_if(particles_, ended) > 0 && particles_.empty()) BoundsChanged();
    if (playing_ && !IsEmitting() && particles_.empty()) playing_ = false;  // the play has run its course
}

void ParticleSystem::LateUpdate() {
    if (const app::FrameLoop* loop = app::FrameLoop::Current()) Simulate(loop->GetClock().DeltaTime());
}

namespace {

/// A square turned by the particle's rotation (counter-clockwise, degrees): every frame pixel whose centre
/// falls inside it.
void DrawTurned(const DrawContext& ctx, const Particle& p) {
    const float half = p.size * 0.5f;
    const float reach = half * 1.41421356f;  // the turned square lies within this of its centre
    const float radians = p.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const int x0 = static_cast<int>(std::floor(ctx.FrameX(p.position.x - reach)));
    const int x1 = static_cast<int>(std::ceil(ctx.FrameX(p.position.x + reach)));
    const int y0 = static_cast<int>(std::floor(ctx.FrameY(p.position.y + reach)));
    const int y1 = static_cast<int>(std::ceil(ctx.FrameY(p.position.y - reach)));
    for (int y = y0; y <= y1; ++y) {
        const float dy = (ctx.originY - (static_cast<float>(y) + 0.5f)) / ctx.pixelsPerUnit - p.position.y;
        for (int x = x0; x <= x1; ++x) {
            const float dx = ((static_cast<float>(x) + 0.5f) - ctx.originX) / ctx.pixelsPerUnit - p.position.x;
            // back into the square's own axes
            const float u = c * dx + s * dy;
            const float v = -s * dx + c * dy;
            if (std::fabs(u) <= half && std::fabs(v) <= half) ctx.target.FillRect({x, y, 1, 1}, p.color);
        }
    }
}

}  // namespace

void ParticleSystem::Draw(const DrawContext& ctx) const {
    for (const Particle& p : particles_) {
        if (p.color.a == 0 || p.size <= 0.0f) continue;
        const float half = p.size * 0.5f;
        if (p.position.x + half < ctx.minX || p.position.x - half > ctx.maxX || p.position.y + half < ctx.minY ||
            p.position.y - half > ctx.maxY)
            continue;
        if (std::fmod(p.rotation, 360.0f) != 0.0f) {
            DrawTurned(ctx, p);
            continue;
        }
        const int x0 = static_cast<int>(std::floor(ctx.FrameX(p.position.x - half)));
        const int x1 = static_cast<int>(std::floor(ctx.FrameX(p.position.x + half)));
        const int y0 = static_cast<int>(std::floor(ctx.FrameY(p.position.y + half)));
        const int y1 = static_cast<int>(std::floor(ctx.FrameY(p.position.y - half)));
        ctx.target.FillRect({x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)}, p.color);
    }
}

}  // namespace terrarch::engine::render
