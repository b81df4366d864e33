// Settings, keys and pause through the real scenes, headless.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/PlayerSettings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Music.h"
#include "engine/backend/CreateBackend.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "game/battle/BattleGemManager.h"
#include "game/battle/BattlePlayerBase.h"
#include "game/presentation/SettingsDialogScript.h"
#include "tests/scenarios/BattleScene.h"
#include "tests/support/GameFlowFixture.h"

namespace {

// Tests here send script lines to the scenes and then look for the outcome in the object tree, the
// engine's own state or the settings file on disk.
class DesktopFlowTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ResetGlobals();
        game::RegisterGame();
        eng::World::Reset();
    }
    static bool Has(const std::string& path) { return eng::ScriptRunner::FindObject(path) != nullptr; }
    // Parses the file anew on each call, so it shows what has reached the disk and not what the
    // engine holds in memory. With no file it gives an empty object: contains() is then false and
    // value() returns its fallback. Callers therefore pass a fallback that differs from the value
    // they expect, or a missing file would pass.
    static nlohmann::json StoredSettings() {
        std::ifstream in(eng::Settings::FilePath());
        return in ? nlohmann::json::parse(in) : nlohmann::json::object();
    }
};

TEST_F(DesktopFlowTest, EscapeClosesTheTopDialogThenGoesBackOneScreen) {
    Run("scene Logo\nwait 1\nclick LogoManager/btnSettings\nwait 0.5");
    ASSERT_TRUE(Has("LogoManager/SettingsDialog"));
    Run("key Escape\nwait 0.3");
    EXPECT_FALSE(Has("LogoManager/SettingsDialog")) << "the dialog closes first";
    // One key press must be used up by the dialog. If it also reached the start screen, the quit
    // question would be open here.
    EXPECT_FALSE(Has("LogoManager/QuitDialog"));

    Run("click LogoManager/btnStart\nwait 1");
    ASSERT_EQ(SceneName(), "Stage");
    Run("click Canvas/btnSettings\nwait 0.5");
    ASSERT_TRUE(Has("Canvas/SettingsDialog"));
    // The back key has to behave as Escape does: it closes the dialog and leaves the scene where
    // it is.
    Run("key AC_BACK\nwait 0.3");
    EXPECT_FALSE(Has("Canvas/SettingsDialog"));
    EXPECT_EQ(SceneName(), "Stage");

    Run("click Canvas/btnCamp\nwait 1");
    ASSERT_EQ(SceneName(), "Camp");
    Run("key Escape\nwait 1");
    EXPECT_EQ(SceneName(), "Stage") << "the camp goes back to the map, as its cave button";
    Run("key Escape\nwait 1");
    EXPECT_EQ(SceneName(), "Logo") << "the map goes back to the start screen, as its back button";

    // The start screen asks first; Escape on the question is "no".
    Run("key Escape\nwait 0.5");
    ASSERT_TRUE(Has("LogoManager/QuitDialog"));
    Run("key Escape\nwait 0.3");
    EXPECT_FALSE(Has("LogoManager/QuitDialog"));
    // Escape has just answered "no", so no quit may be pending. The question is then opened again
    // and answered with its ok button, which has to set the same flag.
    EXPECT_FALSE(eng::Engine::Instance().QuitRequested());
    Run("key Escape\nwait 0.5\nclick LogoManager/QuitDialog/panel/ok");
    EXPECT_TRUE(eng::Engine::Instance().QuitRequested());
}

// The music follows a drag as it moves; the file is written when it ends; the
// effect volume's release plays an effect at the new volume.
TEST_F(DesktopFlowTest, VolumeDragsAreHeardAtOnceAndStoredWhenTheyEnd) {
    Run("scene Logo\nwait 1.5\nclick LogoManager/btnSettings\nwait 0.5");
    auto* music = eng::ScriptRunner::FindObject("LogoManager/SettingsDialog/panel/music")->GetComponent<eng::Slider>();
    auto* silent = eng::Audio::Silent();
    ASSERT_NE(silent, nullptr);
    // Read once before the drag and compared two frames later, so the music's own volume has to be
    // steady by now. A longer wait than in the other tests comes before it.
    const float fadeVolume = eng::Music::GetVolume();
    ASSERT_GT(fadeVolume, 0) << "the menu music plays";

    // The pointer is moved by hand, not with the script's slider command, because the test has to
    // look between the move and the release. Each event gets a frame of its own to take effect.
    // Going from 100 to 40 should leave 40 / 100 = 0.4 of the music's volume.
    eng::Input::PointerDown(0, music->ScreenPointOf(100));
    eng::Engine::Instance().Frame(1.0 / 60);
    eng::Input::PointerMove(0, music->ScreenPointOf(40));
    eng::Engine::Instance().Frame(1.0 / 60);
    EXPECT_NEAR(silent->MusicVolume(), fadeVolume * 0.4f, 1e-4) << "the design's volume times the player's";
    EXPECT_FALSE(StoredSettings().contains("musicVolume")) << "nothing written while the finger is down";
    eng::Input::PointerUp(0, music->ScreenPointOf(40));
    eng::Engine::Instance().Frame(1.0 / 60);
    EXPECT_NEAR(StoredSettings().value("musicVolume", 0.0), 0.4, 1e-6);

    // Drops what was played so far, so that the search below finds sounds of this slider change
    // and not of earlier clicks.
    silent->ClearRecords();
    Run("slider LogoManager/SettingsDialog/panel/effect 25");
    EXPECT_NEAR(StoredSettings().value("effectVolume", 0.0), 0.25, 1e-6);
    bool heard = false;
    // Should the clip be played more than once, the last time decides, since each match overwrites
    // the flag.
    for (auto& p : silent->Played())
        if (p.clip == "Audio/ObjectSound/Gem/Collect") heard = std::abs(p.volume - 0.25f) < 1e-4;
    EXPECT_TRUE(heard) << "an effect plays on release, at the new volume";

    Run("click LogoManager/SettingsDialog/panel/shake\nclick LogoManager/SettingsDialog/panel/frameRate");
    auto stored = StoredSettings();
    EXPECT_EQ(stored.value("screenShake", true), false);
    EXPECT_EQ(stored.value("frameRate", 0), 30);
    // The dump gives volumes in percent where the file holds fractions: 40 here is 0.4 there. The
    // whole object is compared, so a setting added to the dump has to be added here too.
    EXPECT_EQ(eng::PlayerSettings::Dump(), (nlohmann::json{{"musicVolume", 40},
                                                           {"effectVolume", 25},
                                                           {"fullscreen", false},
                                                           {"frameRate", 30},
                                                           {"screenShake", false}}));
}

// No sound device: the settings say so; with one, they say nothing of it.
TEST_F(DesktopFlowTest, TheSettingsSayWhenThereIsNoSound) {
    // Differs from the silent device in Open alone, which fails with a message; UseDevice must
    // pass that failure on as false.
    struct NoCard : eng::SilentAudioDevice {
        bool Open(std::string* error) override {
            *error = "no such card";
            return false;
        }
    };
    // The second pass installs no device of its own and expects the notice to be hidden, which
    // shows that the notice depends on the failure. The object has to exist in both passes; its
    // active state is what differs. Without the resets the first pass's failure would carry over
    // into the second.
    for (bool missing : {true, false}) {
        eng::World::Reset();
        eng::Audio::Reset();
        if (missing) {
            EXPECT_FALSE(eng::Audio::UseDevice(std::make_unique<NoCard>()));
        }
        Run("scene Logo\nwait 1\nclick LogoManager/btnSettings\nwait 0.5");
        auto* notice = eng::ScriptRunner::FindObject("LogoManager/SettingsDialog/panel/soundNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->activeInHierarchy(), missing);
        if (missing) {
            EXPECT_EQ(notice->GetComponent<eng::Text>()->text, "没有找到音频设备，游戏暂时没有声音");
        }
    }
    eng::Audio::Reset();
}

}  // namespace

// ---- The battle ----

namespace {
// The leading comma makes this a continuation of a JSON list and not a document of its own. The
// position has to stay the cell that PauseTest::Countdown reads.
const char* kBomb = R"(, {"BattlePos": [6, 6], "ObjectPrefab": "Prefabs/Battle/Nature/Bomb"})";

// A dialog holds the screen under it still, as a paused battle: the map's
// arrow stops bobbing and goes on once the dialog is closed.
TEST_F(DesktopFlowTest, TheMapStandsStillUnderTheSettingsAndMovesAgainAfterwards) {
    // Builds the frame's draw list before and after running the script line and tells whether the
    // two would draw differently. No pixels are compared.
    auto changesWithin = [this](const char* wait) {
        eng::RenderList before, after;
        eng::FrameBuilder::Build(before);
        Run(wait);
        eng::FrameBuilder::Build(after);
        return !eng::SameDrawing(before, after);
    };
    Run("scene Stage\nwait 1");
    // Shows that the picture does move when nothing is open. Without this the checks under the
    // dialog would also pass on a screen that never moves.
    ASSERT_TRUE(changesWithin("wait 0.3")) << "the arrow bobs";
    Run("click Canvas/btnSettings\nwait 0.5");
    ASSERT_TRUE(Has("Canvas/SettingsDialog"));
    EXPECT_FALSE(changesWithin("wait 0.3"));
    // A second span of another length: a looping motion that happens to be back in the same pose
    // after 0.3 s can still show here.
    EXPECT_FALSE(changesWithin("wait 1.1"));
    Run("key Escape\nwait 0.5");
    ASSERT_FALSE(Has("Canvas/SettingsDialog"));
    EXPECT_TRUE(changesWithin("wait 0.3"));
}

class PauseTest : public BattleSceneTest {
protected:
    // Gives the countdown that the script dump lists for cell 6,6. Without one it returns -1 if
    // something stands on the cell and -2 if the cell is empty, so a caller that needs a live
    // countdown checks for at least 1 first.
    int Countdown() const {
        auto* bomb = At(6, 6);
        // The board is copied out of the dump, so the loop does not depend on how long the dump
        // itself lives.
        auto j = eng::ScriptRunner::Dump()["battle"]["board"];
        for (auto& o : j)
            if (o["x"] == 6 && o["y"] == 6 && o.contains("countdown")) return o["countdown"];
        return bomb ? -1 : -2;
    }
    bool Paused() const { return eng::ScriptRunner::Dump()["battle"]["paused"]; }
    static bool Has(const std::string& path) { return eng::ScriptRunner::FindObject(path) != nullptr; }
};

TEST_F(PauseTest, EscapeOpensTheBattlesDialogAndTheBoardStandsStillUntilItCloses) {
    OpenBattle(100, kBomb);
    const int before = Countdown();
    ASSERT_GE(before, 1);
    // Taken before the chain is confirmed. Comparing it with the position at the pause shows that
    // the hero was under way; a hero who had not yet moved would prove nothing by standing still.
    eng::Vec3 hero = At(3, 0)->transform().position();
    // A chain is confirmed and the hero sets off; then the player presses Escape.
    Run("cells 3,0 3,1 3,2\nconfirm\nwait 0.05\nkey Escape");
    ASSERT_TRUE(Paused());
    eng::Vec3 atPause = battle_->Player()->transform().position();
    // Longer than the 4 s after which the same chain is back at PlayerLink in the frame rate test
    // below, so a round that kept running would be noticed.
    Run("wait 6");
    EXPECT_TRUE(Paused());
    EXPECT_EQ(battle_->CurrentStep, BattleManager::Step::LinkActive) << "the round does not go on";
    EXPECT_EQ(battle_->Player()->transform().position(), atPause) << "the hero stands still";
    EXPECT_EQ(Countdown(), before) << "the bomb's countdown does not move";
    EXPECT_NE(atPause, hero) << "it had set off";

    // The settings open over the battle's dialog; Escape closes them first.
    Run("wait 0.2\nclick Battle/Canvas/ConfigDialog/config/settings\nwait 0.5");
    auto* settings = SettingsDialogScript::Current();
    ASSERT_NE(settings, nullptr);
    EXPECT_NEAR(settings->panel->transform().localScale().y, 1, 1e-4) << "its opening runs in a paused battle";
    Run("key Escape\nwait 0.3");
    EXPECT_EQ(SettingsDialogScript::Current(), nullptr);
    EXPECT_TRUE(Paused()) << "the battle's dialog is still open";
    // Each Escape takes away one layer: the first closed the settings, this one closes the
    // battle's dialog and with it ends the pause.
    Run("key Escape\nwait 0.3");
    EXPECT_FALSE(Paused());
    Run("until-step PlayerLink 10");
    // The finished round costs the bomb exactly one: a countdown of 3 before the chain reads 2
    // now.
    EXPECT_EQ(Countdown(), before - 1) << "the round ran on from where it stood";
}

TEST_F(PauseTest, LosingTheFocusPausesAsTheDialogDoes) {
    OpenBattle(100);
    eng::Input::FocusLost();
    Run("wait 0.3");
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(battle_->Pause) << "touches are refused as well";
    eng::Input::FocusLost();
    Run("wait 0.3");
    EXPECT_TRUE(Paused()) << "a second loss opens no second dialog";
    // A single Escape has to end the pause. With a second dialog open, one more would be needed.
    Run("key Escape\nwait 0.3");
    EXPECT_FALSE(Paused());
}

// The window draws nothing while nothing changes: under the dialog the
// hero's idle animation stands still with the battle's clock.
TEST_F(PauseTest, APausedBattlesPictureHoldsStillAndMovesAgainAfterwards) {
    OpenBattle(100);
    auto changesWithin = [this](const char* wait) {
        eng::RenderList before, after;
        eng::FrameBuilder::Build(before);
        Run(wait);
        eng::FrameBuilder::Build(after);
        return !eng::SameDrawing(before, after);
    };
    ASSERT_TRUE(changesWithin("wait 0.3")) << "the hero's idle animation moves";
    Run("key Escape\nwait 1");
    ASSERT_TRUE(Paused());
    EXPECT_FALSE(changesWithin("wait 0.3"));
    EXPECT_FALSE(changesWithin("wait 1.1"));
    Run("key Escape\nwait 0.5");
    ASSERT_FALSE(Paused());
    EXPECT_TRUE(changesWithin("wait 0.3"));
}

// The lower frame rate draws less often; the game's timings do not change.
TEST_F(PauseTest, ThirtyFramesASecondPlayTheSameRoundAsSixty) {
    // Plays one battle from a clean engine and returns a copy of its state. The seed is set before
    // the battle opens, so both runs draw the same random numbers, and the frame rate after the
    // backend it belongs to. The backend is taken away again at the end, so the next run does not
    // inherit it.
    auto play = [this](int fps) {
        eng::Engine::Instance().Reset();
        eng::Random::Seed(99);
        eng::Engine::Instance().SetBackend(eng::CreateBackend(true));
        eng::Engine::Instance().GetBackend()->SetFrameRate(fps);
        OpenBattle(100, kBomb);
        Run("cells 3,0 3,1 3,2\nconfirm\nwait 4");
        auto dump = eng::ScriptRunner::Dump()["battle"];
        eng::Engine::Instance().SetBackend(nullptr);
        return dump;
    };
    auto sixty = play(60);
    auto thirty = play(30);
    // Checked first so that the comparison is made on a finished round. Four seconds are 240
    // frames at 60 and 120 at 30, and both must end in the same state, field by field.
    EXPECT_EQ(sixty["step"], "PlayerLink");
    EXPECT_EQ(sixty, thirty);
}

}  // namespace
