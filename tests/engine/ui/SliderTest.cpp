/*
 * Drives sliders with simulated touches and keys and checks the value, the events and the placing
 * of fill and handle. Input is handed over first and takes effect when a frame runs, so the tests
 * step a frame before they look. SetUp subscribes to one slider's two events and collects their
 * values in changed_ and released_, which lets a test check how often and in what order they
 * fired.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

// A 0..100 slider 600 x 100 in the middle of the screen: its track runs from
// x 240 to x 840 at y 960, so every 6 px is one step.
class SliderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        canvas_ = MakeCanvas();
        slider_ = MakeSlider("music", {0, 0});
        slider_->OnValueChanged.Subscribe(&listener_, [this](float v) { changed_.push_back(v); });
        slider_->OnRelease.Subscribe(&listener_, [this](float v) { released_.push_back(v); });
    }
    Slider* MakeSlider(const std::string& name, Vec2 pos) {
        auto* g = MakeRect(name, canvas_->gameObject(), pos, {600, 100});
        g->AddComponent<Image>();
        auto* fill = MakeRect("fill", g, {-300, 0}, {600, 30});
        // With the pivot on its left edge the fill stays anchored at x -300 and grows to the right
        // when only its width changes.
        fill->GetComponent<UIRect>()->pivot = {0, 0.5f};
        auto* handle = MakeRect("handle", g, {300, 0}, {80, 80});
        handle->AddComponent<Image>();
        auto* s = g->AddComponent<Slider>();
        s->fillRect = fill->GetComponent<UIRect>();
        s->handleRect = handle->GetComponent<UIRect>();
        s->SetValueWithoutNotify(50);
        return s;
    }
    void Frame() { Engine::Instance().Frame(1.0 / 60); }
    // Each press gets a frame of its own, so its effect can be read as soon as the call returns.
    void Key(Key k) {
        Input::KeyPress(k);
        Frame();
    }
    Canvas* canvas_ = nullptr;
    Slider* slider_ = nullptr;
    std::vector<float> changed_, released_;
    Object listener_;
};

TEST_F(SliderTest, ATapJumpsToTheTouchAndADragFollowsIt) {
    Input::PointerDown(0, {390, 990});  // a quarter along, a little above the track's middle
    Frame();
    EXPECT_EQ(slider_->value, 25);
    EXPECT_TRUE(slider_->Dragging());
    EXPECT_TRUE(released_.empty()) << "still held";
    // These give (500 - 240) / 6 = 43.3, rounded to 43, then 76.7, rounded to 77, then 110,
    // clamped to 100.
    for (float x : {500.f, 700.f, 900.f}) {
        Input::PointerMove(0, {x, 1200});  // off the slider: the drag keeps it
        Frame();
    }
    EXPECT_EQ(slider_->value, 100) << "past the end clamps";
    Input::PointerUp(0, {846, 1200});
    Frame();
    EXPECT_FALSE(slider_->Dragging());
    // The release at x 846 would be 101 and clamps to 100 again, so it adds no fifth change.
    EXPECT_EQ(changed_, (std::vector<float>{25, 43, 77, 100}));
    EXPECT_EQ(released_, (std::vector<float>{100})) << "one release, at the end of the drag";

    // The fill reaches the value and the handle stands on it.
    auto* fill = slider_->fillRect.Get();
    EXPECT_FLOAT_EQ(fill->size.x, 600);
    EXPECT_FLOAT_EQ(slider_->handleRect->transform().localPosition().x, 300);
    slider_->SetValue(10);
    EXPECT_FLOAT_EQ(fill->size.x, 60);
    EXPECT_FLOAT_EQ(fill->transform().localPosition().x, -300);
    // A tenth of the 600 track is 60, so the handle stands at -300 + 60 = -240.
    EXPECT_FLOAT_EQ(slider_->handleRect->transform().localPosition().x, -240);
}

TEST_F(SliderTest, ATouchThatBeginsElsewhereMovesNothing) {
    Input::PointerDown(0, {540, 1400});
    Frame();
    // This point lies on the track and would mean 10, so an unchanged 50 shows that the place of
    // the press decides who owns the touch.
    Input::PointerMove(0, {300, 960});
    Frame();
    Input::PointerUp(0, {300, 960});
    Frame();
    EXPECT_EQ(slider_->value, 50);
    EXPECT_TRUE(changed_.empty());
    EXPECT_TRUE(released_.empty());
}

TEST_F(SliderTest, ArrowKeysMoveTheFocusedSliderAndUpDownMoveTheFocus) {
    Slider* effect = MakeSlider("effect", {0, -300});
    Frame();
    Key(Key::Right);
    EXPECT_EQ(slider_->value, 50) << "no slider has the focus yet";

    slider_->Focus();
    // One press moves the value by 5 here: 55, 60, 55, 60.
    for (auto k : {Key::Right, Key::Right, Key::Left, Key::Right}) Key(k);
    EXPECT_EQ(slider_->value, 60);
    EXPECT_EQ(effect->value, 50) << "only the focused one moves";
    EXPECT_EQ(released_, (std::vector<float>{55, 60, 55, 60})) << "each press is a finished change";

    // Set silently so that released_ keeps its four entries; the first press then goes from 98 to
    // 100 and adds the fifth.
    slider_->SetValueWithoutNotify(98);
    Key(Key::Right);
    Key(Key::Right);
    EXPECT_EQ(slider_->value, 100) << "clamped at the end";
    EXPECT_EQ(released_.size(), 5u) << "a press at the end changes nothing";

    Key(Key::Down);
    EXPECT_TRUE(effect->Focused());
    Key(Key::Left);
    EXPECT_EQ(effect->value, 45);
    Key(Key::Down);
    EXPECT_TRUE(effect->Focused()) << "nothing below it";
    Key(Key::Up);
    EXPECT_TRUE(slider_->Focused());
}

TEST_F(SliderTest, WholeNumbersRoundAndTheRangeClamps) {
    const struct { float set, want; } cases[] = {{12.4f, 12}, {12.6f, 13}, {-5, 0}, {250, 100}};
    for (auto& c : cases) {
        slider_->SetValue(c.set);
        EXPECT_EQ(slider_->value, c.want) << c.set;
    }
    slider_->wholeNumbers = false;
    slider_->SetValue(12.25f);
    EXPECT_FLOAT_EQ(slider_->value, 12.25f);
    // The two conversions must undo each other, fractions included: 33.5 lies at x 240 + 201 =
    // 441.
    EXPECT_FLOAT_EQ(slider_->ValueAt(slider_->ScreenPointOf(33.5f)), 33.5f);
}
