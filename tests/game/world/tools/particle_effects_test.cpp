// Particle views, their pools and the multiple, brush and rect strategies, played through the frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/data/particles.hpp"
#include "game/world/tools/particles/particle_pools.hpp"
#include "game/world/tools/particles/particle_strategies.hpp"
#include "tests/game/world/tools/tools_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::EParticleEffectType;
using engine::render::ParticleSystem;
using engine::scene::Template;

/// A view template: a particle system of that main duration and the view TView over it.
template <typename TView>
Template ViewTemplate(std::string name, float duration, bool looping = false) {
    // The builder captures duration and looping by value because it runs once for each view made,
    // after this function has returned.
    return {std::move(name), [duration, looping](engine::scene::GameObject& root) {
                auto& system = root.AddComponent<ParticleSystem>();
                system.Main().duration = duration;
                system.Main().looping = looping;
                // Particles live 0.2 s, about six frames at 30 frames a second, which is shorter
                // than the nonzero view durations used in these tests.
                system.Main().startLifetime = 0.2f;
                // The view takes the system by reference, so the system is added to the object
                // first.
                root.AddComponent<TView>(system);
            }};
}

/// A brush service with one brush current (Width x Height), or none.
class OneBrush final : public IBrushService {
  public:
    // Empty means that no brush is selected, and CurrentBrush then answers null. Otherwise
    // CurrentBrush points into this optional, so emplacing a new brush replaces what an earlier
    // pointer refers to.
    std::optional<data::Brush> brush;
    bool IsDrawModeActive() const override { return false; }
    void IsDrawModeActive(bool) override {}
    const std::string& CurrentBrushName() const override { return name_; }
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& CurrentBrushSize() override { return size_; }
    const data::Brush* CurrentBrush() const override { return brush ? &*brush : nullptr; }
    float ExceedTime() const override { return 0; }
    void ExceedTime(float) override {}
    std::optional<data::ETileType> SelectedTileType() const override { return std::nullopt; }
    void SelectedTileType(std::optional<data::ETileType>) override {}
    core::RectPoints GetBrushRect(const data::Brush&) const override { return {}; }
    core::RectPoints GetBrushWorldRect(core::Vector2Short, const data::Brush&) const override { return {}; }
    bool IsCurrentBrush(std::string_view, std::int32_t) const override { return false; }
    void ReplaceBrush(const std::string&, std::int32_t) override {}

  private:
    std::string name_;
    engine::rx::ReactiveProperty<std::int32_t> size_{0};
};

struct ParticleEffects : ::testing::Test {
    // The scene is given the address of the loop, so the loop is declared before it and destroyed
    // after it.
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"Game", &loop};
    engine::di::Container container;
    OneBrush brushes;

    // Advances the virtual time by n frames. The tests count on 30 frames a second: 15 frames make
    // 0.5 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            loop.RunFrame();
    }
};

TEST_F(ParticleEffects, ThirtyOneDustPlaysBeforeAnyEndsMakeAThirtyFirstViewThenReuse) {
    MultipleParticleFactory dust(EParticleEffectType::Dust, ViewTemplate<MultipleParticleView>("dust", 0.5f),
                                 scene, container);
    // Fills the pool with 30 views ahead of the first play.
    dust.Initialize();
    EXPECT_EQ(dust.ViewCount(), 30u);
    // A view that was taken but not yet played stands at y = -8000, far from the positions the
    // tests play at.
    for (AParticleView* view : std::vector<AParticleView*>{&dust.Create(), &dust.Create()})
        EXPECT_EQ(view->GetTransform().Position(), (engine::scene::Vector3{0, -8000, 0}));
    // Puts the two views taken above back, so that the plays below start from 30 free ones.
    dust.Reset();
    DustParticleStrategy strategy({&dust});
    int ended = 0;
    // No frame runs inside this loop, so no view can end and come back. The first 30 plays empty
    // the pool and the 31st has to make a view.
    for (int i = 0; i < 31; ++i)
        strategy.Play({static_cast<float>(i), 1.0f}).Subscribe([&ended] { ++ended; });
    EXPECT_EQ(dust.ViewCount(), 31u);
    EXPECT_EQ(dust.FreeCount(), 0u);
    Frames(16);  // 0.5 s and one frame
    EXPECT_EQ(ended, 31);
    EXPECT_EQ(dust.FreeCount(), 31u);
    // The second round finds 31 free views and needs no new one, so the count stays at 31.
    for (int i = 0; i < 31; ++i)
        strategy.Play({0, 0});
    EXPECT_EQ(dust.ViewCount(), 31u);
    Frames(16);
    EXPECT_EQ(ended, 31);  // subscribers of the first runs are not called again
}

TEST_F(ParticleEffects, AMultipleViewOfNoDurationEndsAtItsNextFrameAndGoesBackHidden) {
    MultipleParticleFactory lightning(EParticleEffectType::Lightning,
                                      ViewTemplate<MultipleParticleView>("lightning", 0.0f), scene, container);
    lightning.Initialize();
    LightingParticleStrategy strategy({&lightning});
    bool ended = false;
    // The signal is subscribed to before any frame has run. Even with a duration of zero the view
    // does not end inside Play, so the handler is not too late.
    strategy.Play({4, 5}).Subscribe([&ended] { ended = true; });
    auto& view = dynamic_cast<MultipleParticleView&>(lightning.Create());  // another view: the first is in use
    // One view was taken by the play and one by Create: 30 - 2 = 28.
    EXPECT_EQ(lightning.FreeCount(), 28u);
    EXPECT_FALSE(ended);
    Frames(1);
    EXPECT_TRUE(ended);
    // Only the played view came back, 28 + 1 = 29. The one taken by hand was not played and so has
    // no end that would return it.
    EXPECT_EQ(lightning.FreeCount(), 29u);
    EXPECT_FALSE(view.IsPlaying());
}

TEST_F(ParticleEffects, ResetFreesEveryViewWithTheLastCreatedOnTop) {
    MultipleParticleFactory steam(EParticleEffectType::Steam, ViewTemplate<MultipleParticleView>("steam", 1.0f),
                                  scene, container);
    steam.Initialize();
    std::vector<AParticleView*> all;
    // 32 is two more than the 30 made at the start, so the last two views are created on demand.
    for (int i = 0; i < 32; ++i)
        all.push_back(&steam.Create());
    steam.Reset();
    EXPECT_EQ(steam.FreeCount(), 32u);
    // After the reset the pool works as a stack: the view created last, all[31], is handed out
    // first, and all[30] follows it.
    EXPECT_EQ(&steam.Create(), all.back());
    EXPECT_EQ(&steam.Create(), all[30]);
}

TEST_F(ParticleEffects, HeatPlayedEveryFrameKeepsOneViewFollowingTheBrushUntilStopped) {
    const Template heatView = ViewTemplate<SingleCubeParticleView>("heat", 0.3f, true);  // brush views loop
    SingleParticleFactory heat(EParticleEffectType::Heat, &heatView, scene, container);
    HeatBrushParticleStrategy strategy({&heat}, brushes);
    // A single pool gives the same view at each Create, so the test can take it here to look at it
    // without taking it away from the strategy.
    auto& view = dynamic_cast<SingleCubeParticleView&>(heat.Create());
    strategy.Play({0, 0});  // no brush yet: the shape stays
    EXPECT_EQ(view.ParticleSystem().Main().shapeScale, (engine::scene::Vector3{1, 1, 1}));
    brushes.brush.emplace(3, 5, true);
    // 20 frames are about 0.67 s, more than twice the view's 0.3 s. The view plays on only because
    // each Play starts its countdown again.
    for (int i = 0; i < 20; ++i) {
        strategy.Play({static_cast<float>(i), 2.0f});
        Frames(1);
        ASSERT_TRUE(view.ParticleSystem().IsPlaying()) << i;
    }
    EXPECT_EQ(&heat.Create(), &view);
    // The position of the last play, i = 19, without any trail of the earlier ones.
    EXPECT_EQ(view.GetTransform().Position(), (engine::scene::Vector3{19, 2, 0}));
    EXPECT_EQ(view.ParticleSystem().Main().rateMultiplier, 30.0f);
    // The 3 x 5 brush lies on the shape with its axes swapped: the height 5 goes to x, the width 3
    // to z, and y stays 1.
    EXPECT_EQ(view.ParticleSystem().Main().shapeScale, (engine::scene::Vector3{5, 1, 3}));
    // The view was last played at (19, 2). Stop works although it is given another position, and
    // it takes effect at once, without a frame.
    strategy.Stop({-50, 7});
    EXPECT_FALSE(view.ParticleSystem().IsPlaying());

    // left alone, a played view stops by itself once its duration has passed since the last play
    strategy.Play({0, 0});
    // 8 frames are about 0.27 s, still below 0.3 s. The two further frames make 0.33 s and pass
    // it.
    Frames(8);
    EXPECT_TRUE(view.ParticleSystem().IsPlaying());
    Frames(2);
    EXPECT_FALSE(view.ParticleSystem().IsPlaying());
}

TEST_F(ParticleEffects, ASphereViewScalesToHalfTheBrush) {
    const Template plagueView = ViewTemplate<SingleSphereParticleView>("plague", 1.0f);
    SingleParticleFactory plague(EParticleEffectType::Plague, &plagueView, scene, container);
    PlagueBrushParticleStrategy strategy({&plague}, brushes);
    brushes.brush.emplace(3, 5, true);
    // Brush effects have no end to report: Play returns the shared empty signal and not one that
    // belongs to the view.
    EXPECT_EQ(&strategy.Play({1, 1}), &core::Completable::Empty());
    auto& view = dynamic_cast<SingleSphereParticleView&>(plague.Create());
    EXPECT_EQ(view.ParticleSystem().Main().rateMultiplier, 30.0f);
    // The same axes as for the cube but halved, and with the width on y: 5 / 2 = 2.5, 3 / 2 = 1.5,
    // and z stays 1.
    EXPECT_EQ(view.ParticleSystem().Main().shapeScale, (engine::scene::Vector3{2.5f, 1.5f, 1}));
}

TEST_F(ParticleEffects, RectRequestsEmitIntoOneSharedSystemAndNeverComplete) {
    const Template rect = ViewTemplate<RectParticleView>("grenade", 1.0f);
    SingleParticleFactory grenade(EParticleEffectType::GrenadeExplosion, &rect, scene, container);
    SingleParticleFactory prohibited(EParticleEffectType::Prohibited, &rect, scene, container);
    // Each strategy gets both pools, with the other type's pool first, so it has to choose by
    // particle type and not by place in the list.
    GrenadeExplosionRectParticleStrategy explosions({&prohibited, &grenade});
    ProhibitedParticleStrategy marks({&grenade, &prohibited});
    bool called = false;
    for (int i = 0; i < 5; ++i)
        explosions.Play({static_cast<float>(i), 3.0f}).Subscribe([&called] { called = true; });
    marks.Play({9, 9}).Subscribe([&called] { called = true; });
    auto& shared = dynamic_cast<RectParticleView&>(grenade.Create()).ParticleSystem();
    // Five plays left five particles in one system, since each play adds to it and does not
    // restart it. The assertion stops the test before index 4 is read from a shorter list.
    ASSERT_EQ(shared.ParticleCount(), 5u);
    EXPECT_EQ(shared.Particles()[4].position, (engine::scene::Vector3{4, 3, 0}));
    EXPECT_EQ(dynamic_cast<RectParticleView&>(prohibited.Create()).ParticleSystem().ParticleCount(), 1u);
    // 40 frames are about 1.33 s, beyond both the particles' 0.2 s and the view's 1 s, so a
    // completion would have come by now.
    Frames(40);
    EXPECT_FALSE(called);
    EXPECT_EQ(shared.ParticleCount(), 0u);
}

TEST_F(ParticleEffects, ConfigurationErrorsNameTheClassAndTheType) {
    // Runs the construction and gives the text of its logic_error, or an empty string if nothing
    // was thrown.
    auto message = [](auto&& make) -> std::string {
        try {
            make();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(message([] { DustParticleStrategy strategy({}); }),
              "[DustParticleStrategy] No pool for particle type Dust");
    EXPECT_EQ(message([this] { SingleParticleFactory none(EParticleEffectType::Heat, nullptr, scene, container); }),
              "[SingleParticleFactory] View is null Heat");
    const Template rect = ViewTemplate<RectParticleView>("heat", 1.0f);
    // The factory accepts a rect view for Heat, because it does not know what its users need. The
    // mismatch is found when the brush strategy is constructed, not at the first play.
    SingleParticleFactory wrong(EParticleEffectType::Heat, &rect, scene, container);
    EXPECT_EQ(message([&] { HeatBrushParticleStrategy strategy({&wrong}, brushes); }),
              "[HeatBrushParticleStrategy] Cannot cast pooled object to type 'ASingleBrushParticleSystemView' "
              "for particle type Heat");
}

TEST_F(ParticleEffects, PoolsAreBoundPerRecordAndAnUnknownFactoryTypeIsRefused) {
    const Template multiple = ViewTemplate<MultipleParticleView>("dust", 1.0f);
    const Template rect = ViewTemplate<RectParticleView>("rect", 1.0f);
    data::Impls::ParticleDatabase particles({{{EParticleEffectType::Dust, data::EParticleFactoryType::Multiple, "dust"},
                                              {EParticleEffectType::Prohibited, data::EParticleFactoryType::Single, "rect"},
                                              {EParticleEffectType::Steam, data::EParticleFactoryType::Simple, "rect"}}});
    // Stands for the asset lookup: a known id gives a template, any other id gives null. The
    // templates are locals of this test and have to outlive the pools made from them.
    auto lookup = [&](const std::string& id) -> const Template* {
        if (id == "dust") return &multiple;
        if (id == "rect") return &rect;
        return nullptr;
    };
    BindParticlePools(container, particles, scene, lookup);
    container.Start();
    const std::vector<IParticlePool*> pools = container.ResolveAll<IParticlePool>();
    // Three records give two pools here. The Steam record has the factory type Simple and is bound
    // under ISimpleParticlePool instead.
    ASSERT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools[0]->ParticleType(), EParticleEffectType::Dust);
    // The test does not call Initialize itself, yet the 30 views are there once the container has
    // been started.
    EXPECT_EQ(dynamic_cast<MultipleParticleFactory&>(*pools[0]).FreeCount(), 30u);
    EXPECT_EQ(pools[1]->ParticleType(), EParticleEffectType::Prohibited);
    auto& simple = dynamic_cast<SimpleParticlePool&>(container.Resolve<ISimpleParticlePool>());
    EXPECT_EQ(simple.GroupName(), "[Pool] Particle: Steam");
    EXPECT_EQ(simple.FreeCount(), 100);

    engine::di::Container other;
    // The value 7 names no factory type. The refusal comes while binding, before this second
    // container is started.
    data::Impls::ParticleDatabase odd({{{EParticleEffectType::Dust, static_cast<data::EParticleFactoryType>(7), "dust"}}});
    EXPECT_THROW(BindParticlePools(other, odd, scene, lookup), std::out_of_range);
}

}  // namespace
}  // namespace terrarch::world::tools::test
