// Test fixture: a scene with a camera over a small frame, and textures painted from rows of letters.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"

namespace terrarch::engine::render::testing {

inline constexpr Color kBack = Color::Rgb(10, 20, 30);

/// '.' is transparent; other letters take their colour from `palette`. The first row is the top.
inline std::shared_ptr<Texture> Paint(std::initializer_list<const char*> rows,
                                      const std::map<char, Color>& palette) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(std::string(*rows.begin()).size());
    auto t = std::make_shared<Texture>(w, h);
    int y = h - 1;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x) {
            if (row[x] != '.') t->SetPixel(x, y, palette.at(row[x]));
        }
        --y;
    }
    return t;
}

/// A `w` x `h` frame looking at the world from (0, 0) with `pixelsPerUnit` frame pixels per unit.
struct Stage {
    scene::Scene scene;
    SoftwareRenderer frame;
    OrthographicCamera* camera;

    Stage(int w, int h, float pixelsPerUnit) : frame(w, h) {
        camera = &scene.CreateObject("camera").AddComponent<OrthographicCamera>(w, h);
        camera->SetOrthographicSize(h / (2.0f * pixelsPerUnit));
        camera->SetBackgroundColor(kBack);
    }
    SpriteRenderer& AddSprite(std::shared_ptr<const Sprite> sprite, scene::Vector3 at, int order = 0) {
        auto& r = scene.CreateObject("sprite").AddComponent<SpriteRenderer>(std::move(sprite));
        r.GetTransform().SetPosition(at);
        r.SetSortingOrder(order);
        return r;
    }
    const Image& Draw() {
        camera->Render(frame);
        return frame.Frame();
    }
    /// The frame as rows of letters: each pixel is the letter whose colour it has, '?' for others.
    std::string Picture(const std::map<char, Color>& palette) {
        const Image& img = Draw();
        std::string s;
        for (int y = 0; y < img.Height(); ++y) {
            for (int x = 0; x < img.Width(); ++x) {
                char c = img.At(x, y) == kBack ? '.' : '?';
                for (const auto& [letter, color] : palette) {
                    if (img.At(x, y) == color) c = letter;
                }
                s += c;
            }
            s += '\n';
        }
        return s;
    }
};

}  // namespace terrarch::engine::render::testing
