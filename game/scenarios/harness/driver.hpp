// The game driver: starts and restarts the real game for a scenario through the host, presses named
// buttons, reaches the running scene's container, saves and reloads the world, names the usual points.
#pragma once

#include <string>
#include <type_traits>

#include "engine/di/container.hpp"
#include "engine/ecs/context.hpp"
#include "engine/scene/vector.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/scenarios/harness/waits.hpp"

namespace terrarch::app {
class GameHost;
}
namespace terrarch::persistence {
class GameState;
}
namespace terrarch::ecs::core {
class Bootstrap;
}

namespace terrarch::scenarios::harness {

/// Lets the container hand out the running entity context of type TContext.
class IContextHolder {
  public:
    virtual ~IContextHolder() = default;
    virtual void* Context() const = 0;
};

template <typename TContext>
class ContextHolder final : public IContextHolder, public ecs::core::IContextAccess<TContext> {
  public:
    using Inject = engine::di::Inject<TContext&>;
    explicit ContextHolder(TContext& context) : _context(&context) {}
    void* Context() const override { return _context; }

  private:
    TContext* _context;
};

namespace TestUtils {

constexpr float SMALL_INTERRUPTION = 0.1f;
constexpr float MEDIUM_INTERRUPTION = 0.5f;
constexpr float BIG_INTERRUPTION = 2;
constexpr float CLICK_INTERRUPTION = 0.1f;

/// The host the driver starts the game on; set by the scenario base for its run.
app::GameHost& Host();
void SetHost(app::GameHost* host);

/// "Splash" (with a project container made when none exists), then Classic through the menu, until the
/// tool panel is shown and the loading cover hidden.
Routine RunGame();
/// Back to "Splash": the menu's roots go first when the menu is active.
Routine RunMenu();
/// Loads `scene` as the only scene and waits until it is active.
Routine LoadScene(std::string scene);
/// Pauses and disposes the game's main loop: no entity of the ended game remains.
void ClearContexts();
/// Deletes the private data folder of this process, with everything in it, and makes it anew empty.
void ClearPersistence();
/// Waits for an autosave to begin, then to end.
Routine SaveWorld();
/// Starts a save now and waits for its end.
Routine SaveWorldImmediate();
/// 0.1 s of game time, then RunGame: the autosaved world comes back.
Routine LoadWorld();

/// The container of the first running scene context: "GameContext" before "MenuContext". Throws when
/// none runs (during a scene change).
engine::di::Container& Container();
/// The same, or nullptr when none runs.
engine::di::Container* FindContainer();

/// A service of the running scene, or the running entity context of type T.
template <typename T>
T& Get() {
    if constexpr (std::is_base_of_v<engine::ecs::ContextBase, T>) {
        auto holder = Container().Instantiate<ContextHolder<T>>();
        return *static_cast<T*>(holder->Context());
    } else {
        return Container().Resolve<T>();
    }
}

/// The game's main loop, or nullptr when the running scene's IBootstrap is another.
ecs::core::Bootstrap* GetMainBootstrap();
/// The whole running world written into a fresh record of the pool (not given back).
persistence::GameState& GetGameState();

/// The centre of `rect`, each axis to the nearest tile (a half to the even one): 63 wide at 0 gives 32.
core::Vector2Short CenterTile(const core::RectPoints& rect);
/// Width and height each halved with the remainder dropped: 64 gives 32.
core::Vector2Short HalfSize(std::int32_t width, std::int32_t height);

/// Half the screen's width and height.
engine::scene::Vector2 CenterScreen();
/// The centre of the map's rectangle, each axis to the nearest tile (a half to the even one).
core::Vector2Short WorldCenter();
/// The map settings' width and height, each halved with the remainder dropped.
core::Vector2Short MapCenter();
/// The engine's time scale: fixed pauses of game time shrink by it, the waits' real-time deadlines do not.
void SetTimeScale(float scale);
/// Lets `count` frames pass; 0 or less costs none.
Routine SkipFrames(int count);

/// Named press: waits (2 s) for the active object, waits (2 s) for its button, then pointer down, up and
/// click on it in one frame, and one frame more.
Routine Press(std::string name);
/// A click on an object already in hand, then one frame.
Routine Press(engine::scene::GameObject& object);
/// The named press's second half on an object already found: waits (2 s) for its button, logs, pointer
/// down, up and click, one frame.
Routine Press(engine::scene::GameObject& object, std::string name);
/// As the named press, with pointer down only (a held button).
Routine PointerDown(std::string name);
/// As the named press, with pointer up only (a held button let go).
Routine PointerUp(std::string name);

}  // namespace TestUtils

}  // namespace terrarch::scenarios::harness
