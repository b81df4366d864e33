#pragma once
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"

class PlayerHeartScript;
class StageCameraScript;
class StageGateBase;

namespace eng {
class Button;
class Image;
class Text;
class UIRect;
}  // namespace eng

// The stage map: hearts, the camp button with its red point, the back button,
// and the battle of the gate the player taps.
class StageSceneManager : public eng::Component {
public:
    std::vector<eng::Ref<PlayerHeartScript>> playerHearts;
    eng::Ref<eng::UIRect> heartContainer;
    // Optional: the plate behind the hearts.
    eng::Ref<eng::UIRect> heartPlate;
    // PlayerHeartScript template.
    eng::TemplateRef<PlayerHeartScript> heartPrefab;
    eng::Ref<eng::Button> btnCamp;
    // Optional: the hearts' plate as a button to the camp's cabin.
    eng::Ref<eng::Button> btnHearts;
    eng::Ref<eng::Button> btnBack;
    // False for good once a scene change has started from this map.
    bool CanOperat = true;
    // The drag of the map; the manager does not use it.
    eng::Ref<StageCameraScript> CameraManager;
    eng::Ref<eng::Image> redPoint;

    // The manager of the map scene now active, or null.
    static StageSceneManager* Find();

    // The progress is loaded before anything of the scene reads it.
    void Awake() override;
    void Start() override;
    // A tap on a locked gate says which win opens it.
    void Update() override;
    // The hint a locked gate shows when tapped ("" for an open one).
    static std::string LockedHint(const StageGateBase* gate);
    // The hint on show now, or null.
    eng::Text* ShownHint() const;

    // Lays out HPMax hearts, the first HP of them full.
    void RefreshHp();
    // Opens the battle of the tapped gate.
    void StageSelect(StageGateBase* sender);
    void ConfirmPos(StageGateBase* sender);
    void JumpCamp();
    // The camp, with its cabin open when it stands.
    void JumpCabin();
    void Back();

    // The gate the map opens at: the one just played, or the one its first
    // win opened; else the newest open gate.
    StageGateBase* GateToShow() const;

    void Fields(eng::FieldIO& io) override;

private:
    void ShowHint(StageGateBase* gate);
    bool started_ = false;
    eng::Vec2 pressedAt_;
    bool pressed_ = false;
};
