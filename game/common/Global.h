#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace eng {
class Template;
}

// Process-wide board constants and resource paths. The stage's board size
// overwrites the geometry when a battle loads; everything reads the current
// values.
class Global {
public:
    static inline std::int32_t BattleXNum = 9;
    static inline std::int32_t BattleYNum = 9;
    static inline float BattleBlockSplit = 1.15f;
    static inline eng::Vec2 BattleObjScale{0.8f, 0.8f};
    static inline float StartX = -4.6f;
    static inline float StartY = -4.6f;
    static inline std::int32_t PlayerBornX = 3;
    static inline std::int32_t PlayerBornY = 0;
    static inline std::int32_t MiddleSpeedActiveNum = 3;
    static inline std::int32_t HighSpeedActiveNum = 6;
    static inline std::string DefaultLinkSound = "Audio/ObjectSound/Base/defaultLink";
    static inline std::string DefaultUnlinkSound = "Audio/ObjectSound/Base/defaultUnlink";
    static inline std::string DefaultActiveSound = "Audio/ObjectSound/Base/defaultActive";
    static inline std::string ButtonClickSound = "Audio/UI/ButtonClick";
    static inline std::string MainBackgroundPath = "Prefabs/Menu/MainBackground/MainBackground";
    static inline std::string StagePath = "Data/Stage/";
    static inline std::string ObjStatusPath = "Prefabs/Battle/Component/ObjStatus";
    static inline std::string ObjForbiddenPath = "Prefabs/Battle/Component/forbidden";
    static inline std::string EnemyWoundPsPath = "Prefabs/Effect/Effect/SmallBloodExplosion";
    static inline std::string HitClipPath = "Audio/Effect/defaultHit";
    static inline std::string ItemDataPath = "Data/Item/";
    static inline std::string WeaponDataPath = "Data/Equipment/Weapon/";
    static inline std::string ShieldDataPath = "Data/Equipment/Shield/";
    static inline std::string EnemyAttackLayer = "player";
    static inline std::string EnemyNormalLayer = "Enemy";
    static inline std::string BattleEffectLayer = "Effect";
    static inline std::int32_t EnemyAttackLayerOrder = 10;
    static inline std::int32_t EnemyNormalLayerOrder = 0;

    // Lazily filled caches, shared for the life of the process.
    static inline eng::AudioClipRef buttonClickClip;
    static inline std::shared_ptr<const eng::Template> objStatusPrefab;
    static inline std::shared_ptr<const eng::Template> objForbiddenPrefab;
    static inline std::shared_ptr<const eng::Template> enemyWoundPs;
    static inline eng::AudioClipRef hitClip;

    // The button click sound, loaded from ButtonClickSound on first use.
    static eng::AudioClipRef ButtonClickClip();
    // The wound effect and hit sound, loaded on first use.
    static std::shared_ptr<const eng::Template> EnemyWoundPs();
    static eng::AudioClipRef HitClip();

    // Every value back to its default and every cache emptied (tests, tools).
    static void ResetToDefaults();

    // Local position of a cell's centre inside the board container.
    static eng::Vec3 CellPosition(int x, int y) {
        return {StartX + BattleBlockSplit * static_cast<float>(x), StartY + BattleBlockSplit * static_cast<float>(y),
                0};
    }
};
