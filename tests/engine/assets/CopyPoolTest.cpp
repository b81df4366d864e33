/*
 * Checks that CopyPool prepares copies of a template ahead of time and hands them out equal to
 * ones made directly. Write makes and loads a small two-object prefab; Keep sets how many copies
 * of it to hold, Fill makes missing ones up to a budget, and Instantiate takes a ready copy or
 * makes one on the spot. TestPooledPart counts its Awake calls in a static that outlives a single
 * test, so a test that reads the count must reset it first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CopyPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
struct TestPooledPart : Component {
    static inline int awoken = 0;
    int n = 0;
    void Awake() override { ++awoken; }
    void Fields(FieldIO& io) override { io("n", n); }
};
}  // namespace

LIUYAN_COMPONENT(TestPooledPart)

namespace {

class CopyPoolTest : public EngineFixture {
protected:
    std::shared_ptr<const Template> Write(const std::string& name, int n) {
        WriteAsset("Prefabs/Pool/" + name + ".json", R"({"name": ")" + name +
                                                         R"(", "components": [{"type": "TestPooledPart", "n": )" +
                                                         std::to_string(n) + R"(}],
            "children": [{"name": "lid", "position": [1, 2, 0], "components": [{"type": "TestPooledPart", "n": 4}]}]})");
        return Resources::LoadTemplate("Prefabs/Pool/" + name);
    }
};

TEST_F(CopyPoolTest, ReadyCopiesJoinTheSceneOnlyWhenTakenAsTheTemplatesOwnCopies) {
    auto box = Write("Box", 3);
    ASSERT_TRUE(box);
    GameObject* holder = GameObject::Create("holder");
    TestPooledPart::awoken = 0;
    CopyPool pool;
    pool.Keep(box, 2);
    Random::Seed(5);
    // The budget allows 5, but the depth set by Keep is 2, so only two copies are made.
    EXPECT_EQ(pool.Fill(5), 2u);
    EXPECT_EQ(pool.Fill(5), 0u) << "the depth is reached";
    const float drawn = Random::Range(0.f, 1.f);
    Random::Seed(5);
    EXPECT_EQ(drawn, Random::Range(0.f, 1.f)) << "copying takes no random draw";
    EXPECT_EQ(TestPooledPart::awoken, 0) << "a ready copy is not awake";
    // holder is the one root counted here; the two ready copies are not listed in the scene.
    EXPECT_EQ(World::ActiveScene()->Roots().size(), 1u);
    EXPECT_TRUE(holder->Children().empty());

    GameObject* taken = pool.Instantiate(*box, holder);
    EXPECT_EQ(pool.Ready(*box), 1u);
    // The root and its lid each carry a part, so one taken copy wakes two.
    EXPECT_EQ(TestPooledPart::awoken, 2);
    ASSERT_EQ(taken->parent(), holder);
    GameObject* fresh = GameObject::Instantiate(*box, holder);
    EXPECT_EQ(TemplateReader::Serialize(*taken), TemplateReader::Serialize(*fresh));

    // Without ready copies it copies there and then.
    pool.Instantiate(*box, holder);
    GameObject* last = pool.Instantiate(*box, holder);
    EXPECT_EQ(pool.Ready(*box), 0u);
    EXPECT_EQ(TemplateReader::Serialize(*last), TemplateReader::Serialize(*fresh));
    EXPECT_EQ(holder->Children().size(), 4u);
    // Four copies now hang under holder with two parts each, 4 * 2 = 8, whether a copy was ready
    // or made on demand.
    EXPECT_EQ(TestPooledPart::awoken, 8);
}

TEST_F(CopyPoolTest, ABudgetReachesEveryTemplateAndADepthCanShrinkOrDrop) {
    auto a = Write("A", 1), b = Write("B", 2);
    CopyPool pool;
    pool.Keep(a, 3);
    pool.Keep(b, 3);
    // A budget of 4 against two depths of 3 must split into 2 and 2; serving a first would give 3
    // and 1.
    EXPECT_EQ(pool.Fill(4), 4u);
    EXPECT_EQ(pool.Ready(*a), 2u);
    EXPECT_EQ(pool.Ready(*b), 2u);
    // Lowering a depth drops the surplus at once, without a Fill: a goes from 2 to 1 and b from 2
    // to 0.
    pool.Keep(a, 1);
    pool.Keep(b, 0);
    EXPECT_EQ(pool.Ready(*a), 1u);
    EXPECT_EQ(pool.Ready(*b), 0u);
    EXPECT_EQ(pool.Fill(10), 0u);
    pool.Clear();
    EXPECT_EQ(pool.Ready(*a), 0u);
    // Clear forgets the depths as well as the copies, or this Fill would make one copy of a again.
    EXPECT_EQ(pool.Fill(10), 0u);
}

}  // namespace
