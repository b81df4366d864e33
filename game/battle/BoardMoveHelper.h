#pragma once
#include <vector>

#include "engine/core/Object.h"

class ObjectBase;

// Whether the board still offers the player something to do: a chain that
// collects a gem or hurts a monster or an object. Chains that change nothing
// (a piece boxed in by walls, or by objects its attack of 0 cannot dent) do
// not count.
class BoardMoveHelper {
public:
    static bool HasUsefulMove(const std::vector<eng::Ref<ObjectBase>>& objs, const ObjectBase* player, int attack);
    // The live objects on the eight cells around `player`.
    static std::vector<ObjectBase*> Neighbours(const std::vector<eng::Ref<ObjectBase>>& objs, const ObjectBase* player);
};
