// The scene shown until the game scene exists.
#include "game/app/title_scene.hpp"

#include <fmt/format.h>

#include "engine/render/text.hpp"

namespace terrarch::app {

using engine::render::Color;

void DrawTitleScene(engine::render::SoftwareRenderer& r, std::int64_t frame) {
    r.Clear(Color::Hex(0x1b3a5c));
    // a strip of terrain colours under the title, so a glance shows the palette path works
    const Color bands[] = {Color::Hex(0x0b2e6b), Color::Hex(0x1f5fa8), Color::Hex(0x4f9fd8), Color::Hex(0xe8d68a),
                           Color::Hex(0x7cc25a), Color::Hex(0x2f7a3a), Color::Hex(0x8a7a5a), Color::Hex(0xf2f4f7)};
    const int bandW = r.Width() / 8;
    for (int i = 0; i < 8; ++i) r.FillRect({i * bandW, r.Height() * 2 / 3, bandW, r.Height() / 12}, bands[i]);

    auto& text = engine::render::TextRasterizer::Instance();
    const char* title = "Terrarch";
    auto [tw, th] = text.Measure(title, 72);
    r.DrawText(title, (r.Width() - tw) / 2, r.Height() / 3 - th / 2, 72, Color::Hex(0xf5e6b8));
    const std::string counter = fmt::format("frame {}", frame);
    auto [cw, ch] = text.Measure(counter, 24);
    r.DrawText(counter, (r.Width() - cw) / 2, r.Height() / 2, 24, Color::Hex(0xdde6f0));
    (void)ch;
}

}  // namespace terrarch::app
