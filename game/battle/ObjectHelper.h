#pragma once
#include <cmath>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/ObjectBase.h"
#include "game/progress/ItemEnums.h"

class ItemBase;
namespace eng {
class Template;
}

// Questions about board objects and cells. Distances are square
// neighbourhoods: within radius r when both |dx| and |dy| are at most r.
class ObjectHelper {
public:
    using ObjList = std::vector<eng::Ref<ObjectBase>>;

    static bool IsNearby(const ObjectBase* obj, const ObjectBase* other, int range);
    static bool CheckDistance(const ObjectBase* obj, const ObjectBase* other, int distance);
    static bool IsGemType(ObjectTypeEnum type);
    static bool IsLinkable(const ObjectBase* obj);
    static CollectPowerColor GetObjColor(const ObjectBase* obj);
    // A free gem on or next to the cell, chosen at random; null when none.
    static ObjectBase* SearchGemByNear(const ObjList& objlist, eng::Vec2 battlepos);
    static ObjectBase* SearchSameTypeByNear(const ObjList& objlist, const ObjectBase* source);

    // Lazy filters: evaluated as the caller walks them, over the list as it is then.
    static auto SearchNearbySwitch(const ObjList& blocklist, float x, float y, bool includeLocked, int range) {
        return blocklist | std::views::transform([](const eng::Ref<ObjectBase>& r) { return r.Get(); }) |
               std::views::filter([x, y, includeLocked, range](ObjectBase* o) {
                   if (!o) return false;
                   int t = static_cast<int>(o->objectType);
                   return std::abs(static_cast<float>(o->BattlePos.x) - x) <= static_cast<float>(range) &&
                          std::abs(static_cast<float>(o->BattlePos.y) - y) <= static_cast<float>(range) && t >= 1 &&
                          t <= 100 && (includeLocked || o->LockFrom.empty());
               });
    }
    static auto SearchByType(const ObjList& list, ObjectTypeEnum type, const ObjectBase* center, int range) {
        return list | std::views::transform([](const eng::Ref<ObjectBase>& r) { return r.Get(); }) |
               std::views::filter([type, center, range](ObjectBase* o) {
                   return o && IsNearby(o, center, range) && o->objectType == type && o->LockFrom.empty();
               });
    }

    static void ChangeBattlePos(ObjectBase* one, ObjectBase* other);
    static eng::Vec3 GetBetweenPointByPercent(eng::Vec3 start, eng::Vec3 end, float percent);
    // The shared status display and forbidden mark templates, loaded once.
    static std::shared_ptr<const eng::Template> ObjStatusPrefab();
    static std::shared_ptr<const eng::Template> ObjForbiddenPrefab();
    static std::shared_ptr<const ItemBase> LoadSingleItem(const std::string& itemKey, ItemType itemType);
    static std::shared_ptr<const ItemBase> LoadGemMaterial(CollectPowerColor color);
};
