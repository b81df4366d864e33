#pragma once
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class BattleManager;
namespace eng {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace eng

// The fountain's dialog: drink (heal 1 and mark the stage) or, when the
// stage's fountain was already drunk, just close.
class FountianDialogScript : public eng::Component {
public:
    eng::Ref<eng::Button> btnDrink;
    eng::Ref<eng::Text> btnText;
    eng::Ref<eng::ParticleSystem> healPS;
    eng::AudioClipRef healClip;
    eng::Ref<eng::Image> mask;
    eng::Ref<eng::GameObject> dialog;
    eng::AudioClipRef openClip;
    eng::AudioClipRef closeClip;
    std::function<void()> action;
    BattleManager* _battleManager = nullptr;
    bool hasDrink = false;

    void Init(std::function<void()> _action, BattleManager* battleManager, bool _hasDrink);
    eng::Routine drink();
    eng::Routine drinkAgain();

    void Fields(eng::FieldIO& io) override;
    void OnEnable() override;
    void OnDisable() override;
    ~FountianDialogScript() override;

    // The dialogs enabled in an active object now: a bot asks these instead
    // of searching the scene on every frame.
    static const std::vector<FountianDialogScript*>& Open();

private:
    void OnButton();
    // The drink itself: mark the stage, heal the piece, the heal effect.
    void Drink();
    void Close();
};
