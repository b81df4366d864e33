#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace eng {

class Component;
class Sprite;

struct Vertex {
    Vec2 pos;
    Color color;
    Vec2 uv;  // 0..1 over the picture, v running downwards
};

// One thing to draw. World commands are in world units and drawn through the
// camera; canvas commands are in reference units (1080 x 1920, origin at the
// bottom-left) and drawn on top of the world.
struct DrawCmd {
    enum class Kind { Quad, Text, Geometry };
    Kind kind = Kind::Quad;
    bool canvas = false;
    int sortingLayer = 0;  // index from SortingLayers
    int order = 0;
    int sequence = 0;  // submission order, the last tie-break

    // Quad: corners bottom-left, bottom-right, top-right, top-left.
    std::shared_ptr<const Sprite> sprite;  // null: a flat colour
    Vec2 corners[4];
    Color color;
    bool flipX = false, flipY = false;

    // Text: laid out inside the quad of `corners`, which may be turned.
    std::string text;
    float fontSize = 36;  // in the command's units (canvas or world)
    int alignX = 0;       // -1 left, 0 centre, 1 right
    int alignY = 0;       // -1 bottom, 0 middle, 1 top
    Color outline = Color::Clear();
    float outlineWidth = 0;
    bool wrap = true;
    float lineSpacing = 1;

    // Geometry: triangles, textured by `sprite` when set, tinted by `color`.
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    // For UI hit tests: who drew this, and whether it catches touches.
    const Component* source = nullptr;
    bool raycastTarget = false;
};

class RenderList {
public:
    std::vector<DrawCmd> commands;
    // The camera the world commands are seen through.
    CameraView view;
    // Set for hit tests: only UI is submitted.
    bool raycastOnly = false;

    DrawCmd& Add(DrawCmd cmd) {
        cmd.sequence = static_cast<int>(commands.size());
        commands.push_back(std::move(cmd));
        return commands.back();
    }
    // A geometry command at the end whose vertex and index buffers are ones
    // that cleared commands left behind: geometry drawn every frame
    // allocates nothing once the list has warmed up.
    DrawCmd& AddGeometry();
    void Clear();
    // World by (layer, order, sequence), then the canvas by (order, sequence).
    void Sort();

private:
    // Packed sort keys (the command's index in the low bits) and the
    // commands in their new order, kept from frame to frame.
    std::vector<uint64_t> keys_;
    std::vector<DrawCmd> sorted_;
    std::vector<std::vector<Vertex>> spareVertices_;
    std::vector<std::vector<int>> spareIndices_;
};

// Whether two lists draw the same picture (who drew what and the hit-test
// marks aside); a window skips redrawing a frame that did not change.
bool SameDrawing(const RenderList& a, const RenderList& b);
// The same for one command, and for the camera of two lists.
bool SameCommand(const DrawCmd& a, const DrawCmd& b);
bool SameView(const RenderList& a, const RenderList& b);

// Named sorting layers, back to front. Until the game sets its own there is
// only "Default".
class SortingLayers {
public:
    // Unknown names sort as the first layer (logged once per name).
    static int IndexOf(const std::string& name);
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    static void Reset();
};

// A component that draws itself. It also overrides Component::AsRenderable
// to return itself, which is how its scene's render set knows it.
class Renderable {
public:
    virtual ~Renderable() = default;
    virtual void Submit(RenderList& list) = 0;
};

}  // namespace eng
