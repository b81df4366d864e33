/*
 * Checks how a camera maps world points to the screen and back, and which camera counts as the
 * main one. The round trip shows only that the two directions undo each other; the test after it
 * pins absolute pixels. On the 1080 x 1920 reference screen the default half-height of 9.6 units
 * makes 100 pixels a unit.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        Vec3 at;
        float size;
        Rect rect;
    };
    const Case cases[] = {
        {{0, 0, -10}, 9.6f, {0, 0, 1, 1}},
        {{3, -2, -10}, 9.6f, {0, 0, 1, 1}},
        {{0, 0, 0}, 5, {0, 0, 1, 1}},
        {{1, 1, 0}, 9.6f, {0.25f, 0.5f, 0.5f, 0.5f}},
        {{0, 0, 0}, 9.6f, {0.005f, -0.005f, 1, 1}},  // a shaken viewport
    };
    for (auto& c : cases) {
        Camera* cam = MakeCamera(c.at);
        cam->orthographicSize = c.size;
        cam->rect = c.rect;
        for (Vec3 w : {Vec3{0, 0, 0}, Vec3{-4.2f, 7.5f, 0}, Vec3{5.4f, -9.6f, 0}}) {
            Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
            EXPECT_NEAR(back.x, w.x, 1e-4) << c.size;
            EXPECT_NEAR(back.y, w.y, 1e-4) << c.size;
        }
        // Removes the case's camera so that the next one starts without it.
        GameObject::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, DefaultCameraShowsTenPointEightUnitsAcrossTheReferenceScreen) {
    Camera* cam = MakeCamera({0, 0, -10});
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
    auto near = [](Vec3 a, Vec3 e) {
        EXPECT_NEAR(a.x, e.x, 1e-5);
        EXPECT_NEAR(a.y, e.y, 1e-5);
    };
    near(cam->ScreenToWorldPoint({0, 0, 0}), {-5.4f, -9.6f, 0});
    near(cam->ScreenToWorldPoint({1080, 1920, 0}), {5.4f, 9.6f, 0});
    // From the centre (540, 960), 1 unit right and 2 up add 100 and 200 pixels.
    EXPECT_EQ(cam->WorldToScreenPoint({1, 2, 0}), (Vec3{640, 1160, 0}));
    // A viewport in the top half keeps the centre of that half on the camera.
    cam->rect = {0, 0.5f, 1, 0.5f};
    // The top half begins at pixel 960 and is 960 high, so its centre is at 960 + 480 = 1440.
    EXPECT_EQ(cam->WorldToScreenPoint({0, 0, 0}), (Vec3{540, 1440, 0}));
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* other = GameObject::Create("other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), other);
    Camera* tagged = MakeCamera();
    EXPECT_EQ(Camera::main(), tagged);
    // An inactive camera is passed over even if tagged, so the untagged one serves as fallback
    // again.
    tagged->SetActive(false);
    EXPECT_EQ(Camera::main(), other);
    GameObject::DestroyImmediate(other->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}
