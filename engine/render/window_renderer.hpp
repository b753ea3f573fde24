// An SDL2 window that shows the frame drawn by the software renderer's calls.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/software_renderer.hpp"

union SDL_Event;

namespace terrarch::engine::render {

/// SDL started but reached no display: no X or Wayland server answered, or SDL fell back to a video driver
/// that shows nothing ("offscreen", "dummy").
class NoDisplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The same drawing calls as the offscreen renderer, so a screenshot of the window equals the offscreen one.
class WindowRenderer : public SoftwareRenderer {
public:
  /// Opens the window; throws NoDisplayError when no display answers, std::runtime_error when the window
  /// cannot be made.
  WindowRenderer(const std::string& title, int width, int height);
  ~WindowRenderer() override;

  void Present() override;
  /// Handles pending window events; each is given to `handler` when set, and the window's focus events go
  /// to app::ApplicationFocus. False once the user closed the window.
  bool PumpEvents(const std::function<void(const SDL_Event&)>& handler = {});
  /// False while the window is hidden or minimised: a frame drawn then is seen by nobody.
  bool IsShown() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Whether a window is shown after `event`, when it was `shown` before: hiding and minimising take it off
/// the screen; showing, restoring, maximising and exposing bring it back.
bool WindowShownAfter(const SDL_Event& event, bool shown);

/// True when a display is named in the environment (DISPLAY or WAYLAND_DISPLAY); whether it answers shows
/// only when a window is opened.
bool DisplayAvailable();
/// The display variables that are set, as "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"; empty when none is.
std::string DisplayNames();

}  // namespace terrarch::engine::render
