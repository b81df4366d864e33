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
    // Optional: the ring over what the text on show speaks of.
    eng::Ref<eng::Image> ring;
    // Optional: the bubble's picture without its tail, for a place too far from the anchor.
    std::string plainSprite;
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
    void SetTopics(const std::vector<DialogTopic>& topics) override { topics_ = topics; }
    // Where on the reference screen the topic is and how wide (false when it is not on show).
    static bool FindTopic(DialogTopic topic, eng::Vec2& screen, float& width);
    // The topic of the text on show now (None between texts).
    DialogTopic ShownTopic() const { return shownTopic_; }
    void startShow();
    void hideContent();
    void Update() override;

    // Stands the bubble where it covers none of what it talks about: the
    // chain, the damage number over its end, the hand, the confirm button;
    // false when no place is clear (it then stands where it was authored).
    bool PlaceClear();
    // Those places on the screen, and the point the bubble stands at.
    std::vector<eng::Vec2> KeepClearPoints() const;

    void Fields(eng::FieldIO& io) override;

private:
    // Stands the bubble at the player (or at the topic of the text about to show) and rings the topic.
    void Anchor();
    // Puts the ring round the topic on show (after the bubble has found its place).
    void PlaceRing();
    eng::Vec2 topicAt_;
    float topicWidth_ = 0;
    // Turns the bubble's picture over (1 or -1 each way), its texts kept upright.
    void Flip(float x, float y);
    void ShowTail(bool shown);
    std::string tailSprite_;
    bool homeKnown_ = false;
    eng::Vec3 home_;
    eng::Vec3 pos_;
    std::vector<DialogTopic> topics_;
    DialogTopic shownTopic_ = DialogTopic::None;
};
