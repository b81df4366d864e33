#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/presentation/BattleTypes.h"

// The plate beside a tapped object: its name, hit points, what wounds it,
// what it does and what the number on it counts. Shown with the attack map
// and cleared with it.
class InfoPlateScript : public eng::Component {
public:
    struct Lines {
        std::string name, hp, wound, does, note;
    };

    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> hpText;
    eng::Ref<eng::Text> woundText;
    eng::Ref<eng::Text> doesText;
    // Optional: what the number on the object counts.
    eng::Ref<eng::Text> noteText;

    // What the plate says about `obj` (empty lines are not shown).
    static Lines Describe(ObjectBase* obj);
    // Fills the plate with `lines` and fits its height to them.
    void Show(const Lines& lines);
    // Fills the plate and places it beside `obj`, on the side with more room.
    void Init(ObjectBase* obj);
    // The texts on show, in plate order.
    std::vector<std::string> ShownTexts() const;

    void Fields(eng::FieldIO& io) override;
};
