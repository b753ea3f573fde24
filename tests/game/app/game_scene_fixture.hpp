// One game scene for a whole test program: started once over the shipped tables and a private data
// folder of its own, as the program starts it, and left to the tests to look into.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "game/app/game_scene.hpp"
#include "game/data/static_databases.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app::testing {

class GameSceneSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::app::Random::InitState(42);
        loop_ = std::make_unique<engine::app::FrameLoop>(engine::app::ClockMode::Virtual);
        folder_ = std::make_unique<TempDataFolder>();
        scene_ = std::make_unique<GameScene>(*loop_, data::DefaultDataFolder(), *folder_);
    }
    static void TearDownTestSuite() {
        scene_.reset();
        folder_.reset();
        loop_.reset();
    }
    static engine::di::Container& Container() { return scene_->Container(); }
    /// Runs frames of the scene's loop without ending the run.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) loop_->RunFrame();
    }

  private:
    static inline std::unique_ptr<engine::app::FrameLoop> loop_;
    static inline std::unique_ptr<TempDataFolder> folder_;
    static inline std::unique_ptr<GameScene> scene_;
};

}  // namespace terrarch::app::testing
