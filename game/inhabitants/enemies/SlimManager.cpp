/*
 * Serves several slime kinds with one class driven by a table of settings. At start-up each row is
 * registered under its own name with a factory that hands the row's Kind to the constructor. From
 * then on kind_ decides the action points, the reach, the attack map and the duel picture, while
 * strike and animation go to the helpers of EnemyBase. Fields does not carry kind_, so it comes
 * from the constructor alone.
 */
#include "game/inhabitants/enemies/SlimManager.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleManager.h"

namespace {

using Reach = SlimManager::Reach;

struct NamedKind {
    const char* name;
    SlimManager::Kind kind;
};

// One row a kind; the attack map shows the reach.
const std::array<NamedKind, 7> kKinds = {{
    {"NormalSlimManager", {Reach::Line, AttackMapType::Cross, 1, {}, {}, false}},
    {"BlueSlimManager", {Reach::Line, AttackMapType::Cross, 1, {}, {}, false}},
    {"RedSlimManager", {Reach::Diagonal, AttackMapType::Cross45, 1, {}, {}, false}},
    {"WhiteSlimManager", {Reach::Square, AttackMapType::Square, 1, {}, {}, false}},
    // Hatched by a cave; not counted among the living monsters.
    {"SmallSlimManager", {Reach::Line, AttackMapType::Cross, 1, {}, false, false}},
    {"SquareSlimManager", {Reach::Square, AttackMapType::Square, 1, {}, {}, false}},
    // Two slow steps a turn.
    {"BigSquareSlimManager", {Reach::Square, AttackMapType::Square, 2, 1.f, {}, true}},
}};

// The factory takes no arguments, so the row number has to be a template parameter; each row thus
// gets a function of its own.
template <std::size_t I>
std::unique_ptr<eng::Component> Make() {
    return std::make_unique<SlimManager>(kKinds[I].kind);
}

template <std::size_t... I>
bool RegisterAll(std::index_sequence<I...>) {
    // The first, the plain slime as the default constructor makes it, is the type's own name.
    (eng::ComponentRegistry::Register(kKinds[I].name, &Make<I>, typeid(SlimManager)), ...);
    return true;
}

// Runs during static initialisation and must stay below kKinds, which it reads. The sequence
// follows the table's size, so an added row is registered once the array's length is raised.
const bool registered = RegisterAll(std::make_index_sequence<kKinds.size()>());

}  // namespace

SlimManager::SlimManager() : kind_(kKinds[0].kind) {}

void SlimManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator);
}

void SlimManager::Init() {
    ActionPoint = kind_.actionPoint;
    // An empty optional keeps the value already there. The tests here ask whether a value is
    // present, not what it is, so a given false is still applied.
    if (kind_.moveSpeed) moveSpeed = *kind_.moveSpeed;
    if (kind_.countsOnEnemyLive) IsCountOnEnemyLive = *kind_.countsOnEnemyLive;
}

// With attackRange 1, ranges (1, 0) suit Line and Square, while (1, 1) with directions 1 and -1
// suits Diagonal and Square.
bool SlimManager::CheckAttackRange(int xrange, int xdir, int yrange, int ydir) {
    bool inRange = xrange <= attackRange && yrange <= attackRange;
    switch (kind_.reach) {
        case Reach::Line:
            return (xrange == 0 || yrange == 0) && inRange;
        case Reach::Diagonal:
            return std::abs(xdir) == std::abs(ydir) && inRange;
        case Reach::Square:
            return inRange;
    }
    // Reached only if reach holds something other than the enumerators above.
    return false;
}

void SlimManager::StartAttack(float& ReadyTime, float& FinishTime) { CommonStrike(ReadyTime, FinishTime); }

void SlimManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void SlimManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, kind_.map, 1);
}

eng::GameObject* SlimManager::VsShowObject(const std::string& layerName, int layerOrder) {
    return kind_.bigInDuel ? BigVsShowObject(layerName, layerOrder) : EnemyBase::VsShowObject(layerName, layerOrder);
}
