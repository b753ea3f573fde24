// Test fixture: a 200 x 100 screen with one canvas, an input and an event system over it.
#pragma once

#include <string>

#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"

namespace terrarch::engine::ui::testing {

struct UiStage {
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    scene::Scene scene;
    input::Input input{kWidth, kHeight};
    EventSystem events{&input};
    scene::GameObject* canvasObject;
    Canvas* canvas;

    UiStage() {
        Canvas::SetScreenSize(kWidth, kHeight);
        canvasObject = &CreateUiObject(scene, "Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
    }

    /// An object on the canvas (or under `parent`) anchored at its parent's bottom-left, its pivot at
    /// `at`, of `size`.
    scene::GameObject& Widget(const std::string& name, scene::Vector2 at, scene::Vector2 size,
                              scene::GameObject* parent = nullptr) {
        auto& o = CreateUiObject(scene, name, &(parent ? parent : canvasObject)->GetTransform());
        RectTransform::Of(o).Place({0, 0}, at, size);
        return o;
    }
    /// A widget with an image, so that it is hit by the raycaster.
    scene::GameObject& Panel(const std::string& name, scene::Vector2 at, scene::Vector2 size,
                             scene::GameObject* parent = nullptr) {
        auto& o = Widget(name, at, size, parent);
        o.AddComponent<Image>();
        return o;
    }
};

}  // namespace terrarch::engine::ui::testing
