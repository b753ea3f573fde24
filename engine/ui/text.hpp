// UI text: laid out from per-glyph metrics into one quad per visible character, with links.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/ui/graphic.hpp"

namespace terrarch::engine::render {
class OrthographicCamera;
}

namespace terrarch::engine::ui {

/// One character of the laid-out text; positions in the text object's own units.
struct CharacterInfo {
    char32_t character = 0;
    bool isVisible = false;      // has a quad (spaces and missing glyphs have none)
    int vertexIndex = -1;        // its first vertex in the mesh (visible characters only)
    int lineNumber = 0;
    float baseLine = 0;          // y of its line's baseline
    float origin = 0;            // x where the pen stood
    float xAdvance = 0;          // x where the pen goes next
    scene::Vector2 bottomLeft;   // the glyph's own box
    scene::Vector2 topRight;
};

/// A `<link="id">...</link>` span of the text.
struct LinkInfo {
    std::string linkId;
    std::string linkText;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

struct TextInfo {
    int characterCount = 0;
    std::vector<CharacterInfo> characterInfo;
    std::vector<LinkInfo> linkInfo;
};

class Text final : public Graphic {
  public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    const std::string& GetText() const { return text_; }
    /// A real change marks the properties changed and the mesh dirty; the same text does nothing.
    void SetText(std::string text);
    /// The same, copied into the text's own room: a text rewritten often (a timer) allocates only to grow.
    void AssignText(std::string_view text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);

    /// Something that shapes the text changed since the mesh was last built.
    bool HavePropertiesChanged() const { return havePropertiesChanged_; }
    void SetHavePropertiesChanged(bool changed) {
        havePropertiesChanged_ = changed;
        if (changed) SetVerticesDirty();
    }
    /// Emits after a rebuild that followed a real change of the text's properties.
    rx::Observable<rx::Unit> OnGeometryChanged() const { return geometryChanged_.AsObservable(); }
    /// Emits at once, inside the call, on every real change of the text, its size or its alignment: the
    /// mesh is stale from then on. A subscriber may set the text again from here.
    rx::Observable<rx::Unit> OnGeometryInvalidated() const { return geometryInvalidated_.AsObservable(); }

    /// Lays the text out and rebuilds the mesh now.
    void ForceMeshUpdate();
    const TextInfo& GetTextInfo() const { return info_; }
    /// The mesh for in-place edits (after ForceMeshUpdate); UpdateVertexData shows them.
    VertexHelper& MutableMesh() { return mesh_; }
    /// Keeps the edited vertices until the next real change.
    void UpdateVertexData() {}
    /// The box of the visible characters' quads, in the object's own units; empty without characters.
    ui::Rect TextBounds() const;
    /// The index of the link under the screen point (pixels from the bottom-left), or -1. `camera` is the
    /// press camera of the event; screen-space canvases need none.
    int FindIntersectingLink(scene::Vector2 screenPoint, const render::OrthographicCamera* camera) const;

    /// The glyph of quad `quad`; quads past the glyphs (copies a mesh modifier appended) repeat them.
    const render::Image* QuadImage(std::size_t quad) const override;

  protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

  private:
    void Changed();

    std::string text_;
    float fontSize_ = 24;
    Alignment alignment_ = Alignment::TopLeft;
    bool havePropertiesChanged_ = true;
    bool geometryPending_ = false;
    TextInfo info_;
    std::vector<render::Image> glyphs_;  // one per quad
    rx::Subject<rx::Unit> geometryChanged_;
    rx::Subject<rx::Unit> geometryInvalidated_;
};

}  // namespace terrarch::engine::ui
