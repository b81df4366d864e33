#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/presentation/DialogScript.h"
#include "tests/support/EngineFixture.h"

namespace {

// The speech bubble template, live, with its texts and a finish counter.
class DialogScriptTest : public EngineFixture {
protected:
    void Open(std::vector<std::string> texts) {
        auto tpl = eng::Resources::LoadTemplate("Prefabs/Dialog/SpeechBubble");
        ASSERT_TRUE(tpl) << eng::Resources::LastError();
        dialog_ = eng::Component::Instantiate<DialogScript>(*tpl);
        ASSERT_NE(dialog_, nullptr);
        start_ = eng::Time::time();
        dialog_->Init({1, 2, 0}, std::move(texts), [this] {
            finishedAt_ = eng::Time::time() - start_;
            ++finishes_;
        });
    }
    void RunFor(double seconds) { RunUntil(eng::Time::time() + seconds); }
    float MessageAlpha() const { return dialog_->message->color.a; }
    void Tap() {
        eng::Input::PointerDown(0, {540, 960});
        RunFor(0.02);
        eng::Input::PointerUp(0, {540, 960});
        RunFor(0.02);
    }

    eng::Ref<DialogScript> dialog_;
    double start_ = 0;
    double finishedAt_ = -1;
    int finishes_ = 0;
};

TEST_F(DialogScriptTest, TextsCloseByThemselvesAndTheCallbackFollowsTheLastFadeOut) {
    Open({"一", "二", "三"});
    EXPECT_EQ(dialog_->transform().position(), eng::Vec3(1, 2, 0));
    RunFor(0.2);
    EXPECT_EQ(dialog_->message->text, "一");
    EXPECT_FLOAT_EQ(MessageAlpha(), 1);
    // Each text stands 3 s after its 0.1 s fade-in, then fades out over 0.2 s.
    RunUntil(start_ + 3.05);
    EXPECT_EQ(dialog_->message->text, "一");
    RunUntil(start_ + 3.5);
    EXPECT_EQ(dialog_->message->text, "二");
    RunUntil(start_ + 6.8);
    EXPECT_EQ(dialog_->message->text, "三");
    RunUntil(start_ + 9.8);
    EXPECT_EQ(finishes_, 0);
    RunUntil(start_ + 10.0);
    EXPECT_EQ(finishes_, 1);
    EXPECT_NEAR(finishedAt_, 9.9, 0.06);
    // The bubble goes half a second after its last text.
    ASSERT_TRUE(dialog_);
    RunFor(0.6);
    EXPECT_FALSE(dialog_);
    EXPECT_EQ(finishes_, 1);
}

TEST_F(DialogScriptTest, ATouchClosesAStandingTextButNotOneFadingIn) {
    Open({"一", "二"});
    // During the fade-in the touch is ignored.
    eng::Input::PointerDown(0, {540, 960});
    RunFor(0.04);
    eng::Input::PointerUp(0, {540, 960});
    RunFor(0.5);
    EXPECT_EQ(dialog_->message->text, "一");
    EXPECT_FLOAT_EQ(MessageAlpha(), 1);
    // Standing: the touch closes it at once and the next one comes.
    Tap();
    RunFor(0.35);
    EXPECT_EQ(dialog_->message->text, "二");
    Tap();
    RunFor(0.3);
    EXPECT_EQ(finishes_, 1);
}

TEST_F(DialogScriptTest, NoTextsStillEndsWithTheCallback) {
    Open({});
    RunFor(0.5);
    EXPECT_EQ(finishes_, 1);
}

// The "tap" hint stands on the bubble's body, never over its tail's strip,
// whichever way the bubble turns to stand clear of the point it speaks from.
TEST_F(DialogScriptTest, TheTapHintStandsOnTheBubbleWhicheverWayItTurns) {
    auto tpl = eng::Resources::LoadTemplate("Prefabs/Dialog/SpeechBubble");
    ASSERT_TRUE(tpl) << eng::Resources::LastError();
    auto* host = eng::GameObject::Create("Canvas");
    host->AddComponent<eng::Canvas>();
    host->AddComponent<eng::UIRect>()->SetSize({1080, 1920});
    auto* dialog = eng::GameObject::Instantiate(*tpl, host)->GetComponent<DialogScript>();
    ASSERT_NE(dialog, nullptr);
    auto onScreen = [](const eng::GameObject& g) { return g.GetComponent<eng::UIRect>()->ScreenRect(); };
    // The picture's tail takes the strip of its lowest 72 of 320 units, turned with it.
    constexpr float kTailShare = 72.f / 320.f;
    const struct {
        const char* where;
        eng::Vec2 anchor;
    } cases[] = {
        {"lower left: above and to the right, as drawn", {200, 400}},
        {"lower right: turned left", {900, 400}},
        {"upper left: turned down", {200, 1700}},
        {"upper right: turned left and down", {900, 1700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        dialog->gameObject()->GetComponent<eng::UIRect>()->SetScreenPosition(c.anchor);
        ASSERT_TRUE(dialog->PlaceClear());
        const eng::Rect bubble = onScreen(*dialog->border->gameObject());
        const eng::Rect hint = onScreen(*dialog->trigger->gameObject());
        const bool below = bubble.y + bubble.h / 2 < c.anchor.y;  // the tail then points up
        const float strip = bubble.h * kTailShare;
        const float bodyBottom = below ? bubble.y : bubble.y + strip;
        const float bodyTop = below ? bubble.y + bubble.h - strip : bubble.y + bubble.h;
        EXPECT_GE(hint.x, bubble.x);
        EXPECT_LE(hint.x + hint.w, bubble.x + bubble.w);
        EXPECT_GE(hint.y, bodyBottom);
        EXPECT_LE(hint.y + hint.h, bodyTop);
        // Placed on the corner away from the tail, as a "go on" mark is read.
        const bool tailLeft = std::fabs(dialog->border->transform().localScale().x - 1) < 1e-3f;
        EXPECT_EQ(hint.x + hint.w / 2 > bubble.x + bubble.w / 2, tailLeft);
    }
}

}  // namespace
