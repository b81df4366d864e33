#pragma once
#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace eng {

// A viewport rectangle written as [x, y, width, height].
template <>
struct FieldCodec<Rect> {
    static void Read(FieldReader j, Rect& v, LoadContext& ctx, const std::string& f) {
        float a[4] = {0, 0, 0, 0};
        detail::ReadFloats(j, a, 4, 4, ctx, f);
        v = {a[0], a[1], a[2], a[3]};
    }
    static void Write(FieldWriter j, const Rect& v, LoadContext&) { j.SetNumbers(v.x, v.y, v.w, v.h); }
};

// An orthographic camera looking down at its object's x and y. Screen points
// are on the reference screen (1080 x 1920, origin bottom-left), the same
// coordinates Input reports.
class Camera : public Component {
public:
    // Half the visible height in world units: 9.6 shows 10.8 units across a
    // 9:16 screen.
    float orthographicSize = 9.6f;
    // Where on the screen it draws, normalised.
    Rect rect{0, 0, 1, 1};
    Color backgroundColor = Color::Black();

    // The camera tagged "MainCamera", else the first active one; null if none.
    static Camera* main();

    CameraView View() const;
    float aspect() const { return View().aspect(); }
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldIO& io) override;
};

}  // namespace eng
