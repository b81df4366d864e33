#pragma once
#include <string>
#include <vector>

// Content rules of the stage map: every gate in a scene names a stage that
// loads, so no gate can open a battle that never starts.
class StageMapContentCheck {
public:
    static std::vector<std::string> CheckGates(const std::vector<std::string>& scenes);
};
