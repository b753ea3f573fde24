// A small world for animation tests: a virtual-clock frame loop with tweens, one object with a sprite
// renderer, distinct one-texel sprites and a log capture.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/core/sprite_packs.hpp"

namespace terrarch::core::testing {

struct AnimationFixture : ::testing::Test {
    engine::app::FrameLoop loop;
    engine::tween::TweenManager tweens{&loop};
    engine::scene::Scene scene{"Animations", &loop};
    engine::scene::GameObject& object = scene.CreateObject("Unit");
    engine::render::SpriteRenderer& renderer = object.AddComponent<engine::render::SpriteRenderer>();
    engine::scene::Transform& transform = object.GetTransform();
    std::vector<std::string> infos;
    engine::app::Connection sink =
        engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view line) {
            if (level == engine::app::LogLevel::Info) infos.emplace_back(line);
        });

    static constexpr double kFrame = engine::app::FrameLoop::kVirtualFrameSeconds;

    /// Runs whole frames for `seconds` of game time (rounded up to a whole frame).
    void RunFor(double seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-9));
        for (int i = 0; i < frames; ++i)
            loop.RunFrame();
    }
    /// Runs frames until game time has reached `seconds`; a tween made before the first frame has then run
    /// for exactly that time.
    void RunUntil(double seconds) {
        while (loop.GetClock().Time() < seconds - 1e-6)
            loop.RunFrame();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            loop.RunFrame();
    }

    /// A sprite of its own, so tests can tell which one a renderer shows.
    static SpriteRef MakeSprite(std::string name) {
        auto texture = std::make_shared<engine::render::Texture>(1, 1, engine::render::colors::White, name);
        return engine::render::Sprite::Create(texture, {0.5f, 0.5f}, 1, std::move(name));
    }
    /// A pack whose frames are named `prefix`0, `prefix`1 ... with the given durations.
    static std::shared_ptr<SpritePack> MakePack(const std::string& prefix, std::vector<float> durations) {
        auto pack = std::make_shared<SpritePack>();
        pack->defaultSprite = MakeSprite(prefix + "default");
        for (std::size_t i = 0; i < durations.size(); ++i)
            pack->frames.push_back({MakeSprite(prefix + std::to_string(i)), durations[i]});
        return pack;
    }
    std::string Shown() const { return renderer.GetSprite() ? renderer.GetSprite()->Name() : "none"; }
};

}  // namespace terrarch::core::testing
