/*
 * Checks who gets the back key. Handlers are pushed with an owning component and an optional
 * level, and Back offers the key to one after another until a handler returns true. The first test
 * records the order in which handlers are asked; the second uses a real button in a canvas, with a
 * screen handler beneath it to catch what the button leaves.
 */
#include "engine/ui/BackStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

namespace {
// Carries no behaviour; it gives a handler an owner whose object can be destroyed or deactivated.
struct Owner : Component {};
}  // namespace

class BackStackTest : public RenderFixture {
protected:
    Component* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Owner>(); }
    std::function<bool()> Say(const std::string& who, bool takes = true) {
        // The name and answer are copied because the handler outlives this call; heard_ is reached
        // through the fixture.
        return [this, who, takes] {
            heard_.push_back(who);
            return takes;
        };
    }
    std::vector<std::string> heard_;
};

TEST_F(BackStackTest, DialogsComeBeforeTheScreenAndTheNewestFirst) {
    auto* screen = Make("screen");
    BackStack::Push(screen, Say("screen"), BackStack::ScreenLevel);
    auto* first = Make("first");
    BackStack::Push(first, Say("first"));
    auto* passing = Make("passing");
    // Returns false, so it is heard but the key goes on to the next handler.
    BackStack::Push(passing, Say("passing", false));
    // A screen pushed after the dialogs (a scene's Start) still comes last.
    auto* late = Make("late");
    BackStack::Push(late, Say("late"), BackStack::ScreenLevel);

    EXPECT_TRUE(BackStack::Back());
    EXPECT_EQ(heard_, (std::vector<std::string>{"passing", "first"}));

    heard_.clear();
    GameObject::Destroy(first->gameObject());
    passing->SetActive(false);
    Engine::Instance().Frame(1.0 / 60);
    // Both dialogs are out, so the key falls to the screen level, where late is newer than screen.
    EXPECT_TRUE(BackStack::Back());
    EXPECT_EQ(heard_, (std::vector<std::string>{"late"})) << "gone and inactive owners are skipped";
}

// A dialog's close button answers the key only while it can be seen and pressed.
TEST_F(BackStackTest, ABackKeyButtonPressesItsButtonWhileItIsShown) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("panel", canvas->gameObject(), {0, 0}, {400, 400});
    auto* g = MakeRect("close", panel, {0, 0}, {100, 100});
    g->AddComponent<Image>();
    auto* button = g->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    g->AddComponent<BackKeyButton>();
    auto* screen = Make("screen");
    BackStack::Push(screen, Say("screen"), BackStack::ScreenLevel);
    Engine::Instance().Frame(1.0 / 60);

    const struct {
        const char* name;
        float panelScaleY;
        bool interactable;
        int clicks;
    } cases[] = {
        {"shown", 1, true, 1},
        {"folded", 0, true, 0},
        {"unfolding", 0.5f, true, 1},
        {"not interactable", 1, false, 0},
    };
    for (auto& c : cases) {
        clicks = 0;
        heard_.clear();
        panel->transform().SetLocalScale({1, c.panelScaleY, 1});
        button->SetInteractable(c.interactable);
        // True in each row, as either the button or the screen takes the key.
        EXPECT_TRUE(BackStack::Back());
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(heard_.size(), c.clicks ? 0u : 1u) << c.name << ": otherwise the screen hears it";
    }
}
