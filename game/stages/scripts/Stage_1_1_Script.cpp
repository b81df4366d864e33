/*
 * Plays the tutorial as a chain of steps, each started by the end of the one before. ShowStageAct
 * pauses the battle and opens the first bubble; its end starts the routine in which the hand links
 * a chain of gems, a second bubble explains the result, the hand moves to the confirm button, and
 * a last bubble leads to step3Over, which lifts the pause. A step whose bubble, hand or chain is
 * lacking passes straight on, since the battle stays paused until the last one has run.
 */
#include "game/stages/scripts/Stage_1_1_Script.h"

#include <algorithm>
#include <memory>

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ObjectHelper.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/progress/Local.h"
#include "game/stages/DialogBase.h"

LIUYAN_COMPONENT(Stage_1_1_Script)

namespace {
// A duration despite its name: the time of one move of the hand and of the pause after the chain,
// so a larger value is slower.
constexpr float kHandSpeed = 0.75f;

std::vector<std::string> Texts(std::initializer_list<UIText> keys) {
    std::vector<std::string> out;
    for (UIText k : keys) out.push_back(Local::GetUILocal(k));
    return out;
}
}  // namespace

void Stage_1_1_Script::Fields(eng::FieldIO& io) {
    SinglePowerStage::Fields(io);
    io("dialogPrefab", dialogPrefab)("hand", hand);
}

// Returns true only on the call that starts the tutorial; later calls return false and leave the
// pause alone. The end is reported by StageActFinished.
bool Stage_1_1_Script::ShowStageAct() {
    if (hasShowTutorial) return false;
    if (BATTLE_MANAGER) BATTLE_MANAGER->Pause = true;
    hasShowTutorial = true;
    eng::Log::Info("say");
    showActStep();
    return true;
}

bool Stage_1_1_Script::StageActFinished() { return tutorailFinished; }

void Stage_1_1_Script::ShowDialog(std::vector<std::string> contents, std::function<void()> finish,
                                  const std::vector<DialogTopic>& topics) {
    eng::GameObject* canvas = BATTLE_MANAGER ? BATTLE_MANAGER->MainCanvas() : nullptr;
    BattlePlayerBase* player = BATTLE_MANAGER ? BATTLE_MANAGER->Player() : nullptr;
    DialogBase* dialog = nullptr;
    if (dialogPrefab) {
        eng::GameObject* bubble = eng::GameObject::Instantiate(*dialogPrefab.tpl, canvas);
        bubble->transform().SetLocalScale({1, 1, 1});
        dialog = bubble->GetComponent<DialogBase>();
    }
    if (!dialog) {
        // Without a bubble the tutorial must still let the battle go on.
        if (finish) finish();
        return;
    }
    // The bubble stands at the world origin when there is no player piece.
    eng::Vec3 at = player ? player->transform().position() : eng::Vec3{0, 0, 0};
    dialog->SetTopics(topics);
    dialog->Init(at, std::move(contents), std::move(finish));
}

void Stage_1_1_Script::showActStep() {
    ShowDialog(Texts({UIText::Toturial1, UIText::Toturial2, UIText::Toturial3, UIText::Toturial4}),
               eng::Bind(this, &Stage_1_1_Script::step1Over));
}

void Stage_1_1_Script::step1Over() { StartRoutine(startShowLine()); }

// Draws the chain through the same Onlink and OnLinkOver calls that step2Over uses, starting at
// the player's piece and going on gem by gem.
eng::Routine Stage_1_1_Script::startShowLine() {
    std::vector<ObjectBase*> path = getPath();
    BattlePlayerBase* player = BATTLE_MANAGER ? BATTLE_MANAGER->Player() : nullptr;
    demoPath_.clear();
    demoShown_ = false;
    if (path.size() < 3 || !player) {
        // No chain to draw next to the hero: go on without the demonstration.
        eng::Log::Info("tutorial: no chain to show");
        showActStep2();
        co_return;
    }
    eng::Ref<BattlePlayerBase> piece(player);
    // The routine sleeps between gems, so it keeps references that can be tested for a vanished
    // gem instead of the raw pointers of getPath.
    for (ObjectBase* o : path) demoPath_.emplace_back(o);
    demoShown_ = true;
    if (auto* h = hand.Get()) {
        h->transform().SetPosition(player->transform().position());
        h->SetActive(true);
    }
    BATTLE_MANAGER->Onlink(player);

    // Walks a copy, so a change to demoPath_ during a wait cannot upset the loop.
    for (auto& ref : std::vector<eng::Ref<ObjectBase>>(demoPath_)) {
        if (!ref) continue;
        // The reservation made in getPath ends as the hand sets out for this gem.
        ref->LockFrom.clear();
        // Shared between the routine and the callback, because the move may report after the wait
        // below has ended.
        auto linked = std::make_shared<bool>(false);
        eng::Ref<ObjectBase> target = ref;
        BattleManager* battle = BATTLE_MANAGER;
        auto link = [battle, target, linked] {
            *linked = true;
            if (target) battle->Onlink(target.Get());
        };
        // Without a hand the gem is linked at once, and the wait below still paces the chain.
        if (auto* h = hand.Get())
            eng::Tween::Move(h, ref->transform().position(), kHandSpeed).OnComplete(link);
        else
            link();
        co_await eng::Wait(kHandSpeed);
        // The wait and the hand's move end together; let the move report first.
        while (!*linked) co_await eng::NextFrame();
    }
    ObjectBase* last = demoPath_.back().Get();
    BATTLE_MANAGER->OnLinkOver(last);
    co_await eng::Wait(kHandSpeed);
    showActStep2();
}

void Stage_1_1_Script::showActStep2() {
    // The number over the chain, the monster and the confirm button are shown where they are.
    ShowDialog(Texts({UIText::Toturial5, UIText::Toturial6, UIText::Toturial7, UIText::Toturial8}),
               eng::Bind(this, &Stage_1_1_Script::step2Over),
               {DialogTopic::None, DialogTopic::ChainDamage, DialogTopic::Monster, DialogTopic::ConfirmButton});
}

void Stage_1_1_Script::step2Over() {
    // Runs once the hand has reached the button, or at once when there is no button or no hand.
    auto arrived = eng::Bind(this, [this] {
        BattleManager* battle = BATTLE_MANAGER;
        if (demoShown_ && battle && battle->Player()) {
            // Touching the piece again drops the demonstration chain.
            battle->Onlink(battle->Player());
            battle->OnLinkOver(battle->Player());
        }
        StartRoutine(showActStep3());
    });
    eng::Button* confirm = BATTLE_MANAGER ? BATTLE_MANAGER->BtnConfirmLink() : nullptr;
    eng::GameObject* h = hand.Get();
    if (!confirm || !h) {
        arrived();
        return;
    }
    // The hand is still hidden if the demonstration was skipped, so it is first placed at the
    // player's piece. BATTLE_MANAGER needs no test here, because confirm could only come from it.
    if (!h->activeSelf()) {
        if (auto* player = BATTLE_MANAGER->Player()) h->transform().SetPosition(player->transform().position());
        h->SetActive(true);
    }
    eng::Vec3 target = confirm->transform().position();
    // The hand stops one unit above the button's position.
    target.y += 1;
    eng::Tween::Move(h, target, 1).OnComplete(arrived);
}

eng::Routine Stage_1_1_Script::showActStep3() {
    co_await eng::Wait(1);
    // The hand rests at the button for the wait above, then goes before the last bubble invites
    // the player to act.
    if (auto* h = hand.Get()) h->SetActive(false);
    ShowDialog(Texts({UIText::Toturial9}), eng::Bind(this, &Stage_1_1_Script::step3Over));
}

void Stage_1_1_Script::step3Over() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->Pause = false;
    tutorailFinished = true;
}

// Tries one starting gem after another until a chain has at least three. If the first start gives
// only two gems, both stay reserved and the list is emptied; if the next gives four, those are
// returned still reserved and the first two are released. Each attempt reserves at least its
// starting gem, so the candidates shrink every time.
std::vector<ObjectBase*> Stage_1_1_Script::getPath() {
    std::vector<ObjectBase*> list;
    BattlePlayerBase* player = BATTLE_MANAGER ? BATTLE_MANAGER->Player() : nullptr;
    if (!player) return list;
    const auto& objs = BATTLE_MANAGER->ObjList();
    const eng::Vec2 at{static_cast<float>(player->BattlePos.x), static_cast<float>(player->BattlePos.y)};
    while (list.size() < 3) {
        list.clear();
        // Gems of failed attempts stay reserved, so each attempt starts from a
        // new gem and the search ends once the hero's neighbours are used up.
        ObjectBase* first = ObjectHelper::SearchGemByNear(objs, at);
        if (!first) break;
        first->LockFrom = TutorialLock;
        list.push_back(first);
        getSinglePath(list);
    }
    if (list.size() < 3) list.clear();
    // Release what the failed attempts reserved; monsters step over these gems later.
    for (const auto& r : objs)
        if (r && r->LockFrom == TutorialLock && std::find(list.begin(), list.end(), r.Get()) == list.end())
            r->LockFrom.clear();
    return list;
}

// Extends the chain from its last gem, taking whatever neighbour the search returns and never
// stepping back to try another, so a dead end can leave it short. The path must already hold its
// first gem. Five is the upper limit.
void Stage_1_1_Script::getSinglePath(std::vector<ObjectBase*>& path) {
    if (!BATTLE_MANAGER) return;
    while (path.size() < 5) {
        ObjectBase* next = ObjectHelper::SearchSameTypeByNear(BATTLE_MANAGER->ObjList(), path.back());
        if (!next) return;
        next->LockFrom = TutorialLock;
        path.push_back(next);
    }
}
