/*
 * Keeps the board of a battle: it fills the grid, builds the player's chain touch by touch, plays
 * that chain out, and drops and refills the columns afterwards. objList holds the objects on the
 * board and their BattlePos the cells; linkList holds the chain, with the player's piece in front;
 * HasRemoved tells the refill that there are gaps. Link only prepares an offer, which
 * StartLinkActive later carries out. The steps that take time end in ReportFinish, in places from
 * a routine started for that purpose, so a new exit path must report too, and only once.
 */
#include "game/battle/BattleGemManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattlePlayerBase.h"
#include "game/battle/BoardMoveHelper.h"
#include "game/battle/ILife.h"
#include "game/battle/ObjectBase.h"
#include "game/battle/ObjectHelper.h"
#include "game/common/Global.h"
#include "game/common/SystemHelper.h"

LIUYAN_COMPONENT(BattleGemManager)

void BattleGemManager::Fields(eng::FieldIO& io) {
    io("GemContainer", GemContainer)("controllerPrefab", controllerPrefab)("ShuffleTime", ShuffleTime)("CrumbleTime",
                                                                                                       CrumbleTime);
}

void BattleGemManager::ReportFinish() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->FinishSubStep(ManagerName());
}

// ---- set-up and refill ------------------------------------------------------

void BattleGemManager::Init(BattleManager* battleManager) {
    BATTLE_MANAGER = battleManager;
    InitGem();
}

// A gem listed more than once is drawn more often: from A, A, B, gem A comes up two times in
// three. Null without a battle or with an empty list.
const eng::Template* BattleGemManager::RandomGem() const {
    if (!BATTLE_MANAGER) return nullptr;
    const auto& gems = BATTLE_MANAGER->GemPrefabs();
    if (gems.empty()) return nullptr;
    return gems[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(gems.size())))].tpl.get();
}

bool BattleGemManager::InitGem() {
    // Without a gem to draw nothing is placed, not even the player's piece.
    if (!RandomGem()) {
        eng::Log::Info("battle: the stage's gem list is empty");
        return false;
    }
    const std::vector<StageBase::ObjectBornSet>* records = BATTLE_MANAGER ? &BATTLE_MANAGER->GetInitObjs() : nullptr;
    for (int x = 0; x < Global::BattleXNum; ++x) {
        for (int y = 0; y < Global::BattleYNum; ++y) {
            // This cell is kept for the piece, so a stage record naming it has no effect. Player
            // stays null when there is no prefab or it is not a BattlePlayerBase; later code
            // checks for that.
            if (x == Global::PlayerBornX && y == Global::PlayerBornY) {
                ObjectBase* p = nullptr;
                if (BATTLE_MANAGER && BATTLE_MANAGER->playerPrefab)
                    p = genrateObj(*BATTLE_MANAGER->playerPrefab.tpl, x, y);
                Player = dynamic_cast<BattlePlayerBase*>(p);
                continue;
            }
            const StageBase::ObjectBornSet* rec = nullptr;
            if (records)
                for (const auto& r : *records)
                    if (r.BattlePos.x == x && r.BattlePos.y == y) {
                        // The first record for a cell wins; a record without a prefab leaves the
                        // cell to a random gem.
                        rec = &r;
                        break;
                    }
            if (rec && rec->ObjectPrefab) {
                ObjectBase* o = genrateObj(*rec->ObjectPrefab.tpl, x, y);
                if (o && !rec->Tags.empty()) o->SetTag(rec->Tags);
            } else if (const eng::Template* gem = RandomGem()) {
                genrateObj(*gem, x, y);
            }
        }
    }
    KeepCopies();
    return true;
}

void BattleGemManager::KeepCopies() {
    copies_.Clear();
    if (!BATTLE_MANAGER) return;
    const size_t half = static_cast<size_t>(std::max(0, Global::BattleXNum * Global::BattleYNum)) / 2;
    const auto& gems = BATTLE_MANAGER->GemPrefabs();
    // A gem comes with its touch target and default sounds.
    std::shared_ptr<const eng::Template> target = controllerPrefab.tpl;
    // target is captured by value, so the template lives as long as the lambda or a copy of it,
    // beyond the end of this method.
    auto prepare = [target](eng::GameObject& g) {
        if (auto* obj = g.GetComponent<ObjectBase>()) obj->PrepareAhead(target.get());
    };
    for (const auto& g : gems) {
        if (!g) continue;
        size_t times = 0;
        for (const auto& other : gems) times += other.tpl == g.tpl ? 1 : 0;
        // Each gem gets its share of half the board, rounded up. With 36 cells and the list A, A,
        // B, C, half is 18: A gets (18 * 2 + 3) / 4 = 9, B and C get (18 + 3) / 4 = 5. A is
        // visited twice and asks for the same 9 both times.
        copies_.Keep(g.tpl, (half * times + gems.size() - 1) / gems.size(), prepare);
    }
    // Touch targets of the monsters and other objects a refill makes.
    if (target) copies_.Keep(target, static_cast<size_t>(std::max(0, Global::BattleYNum)));
}

// Copies are stocked a few per frame while the player is choosing a chain, which spreads the cost
// and keeps it out of the refill's frames.
void BattleGemManager::Update() {
    if (BATTLE_MANAGER && BATTLE_MANAGER->CurrentStep == BattleManager::Step::PlayerLink && !BATTLE_MANAGER->Paused())
        copies_.Fill(kCopiesPerFrame);
}

eng::GameObject* BattleGemManager::Instantiate(const eng::Template& tpl, eng::GameObject* parent,
                                               bool worldPositionStays) {
    return copies_.Instantiate(tpl, parent, worldPositionStays);
}

// Takes charge of the copy: one without an ObjectBase is destroyed at once and null is returned,
// so callers must check. The position is set after the parent because it is local to the
// container, and the object joins objList last, when its cell and place are known.
ObjectBase* BattleGemManager::Place(eng::GameObject* copy, int battleX, int battleY, float xpos, float ypos) {
    auto* obj = copy ? copy->GetComponent<ObjectBase>() : nullptr;
    if (!obj) {
        eng::Log::Error("battle: template " + (copy ? copy->name : std::string("?")) + " is not a board object");
        if (copy) eng::GameObject::DestroyImmediate(copy);
        return nullptr;
    }
    obj->BaseInit(BATTLE_MANAGER, controllerPrefab.tpl.get());
    obj->BattlePos = {battleX, battleY};
    if (auto* c = GemContainer.Get()) copy->transform().SetParent(&c->transform(), false);
    copy->transform().SetLocalPosition({xpos, ypos, 0});
    objList.emplace_back(obj);
    return obj;
}

ObjectBase* BattleGemManager::genrateObj(const eng::Template& tpl, int battleX, int battleY, float xpos, float ypos) {
    return Place(copies_.Instantiate(tpl), battleX, battleY, xpos, ypos);
}

ObjectBase* BattleGemManager::genrateObj(const eng::Template& tpl, int battleX, int battleY) {
    eng::Vec3 p = Global::CellPosition(battleX, battleY);
    return genrateObj(tpl, battleX, battleY, p.x, p.y);
}

// Copies a living object rather than a template, so the stock in copies_ is not used.
ObjectBase* BattleGemManager::genrateObj(const eng::GameObject& original, int battleX, int battleY) {
    eng::Vec3 p = Global::CellPosition(battleX, battleY);
    return Place(eng::GameObject::Instantiate(original), battleX, battleY, p.x, p.y);
}

// Unlike genrateObj, this also announces an object that counts as a live enemy to the battle. The
// objects of InitGem are made without that announcement.
ObjectBase* BattleGemManager::bornEnemy(const eng::Template& tpl, int battleX, int battleY, float xpos, float ypos) {
    ObjectBase* obj = genrateObj(tpl, battleX, battleY, xpos, ypos);
    if (obj && obj->CountsOnEnemyLive() && BATTLE_MANAGER) BATTLE_MANAGER->AddEnemyBorn(obj);
    return obj;
}

ObjectBase* BattleGemManager::bornEnemy(const eng::Template& tpl, int battleX, int battleY) {
    eng::Vec3 p = Global::CellPosition(battleX, battleY);
    return bornEnemy(tpl, battleX, battleY, p.x, p.y);
}

void BattleGemManager::NotifyRemove(ObjectBase* sender) {
    auto it = std::find_if(objList.begin(), objList.end(),
                           [sender](const eng::Ref<ObjectBase>& r) { return r.Get() == sender; });
    // The null test matters: a destroyed entry also yields null from Get, so a null sender could
    // match it. A kill is counted only when the entry was still listed, so a second notice for the
    // same enemy adds nothing.
    if (sender && it != objList.end()) {
        objList.erase(it);
        if (sender->objectType == ObjectTypeEnum::Enemy && BATTLE_MANAGER) BATTLE_MANAGER->AddEnemyKill(sender);
    }
    HasRemoved = true;
}

// Takes the object off the list without counting a kill or setting HasRemoved, so this alone does
// not make the next refill do any work.
void BattleGemManager::RemoveFromList(ObjectBase* obj) {
    auto it =
        std::find_if(objList.begin(), objList.end(), [obj](const eng::Ref<ObjectBase>& r) { return r.Get() == obj; });
    if (obj && it != objList.end()) objList.erase(it);
}

eng::Routine BattleGemManager::StartSetBlock() {
    // References to destroyed objects go first, so the list holds live objects when the columns
    // are packed. The sub-step is reported by SetBlockFixed or InitOver, not by this routine.
    std::erase_if(objList, [](const eng::Ref<ObjectBase>& r) { return !r; });
    SetBlockFixed();
    co_await eng::Wait(0.05f);
}

void BattleGemManager::SetBlockFixed() {
    enemyLive = 0;
    // With nothing removed there is no gap to fill, so the sub-step ends here and no routine is
    // started.
    if (!HasRemoved) {
        ReportFinish();
        return;
    }
    NeedSetPos.clear();
    const int W = Global::BattleXNum, H = Global::BattleYNum;
    std::vector<ObjectBase*> grid(static_cast<size_t>(W * H), nullptr);
    std::vector<char> fixed(static_cast<size_t>(W * H), 0);
    // Cells are stored column by column: with H = 7, cell (2, 3) is at 2 * 7 + 3 = 17.
    auto at = [H](int x, int y) { return static_cast<size_t>(x) * static_cast<size_t>(H) + static_cast<size_t>(y); };
    for (const auto& r : objList) {
        ObjectBase* o = r.Get();
        if (!o) continue;
        int x = o->BattlePos.x, y = o->BattlePos.y;
        bool inside = x >= 0 && x < W && y >= 0 && y < H;
        if (inside) {
            // A fixed object blocks its cell as a target and is left out of grid, so it is never
            // moved; others pass over it.
            if (o->HasAttr(ObjectAttr::fix))
                fixed[at(x, y)] = 1;
            else
                grid[at(x, y)] = o;
        }
        // Living enemies are counted here, whether or not they can move, because SetObj passes the
        // number on when it asks for new ones.
        if (o->objectType == ObjectTypeEnum::Enemy)
            if (auto* life = dynamic_cast<ILife*>(o); o->CountsOnEnemyLive() && life && !life->IsDead()) ++enemyLive;
    }
    float longest = 0;
    for (int x = 0; x < W; ++x) {
        // Packs the column towards row 0, keeping its order. With objects in rows 0, 2 and 4 of
        // five, row 0 takes row 0, row 1 takes row 2 (a drop of 1), row 2 takes row 4 (a drop of
        // 2), and rows 3 and 4 are noted as empty. cursor stays just past the last object taken,
        // so none is used twice.
        int cursor = 0;
        for (int y = 0; y < H; ++y) {
            if (fixed[at(x, y)]) continue;
            int found = -1;
            for (int r = cursor; r < H; ++r)
                if (grid[at(x, r)]) {
                    found = r;
                    break;
                }
            if (found < 0) {
                NeedSetPos.push_back({x, y});
                continue;
            }
            cursor = found + 1;
            // Each object gets its own duration, so they do not land in step; the longest one is
            // kept for the final wait.
            float t = eng::Random::Range(0.2f, 0.35f);
            grid[at(x, found)]->UpdatePosition(t, found - y);
            longest = std::max(longest, t);
        }
    }
    float d = SetObj();
    HasRemoved = false;
    // The report waits for the slower of the falling objects and the new arrivals with their
    // banners.
    StartRoutine(InitOver(std::max(longest, d)));
}

float BattleGemManager::SetObj() {
    eng::Log::Info("enemy:" + std::to_string(enemyLive));
    std::vector<eng::TemplateRef<ObjectBase>> answer;
    if (BATTLE_MANAGER) answer = BATTLE_MANAGER->GetStageEnemy(static_cast<int>(NeedSetPos.size()), enemyLive);
    // The stage answers with a list, not with cells, so shuffling the gaps is what scatters the
    // enemies. With five gaps and two enemies, two random gaps get enemies and three get gems.
    NeedSetPos = SystemHelper::RandomOrder(NeedSetPos);
    float d = 0.5f;
    for (size_t i = 0; i < NeedSetPos.size(); ++i) {
        auto [x, y] = NeedSetPos[i];
        // An empty entry in the answer is treated like a missing one and gets a gem.
        if (i < answer.size() && answer[i]) {
            ObjectBase* born = bornEnemy(*answer[i].tpl, x, y);
            if (born && (born->EnemyLevel() == EnemyLevel::Elite || born->EnemyLevel() == EnemyLevel::Boss)) {
                // Banner times add up on top of the basic half second, so several elites or bosses
                // prolong the refill.
                if (BATTLE_MANAGER) d += BATTLE_MANAGER->ShowVsAnimation(Player.Get(), born);
            }
        } else if (const eng::Template* gem = RandomGem()) {
            genrateObj(*gem, x, y);
        }
    }
    return d;
}

eng::Routine BattleGemManager::InitOver(float delay) {
    co_await eng::Wait(delay);
    ReportFinish();
}

// ---- linking ------------------------------------------------------------------

LinkResult BattleGemManager::Link(ObjectBase* obj) {
    // One touch makes one edit of the chain. activeResult.Damage is a running sum of the members'
    // ActiveTest damage, so a branch that adds or drops members must adjust it by the same
    // amounts.
    if (!obj) return LinkResult::Nothing;
    bool isKill = false;
    if (!lastTouch || lastTouch.Get() != obj) {
        // Only the object touched last is untouchable, so a resting finger does not offer it
        // again. Moving on to another object makes it touchable once more, which is what lets the
        // player go back and shorten the chain.
        if (auto* last = lastTouch.Get(); last && last->Coll) last->Coll->SetTouchable(true);
        lastTouch = obj;
    }
    if (obj->Coll) obj->Coll->SetTouchable(false);

    if (obj->objectType == ObjectTypeEnum::NatureObject)
        if (obj->Immortal()) return linkList.empty() ? LinkResult::ShowInfo : LinkResult::Nothing;

    if (linkList.empty()) {
        currentLinkType = ObjectTypeEnum::None;
        StartLink();
        if (obj->objectType == ObjectTypeEnum::Player) {
            activeResult = BattleActiveResult();
            activeResult.Damage += obj->ActiveTest(currentLinkType, isKill).Damage;
            linkList.emplace_back(obj);
            setLinkType(obj, false, 0);
            return LinkResult::NewWithPlayer;
        }
        BattlePlayerBase* player = Player.Get();
        // A chain that starts on an object needs that object to be within one cell of the piece;
        // otherwise the touch only asks for information.
        if (!player || !ObjectHelper::IsNearby(obj, player, 1)) return LinkResult::ShowInfo;
        if (!ObjectHelper::IsLinkable(obj)) return LinkResult::Nothing;
        activeResult = BattleActiveResult();
        activeResult.Damage += player->ActiveTest(currentLinkType, isKill).Damage;
        // The piece goes in front even though the object was touched: StartLinkActive takes index
        // 0 as the starting point and walks from index 1.
        linkList.emplace_back(player);
        activeResult.Damage += obj->ActiveTest(currentLinkType, isKill).Damage;
        linkList.emplace_back(obj);
        setLinkType(obj, false, 1);
        obj->ShowKillStatus(isKill);
        return LinkResult::NewWithObj;
    }

    auto it =
        std::find_if(linkList.begin(), linkList.end(), [obj](const eng::Ref<ObjectBase>& r) { return r.Get() == obj; });
    if (it != linkList.end()) {
        if (obj->objectType == ObjectTypeEnum::Player) {
            // Touching the piece again gives up the chain. Kill marks are cleared while linkList
            // still names the members, and FinishLink then reaches every object on the board.
            activeResult.Damage = 0;
            for (auto& m : linkList)
                if (m) m->ShowKillStatus(false);
            FinishLink();
            linkList.clear();
            return LinkResult::Cancel;
        }
        // For a chain of piece, A, B, C, touching A gives k = 1: the shares of B and C are
        // subtracted and two members remain. Touching the last member removes nothing but still
        // answers Decrease.
        size_t k = static_cast<size_t>(it - linkList.begin());
        for (size_t i = k + 1; i < linkList.size(); ++i) {
            ObjectBase* m = linkList[i].Get();
            if (!m) continue;
            activeResult.Damage -= m->ActiveTest(currentLinkType, isKill).Damage;
            m->ShowKillStatus(false);
            m->FinishLink();
        }
        // The type may have come from a member now cut off, so it is worked out again from this
        // object or the ones before it.
        setLinkType(obj, true, static_cast<int>(k));
        linkList.resize(k + 1);
        return LinkResult::Decrease;
    }

    ObjectBase* last = linkList.back().Get();
    // The last member decides what may follow it; a refusal leaves the chain as it was.
    if (!last || !last->CheckNextLink(currentLinkType, obj)) return LinkResult::Nothing;
    activeResult.Damage += obj->ActiveTest(currentLinkType, isKill).Damage;
    linkList.emplace_back(obj);
    setLinkType(obj, false, static_cast<int>(linkList.size()));
    obj->ShowKillStatus(isKill);
    return LinkResult::Increase;
}

// The object's own type wins. If it names none, a shortened chain is searched backwards, so a cut
// to index 2 asks index 1 and then 0. A newly added object without a type sets None instead,
// whatever came before it.
void BattleGemManager::setLinkType(ObjectBase* obj, bool needRequirePrev, int index) {
    ObjectTypeEnum t = ObjectTypeEnum::None;
    if (obj && obj->ChangeLinkType(t)) {
        currentLinkType = t;
        return;
    }
    if (!needRequirePrev || index < 1) return;
    for (int i = index - 1; i >= 0; --i) {
        ObjectBase* m = i < static_cast<int>(linkList.size()) ? linkList[static_cast<size_t>(i)].Get() : nullptr;
        if (m && m->ChangeLinkType(t)) {
            currentLinkType = t;
            return;
        }
    }
    currentLinkType = ObjectTypeEnum::None;
}

void BattleGemManager::StartLink() {
    // Works on a copy of the list, so a callback that adds or removes objects cannot invalidate
    // the loop; destroyed ones fail the test. FinishLink does the same.
    auto list = objList;
    for (auto& o : list)
        if (o) o->StartLink();
}

void BattleGemManager::FinishLink() {
    auto list = objList;
    for (auto& o : list)
        if (o) o->FinishLink();
}

void BattleGemManager::LinkOver() {
    // Only the touch ends here. The chain stays as it is, and forgetting lastTouch makes the
    // object available to the next touch.
    if (auto* last = lastTouch.Get(); last && last->Coll) last->Coll->SetTouchable(true);
    lastTouch.Reset();
}

// ---- link activation and the objects' turn ------------------------------------

eng::Routine BattleGemManager::StartLinkActive() {
    // The offered sum is discarded and damage is earned anew on the way: objects walked over add
    // to it, living targets use it up.
    activeResult = BattleActiveResult();
    eng::Ref<BattlePlayerBase> player = Player;
    if (player && !linkList.empty()) {
        player->StartMove();
        LiveAnimStatus anim = LiveAnimStatus::Run;
        if (ObjectBase* first = linkList[0].Get()) activeResult.Append(first->Active());
        if (BATTLE_MANAGER) {
            BATTLE_MANAGER->HideLinkLine(0);
            BATTLE_MANAGER->HideLinkTarget();
        }
        size_t i = 1;
        // Anything may be destroyed during a wait, so the piece and the member are held as
        // references and tested again after each one.
        while (i < linkList.size() && player) {
            eng::Ref<ObjectBase> m = linkList[i];
            if (!m) {
                ++i;
                continue;
            }
            int index = static_cast<int>(i);
            // Living members are attacked; all others are collected by walking onto them.
            ILife* life = dynamic_cast<ILife*>(m.Get());
            if (!life) {
                if (anim != LiveAnimStatus::Run) {
                    anim = LiveAnimStatus::Run;
                    player->StartMove();
                }
                BattleActiveResult rs = m->Active();
                // A member whose action does not move the piece is passed over: no walk, no damage
                // added.
                if (rs.ActionResult != ::ActiveResult::PlayerMove) {
                    ++i;
                    continue;
                }
                // Copied now because the member may be gone by the time the piece takes over its
                // cell.
                BattleIntPair cell = m->BattlePos;
                float t = player->MoveToTarget(index, m.Get());
                // Effects come at 80% of the move and the cell changes at its end: for t = 0.5 the
                // object is collected after 0.4 s and the piece's cell is updated after 0.5 s.
                co_await eng::Wait(0.8f * t);
                if (BATTLE_MANAGER) BATTLE_MANAGER->HideLinkLine(index);
                activeResult.Append(rs);
                if (m) {
                    m->ActiveAnimation(index);
                    m->PlayActiveAudio();
                    m->DestorySelf(true, 2);
                    if (BATTLE_MANAGER) BATTLE_MANAGER->AddPower(m.Get());
                }
                co_await eng::Wait(0.2f * t);
                if (player) player->BattlePos = cell;
                ++i;
                continue;
            }

            BattleIntPair cell = m->BattlePos;
            AttackResult ar = life->DirectDamage(player.Get(), currentLinkType, activeResult, false);
            // The damage spent is missing for later targets: with 12 collected and 5 dealt, 7 are
            // left for the next one. The outcome is settled before the animation, which only shows
            // it.
            activeResult.ConsumeDamage(ar.Damage);
            anim = ar.AnimStatus;
            ::ActiveResult move = (ar.IsDead && !m->HasAttr(ObjectAttr::UnChangeable)) ? ::ActiveResult::AttackMove
                                                                                       : ::ActiveResult::AttackStopMove;
            // The piece takes the target's cell only if the target dies and is not UnChangeable;
            // otherwise it strikes and stays where it is.
            float t = player->AttackToTarget(index, m.Get(), move, anim);
            co_await eng::Wait(0.8f * t);
            if (BATTLE_MANAGER) BATTLE_MANAGER->HideLinkLine(index);
            if (m) {
                if (BATTLE_MANAGER) BATTLE_MANAGER->ShowDamage(ar.Damage, m.Get());
                life->PlayWoundAnimation(ar);
                if (life->WaitWoundAnimation()) {
                    if (move == ::ActiveResult::AttackStopMove && player) player->StopMove();
                    // The reference is tested before life is used, because life is a bare pointer
                    // into the same object and dangles once that is destroyed.
                    auto woundOver = eng::Until([m, life] { return !m || life->WoundAnimationFinished(); });
                    co_await woundOver;
                } else if (ar.IsDead && BATTLE_MANAGER) {
                    BATTLE_MANAGER->Shake();
                }
            }
            if (m) {
                life->RefreshStatusShow();
                if (ar.IsDead) {
                    m->DestorySelf(true, 5);
                    if (BATTLE_MANAGER) BATTLE_MANAGER->AddPower(m.Get());
                }
            }
            co_await eng::Wait(0.2f * t);
            co_await eng::Wait(0.2f);
            // The target still holds its cell, so the way is blocked and the rest of the chain is
            // dropped without being activated.
            if (move == ::ActiveResult::AttackStopMove) break;
            if (player) player->BattlePos = cell;
            ++i;
        }
    }
    // Reached on all paths, also with no piece or an empty chain, so the chain is cleared and the
    // sub-step reported in those cases too.
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowLinkCancel(false, false);
    linkList.clear();
    if (player) player->StopMove();
    co_await eng::Wait(0.1f);
    ReportFinish();
}

std::optional<AttackResult> BattleGemManager::DirectDamage(ObjectBase*, ObjectBase* target,
                                                           const BattleActiveResult& AR) {
    // Strikes a target outside the walk along the chain. A lifeless target gives nullopt;
    // otherwise the blow counts as the player's, and the caller's damage is not reduced by what
    // was dealt.
    ILife* life = dynamic_cast<ILife*>(target);
    if (!life) return std::nullopt;
    AttackResult ar = life->DirectDamage(Player.Get(), currentLinkType, AR, false);
    life->PlayWoundAnimation(ar);
    if (ar.IsDead) {
        target->DestorySelf(true, 5);
        if (BATTLE_MANAGER) BATTLE_MANAGER->AddPower(target);
    }
    return ar;
}

void BattleGemManager::ObjRunning(ObjectTypeEnum type) {
    runningObjList.clear();
    needRunning = false;
    int counter = 0;
    for (size_t i = 0; i < objList.size(); ++i) {
        // An index and a copied reference are used because Running may change objList, which would
        // invalidate iterators. The ID is noted before Running starts, so that FinishRunning can
        // find it. counter is the place in the order: the third object to act gets 2.
        eng::Ref<ObjectBase> o = objList[i];
        if (!o || o->objectType != type || !o->CheckRunning()) continue;
        needRunning = true;
        runningObjList.push_back(o->InstanceID);
        o->Running(counter);
        ++counter;
    }
    // With nobody to act, no FinishRunning will come, so the report is made here.
    if (!needRunning) ReportFinish();
}

void BattleGemManager::FinishRunning(const std::string& instanceid) {
    auto it = std::find(runningObjList.begin(), runningObjList.end(), instanceid);
    // An unknown ID removes nothing; the report comes once no runner is left.
    if (it != runningObjList.end()) runningObjList.erase(it);
    if (runningObjList.empty()) ReportFinish();
}

// ---- dead ends ----------------------------------------------------------------

eng::Vec3 BattleGemManager::CellWorldPosition(int x, int y) const {
    eng::Vec3 local = Global::CellPosition(x, y);
    auto* container = GemContainer.Get();
    return container ? container->transform().TransformPoint(local) : local;
}

bool BattleGemManager::HasUsefulMove() const {
    ObjectBase* piece = Player.Get();
    // Without a piece there is nothing to judge, and true keeps the board from being treated as a
    // dead end.
    if (!piece) return true;
    bool isKill = false;
    return BoardMoveHelper::HasUsefulMove(objList, piece, piece->ActiveTest(currentLinkType, isKill).Damage);
}

bool BattleGemManager::Reshuffle() {
    std::vector<ObjectBase*> gems;
    for (const auto& ref : objList) {
        ObjectBase* o = ref.Get();
        // Objects about to be destroyed and fixed gems keep their cells; only the remaining gems
        // trade places.
        if (o && !o->WaitDestory && ObjectHelper::IsGemType(o->objectType) && !o->HasAttr(ObjectAttr::fix))
            gems.push_back(o);
    }
    if (gems.size() < 2) return false;
    std::vector<BattleIntPair> cells;
    cells.reserve(gems.size());
    for (auto* g : gems) cells.push_back(g->BattlePos);
    // The gems' own cells are dealt out again, so the occupied cells stay the same and no gap or
    // overlap arises. A gem may draw the cell it already had.
    cells = SystemHelper::RandomOrder(cells);
    for (size_t i = 0; i < gems.size(); ++i) {
        // The cell changes at once while the picture glides there during ShuffleTime, so a search
        // for moves already sees the new order.
        gems[i]->BattlePos = cells[i];
        eng::Vec3 to = Global::CellPosition(cells[i].x, cells[i].y);
        eng::Tween::MoveLocal(gems[i]->gameObject(), to, ShuffleTime).SetEase(eng::EaseType::OutBack);
    }
    return true;
}

bool BattleGemManager::Crumble() {
    bool any = false;
    // Only lifeless objects next to the piece are removed. False means there were none, and then
    // no refill is needed.
    for (ObjectBase* o : BoardMoveHelper::Neighbours(objList, Player.Get())) {
        if (o->objectType != ObjectTypeEnum::NatureObject) continue;
        any = true;
        // Crumbled, not won: no rewards.
        o->Rewards.clear();
        eng::Tween::Scale(o->gameObject(), {0, 0, 0}, CrumbleTime);
        // The extra 0.1 s lets the shrinking finish before the object goes.
        o->DestorySelf(true, CrumbleTime + 0.1f);
    }
    return any;
}

eng::Routine BattleGemManager::ResolveDeadEnd() {
    eng::Log::Info("board: no useful move, the gems are reshuffled");
    Reshuffle();
    if (BATTLE_MANAGER) BATTLE_MANAGER->OnDeadEnd.Invoke(BoardDeadEnd::Reshuffle);
    co_await eng::Wait(ShuffleTime + 0.3f);
    // The new order is judged first; objects crumble only if the reshuffle did not open a useful
    // move.
    if (!HasUsefulMove() && Crumble()) {
        eng::Log::Info("board: still no useful move, the objects around the piece crumble");
        if (BATTLE_MANAGER) BATTLE_MANAGER->OnDeadEnd.Invoke(BoardDeadEnd::Crumble);
        // Matches the delay given to DestorySelf in Crumble, so the refill does not start before
        // the objects are due to go.
        co_await eng::Wait(CrumbleTime + 0.1f);
        // The refill fills the cells and reports the sub-step.
        StartRoutine(StartSetBlock());
        co_return;
    }
    // Reached when the reshuffle helped or nothing could crumble. The crumbling path returns
    // earlier, since a second report would come on top of the refill's.
    ReportFinish();
}
