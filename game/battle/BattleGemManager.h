#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/CopyPool.h"
#include "engine/core/Routine.h"
#include "game/battle/AttackResult.h"
#include "game/battle/BattleActiveResult.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/BoardView.h"
#include "game/battle/GemController.h"

class BattleManager;
class ObjectBase;
class BattlePlayerBase;

namespace eng {
class Transform;
}

// The board: every object on it, the player's piece, the chain being built,
// and the work of the steps that touch the board (refill, linking, link
// activation, the objects' turn).
class BattleGemManager : public eng::Component, public BoardView {
public:
    BattleManager* BATTLE_MANAGER = nullptr;
    eng::Ref<eng::GameObject> GemContainer;
    eng::TemplateRef<GemController> controllerPrefab;
    std::vector<eng::Ref<ObjectBase>> objList;
    std::vector<eng::Ref<ObjectBase>> linkList;
    eng::Ref<BattlePlayerBase> Player;
    eng::Ref<ObjectBase> lastTouch;
    BattleActiveResult activeResult;
    std::int32_t enemyLive = 0;
    bool HasRemoved = false;
    std::vector<BattleIntPair> NeedSetPos;
    ObjectTypeEnum currentLinkType = ObjectTypeEnum::None;
    std::vector<std::string> runningObjList;
    bool needRunning = false;

    const std::vector<eng::Ref<ObjectBase>>& ObjList() const { return objList; }
    const std::vector<eng::Ref<ObjectBase>>& LinkList() const { return linkList; }
    BattleActiveResult& ActiveResult() { return activeResult; }
    ObjectTypeEnum CurrentLinkType() const { return currentLinkType; }
    const std::string& ManagerName() const {
        static const std::string n = "BattleGemManager";
        return n;
    }

    // Set-up and refill.
    void Init(BattleManager* battleManager);
    // False (logged) when the stage's gem list is empty.
    bool InitGem();
    ObjectBase* genrateObj(const eng::Template& tpl, int battleX, int battleY, float xpos, float ypos);
    ObjectBase* genrateObj(const eng::Template& tpl, int battleX, int battleY);
    // The same from a live original (boards built in code).
    ObjectBase* genrateObj(const eng::GameObject& original, int battleX, int battleY);
    ObjectBase* bornEnemy(const eng::Template& tpl, int battleX, int battleY, float xpos, float ypos);
    ObjectBase* bornEnemy(const eng::Template& tpl, int battleX, int battleY);
    // GameObject::Instantiate for what goes onto the board, from the copies
    // made ahead when there is one.
    eng::GameObject* Instantiate(const eng::Template& tpl, eng::GameObject* parent, bool worldPositionStays);
    // The copies of the stage's gems and of the touch target made ahead.
    eng::CopyPool& Copies() { return copies_; }
    // Copies made ahead in a frame of the player's turn.
    static constexpr size_t kCopiesPerFrame = 4;
    void NotifyRemove(ObjectBase* sender);
    // Off the board list without counting a kill or marking a refill.
    void RemoveFromList(ObjectBase* obj);
    eng::Routine StartSetBlock();
    void SetBlockFixed();
    float SetObj();
    eng::Routine InitOver(float delay);

    LinkResult Link(ObjectBase* obj);
    void setLinkType(ObjectBase* obj, bool needRequirePrev, int index);
    void StartLink();
    void FinishLink();
    void LinkOver();

    // Link activation and the objects' turn.
    eng::Routine StartLinkActive();
    std::optional<AttackResult> DirectDamage(ObjectBase* source, ObjectBase* target, const BattleActiveResult& AR);
    void ObjRunning(ObjectTypeEnum type);
    void FinishRunning(const std::string& instanceid);

    // BoardView.
    eng::Vec3 CellWorldPosition(int x, int y) const override;
    // Dead ends: true when some chain from the piece would collect a gem or
    // hurt something (also when there is no piece).
    bool HasUsefulMove() const override;
    // Run before a player's turn that would offer nothing useful: the free
    // gems swap places; if that is still not enough, the lifeless objects next
    // to the piece crumble and the board refills. Reports the sub-step.
    eng::Routine ResolveDeadEnd();
    // The free gems (not fixed) trade cells at random; false when fewer than two.
    bool Reshuffle();
    // Removes the lifeless objects around the piece as if destroyed, without
    // rewards; false when there were none.
    bool Crumble();
    // Seconds of the dead-end moves; templates may set them.
    float ShuffleTime = 0.4f;
    float CrumbleTime = 0.3f;

    void Fields(eng::FieldIO& io) override;
    // While the player chooses a chain, copies are made ahead for the refill.
    void Update() override;

private:
    // A random template of the stage's gem list, or null when it is empty.
    const eng::Template* RandomGem() const;
    ObjectBase* Place(eng::GameObject* copy, int battleX, int battleY, float xpos, float ypos);
    void ReportFinish();
    // Which copies are made ahead: the stage's gems in their shares of half
    // the board, with their touch targets, and a column's touch targets.
    void KeepCopies();
    // A refill's objects made ahead, so that the refill only puts them into
    // the scene: the copies take no random draw, so the board is the same.
    eng::CopyPool copies_;
};
