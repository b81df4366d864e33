/*
 * Edits the vertex list of a line renderer that draws the chain, and scrolls its texture over
 * time. A cleared line still holds one invisible vertex, so StartNewLine must replace it before
 * AddLine extends the chain.
 */
#include "game/presentation/LinkLineScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace {
// Depth is flattened to 0, so all points of the chain lie in one plane.
eng::LineVertex ChainVertex(eng::Vec3 pos) {
    eng::LineVertex v;
    v.position = {pos.x, pos.y, 0};
    v.color = eng::Color::White();
    v.width = 1;
    v.textureOffset = 0;
    return v;
}
// One default vertex: draws nothing.
std::vector<eng::LineVertex> EmptyLine() {
    eng::LineVertex v;
    v.position = {0, 0, 0};
    v.color = eng::Color::Clear();
    v.width = 0;
    return {v};
}
}  // namespace

void LinkLineScript::Awake() {
    // Made with the scene, so this is when the scene was loaded.
    loadedAt_ = eng::Time::time();
    if (!linkLine) linkLine = GetComponent<eng::LineRenderer>();
    if (auto* l = linkLine.Get()) l->vertices = EmptyLine();
}

void LinkLineScript::FixedUpdate() {
    auto* l = linkLine.Get();
    if (!l) return;
    // Scrolls backwards by one unit a second: 2.5 seconds after loading the offset is -2.5.
    l->textureOffset = -static_cast<float>(eng::Time::time() - loadedAt_);
    l->ApplyProperties();
}

void LinkLineScript::StartNewLine(eng::Vec3 pos) {
    auto* l = linkLine.Get();
    if (!l) return;
    l->vertices = {ChainVertex(pos)};
    l->ApplyVertices();
}

void LinkLineScript::AddLine(eng::Vec3 pos) {
    auto* l = linkLine.Get();
    if (!l) return;
    // Appends to whatever is there; after ClearLine alone, that is the invisible vertex at the
    // origin.
    l->vertices.push_back(ChainVertex(pos));
    l->ApplyVertices();
}

void LinkLineScript::DecreaseLine(int newSize) {
    auto* l = linkLine.Get();
    if (!l) return;
    // Shortens only: 5 points cut to 3 keep the first three, while a larger or negative size
    // changes nothing.
    if (newSize >= 0 && static_cast<size_t>(newSize) < l->vertices.size()) l->vertices.resize(newSize);
    l->ApplyVertices();
}

void LinkLineScript::ClearLine() {
    auto* l = linkLine.Get();
    if (!l) return;
    l->vertices = EmptyLine();
    l->ApplyVertices();
}

void LinkLineScript::HideLine(int index) {
    auto* l = linkLine.Get();
    if (!l) return;
    // The vertex turns transparent but stays in the list, so the indexes of the others do not
    // shift.
    if (index >= 0 && static_cast<size_t>(index) < l->vertices.size()) l->vertices[index].color = {1, 1, 1, 0};
    l->ApplyVertices();
}

void LinkLineScript::SetLine(const std::vector<eng::Vec3>& poslist) {
    auto* l = linkLine.Get();
    if (!l) return;
    l->vertices.clear();
    for (auto& p : poslist) l->vertices.push_back(ChainVertex(p));
}

void LinkLineScript::Fields(eng::FieldIO& io) { io("linkLine", linkLine); }

LIUYAN_COMPONENT(LinkLineScript)
