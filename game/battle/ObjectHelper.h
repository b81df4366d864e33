#pragma once
#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>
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

    // The live objects of a list that pass `keep`, tested as the caller walks
    // them, against the list as it is then. (Hand-written rather than
    // std::views: the tidy pass's clang cannot read libstdc++ 12's ranges.)
    template <class Keep>
    class Filter {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = ObjectBase*;
            using difference_type = std::ptrdiff_t;
            using pointer = ObjectBase* const*;
            using reference = ObjectBase*;
            iterator() = default;
            iterator(const Filter* f, bool end) : f_(f), end_(end) {
                if (!end_) Skip();
            }
            ObjectBase* operator*() const { return (*f_->list_)[i_].Get(); }
            iterator& operator++() {
                ++i_;
                Skip();
                return *this;
            }
            iterator operator++(int) {
                iterator was = *this;
                ++*this;
                return was;
            }
            bool operator==(const iterator& o) const {
                if (end_ || o.end_) return AtEnd() == o.AtEnd();
                return i_ == o.i_;
            }

        private:
            bool AtEnd() const { return end_ || !f_ || i_ >= f_->list_->size(); }
            void Skip() {
                while (i_ < f_->list_->size() && !f_->keep_((*f_->list_)[i_].Get())) ++i_;
            }
            const Filter* f_ = nullptr;
            size_t i_ = 0;
            bool end_ = true;
        };
        Filter(const ObjList& list, Keep keep) : list_(&list), keep_(std::move(keep)) {}
        iterator begin() const { return iterator(this, false); }
        iterator end() const { return iterator(this, true); }

    private:
        const ObjList* list_;
        Keep keep_;
    };

    static auto SearchNearbySwitch(const ObjList& blocklist, float x, float y, bool includeLocked, int range) {
        return Filter(blocklist, [x, y, includeLocked, range](ObjectBase* o) {
            if (!o) return false;
            int t = static_cast<int>(o->objectType);
            return std::abs(static_cast<float>(o->BattlePos.x) - x) <= static_cast<float>(range) &&
                   std::abs(static_cast<float>(o->BattlePos.y) - y) <= static_cast<float>(range) && t >= 1 &&
                   t <= 100 && (includeLocked || o->LockFrom.empty());
        });
    }
    static auto SearchByType(const ObjList& list, ObjectTypeEnum type, const ObjectBase* center, int range) {
        return Filter(list, [type, center, range](ObjectBase* o) {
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
