#pragma once
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "tests/support/EngineFixture.h"

// A clean engine plus the drawing globals (sorting layers, picture cache)
// and helpers to build small scenes.
class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::SortingLayers::Reset();
        eng::Sprite::ClearCache();
    }
    void TearDown() override {
        eng::SortingLayers::Reset();
        EngineFixture::TearDown();
    }
    // A flat square picture of `px` pixels in one colour.
    void WriteSquare(const std::string& path, int px, const std::string& fill = "#ff0000") {
        auto n = std::to_string(px);
        WriteAsset(path + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n + "\" height=\"" + n +
                                      "\" viewBox=\"0 0 " + n + " " + n + "\"><rect width=\"" + n + "\" height=\"" + n +
                                      "\" fill=\"" + fill + "\"/></svg>");
    }
    eng::Camera* MakeCamera(eng::Vec3 at = {0, 0, 0});
    eng::Canvas* MakeCanvas(const std::string& name = "Canvas");
    // A UI element of `size` with its pivot at `pos` (parent's local units).
    eng::GameObject* MakeRect(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size);
};
