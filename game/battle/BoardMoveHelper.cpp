#include "game/battle/BoardMoveHelper.h"

#include <algorithm>
#include <set>

#include "game/battle/ObjectBase.h"
#include "game/battle/ObjectHelper.h"

namespace {

bool OnBoard(const ObjectBase* o) { return o && !o->WaitDestory; }

// A chain member that is neither a gem nor the piece: monsters and mortal
// lifeless objects, which a chain may pass through.
bool PassThrough(const ObjectBase* o) {
    return OnBoard(o) && ObjectHelper::IsLinkable(o) && !ObjectHelper::IsGemType(o->objectType) && !o->Immortal();
}

// Whether a gem of `kind` can follow `from` in a chain, directly or through
// further monsters and objects (a chain has no colour until its first gem).
bool GemReachable(const std::vector<eng::Ref<ObjectBase>>& objs, const ObjectBase* from, ObjectTypeEnum kind) {
    std::vector<const ObjectBase*> frontier{from};
    std::set<const ObjectBase*> seen{from};
    while (!frontier.empty()) {
        const ObjectBase* at = frontier.back();
        frontier.pop_back();
        for (const auto& ref : objs) {
            const ObjectBase* o = ref.Get();
            if (!OnBoard(o) || seen.count(o) || !ObjectHelper::IsNearby(o, at, at->linkRange)) continue;
            if (o->objectType == kind) return true;
            if (PassThrough(o)) {
                seen.insert(o);
                frontier.push_back(o);
            }
        }
    }
    return false;
}

}  // namespace

std::vector<ObjectBase*> BoardMoveHelper::Neighbours(const std::vector<eng::Ref<ObjectBase>>& objs,
                                                     const ObjectBase* player) {
    std::vector<ObjectBase*> out;
    if (!player) return out;
    for (const auto& ref : objs) {
        ObjectBase* o = ref.Get();
        if (OnBoard(o) && o != player && ObjectHelper::IsNearby(o, player, 1)) out.push_back(o);
    }
    return out;
}

bool BoardMoveHelper::HasUsefulMove(const std::vector<eng::Ref<ObjectBase>>& objs, const ObjectBase* player,
                                    int attack) {
    if (!player) return true;
    static const ObjectTypeEnum kGems[] = {ObjectTypeEnum::BlueGem, ObjectTypeEnum::GreenGem, ObjectTypeEnum::RedGem,
                                           ObjectTypeEnum::YellowGem};
    for (const ObjectBase* n : Neighbours(objs, player)) {
        if (ObjectHelper::IsGemType(n->objectType)) return true;
        if (!PassThrough(n)) continue;
        // The first strike of a chain carries only the piece's attack.
        if (n->CanBeHurt(attack, ObjectTypeEnum::None)) return true;
        for (ObjectTypeEnum kind : kGems)
            if (n->CanBeHurt(attack, kind) && GemReachable(objs, n, kind)) return true;
    }
    return false;
}
