/*
 * Loads the shared sounds and the wound effect on demand and can restore the settings to their
 * defaults. Each getter keeps its result in a static member, so changing a path after a successful
 * load has no effect until that cache is emptied.
 */
#include "game/common/Global.h"

#include "engine/assets/Resources.h"

eng::AudioClipRef Global::ButtonClickClip() {
    // A load that gives an empty reference leaves the cache empty, so the next call tries again.
    if (!buttonClickClip) buttonClickClip = eng::AudioClip::Load(ButtonClickSound);
    return buttonClickClip;
}

std::shared_ptr<const eng::Template> Global::EnemyWoundPs() {
    if (!enemyWoundPs) enemyWoundPs = eng::Resources::LoadTemplate(EnemyWoundPsPath);
    return enemyWoundPs;
}

eng::AudioClipRef Global::HitClip() {
    if (!hitClip) hitClip = eng::AudioClip::Load(HitClipPath);
    return hitClip;
}

// These values repeat the initialisers in the class, so a new default has to be entered in both
// places.
void Global::ResetToDefaults() {
    BattleXNum = 9;
    BattleYNum = 9;
    BattleBlockSplit = 1.15f;
    BattleObjScale = {0.8f, 0.8f};
    StartX = -4.6f;
    StartY = -4.6f;
    PlayerBornX = 3;
    PlayerBornY = 0;
    MiddleSpeedActiveNum = 3;
    HighSpeedActiveNum = 6;
    DefaultLinkSound = "Audio/ObjectSound/Base/defaultLink";
    DefaultUnlinkSound = "Audio/ObjectSound/Base/defaultUnlink";
    DefaultActiveSound = "Audio/ObjectSound/Base/defaultActive";
    ButtonClickSound = "Audio/UI/ButtonClick";
    MainBackgroundPath = "Prefabs/Menu/MainBackground/MainBackground";
    StagePath = "Data/Stage/";
    ObjStatusPath = "Prefabs/Battle/Component/ObjStatus";
    ObjForbiddenPath = "Prefabs/Battle/Component/forbidden";
    EnemyWoundPsPath = "Prefabs/Effect/Effect/SmallBloodExplosion";
    HitClipPath = "Audio/Effect/defaultHit";
    ItemDataPath = "Data/Item/";
    WeaponDataPath = "Data/Equipment/Weapon/";
    ShieldDataPath = "Data/Equipment/Shield/";
    EnemyAttackLayer = "player";
    EnemyNormalLayer = "Enemy";
    BattleEffectLayer = "Effect";
    EnemyAttackLayerOrder = 10;
    EnemyNormalLayerOrder = 0;
    // The caches go together with the paths, or a getter would keep returning what was loaded from
    // an earlier path.
    buttonClickClip.reset();
    objStatusPrefab.reset();
    objForbiddenPrefab.reset();
    enemyWoundPs.reset();
    hitClip.reset();
}
