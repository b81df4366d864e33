#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"

class Building;

namespace eng {
class Button;
}

// A building place of the camp: the lot while nothing stands there, the
// building once it is recorded, and the building's dialog on a tap.
class BuildingPlaceBase : public eng::Component {
public:
    // The Building template of this place.
    eng::TemplateRef<::Building> building;
    eng::Ref<eng::GameObject> buildingShow;
    eng::Ref<eng::GameObject> placeShow;
    eng::Ref<eng::Button> btnSelect;

    const ::Building* Building() const;
    // Whether the building of this place has a record.
    bool IsBuilt() const;

    void Start() override;
    // What an empty lot says when tapped: what builds there and what it
    // takes (the blueprint while it is not held, and the materials).
    std::string LotHint() const;
    // Turns the lot into the building, with a cross-fade.
    virtual void Build();
    // Opens the building's dialog as a tap on it does; false while only the lot stands.
    bool OpenIfBuilt();
    void ShowMask();
    void HideMask();

    static constexpr float BuildFadeTime = 0.5f;

    void Fields(eng::FieldIO& io) override;

protected:
    virtual void Init();
    virtual void Select() = 0;

    // The place's dialog: a fresh copy of `prefab` under the camp's canvas,
    // stored in `dialog`, handed to `init` as its Dialog and unfolded.
    template <class Dialog, class Init>
    void OpenDialog(const eng::TemplateRef<Dialog>& prefab, eng::Ref<eng::GameObject>& dialog, const Init& init) {
        // The dialog covers the places, but not yet while it unfolds.
        if (!prefab.tpl || dialog) return;
        // A typed template is only loaded with a Dialog on its root.
        auto* d = eng::Component::Instantiate<Dialog>(*prefab.tpl, DialogParent());
        if (!d) return;
        KeepDialog(dialog, *d);
        init(*d);
        UnfoldDialog(dialog);
    }
    // Shows the mask and answers where a dialog opens: the camp's canvas.
    eng::GameObject* DialogParent();
    static void KeepDialog(eng::Ref<eng::GameObject>& dialog, const eng::Component& d);
    static void UnfoldDialog(const eng::Ref<eng::GameObject>& dialog);
    // Hides the mask and folds the dialog away, then destroys it.
    void CloseDialog(eng::Ref<eng::GameObject>& dialog, bool refreshHp);
    void WireSelect();

private:
    void ShowLotHint();
    bool wired_ = false;
    bool lotWired_ = false;
    bool started_ = false;
};
