#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"

// Kind of a board object. The ranges carry meaning: up to 100 are gems, up to
// 200 gems and lifeless objects.
#define LIUYAN_OBJECT_TYPE_ENUM_MEMBERS(X) \
    X(None, 99999)                         \
    X(BlueGem, 1)                          \
    X(GreenGem, 2)                         \
    X(RedGem, 3)                           \
    X(YellowGem, 4)                        \
    X(NatureObject, 101)                   \
    X(Event, 102)                          \
    X(Player, 1000)                        \
    X(Enemy, 1001)                         \
    X(Friend, 1002)
LIUYAN_ENUM(ObjectTypeEnum, LIUYAN_OBJECT_TYPE_ENUM_MEMBERS)

// What a touch did to the chain (`BattleGemManager::Link`), and so what the
// battle UI shows. The values are the stored result codes.
enum class LinkResult : std::int32_t {
    Nothing = 0,
    NewWithPlayer = 1,  // a new chain of the player's piece alone
    NewWithObj = 2,     // a new chain of the piece and the object
    Increase = 3,       // the object appended
    Decrease = -1,      // the chain cut back to the object
    Cancel = -2,        // the chain given up: the piece was touched
    ShowInfo = -3,      // the object cannot start a chain; its information instead
};

#define LIUYAN_OBJECT_ATTR_MEMBERS(X) \
    X(fix, 0)                         \
    X(UnChangeable, 1)
LIUYAN_ENUM(ObjectAttr, LIUYAN_OBJECT_ATTR_MEMBERS)

#define LIUYAN_WEAKNESS_ENUM_MEMBERS(X) \
    X(None, 0)                          \
    X(Up, 1)                            \
    X(Down, 2)
LIUYAN_ENUM(WeaknessEnum, LIUYAN_WEAKNESS_ENUM_MEMBERS)

#define LIUYAN_ACTIVE_RESULT_MEMBERS(X) \
    X(PlayerMove, 0)                    \
    X(PlayerChangePos, 1)               \
    X(StopMove, 2)                      \
    X(AttackMove, 3)                    \
    X(AttackChangePos, 4)               \
    X(AttackStopMove, 5)
LIUYAN_ENUM(ActiveResult, LIUYAN_ACTIVE_RESULT_MEMBERS)

#define LIUYAN_LIVE_ANIM_STATUS_MEMBERS(X) \
    X(Idle, 0)                             \
    X(Run, 1)                              \
    X(Death, 2)                            \
    X(Stun, 3)                             \
    X(NormalAttack, 4)                     \
    X(AttackBow, 5)                        \
    X(AttackMagic, 6)                      \
    X(BigAttack, 7)                        \
    X(SkillBow, 8)                         \
    X(SkillMagic, 9)
LIUYAN_ENUM(LiveAnimStatus, LIUYAN_LIVE_ANIM_STATUS_MEMBERS)

#define LIUYAN_COLLECT_POWER_COLOR_MEMBERS(X) \
    X(None, 0)                                \
    X(White, 1)                               \
    X(Blue, 2)                                \
    X(Red, 3)                                 \
    X(Yellow, 4)                              \
    X(Green, 5)
LIUYAN_ENUM(CollectPowerColor, LIUYAN_COLLECT_POWER_COLOR_MEMBERS)

#define LIUYAN_ENEMY_LEVEL_MEMBERS(X) \
    X(Normal, 0)                      \
    X(Elite, 1)                       \
    X(Boss, 2)
LIUYAN_ENUM(EnemyLevel, LIUYAN_ENEMY_LEVEL_MEMBERS)

// What the board does when the player's turn would offer no useful chain.
enum class BoardDeadEnd : std::int32_t { Reshuffle = 0, Crumble = 1 };

// A board cell, column first.
struct BattleIntPair {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const BattleIntPair&) const = default;
};

template <>
struct eng::FieldCodec<BattleIntPair> {
    static void Read(FieldReader j, BattleIntPair& v, LoadContext& ctx, const std::string& f) {
        if (!j.IsArray() || j.Size() != 2 || !j[0].IsInteger() || !j[1].IsInteger())
            ctx.Fail(f, "expected [x, y] of whole numbers");
        v = {j[0].Number<std::int32_t>(), j[1].Number<std::int32_t>()};
    }
    static void Write(FieldWriter j, const BattleIntPair& v, LoadContext&) { j.SetNumbers(v.x, v.y); }
};

// The cells a monster or bomb threatens, around its own cell.
#define LIUYAN_ATTACK_MAP_TYPE_MEMBERS(X) \
    X(Cross, 0)                           \
    X(Cross45, 1)                         \
    X(Square, 2)                          \
    X(EqualRange, 3)                      \
    X(DownLine, 4)
LIUYAN_ENUM(AttackMapType, LIUYAN_ATTACK_MAP_TYPE_MEMBERS)
