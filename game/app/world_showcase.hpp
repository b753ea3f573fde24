// The scene the program shows until the game scene exists: a patch of world with units, buildings and
// plants drawn by their views from the pixel sprites.
#pragma once

#include <memory>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/render/software_renderer.hpp"

namespace terrarch::app {

/// Builds its world on construction and animates it with the loop's frames.
class WorldShowcase {
  public:
    explicit WorldShowcase(engine::app::FrameLoop& loop);
    ~WorldShowcase();
    WorldShowcase(const WorldShowcase&) = delete;
    WorldShowcase& operator=(const WorldShowcase&) = delete;

    /// Draws the world as the camera sees it, and the title.
    void Render(engine::render::SoftwareRenderer& renderer);

  private:
    struct World;
    std::unique_ptr<World> world_;
};

}  // namespace terrarch::app
