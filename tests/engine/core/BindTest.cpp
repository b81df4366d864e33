/*
 * Checks that a callback tied to an owner runs while the owner lives and does nothing afterwards,
 * for members and lambdas, called directly or through events, tweens and buttons. Listener's
 * methods write into the list behind Heard, and comparing the whole list shows both the order of
 * the calls and that none came late. Kill ends the owner in the middle of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bind.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// One list serves every test in the file, so SetUp has to empty it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> h;
    return h;
}

struct Listener : Component {
    void OnWord(const std::string& w) { Heard().push_back(w); }
    // A unique_ptr cannot be copied, so this compiles only if Bind passes arguments on by moving.
    void OnTake(std::unique_ptr<int> p) { Heard().push_back(std::to_string(*p)); }
    int Answer() const { return 42; }
};

class BindTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Heard().clear();
    }
    static Listener* Make() { return GameObject::Create("listener")->AddComponent<Listener>(); }
    // Destruction waits for the end of the frame, so one is run here. The pointer is dangling
    // afterwards and may be used just through callbacks that check their owner.
    static void Kill(Listener* l) {
        Component::Destroy(l->gameObject());
        Engine::Instance().Frame(0.02);
    }
};

TEST_F(BindTest, ACallbackRunsWhileItsOwnerLivesAndNeverAfter) {
    Listener* l = Make();
    auto member = Bind(l, &Listener::OnWord);
    auto lambda = Bind(l, [] { Heard().push_back("lambda"); });
    auto answer = Bind(l, &Listener::Answer);
    auto take = Bind(l, &Listener::OnTake);
    member("one");
    lambda();
    take(std::make_unique<int>(7));
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"one", "lambda", "7"}));

    Kill(l);
    member("two");
    lambda();
    take(std::make_unique<int>(8));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"one", "lambda", "7"}));
    EXPECT_EQ(answer(), 0) << "a dead owner's callback answers the default";
    EXPECT_EQ(Bind(static_cast<Listener*>(nullptr), &Listener::Answer)(), 0) << "no owner counts as destroyed";
}

TEST_F(BindTest, OneFormServesEventsTweensAndButtons) {
    Listener* l = Make();
    Event<std::string> said;
    said.Subscribe(l, &Listener::OnWord);
    GameObject* mover = GameObject::Create("mover");
    // The lambda holds a bare pointer; the owner given to Bind is what keeps it from being
    // followed once the listener is gone.
    Tween::Move(mover, {1, 0, 0}, 0.1f).OnComplete(Bind(l, [l] { l->OnWord("tween"); }));
    auto* button = GameObject::Create("button")->AddComponent<Button>();
    button->AddListener([l] { l->OnWord("button"); }, l);
    said.Invoke("event");
    button->Click();
    // A frame of 0.2 s outlasts the 0.1 s tween, which completes here and so comes last, although
    // it was set up before the button.
    Engine::Instance().Frame(0.2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"event", "button", "tween"}));

    // The frame inside Kill lasts 0.02 s, too short to finish this tween, so it completes later,
    // when its owner is already dead.
    Tween::Move(mover, {2, 0, 0}, 0.1f).OnComplete(Bind(l, [l] { l->OnWord("late tween"); }));
    Kill(l);
    said.Invoke("late event");
    // The click itself still counts as done although its one listener is dead.
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(button->ListenerCount(), 0u) << "a dead owner's listener is dropped";
    Engine::Instance().Frame(0.2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"event", "button", "tween"}));
}

}  // namespace
