// The world effect views: the cloud's sprite on both renderers, the meteorite's looping frames.
#include <gtest/gtest.h>

#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/world/map/views/world_effect_views.hpp"

namespace terrarch::world::map {
namespace {

using engine::render::SpriteRenderer;

SpriteRef Sprite(const char* name) {
    return engine::render::Sprite::Create(std::make_shared<engine::render::Texture>(1, 1), {}, 1, name);
}

TEST(CloudView, ShowsItsSpriteAsCloudAndShadow) {
    engine::scene::Scene scene;
    auto& cloud = scene.CreateObject("Cloud");
    auto& picture = cloud.AddComponent<Impls::CloudRenderer>();
    auto& shadow = scene.CreateObject("Shadow", &cloud.GetTransform()).AddComponent<Impls::CloudRenderer>();
    auto& view = cloud.AddComponent<Impls::CloudView>(picture, shadow);
    const SpriteRef sprite = Sprite("cloud_2");
    view.SetSprite(sprite);
    EXPECT_EQ(picture.GetSprite(), sprite);
    EXPECT_EQ(shadow.GetSprite(), sprite);
}

TEST(MeteoriteView, LoopsItsFramesWhilePlayingAndHoldsWhenStopped) {
    engine::tween::TweenManager tweens;
    engine::scene::Scene scene;
    auto& object = scene.CreateObject("Meteorite");
    auto& renderer = object.AddComponent<SpriteRenderer>();
    const SpriteRef a = Sprite("a"), b = Sprite("b");
    auto& view =
        object.AddComponent<Impls::MeteoriteView>(renderer, core::SpritePack(a, {{a, 0.1f}, {b, 0.1f}}));
    view.Stop();  // before the first play: nothing to stop
    view.Play();
    tweens.Tick(0.0f, 0.0f);  // a sequence made in a frame first moves in the next
    tweens.Tick(0.15f, 0.15f);
    EXPECT_EQ(renderer.GetSprite(), a);
    tweens.Tick(0.1f, 0.1f);
    EXPECT_EQ(renderer.GetSprite(), b);
    tweens.Tick(0.1f, 0.1f);
    EXPECT_EQ(renderer.GetSprite(), a);  // looping
    view.Stop();
    tweens.Tick(0.1f, 0.1f);
    EXPECT_EQ(renderer.GetSprite(), a);
}

}  // namespace
}  // namespace terrarch::world::map
