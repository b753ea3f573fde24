// The harness tests' small stage.
#include "tests/game/scenarios/harness/stage_fixture.hpp"

#include <exception>

#include "engine/app/log.hpp"
#include "engine/ui/canvas.hpp"

namespace terrarch::scenarios::harness::testing {

// Builds a one-scene stage on its own frame loop and steps routines on it. The constructor loads
// the scene, then hands the loop and scenes to a StageScope; Run alternates steps and frames and
// turns a thrown std::exception into text.
StageFixture::StageFixture() {
    scenes.Register("Stage", [this](engine::scene::Scene& s) {
        scene = &s;
        canvas = &engine::ui::CreateUiObject(s, "Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    });
    scenes.LoadSceneAsync("Stage", engine::scene::LoadSceneMode::Single);
    // Runs frames until the load callback has set `scene`, three at most.
    for (int i = 0; i < 3 && !scene; ++i)
        loop.RunFrame();
    stage.loop = &loop;
    stage.scenes = [this] { return &scenes; };
    scope_ = std::make_unique<StageScope>(stage);
    auto sink = std::make_shared<engine::app::Connection>(
        engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view line) {
            if (level == engine::app::LogLevel::Exception) exceptions.emplace_back(line);
        }));
    // Held as shared_ptr<void>, whose deleter still destroys the Connection.
    log_ = sink;
}

StageFixture::~StageFixture() = default;

engine::scene::GameObject& StageFixture::Object(const std::string& name, engine::scene::GameObject* parent) {
    return engine::ui::CreateUiObject(*scene, name, &(parent ? parent : canvas)->GetTransform());
}

int StageFixture::Run(engine::scenario::Routine routine, int maxFrames) {
    engine::scenario::RoutineStack stack(std::move(routine));
    int frames = 0;
    try {
        stack.Step(loop.GetClock());
        // With maxFrames 1000, a routine that never ends is stepped 1001 times and gives 1000.
        while (!stack.Done() && frames < maxFrames) {
            loop.RunFrame();
            ++frames;
            stack.Step(loop.GetClock());
        }
    } catch (const std::exception& e) {
        // Run does not clear `error` beforehand, so an earlier text stays until the caller clears
        // it.
        error = e.what();
    }
    return frames;
}

}  // namespace terrarch::scenarios::harness::testing
