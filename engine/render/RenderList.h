#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Sprite;

struct Vertex {
    Vec2 pos;
    Color color;
    Vec2 uv;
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

    // Text: drawn inside the box (corners[0] and corners[2]).
    std::string text;
    float fontSize = 36;
    int alignX = 0;  // -1 left, 0 centre, 1 right
    int alignY = 0;  // -1 bottom, 0 middle, 1 top
    Color outline = Color::Clear();

    // Geometry: triangles, textured by `sprite` when set.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

class RenderList {
public:
    std::vector<DrawCmd> commands;
    DrawCmd& Add(DrawCmd cmd) {
        cmd.sequence = static_cast<int>(commands.size());
        commands.push_back(std::move(cmd));
        return commands.back();
    }
    void Clear() { commands.clear(); }
    // World by (layer, order, sequence), then the canvas in submission order.
    void Sort();
};

// Named sorting layers, back to front.
class SortingLayers {
public:
    static int IndexOf(const std::string& name);
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
};

// A component that draws itself.
class Renderable {
public:
    virtual ~Renderable() = default;
    virtual void Submit(RenderList& list) = 0;
};

}  // namespace eng
