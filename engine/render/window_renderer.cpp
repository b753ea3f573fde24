// An SDL2 window presenting the software frame.
#include "engine/render/window_renderer.hpp"

#include <cstdlib>
#include <stdexcept>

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
    bool videoStarted = false;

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
        if (handler) handler(e);
    }
    return !impl_->closed;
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
