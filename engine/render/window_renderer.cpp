// An SDL2 window presenting the software frame.
#include "engine/render/window_renderer.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <SDL.h>

#include "engine/app/app_focus.hpp"

namespace terrarch::engine::render {

namespace {

/// SDL's video drivers that show nothing on any screen: they draw into memory, or nowhere.
bool IsDisplaylessDriver(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

struct WindowRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool closed = false;
    bool shown = true;
    bool videoStarted = false;
    // the last frame sent to the window, and whether the window must be sent one even if it is the same
    std::vector<std::uint8_t> presented;
    bool repaint = true;

    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

WindowRenderer::WindowRenderer(const std::string& title, int width, int height)
    : SoftwareRenderer(width, height), impl_(std::make_unique<Impl>()) {
    // SDL falls back to a driver that draws into memory when no server answers: a window there is invisible
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw NoDisplayError(std::string("SDL video: ") + SDL_GetError());
    impl_->videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || IsDisplaylessDriver(driver))
        throw NoDisplayError(std::string("SDL video: only the ") + (driver ? driver : "unnamed") +
                             " driver started");
    impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE);
    if (!impl_->window) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, 0);
    if (!impl_->renderer) throw std::runtime_error(std::string("SDL renderer: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(impl_->renderer, width, height);
    impl_->texture =
        SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!impl_->texture) throw std::runtime_error(std::string("SDL texture: ") + SDL_GetError());
}

WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::Present() {
    // a window at rest shows the same frame again and again: sending it costs far more than drawing it
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(Frame().Data());
    const std::size_t bytes = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()) * 4;
    if (!impl_->repaint && impl_->presented.size() == bytes && std::memcmp(impl_->presented.data(), pixels, bytes) == 0)
        return;
    impl_->presented.assign(pixels, pixels + bytes);
    impl_->repaint = false;
    SDL_UpdateTexture(impl_->texture, nullptr, Frame().Data(), Width() * 4);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    SDL_RenderPresent(impl_->renderer);
}

bool WindowRenderer::PumpEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) impl_->closed = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app::ApplicationFocus::Set(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app::ApplicationFocus::Set(false);
        }
        impl_->shown = WindowShownAfter(e, impl_->shown);
        // what the window showed may be gone: the next frame is sent whatever it holds
        if (e.type == SDL_WINDOWEVENT && e.window.event != SDL_WINDOWEVENT_MOVED) impl_->repaint = true;
        if (handler) handler(e);
    }
    return !impl_->closed;
}

bool WindowRenderer::IsShown() const {
    return impl_->shown;
}

bool WindowShownAfter(const SDL_Event& event, bool shown) {
    if (event.type != SDL_WINDOWEVENT) return shown;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            return false;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            return true;
        default:
            return shown;
    }
}

bool DisplayAvailable() {
    return !DisplayNames().empty();
}

std::string DisplayNames() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        if (!names.empty()) names += ", ";
        names += std::string(variable) + "=" + value;
    }
    return names;
}

}  // namespace terrarch::engine::render
