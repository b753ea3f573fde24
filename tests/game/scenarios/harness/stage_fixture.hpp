// A small stage for the harness's tests: a virtual-clock loop, one scene with a canvas, and the runner's
// stepping of a routine frame by frame, without the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/scenario/routine.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/scenarios/harness/stage.hpp"

namespace terrarch::scenarios::harness::testing {

struct StageFixture {
    StageFixture();
    ~StageFixture();

    /// A UI object under `parent` (the canvas when null).
    engine::scene::GameObject& Object(const std::string& name, engine::scene::GameObject* parent = nullptr);
    /// Runs `routine` as the runner does: a step before the first frame, then frame and step until it ends
    /// or `maxFrames` pass. Returns the frames run; `error` holds the text of an error it threw.
    int Run(engine::scenario::Routine routine, int maxFrames = 1000);
    /// The Exception-level lines logged so far.
    std::vector<std::string> exceptions;
    std::string error;

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::SceneManager scenes{loop};
    engine::scene::Scene* scene = nullptr;
    engine::scene::GameObject* canvas = nullptr;
    Stage stage;

  private:
    std::unique_ptr<StageScope> scope_;
    std::shared_ptr<void> log_;
};

}  // namespace terrarch::scenarios::harness::testing
