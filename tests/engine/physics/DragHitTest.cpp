#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// Samples the first touch each fixed step as the board's touch input does:
// screen to world through the main camera, a point query on "ObjController",
// one hit each time the finger enters a shape.
struct TouchSampler : Component {
    std::map<std::string, int> entries;
    std::vector<std::string> order;
    Ref<GameObject> last;
    void FixedUpdate() override {
        if (Input::touchCount() == 0) return;
        Touch t = Input::GetTouch(0);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            last = nullptr;
            return;
        }
        Vec3 w = Camera::main()->ScreenToWorldPoint({t.position.x, t.position.y, 0});
        GameObject* hit = Physics2D::OverlapPoint(w.xy(), "ObjController");
        if (hit == last.Get()) return;
        last = hit;
        if (!hit) return;
        ++entries[hit->name];
        order.push_back(hit->name);
    }
};
}  // namespace

class DragHitTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A camera away from the origin and zoomed in, so the conversion matters.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetLocalPosition({5, 1, -10});
        cam->AddComponent<Camera>()->orthographicSize = 4.8f;
        for (auto [name, x] : {std::pair{"A", 4.f}, std::pair{"B", 6.f}}) {
            GameObject* g = GameObject::Create(name);
            g->transform().SetLocalPosition({x, 1, 0});
            g->AddComponent<BoxCollider2D>()->SetLayer("ObjController");
        }
        GameObject* other = GameObject::Create("OtherLayer");
        other->transform().SetLocalPosition({5, 1, 0});
        other->AddComponent<BoxCollider2D>()->SetLayer("UI");
        sampler = GameObject::Create("input")->AddComponent<TouchSampler>();
    }
    TouchSampler* sampler = nullptr;
};

TEST_F(DragHitTest, ADragHitsEachColliderOncePerEntry) {
    ScriptRunner r;
    // A, the gap, B, back over the gap to A, then a long rest on A.
    ASSERT_TRUE(r.RunText("drag 4 1 5 1 6 1 5 1 4 1\nwait 0.5")) << r.Error();
    EXPECT_EQ(sampler->order, (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(sampler->entries["A"], 2);
    EXPECT_EQ(sampler->entries["B"], 1);
}

TEST_F(DragHitTest, SlidingWithinOneColliderAndLiftingCountsOnce) {
    ScriptRunner r;
    ASSERT_TRUE(r.RunText("down 5.8 1\nmove 6.2 1.3\nmove 6.0 0.6\nwait 0.2\nup\nwait 0.1")) << r.Error();
    EXPECT_EQ(sampler->order, (std::vector<std::string>{"B"}));
    ASSERT_TRUE(r.RunText("down 6 1\nwait 0.1\nup")) << r.Error();
    EXPECT_EQ(sampler->entries["B"], 2) << "a new touch enters again";
}
