#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"

namespace eng {

// One point of a polyline.
struct LineVertex {
    Vec3 position;  // world units
    Color color = Color::White();
    float width = 1;          // multiplies the line's width
    float textureOffset = 0;  // added to the line's texture offset here
    void Fields(FieldIO& io);
};

// The polyline service: a strip through `vertices` in world space, drawn
// with a texture repeated along it. Edits to the vertex list and to the
// line-wide properties take effect only when applied.
class LineRenderer : public Component, public Renderable {
public:
    std::vector<LineVertex> vertices;
    // Line-wide properties.
    float width = 0.2f;  // world units
    Color color = Color::White();
    std::shared_ptr<const Sprite> sprite;
    float tileLength = 0;     // world units per texture repeat; 0 stretches it once over the line
    float textureOffset = 0;  // in repeats; a falling value scrolls the texture forwards
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void ApplyVertices();
    void ApplyProperties();
    void Apply() {
        ApplyVertices();
        ApplyProperties();
    }
    // Replaces the positions (new vertices are opaque white, width 1) and applies them.
    void SetPositions(const std::vector<Vec3>& positions);

    // What is drawn now.
    const std::vector<LineVertex>& AppliedVertices() const { return drawn_; }
    float AppliedTextureOffset() const { return style_.textureOffset; }

    void Awake() override;
    Renderable* AsRenderable() override { return this; }
    void Submit(RenderList& list) override;
    void Fields(FieldIO& io) override;

private:
    struct Style {
        float width = 0.2f;
        Color color;
        std::shared_ptr<const Sprite> sprite;
        float tileLength = 0;
        float textureOffset = 0;
        int layer = 0;
        int order = 0;
    };
    void Build();

    std::vector<LineVertex> drawn_;
    Style style_;
    std::vector<Vertex> geometry_;
    std::vector<int> indices_;
    std::vector<Vec2> scratchPos_, scratchDir_, scratchOff_;
    std::vector<float> scratchAlong_, scratchCuts_;
    bool dirty_ = true;
};

}  // namespace eng
