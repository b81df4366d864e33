/*
 * Runs the start screen from sign-in to the map with test doubles set inside the sign-in and
 * compliance services. Loading the Logo scene starts the sign-in; success loads the game state and
 * reveals the start button, and pressing it asks the compliance service, whose answer decides
 * whether the Stage scene is entered. The services, game state and audio are static, so the
 * fixture resets them around each test. Answers arrive over later frames, which is why the tests
 * step frames between an action and its check.
 */
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/LogoManager.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/services/ComplianceService.h"
#include "game/services/ServiceQueue.h"
#include "game/services/SignInService.h"
#include "game/state/GameManager.h"
#include "tests/game/progress/SaveFixture.h"

class LogoManagerTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // The silent device is chosen before any scene loads, and the music check later reads the
        // clip name from it.
        eng::Audio::UseSilent();
        eng::Audio::Reset();
        ServiceQueue::Clear();
        SignInService::Reset();
        ComplianceService::Reset();
        GameManager::Reset();
    }
    void TearDown() override {
        ServiceQueue::Clear();
        SignInService::Reset();
        ComplianceService::Reset();
        GameManager::Reset();
        eng::Audio::Reset();
        SaveFixture::TearDown();
    }
    // Opens the start screen and runs `frames` frames of it.
    LogoManager* OpenLogo(int frames = 10) {
        eng::World::LoadScene("Logo");
        Frames(frames);
        auto* root = eng::World::ActiveScene()->Find("LogoManager");
        // EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that returns
        // a value. Callers therefore check the returned pointer for null themselves.
        EXPECT_NE(root, nullptr) << eng::World::LastSceneError();
        return root ? root->GetComponent<LogoManager>() : nullptr;
    }
    static void Frames(int n) {
        // Each frame is 0.02 s, so the default 10 frames of OpenLogo cover 0.2 s and 40 frames
        // cover 0.8 s.
        for (int i = 0; i < n; ++i) eng::Engine::Instance().Frame(0.02);
    }
    // A null component counts as not shown, so an EXPECT_FALSE on it also passes when the field is
    // unset.
    static bool Shown(eng::Component* c) { return c && c->activeInHierarchy(); }
};

TEST_F(LogoManagerTest, ASignInLoadsTheGameAndATapEntersTheMap) {
    auto* logo = OpenLogo();
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(Shown(logo->btnStart));
    EXPECT_FALSE(Shown(logo->errorMsg));
    EXPECT_FALSE(logo->openID.empty());
    EXPECT_FALSE(logo->at.empty());
    EXPECT_FALSE(eng::Log::Contains(logo->at)) << "the access token is never logged";
    EXPECT_TRUE(FileHelper::IsFileExists(PathOf(UserData::playerBaiscFile))) << "the game state was loaded";
    EXPECT_EQ(GameManager::Instance().OnMaterialConsumed.Count(), 1u) << "the background shows what is spent";
    EXPECT_EQ(eng::Audio::Silent()->MusicClip(), "Audio/Music/Main");

    ASSERT_TRUE(logo->btnStart->Click());
    // Two frames let the compliance answer arrive; the scene change takes longer and gets its own
    // 40 frames below.
    Frames(2);
    EXPECT_EQ(ComplianceService::LastUserId(), logo->openID);
    EXPECT_TRUE(ComplianceService::Entered());
    EXPECT_TRUE(eng::Log::Contains("玩家登录后判断当前玩家可以进行游戏"));
    Frames(40);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Stage");
}

TEST_F(LogoManagerTest, ATapBeforeTheProfileArrivesChecksAnEmptyUser) {
    // The profile is asked for once the sign-in has answered, and answers a frame later.
    auto* logo = OpenLogo(1);
    ASSERT_NE(logo, nullptr);
    // Steps one frame at a time to stop in the short gap where the button is already visible but
    // the openID is still empty. Running the usual ten frames at once would pass over that gap.
    for (int i = 0; i < 10 && !Shown(logo->btnStart); ++i) Frames(1);
    ASSERT_TRUE(Shown(logo->btnStart));
    ASSERT_TRUE(logo->openID.empty());
    // Calls the button's handler directly, so the check starts in this very frame.
    logo->start();
    EXPECT_EQ(ComplianceService::LastUserId(), "");
}

TEST_F(LogoManagerTest, AFailedSignInShowsTheErrorAndKeepsTheButtonHidden) {
    struct Case {
        const char* name;
        ServiceFailure failure;
        const char* logged;
        bool cancelled;
    };
    const Case cases[] = {
        {"cancelled", SignInService::CancelledFailure(), "encounter exception:80002 message:", true},
        {"failed", {1001, "network down"}, "encounter exception:1001 message:network down", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second row would still find the cancel message logged by the first. The
        // sign-in reset likewise comes before the new failure is set, since it would otherwise
        // undo it.
        eng::Log::Clear();
        SignInService::Reset();
        SignInService::SetTestFailure(c.failure);
        auto* logo = OpenLogo();
        ASSERT_NE(logo, nullptr);
        EXPECT_FALSE(Shown(logo->btnStart));
        EXPECT_TRUE(Shown(logo->errorMsg));
        EXPECT_TRUE(eng::Log::Contains(c.logged));
        EXPECT_EQ(eng::Log::Contains("登录取消"), c.cancelled);
        EXPECT_EQ(GameManager::Instance().OnMaterialConsumed.Count(), 0u) << "the game state is not loaded";
    }
}

TEST_F(LogoManagerTest, AComplianceFailureShowsItsTextAndAllowsAnotherTry) {
    // The failure text given here is not what the player reads: the screen shows its own fixed
    // message.
    ComplianceService::SetTestFailure(std::string("offline"));
    auto* logo = OpenLogo();
    ASSERT_NE(logo, nullptr);
    logo->start();
    Frames(2);
    ASSERT_TRUE(Shown(logo->errorMsg));
    EXPECT_EQ(logo->errorMsg->text, "防沉迷认证或未成年人认证失败，请重试");
    EXPECT_TRUE(Shown(logo->btnStart));

    // An empty optional removes the failure, so the second start() on the same screen goes
    // through.
    ComplianceService::SetTestFailure(std::nullopt);
    logo->start();
    Frames(2);
    EXPECT_TRUE(ComplianceService::Entered());
}

TEST_F(LogoManagerTest, AnAnswerOtherThan500DoesNothing) {
    ComplianceService::SetTestAnswer(1030);
    auto* logo = OpenLogo();
    ASSERT_NE(logo, nullptr);
    logo->start();
    // Gives the answer far more time than the two frames a normal one needs, so a late entry would
    // still be noticed.
    Frames(30);
    EXPECT_FALSE(ComplianceService::Entered());
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Logo");
    EXPECT_FALSE(Shown(logo->errorMsg));
}

TEST_F(LogoManagerTest, ComingBackSignsInAnewAndReloadsTheSaves) {
    auto* logo = OpenLogo();
    ASSERT_NE(logo, nullptr);
    // Copied as a string because the jump replaces the scene, and the old logo pointer must not be
    // used after it.
    const std::string firstToken = logo->at;
    auto* back = MainBackHelper::GetMainBack();
    ASSERT_EQ(GameManager::Instance().OnMaterialConsumed.Count(), 1u);
    ASSERT_NE(back, nullptr);

    PlayerBasicModel saved = GameManager::Instance().PlayerBasic;
    // Only the copy and the save file get HP 1; the running game state keeps its own value.
    // Reading 1 after the jump therefore proves that the save was loaded again.
    saved.HP = 1;
    ASSERT_TRUE(UserData::SavePlayerBasic(saved));
    back->Jump("Logo");
    // 1.2 s, enough for the transition, the new scene and its sign-in to finish.
    Frames(60);

    // Looked up afresh, since this is the component of the newly loaded scene.
    logo = eng::World::ActiveScene()->Find("LogoManager")->GetComponent<LogoManager>();
    ASSERT_TRUE(Shown(logo->btnStart));
    EXPECT_FALSE(logo->at.empty());
    EXPECT_NE(logo->at, firstToken);
    EXPECT_EQ(GameManager::Instance().PlayerBasic.HP, 1);
    EXPECT_EQ(GameManager::Instance().OnMaterialConsumed.Count(), 1u) << "the background follows once, and is kept";
    EXPECT_EQ(MainBackHelper::GetMainBack(), back);
}

TEST_F(LogoManagerTest, TheFailureTextIsNeverDrawnBeforeASignInFails) {
    // Checked after every frame from the scene's first one, as the screen draws it.
    eng::World::LoadScene("Logo");
    // Frames without an active Logo scene are skipped, so this flag keeps the test from passing
    // when no frame was checked at all.
    bool sawScene = false;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        auto* scene = eng::World::ActiveScene();
        if (!scene || scene->name() != "Logo") continue;
        sawScene = true;
        auto* error = scene->Find("LogoManager/errorMsg");
        ASSERT_NE(error, nullptr);
        EXPECT_FALSE(error->activeInHierarchy()) << "frame " << i;
    }
    EXPECT_TRUE(sawScene);
}
