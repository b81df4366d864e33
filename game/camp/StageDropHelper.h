#pragma once
#include <string>
#include <vector>

// Which stages can give an item, read from the stage templates themselves
// (first-win and repeat rewards, and what their start objects, monsters and
// bosses drop), so a stage added later is found without a list to keep.
class StageDropHelper {
public:
    // Stage keys ("1-2") in area and stage order; empty when none gives it.
    static std::vector<std::string> StagesDropping(const std::string& itemKey);
    // The text for a material that is short: the stages, or that none gives it.
    static std::string DropLine(const std::string& itemKey);
    // Forgets what was read (templates written at run time, tests).
    static void Reset();
};
