#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

// A 200 x 100 button in the middle of the screen: x 440..640, y 910..1010.
class ButtonTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        canvas_ = MakeCanvas();
        button_ = MakeButton("ok", {0, 0});
        button_->AddListener([this] { ++clicks_; });
    }
    Button* MakeButton(const std::string& name, Vec2 pos) {
        auto* g = MakeRect(name, canvas_->gameObject(), pos, {200, 100});
        g->AddComponent<Image>();
        return g->AddComponent<Button>();
    }
    void Tap(Vec2 down, Vec2 up) {
        Input::PointerDown(0, down);
        Engine::Instance().Frame(1.0 / 60);
        Input::PointerUp(0, up);
        Engine::Instance().Frame(1.0 / 60);
    }
    Canvas* canvas_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ButtonTest, AClickIsATouchThatBeginsAndEndsOnTheButton) {
    struct Case {
        const char* name;
        Vec2 down, up;
        bool interactable;
        int clicks;
    };
    const Case cases[] = {
        {"inside", {540, 960}, {600, 1000}, true, 1},
        {"ends outside", {540, 960}, {540, 1200}, true, 0},
        {"begins outside", {540, 800}, {540, 960}, true, 0},
        {"not interactable", {540, 960}, {540, 960}, false, 0},
    };
    for (auto& c : cases) {
        clicks_ = 0;
        button_->SetInteractable(c.interactable);
        Tap(c.down, c.up);
        EXPECT_EQ(clicks_, c.clicks) << c.name;
    }
    EXPECT_FALSE(button_->Click());  // still not interactable
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonTest, HeldButtonLooksPressedAndDisabledButtonLooksDisabled) {
    auto* img = button_->GetComponent<Image>();
    Input::PointerDown(0, {540, 960});
    Engine::Instance().Frame(1.0 / 60);
    EXPECT_TRUE(button_->IsPressed());
    EXPECT_EQ(img->tint(), button_->pressedColor);
    EXPECT_LT(img->DrawColor().r, 1);
    // Sliding off keeps it held but no longer pressed-looking.
    Input::PointerMove(0, {540, 1500});
    Engine::Instance().Frame(1.0 / 60);
    EXPECT_EQ(img->tint(), button_->normalColor);
    Input::PointerUp(0, {540, 1500});
    Engine::Instance().Frame(1.0 / 60);
    button_->SetInteractable(false);
    EXPECT_EQ(img->tint(), button_->disabledColor);
    EXPECT_EQ(img->color, Color::White());  // fades keep their own colour
}

TEST_F(ButtonTest, ListenersCanBeRemovedAndDieWithTheirOwner) {
    auto* owner = GameObject::Create("owner");
    int owned = 0;
    button_->AddListener([&] { ++owned; }, owner);
    int removed = 0;
    int id = button_->AddListener([&] { ++removed; });
    button_->RemoveListener(id);
    EXPECT_TRUE(button_->Click());
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(owned, 1);
    GameObject::Destroy(owner);
    Engine::Instance().Frame(1.0 / 60);
    button_->Click();
    EXPECT_EQ(clicks_, 2);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(removed, 0);
}

TEST_F(ButtonTest, OnlyTheTopmostTargetUnderTheFingerReceivesTheTouch) {
    // A later sibling draws on top; it overlaps the left half of "ok".
    int coverClicks = 0;
    Button* cover = MakeButton("cover", {-100, 0});
    cover->AddListener([&] { ++coverClicks; });
    // A label over the right half does not catch touches; a picture over the far right does.
    auto* label = MakeRect("label", button_->gameObject(), {50, 0}, {100, 100});
    label->AddComponent<Text>()->text = "确定";
    MakeRect("badge", canvas_->gameObject(), {90, 0}, {20, 100})->AddComponent<Image>();

    auto hits = UI::RaycastAll({500, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->gameObject()->name, "cover");
    EXPECT_EQ(hits[1]->gameObject()->name, "ok");
    EXPECT_EQ(UI::Raycast({100, 100}), nullptr);

    Tap({500, 960}, {500, 960});
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(clicks_, 0);
    Tap({590, 960}, {590, 960});  // on the label
    EXPECT_EQ(clicks_, 1);
    Tap({635, 960}, {635, 960});  // on the badge
    EXPECT_EQ(clicks_, 1);
    // A non-interactable button on top still hides the one below.
    cover->SetInteractable(false);
    Tap({500, 960}, {500, 960});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(coverClicks, 1);
    // A canvas with a higher order is on top even when earlier in the hierarchy.
    Canvas* dialog = MakeCanvas("dialog");
    dialog->sortingOrder = 5;
    dialog->transform().SetSiblingIndex(0);
    MakeRect("mask", dialog->gameObject(), {0, 0}, {1080, 1920})->AddComponent<Image>();
    EXPECT_EQ(UI::Raycast({540, 960})->gameObject()->name, "mask");
}
