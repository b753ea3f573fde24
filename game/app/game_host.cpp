// The game's host.
#include "game/app/game_host.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/di/container.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "game/app/scene_service.hpp"
#include "game/app/start_up.hpp"
#include "game/platform/shell_services.hpp"

namespace terrarch::app {

// Keeps the game's long-lived parts on one frame loop and makes the project when something first
// asks for it. Scenes and LoadSplash go through Project, which makes the scene manager, then the
// project container, then registers the scenes; later calls find project_ set and skip all that.
// DestroyProject drops both, so the next call builds them afresh, while input, events and audio
// stay for the host's life.
GameHost::GameHost(engine::app::FrameLoop& loop, Settings settings)
    : loop_(loop),
      settings_(std::move(settings)),
      input_(std::make_unique<engine::input::Input>(kScreenWidth, kScreenHeight, &loop)),
      events_(std::make_unique<engine::ui::EventSystem>(input_.get())),
      audio_(std::make_shared<engine::audio::AudioSystem>(&loop, settings_.audio)) {}

GameHost::~GameHost() {
    DestroyProject();
}

engine::input::Input& GameHost::Input() {
    return *input_;
}
engine::ui::EventSystem& GameHost::Events() {
    return *events_;
}

engine::scene::SceneManager& GameHost::Scenes() {
    Project();
    return *scenes_;
}

ProjectContext& GameHost::Project() {
    if (!project_) {
        scenes_ = std::make_unique<engine::scene::SceneManager>(loop_);
        try {
            // the program's own way out to the browser, bound ahead of the project's rows
            auto first = [this](engine::di::Container& c) {
                c.Bind<platform::IUrlOpener>()
                    .FromMethod([headless = settings_.headless](engine::di::Container&) {
                        return std::make_unique<platform::SystemUrlOpener>(headless);
                    })
                    .AsSingle();
                // Optional: an empty function is skipped. The caller's bindings come after the
                // link opener and before the project's rows.
                if (settings_.first) settings_.first(c);
            };
            project_ = std::make_unique<ProjectContext>(loop_, *scenes_, settings_.tables,
                                                        settings_.privateFolder, first);
        } catch (...) {
            // A failed start leaves no scene manager behind, and project_ is still null, so the
            // next call starts over.
            scenes_.reset();
            throw;
        }
        RegisterScenes(*scenes_, project_->Container());
    }
    return *project_;
}

void GameHost::DestroyProject() {
    scenes_.reset();  // the scene containers are children of the project's
    project_.reset();
}

void GameHost::LoadSplash() {
    Scenes().LoadSceneAsync(SceneService::kSplash, engine::scene::LoadSceneMode::Single);
}

}  // namespace terrarch::app
