// The project container and what it owns for the whole run: the tables, the player preferences, the
// project scene with its canvas and audio engine.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace terrarch::engine::app {
class FrameLoop;
}
namespace terrarch::engine::di {
class Container;
}
namespace terrarch::engine::scene {
class Scene;
class SceneManager;
}  // namespace terrarch::engine::scene
namespace terrarch::data {
class StaticDatabases;
}

namespace terrarch::app {

class ProjectContext {
  public:
    /// Bindings made ahead of the project's own (a test's wrappers or recorders).
    using Bindings = std::function<void(engine::di::Container&)>;

    /// Loads the tables of `dataFolder` (a table that cannot be loaded throws its DataError), runs the
    /// project installers and starts the container. The player preferences live in `privateFolder`.
    ProjectContext(engine::app::FrameLoop& loop, engine::scene::SceneManager& scenes,
                   const std::filesystem::path& dataFolder, const std::filesystem::path& privateFolder,
                   Bindings first = {});
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    engine::di::Container& Container();
    /// The objects that outlive every scene: the project canvas and the main audio engine.
    engine::scene::Scene& Scene();
    data::StaticDatabases& Databases();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace terrarch::app
