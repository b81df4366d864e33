/*
 * Compares two ways of copying a live object tree: through JSON with Serialize and Build, and
 * directly with CopyLive. The test builds a small tree with changed values, switched-off parts and
 * references that lead down, up and out of it. It then requires both copies to serialize to the
 * same text, and follows the references of the direct copy one by one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
struct TestLivePart : Component {
    int n = 0;
    std::string title;
    std::vector<float> weights;
    Ref<GameObject> other;
    Ref<TestLivePart> peer;
    void Fields(FieldIO& io) override { io("n", n)("title", title)("weights", weights)("other", other)("peer", peer); }
};
}  // namespace

LIUYAN_COMPONENT(TestLivePart)

namespace {

using LiveCopyTest = EngineFixture;

// A live tree copied without JSON is the tree its JSON makes: headers,
// components, what is off, and references into the tree (to the copy's own
// objects) and out of it (none).
TEST_F(LiveCopyTest, ALiveCopyIsWhatItsJsonMakes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    auto* top = root->AddComponent<TestLivePart>();
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* leaf = GameObject::Create("leaf", b);
    auto* onA = a->AddComponent<TestLivePart>();
    auto* onLeaf = leaf->AddComponent<TestLivePart>();
    top->n = 7;
    top->title = "頂";
    top->weights = {0.1f, 2.5f};
    // These two references lead down to leaf, while onA->peer below leads back up to the root, so
    // a copy has to map targets in both directions.
    top->other = leaf;
    top->peer = onLeaf;
    onA->other = outside;
    onA->peer = top;
    onA->SetEnabled(false);
    a->SetActive(false);
    b->tag = "Player";
    b->layer = 3;
    b->transform().SetLocalPosition({1.25f, -2, 0.5f});
    b->transform().SetLocalRotation(33);
    b->transform().SetLocalScale({0.87f, 0.87f, 1});

    std::unique_ptr<GameObject> viaJson = TemplateReader::Build(TemplateReader::Serialize(*root), "copy");
    std::unique_ptr<GameObject> live = TemplateReader::CopyLive(*root);
    EXPECT_EQ(TemplateReader::Serialize(*live), TemplateReader::Serialize(*viaJson));

    // The pointers are checked as well as the text: a reference still aimed at the original leaf
    // would fail here.
    auto* copyTop = live->GetComponent<TestLivePart>();
    GameObject* copyLeaf = live->Find("b/leaf");
    ASSERT_NE(copyLeaf, nullptr);
    EXPECT_EQ(copyTop->other.Get(), copyLeaf);
    EXPECT_EQ(copyTop->peer.Get(), copyLeaf->GetComponent<TestLivePart>());
    auto* copyA = live->Find("a")->GetComponent<TestLivePart>();
    EXPECT_EQ(copyA->other.Get(), nullptr);
    EXPECT_EQ(copyA->peer.Get(), copyTop);
    EXPECT_FALSE(copyA->enabled());
    // The copy has not joined a scene; the unique_ptr owns it and destroys it when the test ends.
    EXPECT_EQ(live->scene(), nullptr);
}

}  // namespace
