/*
 * Places box and circle colliders on game objects and asks Physics2D which of them cover a point.
 * The tests follow a query through its parts: the world shape made from position, scale, rotation,
 * offset and parents, then the filter by layer, enabled state and active state, and last the order
 * of several hits. The final tests build colliders from JSON templates and check that an unknown
 * field is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

class PhysicsTest : public EngineFixture {};

namespace {
// One row of the table below: a single collider, one query point and the expected answer. The text
// in what is printed on failure to tell the rows apart.
struct ShapeHitCase {
    const char* what;
    bool circle;
    Vec3 position;
    Vec3 scale;
    // In the object's local space, so the object's scale multiplies it, sign included.
    Vec2 offset;
    Vec2 size;  // box size, or (radius, 0)
    const char* layer;
    // In world space, unlike offset and size.
    Vec2 point;
    const char* queryLayer;
    bool hit;
};
}  // namespace

TEST_F(PhysicsTest, PointHitsFollowPositionScaleOffsetAndLayer) {
    // Boxes: position 2, scale 2 and offset 0.5 put the centre at 2 + 0.5 * 2 = 3 with half width
    // 1, so x runs from 2 to 4; 3.9 hits and 1.9 misses. Circles: radius 0.5 at (1, 1) reaches
    // (1.3, 1.3), 0.42 away, but not (1.45, 1.45), 0.64 away, though a box of that size would.
    // With scale (1, 2) the radius becomes 1 and the offset 2, so y runs from 1 to 3.
    const ShapeHitCase cases[] = {
        {"box centre", false, {0, 0, 0}, {1, 1, 1}, {0, 0}, {1, 1}, "ObjController", {0, 0}, "ObjController", true},
        {"box edge counts",
         false,
         {0, 0, 0},
         {1, 1, 1},
         {0, 0},
         {1, 1},
         "ObjController",
         {0.5f, 0},
         "ObjController",
         true},
        {"box just outside",
         false,
         {0, 0, 0},
         {1, 1, 1},
         {0, 0},
         {1, 1},
         "ObjController",
         {0.51f, 0},
         "ObjController",
         false},
        {"box moved",
         false,
         {3, -2, 0},
         {1, 1, 1},
         {0, 0},
         {1, 1},
         "ObjController",
         {3.4f, -2.4f},
         "ObjController",
         true},
        {"box scaled 2 reaches further",
         false,
         {0, 0, 0},
         {2, 2, 1},
         {0, 0},
         {1, 1},
         "ObjController",
         {0.9f, 0},
         "ObjController",
         true},
        {"box offset is scaled too",
         false,
         {2, 0, 0},
         {2, 2, 1},
         {0.5f, 0},
         {1, 1},
         "ObjController",
         {3.9f, 0},
         "ObjController",
         true},
        {"box offset leaves the centre",
         false,
         {2, 0, 0},
         {2, 2, 1},
         {0.5f, 0},
         {1, 1},
         "ObjController",
         {1.9f, 0},
         "ObjController",
         false},
        {"box mirrored by negative scale",
         false,
         {0, 0, 0},
         {-1, 1, 1},
         {1, 0},
         {1, 1},
         "ObjController",
         {-1, 0},
         "ObjController",
         true},
        {"box on another layer",
         false,
         {0, 0, 0},
         {1, 1, 1},
         {0, 0},
         {1, 1},
         "Default",
         {0, 0},
         "ObjController",
         false},
        {"circle inside",
         true,
         {1, 1, 0},
         {1, 1, 1},
         {0, 0},
         {0.5f, 0},
         "ObjController",
         {1.3f, 1.3f},
         "ObjController",
         true},
        {"circle corner outside",
         true,
         {1, 1, 0},
         {1, 1, 1},
         {0, 0},
         {0.5f, 0},
         "ObjController",
         {1.45f, 1.45f},
         "ObjController",
         false},
        {"circle radius grows with the larger scale",
         true,
         {0, 0, 0},
         {3, 1, 1},
         {0, 0},
         {0.5f, 0},
         "ObjController",
         {0, 1.4f},
         "ObjController",
         true},
        {"circle offset",
         true,
         {0, 0, 0},
         {1, 2, 1},
         {0, 1},
         {0.5f, 0},
         "ObjController",
         {0, 2.9f},
         "ObjController",
         true},
        {"circle offset leaves the origin",
         true,
         {0, 0, 0},
         {1, 2, 1},
         {0, 1},
         {0.5f, 0},
         "ObjController",
         {0, 0},
         "ObjController",
         false},
    };
    for (const auto& c : cases) {
        // Many rows overlap near the origin, so the target of an earlier row must not be there to
        // answer for this one.
        Engine::Instance().Reset();
        GameObject* g = GameObject::Create("target");
        g->transform().SetLocalPosition(c.position);
        g->transform().SetLocalScale(c.scale);
        // Offset and layer belong to the base class; only the size is set through the concrete
        // type.
        Collider2D* col;
        if (c.circle) {
            auto* cc = g->AddComponent<CircleCollider2D>();
            cc->radius = c.size.x;
            col = cc;
        } else {
            auto* bc = g->AddComponent<BoxCollider2D>();
            bc->size = c.size;
            col = bc;
        }
        col->offset = c.offset;
        col->SetLayer(c.layer);
        // Compares with g itself, so finding nothing and finding another object both count as a
        // miss.
        EXPECT_EQ(Physics2D::OverlapPoint(c.point, c.queryLayer) == g, c.hit) << c.what;
    }
}

// The cell's local (1, 0) is doubled to (2, 0), turned to (0, 2) and moved to (10, 2). Its box
// then covers x from 9.5 to 10.5 and y from 0 to 4.
TEST_F(PhysicsTest, ParentScaleAndRotationApply) {
    GameObject* parent = GameObject::Create("board");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalRotation(90);
    GameObject* cell = GameObject::Create("cell", parent);
    cell->transform().SetLocalPosition({1, 0, 0});  // world (10, 2)
    auto* box = cell->AddComponent<BoxCollider2D>();
    box->size = {2, 0.5f};  // world: 1 wide (x) after the turn, 4 tall (y)
    box->SetLayer("ObjController");
    // Only a turned box reaches this high; unturned it would end at y 2.5.
    EXPECT_EQ(Physics2D::OverlapPoint({10, 3.9f}, "ObjController"), cell);
    EXPECT_EQ(Physics2D::OverlapPoint({10.4f, 2}, "ObjController"), cell);
    EXPECT_EQ(Physics2D::OverlapPoint({10.6f, 2}, "ObjController"), nullptr);
    // An unturned box would reach from x 8 to 12, and edges count as hits, so this point also
    // shows that the rotation is applied.
    EXPECT_EQ(Physics2D::OverlapPoint({12, 2}, "ObjController"), nullptr);
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
    GameObject* a = GameObject::Create("a");
    auto* box = a->AddComponent<BoxCollider2D>();
    box->SetLayer("ObjController");
    // Proves the collider can be hit at all; without this the null results below would mean
    // little.
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}, "ObjController"), a);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, "ObjController"), nullptr);
    box->SetEnabled(true);
    GameObject* holder = GameObject::Create("holder");
    a->transform().SetParent(&holder->transform());
    // Only the parent is switched off. The child's own flag and its collider stay on, so the query
    // has to respect the state of the ancestors.
    holder->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, "ObjController"), nullptr);
    holder->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, "ObjController"), a);
}

TEST_F(PhysicsTest, TopmostIsNearestThenLatestAndAllListsEachOnce) {
    auto make = [](const char* name, float z) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetLocalPosition({0, 0, z});
        g->AddComponent<BoxCollider2D>()->SetLayer("ObjController");
        return g;
    };
    GameObject* back = make("back", 0);
    // The smaller z is the nearer one, so this object leads although it was not created last.
    GameObject* front = make("front", -1);
    GameObject* later = make("later", 0);
    later->AddComponent<CircleCollider2D>()->SetLayer("ObjController");  // two shapes, listed once
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, "ObjController"), front);
    // front wins by depth. The other two share z 0, where the one later in the scene comes first.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, "ObjController"), (std::vector<GameObject*>{front, later, back}));
    // Counts colliders, not objects: one each on back and front and two on later.
    EXPECT_EQ(Physics2D::OverlapColliders({0, 0}).size(), 4u);
    EXPECT_TRUE(Physics2D::OverlapPointAll({5, 5}, "ObjController").empty());
}

// Ties go by where the objects stand in the scenes now, not by when their
// colliders came on; destroyed colliders are gone.
TEST_F(PhysicsTest, TiesFollowTodaysSceneOrderAndDestroyedCollidersAreGone) {
    auto make = [](const char* name) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<BoxCollider2D>()->SetLayer("ObjController");
        return g;
    };
    // Created first yet expected on top, so creation order alone cannot give the right answer.
    GameObject* kept = make("kept");
    GameObject::DontDestroyOnLoad(kept);  // the persistent scene comes after the active one
    GameObject* first = make("first");
    GameObject* second = make("second");
    GameObject* holder = GameObject::Create("holder");
    first->transform().SetParent(&holder->transform());  // now after `second`
    // The order from bottom to top is second, then first under holder, then kept in the persistent
    // scene; the result lists it from the top. Sorting by creation would put second ahead of
    // first.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, "ObjController"), (std::vector<GameObject*>{kept, first, second}));
    // The immediate form is needed because the next query comes without a frame in between.
    GameObject::DestroyImmediate(kept);
    GameObject::DestroyImmediate(first);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, "ObjController"), (std::vector<GameObject*>{second}));
    second->GetComponent<BoxCollider2D>()->SetEnabled(false);
    second->AddComponent<CircleCollider2D>()->SetLayer("ObjController");
    // Over all layers only the new circle is left: the box is disabled and the colliders of kept
    // and first went with their objects.
    EXPECT_EQ(Physics2D::OverlapColliders({0, 0}, CollisionLayers::kAll).size(), 1u);
}

TEST_F(PhysicsTest, LayersAndMasks) {
    int a = CollisionLayers::NameToLayer("ObjController");
    int b = CollisionLayers::NameToLayer("UI");
    EXPECT_NE(a, b);
    // Asking again for a known name must give the same number, or masks built earlier would stop
    // matching.
    EXPECT_EQ(CollisionLayers::NameToLayer("ObjController"), a);
    EXPECT_EQ(CollisionLayers::LayerToName(a), "ObjController");
    // A mask has one bit per layer, at the position of the layer's number.
    EXPECT_EQ(CollisionLayers::Mask({"ObjController", "UI"}), (1u << a) | (1u << b));

    GameObject* g = GameObject::Create("g");
    g->AddComponent<BoxCollider2D>()->SetLayer("UI");
    // The query also takes a mask in place of a layer name; a collider matches when its layer's
    // bit is set.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, CollisionLayers::Mask("ObjController")), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, CollisionLayers::Mask({"ObjController", "UI"})), g);
}

// The root's scale 2 acts on the child's box: the centre is (1, 1 + 0.1 * 2) = (1, 1.2) and the
// half size 0.8, so x runs from 0.2 to 1.8 and y from 0.4 to 2.0.
TEST_F(PhysicsTest, CollidersReadFromATemplate) {
    WriteAsset("Prefabs/Test/Gem.json", R"({
      "name": "Gem", "position": [1, 1], "scale": 2,
      "children": [{"name": "controller", "components": [
        {"type": "BoxCollider2D", "size": [0.8, 0.8], "offset": [0, 0.1], "layer": "ObjController"}]}]
    })");
    auto tpl = Resources::LoadTemplate("Prefabs/Test/Gem");
    // Must stop the test on failure, as the template is dereferenced next.
    ASSERT_TRUE(tpl) << Resources::LastError();
    GameObject* gem = GameObject::Instantiate(*tpl);
    // y 1.9 lies inside only because of the offset; without it the box would end at 1.8.
    GameObject* hit = Physics2D::OverlapPoint({1.7f, 1.9f}, "ObjController");
    ASSERT_NE(hit, nullptr);
    // The hit is the child that carries the collider, not the root of the template.
    EXPECT_EQ(hit, gem->Find("controller"));
    EXPECT_EQ(Physics2D::OverlapPoint({1.7f, 0.1f}, "ObjController"), nullptr);
}

// A wrong field name fails the whole template instead of leaving the radius at its default, and
// the error has to quote the name so the author of the JSON can find it.
TEST_F(PhysicsTest, MisspeltColliderFieldIsRejected) {
    WriteAsset("Prefabs/Test/Bad.json", R"({"name": "Bad", "components": [{"type": "CircleCollider2D", "radus": 1}]})");
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Test/Bad"));
    EXPECT_NE(Resources::LastError().find("radus"), std::string::npos) << Resources::LastError();
}
