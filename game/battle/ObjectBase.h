#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/battle/BattleActiveResult.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/GemController.h"
#include "game/items/RewardItemModel.h"

class BattleManager;

namespace eng {
class SpriteRenderer;
}

// Everything that stands on a board cell: the player's piece, gems, monsters
// and lifeless objects. Made from a template by the board, which calls
// BaseInit right after the copy.
class ObjectBase : public eng::Component {
public:
    BattleManager* BATTLE_MANAGER = nullptr;
    std::string templateKey;
    std::string InstanceID;
    // InstanceID of the monster that claimed this cell for a move, or "".
    std::string LockFrom;
    BattleIntPair BattlePos;
    eng::Ref<GemController> Coll;
    std::vector<ObjectAttr> attrs;
    eng::Ref<eng::SpriteRenderer> showSprite;
    ObjectTypeEnum objectType = ObjectTypeEnum::None;
    std::int32_t CollectPower = 1;
    bool WaitDestory = false;
    std::int32_t linkRange = 1;
    std::vector<eng::AudioClipRef> LinkClip;
    eng::AudioClipRef UnlinkClip;
    std::vector<eng::AudioClipRef> ActiveClip;
    std::vector<RewardItemModel> Rewards;

    const std::string& TemplateKey() const { return templateKey; }
    int BattlePosX() const { return BattlePos.x; }
    int BattlePosY() const { return BattlePos.y; }
    const std::vector<ObjectAttr>& Attrs() const { return attrs; }
    bool HasAttr(ObjectAttr a) const;
    eng::SpriteRenderer* ShowSprite() const { return showSprite.Get(); }
    ObjectTypeEnum ObjectType() const { return objectType; }
    void SetObjectType(ObjectTypeEnum t) { objectType = t; }
    std::int32_t LinkRange() const { return linkRange; }
    void SetLinkRange(std::int32_t r) { linkRange = r; }
    const std::vector<eng::AudioClipRef>& Linkclip() const { return LinkClip; }
    const eng::AudioClipRef& Unlinkclip() const { return UnlinkClip; }
    const std::vector<eng::AudioClipRef>& Activeclip() const { return ActiveClip; }
    std::string ObjectName() { return GetName(); }
    std::string ObjectDesc() { return GetDesc(); }

    // `controller` is the touch target template; null makes a plain one.
    virtual void BaseInit(BattleManager* _battleManager, const eng::Template* controller);
    // What BaseInit makes without a random draw, done ahead on a fresh copy
    // in no scene: the default sounds and the touch target, placed as BaseInit
    // places it on an object just copied. For objects whose BaseInit adds no
    // child before the touch target (gems).
    void PrepareAhead(const eng::Template* controller);
    virtual void Show();
    // True at `world` when the touch target of an object smaller than it
    // stands (growing into its cell) covers it at the size it grows to: while
    // it grows it is touched where it will stand, not only where its shrunken
    // shape is.
    bool CoversWhenSettled(eng::Vec2 world);
    virtual bool CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next);
    virtual void PlayLinkAudio();
    virtual void PlayActiveAudio();
    virtual void DestorySelf(bool callManager, float destoryDelay);
    virtual void SetRewards();
    virtual std::int32_t CheckCollectPower();
    virtual bool CheckRunning();
    virtual void Running(int index);
    virtual void StartLink();
    virtual void FinishLink();
    virtual void SetTag(const std::vector<std::int32_t>& tags);
    // Immortal objects never join a chain.
    virtual bool Immortal() const { return false; }
    // Whether a strike of `damage` from a chain of link type `linkType` would
    // hurt it; asked before the player's turn to find a board with no move.
    virtual bool CanBeHurt(std::int32_t damage, ObjectTypeEnum linkType) const {
        (void)damage;
        (void)linkType;
        return false;
    }
    // A picture of the object for the duel banner; the caller owns it.
    virtual eng::GameObject* VsShowObject(const std::string& layerName, int layerOrder);
    // What the board asks of monsters and lifeless objects, which live above
    // the battle and answer for themselves.
    virtual bool CountsOnEnemyLive() const { return false; }
    virtual ::EnemyLevel EnemyLevel() const { return ::EnemyLevel::Normal; }
    virtual std::string GetName() = 0;
    virtual std::string GetDesc() = 0;
    virtual void Init() = 0;
    // The change this member would make to the damage on offer; currentType
    // is the chain's link type, as CheckNextLink is handed it.
    virtual BattleActiveResult ActiveTest(ObjectTypeEnum currentType, bool& isKill) = 0;
    virtual BattleActiveResult Active() = 0;
    virtual void ActiveAnimation(int index) = 0;
    virtual bool ChangeLinkType(ObjectTypeEnum& type) = 0;
    virtual void ShowKillStatus(bool show) = 0;
    virtual void ShowInfo() = 0;

    void setDefaultAudio();
    void PlayUnlinkAudio();
    // The fall during refill: slides down YposChange rows over `time`.
    void UpdatePosition(float time, int YposChange);
    eng::Routine delayDestory(float delay);

    void Fields(eng::FieldIO& io) override;

protected:
    ObjectBase() = default;

private:
    // The touch target PrepareAhead made, until BaseInit takes it.
    eng::Ref<GemController> preparedTarget_;
};
