#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/stages/DialogBase.h"
#include "game/stages/SinglePowerStage.h"

class ObjectBase;

// The first stage's tutorial: before the first player turn a speech bubble
// explains the chain, a pointing hand draws one, and the bubble invites the
// player to try.
class Stage_1_1_Script : public SinglePowerStage {
public:
    // What the demonstration reserves its gems with.
    static inline const std::string TutorialLock = "tutorial";

    bool hasShowTutorial = false;
    bool tutorailFinished = false;
    // The speech bubble.
    eng::TemplateRef<DialogBase> dialogPrefab;
    // The pointing hand, a child of the stage template.
    eng::Ref<eng::GameObject> hand;

    bool ShowStageAct() override;
    bool StageActFinished() override;

    void showActStep();
    void step1Over();
    eng::Routine startShowLine();
    void showActStep2();
    void step2Over();
    eng::Routine showActStep3();
    void step3Over();

    // Three to five free gems of one kind in a chain starting next to the
    // player's piece, each reserved for the tutorial; empty when no such
    // chain can be found (no free gem next to the piece, or none long enough).
    std::vector<ObjectBase*> getPath();
    void getSinglePath(std::vector<ObjectBase*>& path);

    // The chain the hand drew (empty when the demonstration was skipped).
    const std::vector<eng::Ref<ObjectBase>>& DemoPath() const { return demoPath_; }

    void Fields(eng::FieldIO& io) override;

private:
    // Opens one bubble at the player's piece with the given texts.
    void ShowDialog(std::vector<std::string> contents, std::function<void()> finish,
                    const std::vector<DialogTopic>& topics = {});

    std::vector<eng::Ref<ObjectBase>> demoPath_;
    bool demoShown_ = false;
};
