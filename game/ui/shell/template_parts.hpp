// The parts the views' layouts are built from: placed children, plain panels, captions, buttons with a
// caption, sliders and pop-up frames. What an editor's palette would offer, for the templates in code.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/color.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::engine::render {
class Sprite;
}
namespace terrarch::engine::scene {
class GameObject;
}
namespace terrarch::engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::framework::parts {

/// The localization pattern of one key: captions are written as their patterns and localized over.
std::string Pattern(std::string_view key);
/// A new UI child of `parent` placed on one anchor point with a fixed size.
engine::scene::GameObject& Child(engine::scene::GameObject& parent, const char* name,
                                 engine::scene::Vector2 anchor, engine::scene::Vector2 at,
                                 engine::scene::Vector2 size);
/// A child that is a plain coloured image.
engine::ui::Image& Panel(engine::scene::GameObject& parent, const char* name, engine::scene::Vector2 anchor,
                         engine::scene::Vector2 at, engine::scene::Vector2 size, engine::render::Color color);
/// A child that is a picture tinted by `color` (no sprite draws the plain colour); it lets taps through.
engine::ui::Image& Picture(engine::scene::GameObject& parent, const char* name, engine::scene::Vector2 anchor,
                           engine::scene::Vector2 at, engine::scene::Vector2 size,
                           std::shared_ptr<const engine::render::Sprite> sprite,
                           engine::render::Color color = engine::render::colors::White);
/// A child that is a centred line of text.
engine::ui::Text& Label(engine::scene::GameObject& parent, const char* name, engine::scene::Vector2 anchor,
                        engine::scene::Vector2 at, engine::scene::Vector2 size, const std::string& text,
                        float fontSize, engine::render::Color color = engine::render::colors::White);
/// A coloured button with a centred caption; the caption is the button's child.
engine::ui::Button& ButtonWithText(engine::scene::GameObject& parent, const char* name,
                                   engine::scene::Vector2 anchor, engine::scene::Vector2 at,
                                   engine::scene::Vector2 size, engine::render::Color color,
                                   const std::string& caption, float fontSize,
                                   engine::ui::Text** text = nullptr);
/// A horizontal slider with its fill and handle.
engine::ui::Slider& Slider(engine::scene::GameObject& parent, const char* name, engine::scene::Vector2 at,
                           engine::scene::Vector2 size);
/// Stretches `root` over the screen: a dimmed full-screen button (returned in `background`) behind a
/// centred window panel, which it returns.
engine::scene::GameObject& PopUp(engine::scene::GameObject& root, engine::ui::Button** background,
                                 engine::scene::Vector2 size);

}  // namespace terrarch::ui::framework::parts
