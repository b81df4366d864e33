/*
 * Tests the background object that outlives scene changes: it covers a jump with a mask,
 * cross-fades the music and shows posted notices. The fixture swaps in a silent audio device,
 * whose clip, volume and loop flag can be read back, then loads a plain scene and fetches the
 * background. Tests start a change on it and advance the clock by exact amounts, reading the state
 * part way and at the end. Audio and music are static state, so they are reset before and after a
 * test.
 */
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Music.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/NoticeBoard.h"
#include "game/common/SceneHelper.h"
#include "game/presentation/NoticeDialogScript.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "tests/support/EngineFixture.h"

namespace {

// Two plain scenes to jump between; each holds one object named after it.
void RegisterJumpScenes() {
    // The name is captured by value, because the lambda runs later, when the scene is loaded.
    for (const char* name : {"JumpFrom", "JumpTo"})
        eng::World::RegisterScene(name, [name](eng::Scene&) { eng::GameObject::Create(name); });
}

// Takes the alpha of the first component on the mask that has a colour. The -1 for none is no
// valid alpha, so a comparison with an expected value fails.
float MaskAlpha(MainBackGroundManager& back) {
    for (auto& c : back.jumpMask->Components())
        if (auto* t = dynamic_cast<eng::ColorTarget*>(c.get())) return t->GetColor().a;
    return -1;
}

}  // namespace

class MainBackGroundTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Audio::UseSilent();
        eng::Audio::Reset();
        eng::Music::Reset();
        RegisterJumpScenes();
        eng::World::LoadScene("JumpFrom");
        eng::Engine::Instance().Frame(0.02);
        back_ = MainBackHelper::GetMainBack();
        ASSERT_NE(back_, nullptr);
    }
    void TearDown() override {
        eng::Music::Reset();
        eng::Audio::Reset();
        EngineFixture::TearDown();
    }
    // Runs the clock exactly `seconds` further, in frames of `dt`.
    static void Run(double seconds, double dt = 0.02) { eng::Engine::Instance().Advance(seconds, dt); }
    static const eng::SilentAudioDevice& Device() { return *eng::Audio::Silent(); }
    static std::string Playing() { return Device().MusicClip(); }

    MainBackGroundManager* back_ = nullptr;
};

TEST_F(MainBackGroundTest, TheBackgroundIsMadeOnceAndSurvivesAJump) {
    EXPECT_EQ(MainBackHelper::GetMainBack(), back_);
    ASSERT_TRUE(back_->jumpMask);
    EXPECT_EQ(MaskAlpha(*back_), 0.f);
    back_->PlayMain();

    back_->Jump("JumpTo");
    EXPECT_TRUE(back_->jumpMask->activeSelf());
    Run(0.1);
    // The cover takes 0.2 s. At half time the out-quad curve has reached 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(MaskAlpha(*back_), 0.75f, 0.01f) << "out-quad half way";
    EXPECT_EQ(eng::World::ActiveScene()->name(), "JumpFrom") << "the old scene stays until covered";
    Run(0.12);
    EXPECT_FLOAT_EQ(MaskAlpha(*back_), 1.f);

    // Once the mask is opaque the new scene loads, then the mask fades away.
    for (int i = 0; i < 30 && eng::World::ActiveScene()->name() != "JumpTo"; ++i) eng::Engine::Instance().Frame(0.02);
    // The loop above gives up after 30 frames, so a jump that never loads its scene ends the test
    // here instead of hanging it.
    ASSERT_EQ(eng::World::ActiveScene()->name(), "JumpTo");
    EXPECT_NE(eng::World::ActiveScene()->Find("JumpTo"), nullptr);
    EXPECT_EQ(eng::World::ActiveScene()->Find("JumpFrom"), nullptr);
    EXPECT_TRUE(back_->jumpMask->activeSelf());
    Run(0.3);
    EXPECT_FALSE(back_->jumpMask->activeSelf());
    EXPECT_FLOAT_EQ(MaskAlpha(*back_), 0.f);

    EXPECT_EQ(MainBackHelper::GetMainBack(), back_) << "the same object in the new scene";
    // The lookup by tag shows that the new scene did not bring a second background next to the
    // surviving one.
    EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("MainBackground").size(), 1u);
    EXPECT_EQ(Playing(), "Audio/Music/Main") << "the music goes on";
}

TEST_F(MainBackGroundTest, SceneLoadCallsItsActionWithTheNewSceneActive) {
    std::string seen;
    int calls = 0;
    // The lambda captures locals by reference, which holds because the frames that run it are
    // stepped inside this test.
    SceneHelper::SceneLoad(back_, "JumpTo", [&] {
        ++calls;
        seen = eng::World::ActiveScene()->name();
    });
    for (int i = 0; i < 10; ++i) eng::Engine::Instance().Frame(0.02);
    // Ten frames are more than the load needs, so a repeated call would show up in the count.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "JumpTo");
}

TEST_F(MainBackGroundTest, WinningAndConfirmingCrossFadesTheMusic) {
    back_->PlayMain();
    Run(0.5);
    EXPECT_EQ(Playing(), "Audio/Music/Main");
    EXPECT_NEAR(Device().MusicVolume(), 0.3f, 1e-4);
    Run(1);

    struct Step {
        double at;  // seconds after the change
        const char* clip;
        float volume;
    };
    // One music change with the clip, loop flag and full volume it must end on.
    struct Case {
        const char* name;
        // A plain function, not a member pointer: g++ 12's sanitizer misreads
        // a call through a member pointer read from a local table.
        void (*change)(MainBackGroundManager&);
        const char* clip;
        bool loop;
        float volume;
    };
    const Case cases[] = {
        {"win", [](MainBackGroundManager& b) { b.ChangeWin(); }, "Audio/Music/Win", false, 1.f},
        {"back to the map", [](MainBackGroundManager& b) { b.ChangeMain(); }, "Audio/Music/Main", true, 0.3f},
        {"boss ready", [](MainBackGroundManager& b) { b.ChangeBossReady(); }, "Audio/Music/BossReady", false, 0.8f},
        {"boss", [](MainBackGroundManager& b) { b.ChangeBoss(); }, "Audio/Music/Boss", true, 0.8f},
    };
    // The cases form a chain: each one fades out the clip the case before it left playing, so
    // their order matters.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied before the change, since the steps keep c_str() pointers into this string and
        // Playing() soon returns another clip.
        const std::string before = Playing();
        c.change(*back_);
        // Each fade-out starts at the normal volume, whatever played before.
        const Step steps[] = {
            {0.0, before.c_str(), 0.3f},
            {0.25, before.c_str(), 0.3f * 0.25f},
            {0.75, c.clip, c.volume * 0.75f},
            {1.0, c.clip, c.volume},
        };
        double now = 0;
        for (auto& s : steps) {
            // Step times count from the change but Run takes a duration, so the part already run
            // is subtracted. For the win case the checks expect 0.3 at 0 s, 0.075 at 0.25 s, then
            // the new clip at 0.75 and at last 1.
            Run(s.at - now, 0.05);
            now = s.at;
            EXPECT_EQ(Playing(), s.clip) << "at " << s.at;
            EXPECT_NEAR(Device().MusicVolume(), s.volume, 2e-3) << "at " << s.at;
        }
        EXPECT_EQ(Device().MusicLoop(), c.loop);
        // Runs a little past the end of the fade, so the next change does not start during this
        // one.
        Run(0.2);
    }
}

TEST_F(MainBackGroundTest, BattleMusicKeepsTheLoopOfTheClipBefore) {
    back_->ChangeWin();
    Run(1.1);
    // Precondition: the win clip does not loop. ChangeBattle leaves the flag as it finds it,
    // unlike ChangeMain, which turns it on again.
    ASSERT_FALSE(Device().MusicLoop());
    back_->ChangeBattle();
    Run(1.1);
    EXPECT_EQ(Playing(), "Audio/Music/Battle");
    EXPECT_FALSE(Device().MusicLoop());
    EXPECT_NEAR(Device().MusicVolume(), 0.3f, 1e-4);
}

TEST_F(MainBackGroundTest, AChangeStartedDuringAFadeReplacesIt) {
    back_->ChangeWin();
    // At 0.2 s the old clip is still fading out. The win clip must not turn up later, though its
    // change was already under way.
    Run(0.2);
    back_->ChangeMain();
    Run(1.5);
    EXPECT_EQ(Playing(), "Audio/Music/Main");
    EXPECT_NEAR(Device().MusicVolume(), 0.3f, 1e-4);
}

TEST_F(MainBackGroundTest, StopPlayFadesToSilenceButKeepsTheClip) {
    back_->PlayMain();
    Run(0.6);
    back_->StopPlay();
    Run(0.5);
    // This fade lasts a second, twice as long as the fade-out of a clip change. Half way a quarter
    // of the volume is left: 0.3 * 0.25 = 0.075.
    EXPECT_NEAR(Device().MusicVolume(), 0.3f * 0.25f, 2e-3);
    Run(0.6);
    EXPECT_EQ(Playing(), "Audio/Music/Main");
    EXPECT_EQ(Device().MusicVolume(), 0.f);
}

// Notices posted by any folder show one at a time from the next frame, over a
// scene change, and each 确认 closes one.
TEST_F(MainBackGroundTest, PostedNoticesShowOneAtATimeOverEveryScene) {
    // The board is static and the fixture does not reset it, so the test clears it at both ends.
    NoticeBoard::Reset();
    EXPECT_TRUE(NoticeBoard::Post({"标题一", "内容一", "first", true}));
    EXPECT_FALSE(NoticeBoard::Post({"标题一", "内容一", "first", true})) << "one cause waits once";
    EXPECT_TRUE(NoticeBoard::Post({"标题二", "内容二", "", false}));
    // Posting only queues a notice; the background opens it when a frame runs.
    EXPECT_EQ(back_->OpenNotice(), nullptr);

    Run(0.02);
    NoticeDialogScript* first = back_->OpenNotice();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title->text, "标题一");
    EXPECT_EQ(first->message->text, "内容一");
    // The jump happens with the first notice open and the second still waiting, so it tests both
    // the dialog and the queue.
    back_->Jump("JumpTo");
    Run(1.0);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "JumpTo");
    ASSERT_EQ(back_->OpenNotice(), first) << "the notice outlives the scene change";
    EXPECT_FLOAT_EQ(first->panel->transform().localScale().y, 1.f);

    first->btnConfirm->Click();
    // 0.3 s is enough for the closed dialog to go and the next one to open.
    Run(0.3);
    NoticeDialogScript* second = back_->OpenNotice();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->title->text, "标题二");
    second->btnConfirm->Click();
    Run(0.3);
    EXPECT_EQ(back_->OpenNotice(), nullptr);
    // The cause is still refused after its notice was shown and closed, so the board remembers it
    // beyond the queue.
    EXPECT_FALSE(NoticeBoard::Post({"标题一", "内容一", "first", true})) << "once per run";
    NoticeBoard::Reset();
}
