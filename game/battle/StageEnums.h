/*
 * Lists four stage enumerations as X-macros, each passed to LIUYAN_ENUM, so a member's name and
 * its number are written together in one place. Three of them describe waves: what starts one,
 * what ends one and how far it has come.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"

// None is what StageBase.powerType holds until a stage sets another value.
#define LIUYAN_COLLET_POWER_TYPE_MEMBERS(X) \
    X(None, 0)                              \
    X(SinglePower, 1)                       \
    X(MultPower, 2)
LIUYAN_ENUM(ColletPowerType, LIUYAN_COLLET_POWER_TYPE_MEMBERS)

// What starts a wave.
#define LIUYAN_ENEMY_CONTENT_TYPE_MEMBERS(X) \
    X(AfterRound, 0)                         \
    X(AfterAllKill, 1)
LIUYAN_ENUM(EnemyContentType, LIUYAN_ENEMY_CONTENT_TYPE_MEMBERS)

// What ends a wave.
#define LIUYAN_ENEMY_CONTENT_OVER_TYPE_MEMBERS(X) \
    X(AfterRound, 0)                              \
    X(AfterBorn, 1)                               \
    X(AfterAllKill, 2)
LIUYAN_ENUM(EnemyContentOverType, LIUYAN_ENEMY_CONTENT_OVER_TYPE_MEMBERS)

#define LIUYAN_ENEMY_CONTENT_STATUS_MEMBERS(X) \
    X(Wait, 0)                                 \
    X(Active, 1)                               \
    X(Finish, 2)
LIUYAN_ENUM(EnemyContentStatus, LIUYAN_ENEMY_CONTENT_STATUS_MEMBERS)
