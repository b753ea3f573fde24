// IBrushService: draw mode, the current brush and where it lands, and the per-stroke values of the tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/rx/reactive_property.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/brush.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::world::tools {

class IBrushService {
  public:
    virtual ~IBrushService() = default;
    /// Continuous drawing instead of single taps. Setting a new value updates the brush button and sends
    /// "game.tool.mode" {"brush": {"enter" or "exit": tool name or "null"}}; the same value does nothing.
    virtual bool IsDrawModeActive() const = 0;
    virtual void IsDrawModeActive(bool value) = 0;
    /// The current brush's name; empty until the first ReplaceBrush.
    virtual const std::string& CurrentBrushName() const = 0;
    /// The current size; 0 until the first ReplaceBrush.
    virtual engine::rx::IReadOnlyReactiveProperty<std::int32_t>& CurrentBrushSize() = 0;
    /// The brush of the current name and size; nullptr until the first ReplaceBrush.
    virtual const data::Brush* CurrentBrush() const = 0;
    /// Game time before which interrupted tools are not applied again.
    virtual float ExceedTime() const = 0;
    virtual void ExceedTime(float value) = 0;
    /// The tile type the Finger tool picked for the current stroke.
    virtual std::optional<data::ETileType> SelectedTileType() const = 0;
    virtual void SelectedTileType(std::optional<data::ETileType> value) = 0;
    /// The brush's rectangle around the brush point: (round(-Width / 2), round(-Height / 2), Width,
    /// Height), halves away from zero, so an odd side reaches one cell further to the low side.
    virtual core::RectPoints GetBrushRect(const data::Brush& brush) const = 0;
    /// GetBrushRect moved to a tile position.
    virtual core::RectPoints GetBrushWorldRect(core::Vector2Short position, const data::Brush& brush) const = 0;
    /// True when both the name and the size are the current ones.
    virtual bool IsCurrentBrush(std::string_view name, std::int32_t size) const = 0;
    /// Makes (name, size) current; a pair without a brush throws the database's error and changes nothing.
    virtual void ReplaceBrush(const std::string& name, std::int32_t size) = 0;
};

}  // namespace terrarch::world::tools
