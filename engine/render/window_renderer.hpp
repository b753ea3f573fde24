// An SDL2 window that shows the frame drawn by the software renderer's calls.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/software_renderer.hpp"

union SDL_Event;

namespace terrarch::engine::render {

/// The same drawing calls as the offscreen renderer, so a screenshot of the window equals the offscreen one.
class WindowRenderer : public SoftwareRenderer {
public:
    /// Opens the window; throws std::runtime_error when there is no display or SDL cannot start.
    WindowRenderer(const std::string& title, int width, int height);
    ~WindowRenderer() override;

    void Present() override;
    /// Handles pending window events; each is given to `handler` when set. False once the user closed the window.
    bool PumpEvents(const std::function<void(const SDL_Event&)>& handler = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// True when a window can be opened (a display is named in the environment).
bool DisplayAvailable();

}  // namespace terrarch::engine::render
