/*
 * Opens the win and lose screens on a stage and a life set by the test, then checks what was
 * saved, which tiles appear and how the player leaves. A test fills in the rewards, opens the
 * prefab and calls Init, which stores the result at once; frames then have to run before the tiles
 * are shown and the confirm button works. Screens and helpers meet in the static GameManager, so
 * the fixture resets it and the save folder around each test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIRect.h"
#include "game/battle/ILife.h"
#include "game/battle/StageBase.h"
#include "game/presentation/PlayerHeartScript.h"
#include "game/presentation/PriceText.h"
#include "game/progress/UserData.h"
#include "game/results/LoseResultScript.h"
#include "game/results/WinResultScript.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LifeStub.h"

namespace {

using RewardList = std::vector<RewardItemModel>;

// A stage whose battle rewards are set by the test; the advance reward is the
// real one, decided by the stage records.
class RewardStage : public StageBase {
public:
    // What the screens ask for: the gem list depends on the outcome, while the normal list is the
    // same whatever happened.
    RewardList winGems, loseGems, normal;
    void Init() override {}
    // Answers a finished win even in the loss tests; there the outcome comes from the screen that
    // is opened.
    bool CheckStageFinish(bool& isWin) override {
        isWin = true;
        return true;
    }
    void LoadProgress(eng::GameObject*, eng::Vec3) override {}
    void AddPower(const eng::TemplateRef<PowerBallBase>&, int, CollectPowerColor, eng::Vec3) override {}
    std::vector<RewardItemModel> GetGemReward(bool win) override { return win ? winGems : loseGems; }
    std::vector<RewardItemModel> GetNormalReward() override { return normal; }
};

// The player's piece as the game state reads it: hit points and shield.
class FakeLife : public LifeStub<> {
public:
    FakeLife() {
        // Hit points stand below the maximum so that a save of the current value (2) can be told
        // from one of the maximum (3).
        hpMax = 3;
        hp = 2;
        shieldMax = shield = 1;
        attackRange = 1;
        moveSpeed = 1;
        woundType = ObjectTypeEnum::Player;
    }
    // Follows hp, so a test makes the player dead by setting hp to 0.
    bool IsDead() const override { return hp <= 0; }
};

std::shared_ptr<const ItemBase> Item(const std::string& path) {
    auto tpl = eng::Resources::LoadTemplate(path);
    if (!tpl) return nullptr;
    // The pointer aims at the component but shares ownership of the whole template, which keeps
    // the template loaded for as long as a reward refers to the item.
    return std::shared_ptr<const ItemBase>(tpl, tpl->Get<ItemBase>());
}
// A path that does not load gives a reward with a null item rather than a failure here.
RewardItemModel Reward(const std::string& path, int num, int rate = 100) { return {Item(path), num, rate}; }

// Returns -1 when the bag has no entry for the key, which keeps "never received" apart from an
// entry with the number 0.
int Held(const std::string& key) {
    for (auto& it : GameManager::Instance().PlayerItems)
        if (it.Item && it.Item->ItemKey == key) return it.Num;
    return -1;
}

// None also stands for an area or stage that has no record at all.
StageStatus StatusOf(int area, int stage) {
    for (auto& a : GameManager::Instance().StagesRecord.AreaList())
        if (a.Area == area)
            for (auto& s : a.StageList())
                if (s.Stage == stage) return s.Status;
    return StageStatus::None;
}

class ResultScreenTest : public EngineFixture {
protected:
    // The order matters: the old state is dropped before Init loads from the test's own folder,
    // and the item files are written before a test loads them by path.
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::Reset();
        // The save folder is looked up once; each test has its own.
        UserData::Reset();
        // The progress as the start screen loads it, from the test's own folder.
        GameManager::Instance().Init();
        WriteAsset("Data/Item/BuildingBlueprint/CabinBlueprint.json", R"({"name": "CabinBlueprint", "components": [
            {"type": "BuildingBlueprintItem", "ItemKey": "CabinBlueprint", "DisplayName": "CabinBlueprint",
             "ShowSprite": "Sprites/Items/CabinBlueprint", "ItemLevel": "Lengedary", "ItemType": "BuildingBlueprint"}]})");
        // Has no ShowSprite on purpose: the ItemWithoutPicture case needs an item that cannot be
        // drawn.
        WriteAsset("Data/Item/Material/NoPicture.json", R"({"name": "NoPicture", "components": [
            {"type": "MaterialItem", "ItemKey": "NoPicture", "DisplayName": "Stone", "ItemType": "Material"}]})");
        // Area 1, stage 1 is the record the tests look up with StatusOf, and 1-2 is the one a win
        // should unlock.
        stage = eng::GameObject::Create("1-1")->AddComponent<RewardStage>();
        stage->StageAreaNum = 1;
        stage->StageNum = 1;
        stage->StageName = "1-1";
    }
    void TearDown() override {
        GameManager::Reset();
        UserData::Reset();
        EngineFixture::TearDown();
    }
    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. On
    // failure it returns null, so callers assert on the result before using it.
    template <class T>
    T* OpenScreen(const std::string& path) {
        auto tpl = eng::Resources::LoadTemplate(path);
        EXPECT_NE(tpl, nullptr) << eng::Resources::LastError();
        if (!tpl) return nullptr;
        return eng::Component::Instantiate<T>(*tpl);
    }
    // Runs the entrance until the confirm button is wired (and a little more).
    template <class T>
    void RunEntrance(T* screen) {
        // The limit is 1000 frames of 0.02 s, or 20 seconds of game time, so an entrance that
        // never ends fails instead of hanging. The assertion leaves only this helper; the calling
        // test carries on.
        for (int i = 0; i < 1000 && !screen->ConfirmReady(); ++i) eng::Engine::Instance().Frame(0.02);
        ASSERT_TRUE(screen->ConfirmReady());
    }
    // Children that are no longer alive are passed over. The "num" text is read even when that
    // object is hidden, which is why a blueprint's name turns up here although its tile does not
    // show it inside.
    static std::vector<std::string> TileTexts(eng::GameObject* container) {
        std::vector<std::string> out;
        for (auto& ch : container->Children())
            if (ch->Alive()) out.push_back(ch->Find("num")->GetComponent<eng::Text>()->GetText());
        return out;
    }
    // The names under the tiles ("" where the tile carries the name itself).
    static std::vector<std::string> TileNames(eng::GameObject* container) {
        std::vector<std::string> out;
        for (auto& ch : container->Children())
            if (ch->Alive()) {
                auto* name = ch->Find("name");
                // A missing or hidden name object counts as no name, so this reports only what the
                // player can see.
                out.push_back(name && name->activeSelf() ? name->GetComponent<eng::Text>()->GetText() : "");
            }
        return out;
    }
    // A tap (press and release) at a widget's place on the screen.
    static void TapOn(eng::Component* widget) {
        // The position is taken once, before the press, so press and release land on the same
        // point even if the widget moves in between.
        eng::Vec2 at = widget->GetComponent<eng::UIRect>()->ScreenPosition();
        eng::Input::PointerDown(0, at);
        // Press and release get separate frames, so the interface sees two events rather than both
        // at once.
        eng::Engine::Instance().Frame(0.02);
        eng::Input::PointerUp(0, at);
        eng::Engine::Instance().Frame(0.02);
        eng::Engine::Instance().Frame(0.02);
    }
    // The index counts every child, including ones no longer alive, and at() throws when it is
    // past the end.
    static std::string TileBorder(eng::GameObject* container, size_t i) {
        auto* img = container->Children().at(i)->Find("border")->GetComponent<eng::Image>();
        return img->sprite ? img->sprite->Path() : "";
    }

    // Owned by its game object, which SetUp creates anew for each test.
    RewardStage* stage = nullptr;
    // Handed to the screens by address; as a fixture member it stays valid until after TearDown.
    FakeLife life;
};

TEST_F(ResultScreenTest, FirstWinHandsTheAdvanceRewardOverAndShowsEveryTile) {
    // The empty entry in the middle checks that it is skipped without shifting or dropping the
    // reward behind it.
    stage->winGems = {Reward("Data/Item/Material/BlueGem", 4), {nullptr, 0, 0}, Reward("Data/Item/Material/RedGem", 2)};
    stage->normal = {Reward("Data/Item/Material/Mucus", 1)};
    // The blueprint has a rate of 0 and must still arrive: first-win rewards are handed over
    // without a roll.
    stage->firstWinRewards = {Reward("Data/Item/Material/Wood", 3),
                              Reward("Data/Item/BuildingBlueprint/CabinBlueprint", 1, 0)};
    // Meant for later wins only, so no Coin may turn up in the bag on this first one.
    stage->stageWinRewards = {Reward("Data/Item/Material/Coin", 9)};

    auto* win = OpenScreen<WinResultScript>("Prefabs/Result/WinResult");
    ASSERT_NE(win, nullptr);
    win->Init(stage, &life);

    // Saved before the first tile appears.
    auto& gm = GameManager::Instance();
    // No frame has run since Init, so whatever is found here was stored by that call alone. Hit
    // points and shield come from the life passed in.
    EXPECT_EQ(gm.PlayerBasic.HP, 2);
    EXPECT_EQ(gm.PlayerBasic.Shield, 1);
    EXPECT_EQ(StatusOf(1, 1), StageStatus::Finished);
    EXPECT_EQ(StatusOf(1, 2), StageStatus::Unlocked);
    EXPECT_EQ(Held("BlueGem"), 4);
    EXPECT_EQ(Held("RedGem"), 2);
    EXPECT_EQ(Held("Mucus"), 1);
    EXPECT_EQ(Held("Wood"), 3);
    EXPECT_EQ(Held("CabinBlueprint"), 1);
    EXPECT_EQ(Held("Coin"), -1);
    EXPECT_TRUE(gm.CheckPointByType(ItemType::BuildingBlueprint));
    // The bag is already full while the screen is still empty: closing the game during the
    // entrance loses nothing.
    EXPECT_EQ(win->normalRewardContainer->Children().size(), 0u);
    EXPECT_FALSE(win->ConfirmReady());

    RunEntrance(win);
    // The entry without an item gets no tile.
    EXPECT_EQ(TileTexts(win->normalRewardContainer.Get()), (std::vector<std::string>{"+4", "+2", "+1"}));
    EXPECT_EQ(TileBorder(win->normalRewardContainer.Get(), 0), "Sprites/UI/RewardBorderRare");
    // Index 2 is the Mucus. Had the empty entry been given a tile, Mucus would stand at 3.
    EXPECT_EQ(TileBorder(win->normalRewardContainer.Get(), 2), "Sprites/UI/RewardBorderNormal");
    EXPECT_TRUE(win->extrarewardText->activeSelf());
    EXPECT_EQ(TileTexts(win->ExtraRewardContainer.Get()), (std::vector<std::string>{"+3", "疗愈中心图纸"}));
    EXPECT_EQ(TileBorder(win->ExtraRewardContainer.Get(), 1), "Sprites/UI/RewardBorderLegendary");
    // The blueprint's name stands under its tile, as a material's does, and not inside it.
    EXPECT_EQ(TileNames(win->ExtraRewardContainer.Get()), (std::vector<std::string>{"木头", "疗愈中心图纸"}));
    auto* print = win->ExtraRewardContainer->Children().at(1).get();
    EXPECT_FALSE(print->Find("num")->activeSelf());
    auto* name = print->Find("name")->GetComponent<eng::Text>();
    EXPECT_GE(name->ShownFontSize(), 24) << "still readable";
    // Measured at the size really shown, which may have been reduced to fit; half a unit of slack
    // allows for rounding.
    EXPECT_LE(eng::TextMetrics::Measure(name->text, name->ShownFontSize(), 0).x,
              name->GetComponent<eng::UIRect>()->size.x + 0.5f);
    // The entrance ends with everything shown and the cover gone.
    EXPECT_FLOAT_EQ(win->Banner->color.a, 1);
    EXPECT_FLOAT_EQ(win->Crown->color.a, 1);
    // The rotation is the end of an animation, so it is compared with a small tolerance.
    EXPECT_NEAR(win->LeftWing->transform().localRotation(), 0, 1e-4);
    EXPECT_FALSE(win->CanvasMask);
}

// One row of the advance reward table: the record before the battle, the two configured lists and
// what the screen and the bag should show.
struct AdvanceCase {
    const char* name;
    bool wonBefore;
    // Functions instead of lists, because the rows are built before any SetUp has run, when the
    // item files of the test do not exist yet. The test calls them once the assets are in place.
    RewardList (*firstWin)();
    RewardList (*laterWin)();
    bool heading;
    std::vector<std::string> extraTiles;
    int wood;  // held afterwards, -1 none
};
// Found by GoogleTest through the namespace; without it a failing case would be printed as raw
// bytes.
void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }

class WinAdvanceTest : public ResultScreenTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(WinAdvanceTest, ExtraRewardsFollowTheRecord) {
    const auto& c = GetParam();
    if (c.wonBefore) {
        // An earlier win on the same stage, saved with null reward lists. It makes the next win a
        // later one while the bag stays empty, so the Wood counted afterwards comes from the
        // screen alone.
        BattleOutcome before{3, 0, 1, 1, ""};
        GameManager::Instance().SavePlayerAfterBattle(true, before, nullptr, nullptr, nullptr);
    }
    stage->firstWinRewards = c.firstWin();
    stage->stageWinRewards = c.laterWin();
    auto* win = OpenScreen<WinResultScript>("Prefabs/Result/WinResult");
    ASSERT_NE(win, nullptr);
    win->Init(stage, &life);
    // Checked ahead of the entrance, since Init has already settled the rolls and stored their
    // result.
    EXPECT_EQ(Held("Wood"), c.wood);
    RunEntrance(win);
    // The heading and the tiles are compared apart: in EveryRollFailed the heading stands over an
    // empty row, because rewards were configured even though none was won.
    EXPECT_EQ(win->extrarewardText->activeSelf(), c.heading);
    EXPECT_EQ(TileTexts(win->ExtraRewardContainer.Get()), c.extraTiles);
}

// Rates make each roll certain: 100 succeeds and -1 fails. The first case gives Wood a rate of 0
// and still expects 3, as a first win does not roll; after an earlier win the other list applies
// and yields 1. An item without a picture gets no tile, yet its heading stays.
INSTANTIATE_TEST_SUITE_P(
    Records, WinAdvanceTest,
    ::testing::Values(
        AdvanceCase{"FirstWinTakesTheFirstWinRewards",
                    false,
                    [] { return RewardList{Reward("Data/Item/Material/Wood", 3, 0)}; },
                    [] { return RewardList{Reward("Data/Item/Material/Wood", 1, 100)}; },
                    true,
                    {"+3"},
                    3},
        AdvanceCase{"LaterWinRollsTheStageRewards",
                    true,
                    [] { return RewardList{Reward("Data/Item/Material/Wood", 3)}; },
                    [] { return RewardList{Reward("Data/Item/Material/Wood", 1, 100)}; },
                    true,
                    {"+1"},
                    1},
        AdvanceCase{"EveryRollFailed",
                    true,
                    [] { return RewardList{Reward("Data/Item/Material/Wood", 3)}; },
                    [] { return RewardList{Reward("Data/Item/Material/Wood", 1, -1)}; },
                    true,
                    {},
                    -1},
        AdvanceCase{
            "NoExtraRewardsConfigured", false, [] { return RewardList{}; }, [] { return RewardList{}; }, false, {}, -1},
        AdvanceCase{"ItemWithoutPicture",
                    false,
                    [] { return RewardList{Reward("Data/Item/Material/NoPicture", 2)}; },
                    [] { return RewardList{}; },
                    true,
                    {},
                    -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreenTest, LossStoresOneHitPointAndMergesTheGemReward) {
    // The player died with 0 hit points, but 1 is stored, so the next battle does not begin with a
    // dead player.
    life.hp = 0;
    stage->loseGems = {Reward("Data/Item/Material/RedGem", 1), Reward("Data/Item/Material/BlueGem", 1)};
    // Configured only to show that a loss hands none of it over.
    stage->firstWinRewards = {Reward("Data/Item/Material/Wood", 3)};
    auto* lose = OpenScreen<LoseResultScript>("Prefabs/Result/LoseResult");
    ASSERT_NE(lose, nullptr);
    lose->Init(stage, &life);
    auto& gm = GameManager::Instance();
    EXPECT_EQ(gm.PlayerBasic.HP, 1);
    EXPECT_EQ(StatusOf(1, 1), StageStatus::None);
    EXPECT_EQ(Held("RedGem"), 1);
    EXPECT_EQ(Held("BlueGem"), 1);
    EXPECT_EQ(Held("Wood"), -1);
    // The border starts with no height and reaches its full height by the end of the entrance.
    EXPECT_FLOAT_EQ(lose->border->transform().localScale().y, 0);
    RunEntrance(lose);
    // A loss shows the gem rewards only, one tile for each.
    EXPECT_EQ(TileTexts(lose->normalRewardContainer.Get()), (std::vector<std::string>{"+1", "+1"}));
    EXPECT_EQ(TileNames(lose->normalRewardContainer.Get()), (std::vector<std::string>{"红宝石", "蓝宝石"}));
    EXPECT_EQ(lose->reasonText->GetText(), "生命值耗尽了");
    EXPECT_FLOAT_EQ(lose->border->transform().localScale().y, 1);
}

// Below full hearts the lose screen shows the hearts left and the way to the
// cabin: what a heart costs there (red only when it cannot be paid) and what
// is held, or that the cabin is not built yet. At full hearts neither.
struct CabinOfferCase {
    const char* name;
    int hpMax;
    bool cabinBuilt;
    // A negative number means no entry in the bag at all, as opposed to an entry of 0.
    int mucus;
    // The last two count only when the offer is made: the test returns early without it, and
    // payable is looked at only when a price is shown.
    bool offered, priceShown, payable;
};
void PrintTo(const CabinOfferCase& c, std::ostream* os) { *os << c.name; }

class LoseCabinOfferTest : public ResultScreenTest, public ::testing::WithParamInterface<CabinOfferCase> {};

TEST_P(LoseCabinOfferTest, BelowFullHeartsTheLoseScreenOffersTheCabin) {
    const auto& c = GetParam();
    auto& gm = GameManager::Instance();
    // Saved: the loss reads every record back.
    gm.PlayerBasic.HPMax = c.hpMax;
    UserData::SavePlayerBasic(gm.PlayerBasic);
    if (c.cabinBuilt) gm.Build("Cabin");
    if (c.mucus >= 0) gm.PlayerItems.push_back({Item("Data/Item/Material/Mucus"), c.mucus});
    // Stored for the same reason as the hit points: an item that is only in memory would be gone
    // once the loss has read the records back.
    UserData::SavePlayerItem(gm.PlayerItems);
    life.hp = 0;
    auto* lose = OpenScreen<LoseResultScript>("Prefabs/Result/LoseResult");
    ASSERT_NE(lose, nullptr);
    lose->Init(stage, &life);
    // One heart for each point of the maximum. The loss leaves one hit point, so of three hearts
    // only the first is full; with a maximum of one the player is already at full hearts, and no
    // offer is made.
    ASSERT_EQ(lose->playerHearts.size(), static_cast<size_t>(c.hpMax));
    EXPECT_TRUE(lose->playerHearts[0]->ShowsFull());
    if (c.hpMax > 1) {
        EXPECT_FALSE(lose->playerHearts[1]->ShowsFull());
    }
    EXPECT_EQ(lose->btnCabin->activeSelf(), c.offered);
    EXPECT_EQ(lose->cabinOffer->activeSelf(), c.offered);
    if (!c.offered) return;
    EXPECT_EQ(lose->cabinPriceTxt->activeSelf(), c.priceShown);
    // Price and note exclude each other: an unbuilt cabin has no price to show.
    EXPECT_EQ(lose->cabinNote->activeSelf(), !c.priceShown);
    if (!c.priceShown) {
        EXPECT_EQ(lose->cabinNote->GetText(), "疗愈中心还没有建成");
        return;
    }
    EXPECT_EQ(lose->cabinPriceTxt->GetText(), "20");
    // No entry (-1) is shown to the player as 0.
    EXPECT_EQ(lose->cabinHeldTxt->GetText(), "持有 " + std::to_string(std::max(0, c.mucus)));
    // The price is 20, so holding 20 leaves it in its usual colour and 19 turns it to the
    // unpayable one.
    EXPECT_EQ(lose->cabinPriceTxt->color == PriceText::Unpayable(), !c.payable);
    // Pressable with the other buttons, once the entrance is over.
    EXPECT_FALSE(lose->btnCabin->interactable);
    RunEntrance(lose);
    EXPECT_TRUE(lose->btnCabin->interactable);
}

// NotBuilt and FullAtOneHeart hold 60 Mucus, well above the price, so a lack of Mucus cannot be
// what hides the price or the offer.
INSTANTIATE_TEST_SUITE_P(Lose, LoseCabinOfferTest,
                         ::testing::Values(CabinOfferCase{"Payable", 3, true, 20, true, true, true},
                                           CabinOfferCase{"OneShort", 3, true, 19, true, true, false},
                                           CabinOfferCase{"NoneHeld", 3, true, -1, true, true, false},
                                           CabinOfferCase{"NotBuilt", 3, false, 60, true, false, false},
                                           CabinOfferCase{"FullAtOneHeart", 1, true, 60, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreenTest, TheCabinButtonLeavesForTheCampAskingForTheCabin) {
    // The smallest scene that can be loaded, enough to see where the button leads.
    WriteAsset("Scenes/Camp.json", R"({"objects": [{"name": "CampRoot"}]})");
    life.hp = 0;
    auto* lose = OpenScreen<LoseResultScript>("Prefabs/Result/LoseResult");
    ASSERT_NE(lose, nullptr);
    lose->Init(stage, &life);
    RunEntrance(lose);
    ASSERT_TRUE(lose->btnCabin->Click());
    // Read before the scene changes, as this flag is how the request reaches the camp.
    EXPECT_TRUE(GameManager::Instance().OpenCabinInCamp);
    EXPECT_FALSE(lose->ConfirmPressable()) << "one way out";
    // One second in steps of 0.02 is 50 frames, which gives the scene change time to finish.
    eng::Engine::Instance().Advance(1.0, 0.02);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Camp");
}

struct ConfirmCase {
    const char* name;
    bool win;
};
void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }

class ResultConfirmTest : public ResultScreenTest, public ::testing::WithParamInterface<ConfirmCase> {};

// A loss before any colour was collected has no tiles; either screen still
// goes back to the map, but only once its last tile is shown.
TEST_P(ResultConfirmTest, ConfirmReturnsToTheMapOnceWired) {
    // The two screens are separate types, so the button and the readiness check are pulled out
    // here and the rest of the test is shared.
    eng::Button* button = nullptr;
    std::function<bool()> ready;
    if (GetParam().win) {
        auto* w = OpenScreen<WinResultScript>("Prefabs/Result/WinResult");
        ASSERT_NE(w, nullptr);
        w->Init(stage, &life);
        button = w->btnConfirm.Get();
        // Holds a plain pointer to the screen, so it may be called only while the screen exists;
        // the last call comes before the click that leaves.
        ready = [w] { return w->ConfirmReady(); };
    } else {
        auto* l = OpenScreen<LoseResultScript>("Prefabs/Result/LoseResult");
        ASSERT_NE(l, nullptr);
        l->Init(stage, &life);
        button = l->btnConfirm.Get();
        ready = [l] { return l->ConfirmReady(); };
    }
    ASSERT_NE(button, nullptr);
    eng::Engine::Instance().Frame(0.02);
    // Too early: the return value is ignored, and half a second later the map must still not be
    // open.
    button->Click();
    eng::Engine::Instance().Advance(0.5, 0.02);
    EXPECT_NE(eng::World::ActiveScene()->name(), "Stage");
    // At most 500 frames, or 10 seconds of game time, before the test gives up.
    for (int i = 0; i < 500 && !ready(); ++i) eng::Engine::Instance().Frame(0.02);
    ASSERT_TRUE(ready());
    ASSERT_TRUE(button->Click());
    eng::Engine::Instance().Advance(1.0, 0.02);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Stage");
}

// A tap during the entrance ends it at once with every tile shown; the tap
// does not confirm, even on the button, the next one does. Until then the
// button looks disabled.
TEST_P(ResultConfirmTest, ATapSkipsTheEntranceAndTheNextTapConfirms) {
    stage->winGems = {Reward("Data/Item/Material/BlueGem", 4), Reward("Data/Item/Material/RedGem", 2)};
    // The loss gets the same gems so that both screens have more than one tile left to skip.
    stage->loseGems = stage->winGems;
    // Shown by the win screen only, hence three tiles there and two after a loss.
    stage->normal = {Reward("Data/Item/Material/Mucus", 1)};
    ResultScreenBase* screen = nullptr;
    std::vector<std::string> tiles;
    if (GetParam().win) {
        screen = OpenScreen<WinResultScript>("Prefabs/Result/WinResult");
        tiles = {"+4", "+2", "+1"};
    } else {
        screen = OpenScreen<LoseResultScript>("Prefabs/Result/LoseResult");
        tiles = {"+4", "+2"};
    }
    ASSERT_NE(screen, nullptr);
    screen->Init(stage, &life);
    // A single frame starts the entrance but leaves it far from its end, so the tap has something
    // to skip.
    eng::Engine::Instance().Frame(0.02);
    auto* button = screen->btnConfirm.Get();
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(screen->ConfirmPressable());

    // Aimed at the button itself, where a tap could most easily be taken for a confirmation.
    TapOn(button);
    EXPECT_TRUE(screen->ConfirmReady());
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(TileTexts(screen->normalRewardContainer.Get()), tiles);
    EXPECT_FLOAT_EQ(screen->Crown->color.a, 1);
    EXPECT_FLOAT_EQ(screen->Banner->color.a, 1);
    EXPECT_NEAR(screen->LeftWing->transform().localRotation(), 0, 1e-4);
    // A further second would bring out an entrance still running behind the skipped one, or a
    // confirmation that was merely delayed.
    eng::Engine::Instance().Advance(1.0, 0.02);
    EXPECT_EQ(TileTexts(screen->normalRewardContainer.Get()), tiles) << "no tile twice";
    EXPECT_NE(eng::World::ActiveScene()->name(), "Stage");

    TapOn(button);
    // The way out closes as soon as the button is used, before the map has loaded, so a second tap
    // cannot start another scene change.
    EXPECT_FALSE(screen->ConfirmPressable());
    eng::Engine::Instance().Advance(1.0, 0.02);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Stage");
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultConfirmTest,
                         ::testing::Values(ConfirmCase{"Win", true}, ConfirmCase{"Lose", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
