/*
 * Answers questions about board objects from their cells and type numbers, picks random unlocked
 * neighbours, and loads the templates and items that battle code shares. The searches collect
 * every match from the caller's list and then draw one, with null standing for no match.
 * ChangeBattlePos is the one function here that writes to board objects. The two prefab getters
 * keep what they load in Global, while an item is looked for among the player's holdings before a
 * template is loaded.
 */
#include "game/battle/ObjectHelper.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "game/common/Global.h"
#include "game/common/SystemHelper.h"
#include "game/progress/ItemBase.h"
#include "game/state/GameManager.h"

namespace {
// Compares in float because the target may lie between cells: an object at x = 3 matches a target
// x of 4.0 but not 4.5. Diagonal cells and the target's own cell count.
bool WithinOne(const ObjectBase* o, float x, float y) {
    return std::abs(static_cast<float>(o->BattlePos.x) - x) <= 1.f &&
           std::abs(static_cast<float>(o->BattlePos.y) - y) <= 1.f;
}
}  // namespace

// Cells (2,3) and (4,4) differ by 2 and 1, so they are near at range 2 but not at range 1. Range 0
// means the same cell.
bool ObjectHelper::IsNearby(const ObjectBase* obj, const ObjectBase* other, int range) {
    if (!obj || !other) return false;
    return std::abs(obj->BattlePos.x - other->BattlePos.x) <= range &&
           std::abs(obj->BattlePos.y - other->BattlePos.y) <= range;
}

bool ObjectHelper::CheckDistance(const ObjectBase* obj, const ObjectBase* other, int distance) {
    return IsNearby(obj, other, distance);
}

// Tests the upper bound alone, so 0 and negative values pass too; SearchNearbySwitch also demands
// at least 1.
bool ObjectHelper::IsGemType(ObjectTypeEnum type) { return static_cast<int>(type) <= 100; }

// Enemy is admitted by name, so it stays linkable whatever its number is.
bool ObjectHelper::IsLinkable(const ObjectBase* obj) {
    if (!obj) return false;
    return static_cast<int>(obj->objectType) <= 200 || obj->objectType == ObjectTypeEnum::Enemy;
}

// White is the answer both for null and for a type without a colour of its own, so callers cannot
// tell these apart.
CollectPowerColor ObjectHelper::GetObjColor(const ObjectBase* obj) {
    if (!obj) return CollectPowerColor::White;
    switch (obj->objectType) {
        case ObjectTypeEnum::BlueGem:
            return CollectPowerColor::Blue;
        case ObjectTypeEnum::GreenGem:
            return CollectPowerColor::Green;
        case ObjectTypeEnum::RedGem:
            return CollectPowerColor::Red;
        case ObjectTypeEnum::YellowGem:
            return CollectPowerColor::Yellow;
        default:
            return CollectPowerColor::White;
    }
}

ObjectBase* ObjectHelper::SearchGemByNear(const ObjList& objlist, eng::Vec2 battlepos) {
    std::vector<ObjectBase*> found;
    for (const auto& r : objlist) {
        ObjectBase* o = r.Get();
        if (o && static_cast<int>(o->objectType) <= 100 && WithinOne(o, battlepos.x, battlepos.y) &&
            o->LockFrom.empty())
            found.push_back(o);
    }
    // Must come before front(), which is undefined on an empty vector.
    if (found.empty()) return nullptr;
    return SystemHelper::RandomOrder(found).front();
}

// The source is not excluded: if it is in the list and unlocked, it matches its own type at
// distance 0 and may be drawn.
ObjectBase* ObjectHelper::SearchSameTypeByNear(const ObjList& objlist, const ObjectBase* source) {
    if (!source) return nullptr;
    std::vector<ObjectBase*> found;
    for (const auto& r : objlist) {
        ObjectBase* o = r.Get();
        if (o && o->objectType == source->objectType &&
            WithinOne(o, static_cast<float>(source->BattlePos.x), static_cast<float>(source->BattlePos.y)) &&
            o->LockFrom.empty())
            found.push_back(o);
    }
    if (found.empty()) return nullptr;
    ObjectBase* pick = SystemHelper::RandomOrder(found).front();
    eng::Log::Info(std::to_string(pick->BattlePos.x) + "," + std::to_string(pick->BattlePos.y));
    return pick;
}

// Swaps the logical cells only; transforms and object lists are left to the caller.
void ObjectHelper::ChangeBattlePos(ObjectBase* one, ObjectBase* other) {
    if (!one || !other) return;
    std::swap(one->BattlePos, other->BattlePos);
}

// `percent` is a fraction and is not clamped. From x = 0 to x = 8 with 0.25, the unit step 1 times
// 8 * 0.25 gives x = 2; 1.5 would overshoot to 12.
eng::Vec3 ObjectHelper::GetBetweenPointByPercent(eng::Vec3 start, eng::Vec3 end, float percent) {
    eng::Vec3 d = end - start;
    float len = d.Length();
    // Coinciding points have no direction, and the division below would be by zero.
    if (len == 0) return start;
    return start + d * (1.f / len) * (len * percent);
}

std::shared_ptr<const eng::Template> ObjectHelper::ObjStatusPrefab() {
    // A load that yields null leaves the cache empty, so the next call tries again.
    if (!Global::objStatusPrefab) Global::objStatusPrefab = eng::Resources::LoadTemplate(Global::ObjStatusPath);
    return Global::objStatusPrefab;
}

std::shared_ptr<const eng::Template> ObjectHelper::ObjForbiddenPrefab() {
    if (!Global::objForbiddenPrefab)
        Global::objForbiddenPrefab = eng::Resources::LoadTemplate(Global::ObjForbiddenPath);
    return Global::objForbiddenPrefab;
}

// Key and type must both match for a held item to be returned. Null means the key was refused, no
// template loaded, or the template has no ItemBase.
std::shared_ptr<const ItemBase> ObjectHelper::LoadSingleItem(const std::string& itemKey, ItemType itemType) {
    for (const auto& held : GameManager::Instance().PlayerItems)
        if (held.Item && held.Item->ItemKey == itemKey && held.Item->ItemType == itemType) return held.Item;
    // Keys reach here from templates and saves; keep them inside the item folder.
    if (!eng::Resources::IsSafeKey(itemKey)) return nullptr;
    auto tpl = eng::Resources::LoadTemplate(Global::ItemDataPath + eng::EnumName(itemType) + "/" + itemKey);
    if (!tpl) return nullptr;
    const ItemBase* item = tpl->Get<ItemBase>();
    if (!item) return nullptr;
    // The aliasing constructor points at the item but shares ownership of the template, so the
    // template lives as long as anyone holds the item.
    return std::shared_ptr<const ItemBase>(tpl, item);
}

std::shared_ptr<const ItemBase> ObjectHelper::LoadGemMaterial(CollectPowerColor color) {
    switch (color) {
        case CollectPowerColor::Blue:
            return LoadSingleItem("BlueGem", ItemType::Material);
        case CollectPowerColor::Red:
            return LoadSingleItem("RedGem", ItemType::Material);
        case CollectPowerColor::Yellow:
            return LoadSingleItem("YellowGem", ItemType::Material);
        case CollectPowerColor::Green:
            return LoadSingleItem("GreenGem", ItemType::Material);
        default:
            return nullptr;
    }
}
