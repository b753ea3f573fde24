// Which renderers a camera visits: those whose bounds can reach its view, and every one without bounds,
// in drawing order; a renderer is found again after its transform, a parent's or its bounds changed; what
// the view watchers are told, and ties drawn by a sequence taken ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdint>
#include <vector>

#include "engine/render/renderer.hpp"
#include "stage.hpp"

namespace terrarch::engine::render {
namespace {

using scene::Vector3;
using testing::Stage;

/// Counts its draws; its bounds are `local` about its object's world position, or none.
struct Probe : Renderer {
    RectF local{-0.5f, -0.5f, 1, 1};
    bool bounded = true;
    mutable int draws = 0;

    void Draw(const DrawContext&) const override { ++draws; }
    bool WorldBounds(RectF& b) const override {
        if (!bounded) return false;
        const Vector3 p = GetTransform().Position();
        b = {p.x + local.x, p.y + local.y, local.w, local.h};
        return true;
    }
    void Resize(RectF r) {
        local = r;
        BoundsChanged();
    }
};

Probe& AddProbe(Stage& stage, Vector3 at, scene::Transform* parent = nullptr) {
    auto& p = stage.scene.CreateObject("probe", parent).AddComponent<Probe>();
    p.GetTransform().SetPosition(at);
    return p;
}

// A 10 x 10 frame at one pixel per unit sees x and y from -5 to 5; a unit of slack around it may be visited
// too, so "out" is further away.
TEST(RendererGrid, VisitsWhatCanReachTheViewAndFollowsMoves) {
    Stage stage(10, 10, 1);
    Probe& near = AddProbe(stage, {1, 1, 0});
    Probe& far = AddProbe(stage, {100, 0, 0});
    Probe& parked = AddProbe(stage, {0, -9000, 0});
    Probe& everywhere = AddProbe(stage, {1e6f, 1e6f, 0});
    everywhere.bounded = false;
    auto& parent = stage.scene.CreateObject("parent");
    parent.GetTransform().SetPosition({200, 200, 0});
    Probe& child = AddProbe(stage, {203, 200, 0}, &parent.GetTransform());
    Probe& wide = AddProbe(stage, {-30, 0, 0});
    wide.Resize({0, -0.5f, 26, 1});  // from x -30 to -4: into the view from far left

    const auto draws = [&] {
        std::vector<int> out;
        stage.Draw();
        for (const Probe* p : {&near, &far, &parked, &everywhere, &child, &wide}) {
            out.push_back(p->draws);
            p->draws = 0;
        }
        return out;
    };
    EXPECT_EQ(draws(), (std::vector<int>{1, 0, 0, 1, 0, 1}));

    far.GetTransform().SetPosition({-4.8f, 4.8f, 0});             // into the view's corner
    near.GetTransform().SetLocalPosition({7, 0, 0});              // out, by less than a cell
    parent.GetTransform().SetPosition({-4, 0, 0});                // takes its child along to (-1, 0)
    wide.Resize({0, -0.5f, 1, 1});                                // no longer reaches the view
    EXPECT_EQ(draws(), (std::vector<int>{0, 1, 0, 1, 1, 0}));

    parked.GetTransform().SetParent(&parent.GetTransform(), false);  // keeps (0, -9000) as its local place
    parked.GetTransform().SetLocalPosition({3, 1, 0});               // at (-1, 1)
    EXPECT_EQ(draws(), (std::vector<int>{0, 1, 1, 1, 1, 0}));
    parent.GetTransform().SetLocalEulerAngles({0, 0, 180});  // turns both children to x -7: out
    near.SetEnabled(false);
    near.GetTransform().SetPosition({0, 0, 0});  // filed again while disabled, drawn once enabled
    EXPECT_EQ(draws(), (std::vector<int>{0, 1, 0, 1, 0, 0}));
    near.SetEnabled(true);
    EXPECT_EQ(draws()[0], 1);
    EXPECT_NEAR(parked.GetTransform().Position().x, -7.0f, 1e-4f);
}

// Positions from a fixed sequence over a field four times the view: every renderer whose bounds meet the
// view is visited, each once, in the order of all renderers; none that cannot reach it is.
TEST(RendererGrid, MatchesAWalkOverAllRenderersInDrawingOrder) {
    Stage stage(160, 100, 4);  // x from -20 to 20, y from -12.5 to 12.5
    std::uint32_t seed = 7;
    const auto next = [&](float range) {
        seed = seed * 1664525u + 1013904223u;
        return (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * range;
    };
    std::vector<Probe*> probes;
    for (int i = 0; i < 600; ++i) {
        Probe& p = AddProbe(stage, {next(80), next(50), 0});
        p.Resize({-0.5f, -0.5f, 1 + std::abs(next(12)), 1 + std::abs(next(12))});
        p.SetSortingOrder(static_cast<int>(next(6)));
        p.SetSortingLayer(static_cast<int>(next(3)));
        probes.push_back(&p);
    }
    const auto check = [&](float minX, float minY, float maxX, float maxY) {
        std::vector<const Renderer*> expected;
        for (const Renderer* r : Renderer::InDrawingOrder()) {
            RectF b;
            if (!r->WorldBounds(b) || (b.x <= maxX && b.y <= maxY && b.x + b.w >= minX && b.y + b.h >= minY))
                expected.push_back(r);
        }
        const std::vector<const Renderer*>& seen = Renderer::InView(minX, minY, maxX, maxY);
        std::vector<const Renderer*> met;  // what was visited among those that meet the view, in order
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(met), [&](const Renderer* r) {
            return std::find(expected.begin(), expected.end(), r) != expected.end();
        });
        EXPECT_EQ(met, expected);
        std::vector<const Renderer*> sorted(seen.begin(), seen.end());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "visited twice";
        // a visited renderer that misses the view misses it by little (the slack kept for rounding)
        for (const Renderer* r : seen) {
            RectF b;
            if (!r->WorldBounds(b)) continue;
            EXPECT_TRUE(b.x <= maxX + 2 && b.y <= maxY + 2 && b.x + b.w >= minX - 2 && b.y + b.h >= minY - 2);
        }
        return expected.size();
    };
    EXPECT_GT(check(-20, -12.5f, 20, 12.5f), 100u);
    EXPECT_GT(check(3, 2, 9, 7), 5u);
    for (std::size_t i = 0; i < probes.size(); i += 3)
        probes[i]->GetTransform().SetPosition({next(80), next(50), 0});
    for (std::size_t i = 1; i < probes.size(); i += 5)
        stage.scene.DestroyImmediate(probes[i]->GetGameObject());
    EXPECT_GT(check(-20, -12.5f, 20, 12.5f), 100u);
    EXPECT_EQ(check(-1000, -1000, 1000, 1000), 600u - 120u);  // a view wider than the grid sees all
}

// A watcher hears each view's rectangle before the renderers are found: one it makes there is drawn in the
// same view; removed, it hears no more.
TEST(RendererGrid, AWatcherHearsTheViewFirstAndWhatItMakesThereIsDrawn) {
    Stage stage(10, 10, 1);
    struct Maker final : ViewWatcher {
        Stage& stage;
        std::vector<RectF> heard;
        Probe* made = nullptr;
        explicit Maker(Stage& s) : stage(s) {}
        void BeforeView(float minX, float minY, float maxX, float maxY) override {
            heard.push_back({minX, minY, maxX - minX, maxY - minY});
            if (!made) made = &AddProbe(stage, {1, 1, 0});
        }
    } maker(stage);
    Renderer::AddViewWatcher(maker);
    stage.Draw();
    Renderer::RemoveViewWatcher(maker);
    ASSERT_EQ(maker.heard.size(), 1u);
    EXPECT_EQ(maker.heard[0].x, -5.0f);
    EXPECT_EQ(maker.heard[0].w, 10.0f);
    ASSERT_NE(maker.made, nullptr);
    EXPECT_EQ(maker.made->draws, 1);
    stage.Draw();
    EXPECT_EQ(maker.heard.size(), 1u);
    EXPECT_EQ(maker.made->draws, 2);
}

// On a tie of layer and order, a renderer given a sequence taken before another was made draws before it,
// as a renderer made then would have.
TEST(RendererGrid, ASequenceTakenAheadDrawsOnTiesAsARendererMadeThen) {
    Stage stage(10, 10, 1);
    const std::uint64_t early = Renderer::TakeSequence();
    Probe& middle = AddProbe(stage, {0, 0, 0});
    Probe& late = AddProbe(stage, {1, 0, 0});
    EXPECT_GT(middle.Sequence(), early);
    late.SetSequence(early);
    const std::vector<const Renderer*>& seen = Renderer::InView(-5, -5, 5, 5);
    const auto at = [&](const Renderer& r) { return std::find(seen.begin(), seen.end(), &r) - seen.begin(); };
    EXPECT_LT(at(late), at(middle));
    const std::vector<const Renderer*>& all = Renderer::InDrawingOrder();
    EXPECT_LT(std::find(all.begin(), all.end(), &late), std::find(all.begin(), all.end(), &middle));
}

}  // namespace
}  // namespace terrarch::engine::render
