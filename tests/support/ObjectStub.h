#pragma once
#include <string>

#include "game/battle/ObjectBase.h"

// A plain board object for tests: names nothing, strikes nothing, changes no
// link type. With `running` set it wants to act in every objects' turn and
// counts how often it was started; it never reports back on its own.
class ObjectStub : public ObjectBase {
public:
    bool running = false;
    int started = 0;

    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    void Init() override {}
    bool CheckRunning() override { return running; }
    void Running(int) override { ++started; }
    BattleActiveResult ActiveTest(ObjectTypeEnum, bool& isKill) override {
        isKill = false;
        return {};
    }
    BattleActiveResult Active() override { return {}; }
    void ActiveAnimation(int) override {}
    bool ChangeLinkType(ObjectTypeEnum&) override { return false; }
    void ShowKillStatus(bool) override {}
    void ShowInfo() override {}
};
