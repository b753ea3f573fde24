// Materials: a name, a shader, and float, colour and texture properties looked up by numeric id.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/texture.hpp"

namespace terrarch::engine::render {

class Material;

/// Decides the colour of each pixel a renderer draws with a material that carries this shader. The colour
/// depends on the arguments alone: a texel shown by several pixels is shaded once for all of them.
class Shader {
  public:
    virtual ~Shader() = default;
    /// `texel` is the sprite's (or tile's) texel, `tint` the renderer's colour (times the cell colour).
    virtual Color Shade(Color texel, Color tint, const Material& material) const = 0;
};

/// Without a shader a renderer draws texel x tint. Copying a material makes an independent one.
class Material {
  public:
    explicit Material(std::string name, std::shared_ptr<const Shader> shader = nullptr)
        : name_(std::move(name)), shader_(std::move(shader)) {}

    /// The process-wide id of a property name: the same name always gives the same id.
    static int PropertyToId(std::string_view name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const Shader* GetShader() const { return shader_.get(); }
    void SetShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }

    /// True once a float, colour or texture was set for `id`.
    bool HasProperty(int id) const;
    /// The float of `id`; 0 when none was set.
    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    /// The colour of `id`; transparent black when none was set.
    Color GetColor(int id) const;
    void SetColor(int id, Color value);
    /// The texture of `id`; null when none was set.
    std::shared_ptr<const Texture> GetTexture(int id) const;
    void SetTexture(int id, std::shared_ptr<const Texture> texture);

  private:
    template <typename T>
    using Table = std::vector<std::pair<int, T>>;

    std::string name_;
    std::shared_ptr<const Shader> shader_;
    Table<float> floats_;
    Table<Color> colors_;
    Table<std::shared_ptr<const Texture>> textures_;
};

}  // namespace terrarch::engine::render
