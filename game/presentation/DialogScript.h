#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/stages/DialogBase.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The speech bubble: shows its texts one after another at a point of the
// battle canvas, each closing after a few seconds or at a touch.
class DialogScript : public DialogBase {
public:
    eng::Ref<eng::Image> border;
    // The "tap" hint.
    eng::Ref<eng::Image> trigger;
    eng::Ref<eng::Text> message;
    std::vector<std::string> Contents;
    std::function<void()> FinishAction;
    // The next text to show.
    std::int32_t index = 0;
    float AutoCloseTime = 3.f;
    float showtime = 0.1f;
    float hidetime = 0.2f;
    // A fade is in progress.
    bool isRunning = false;
    // How long the current text has stood fully shown.
    float currentTime = 0;

    // `pos` is the world point the bubble stands at (its tail points there).
    void Init(eng::Vec3 pos, std::vector<std::string> contents, std::function<void()> finishAction) override;
    void startShow();
    void hideContent();
    void Update() override;

    // Stands the bubble where it covers none of what it talks about: the
    // chain, the damage number over its end, the hand, the confirm button.
    void PlaceClear();
    // Those places on the screen, and the point the bubble stands at.
    std::vector<eng::Vec2> KeepClearPoints() const;

    void Fields(eng::FieldIO& io) override;

private:
    bool homeKnown_ = false;
    eng::Vec3 home_;
};
