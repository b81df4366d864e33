#pragma once
#include <string>
#include <vector>

#include "game/inhabitants/nature/NatureBase.h"
#include "tests/game/battle/BattleTestKit.h"

// Boards of the battle kit with the real lifeless object templates put on
// the free cells ('.').
class NatureFixture : public BattleFixture {
protected:
    using Step = BattleManager::Step;

    template <class T = NatureBase>
    T* Put(const std::string& name, int x, int y, const std::vector<std::int32_t>& tags = {}) {
        ObjectBase* o = board->genrateObj(*Tpl("Prefabs/Battle/Nature/" + name).tpl, x, y);
        if (o && !tags.empty()) o->SetTag(tags);
        return dynamic_cast<T*>(o);
    }
    // The lifeless objects' turn, as the step machine starts it.
    void ObjectsTurn() {
        bm->CurrentStep = Step::ObjRunning;
        bm->StepSubList = {"BattleGemManager"};
        board->ObjRunning(ObjectTypeEnum::NatureObject);
    }
    bool TurnOver() const { return board->runningObjList.empty(); }
    // Links the cells in order from the player's piece and confirms.
    void Walk(const std::vector<BattleIntPair>& cells) {
        for (auto c : cells) ASSERT_GT(Link(c.x, c.y), 0) << c.x << "," << c.y;
        bm->CurrentStep = Step::PlayerLink;
        ASSERT_EQ(bm->ConfirmLink(), 1);
    }
    bool Logged(const std::string& line) const {
        for (auto& l : eng::Log::Lines())
            if (l == line) return true;
        return false;
    }
};
