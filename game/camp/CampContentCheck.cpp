/*
 * Loads the given templates and collects one message for each cost entry below 1 in a building's
 * materials or in the three material lists of a piece of equipment. An empty result means that no
 * such entry was found.
 */
#include "game/camp/CampContentCheck.h"

#include "engine/assets/Resources.h"
#include "game/inhabitants/equipment/EquipmentBase.h"
#include "game/items/Building.h"

namespace {

void CheckEntries(const std::string& path, const char* field, const std::vector<MakeMaterial>& entries,
                  std::vector<std::string>& problems) {
    // Entries are counted from 1 in the message, so index 0 is reported as entry 1.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].num <= 0)
            problems.push_back(path + ": field '" + field + "', entry " + std::to_string(i + 1) + ": a cost of " +
                               std::to_string(entries[i].num) + "; a cost entry needs a count of at least 1");
}

}  // namespace

std::vector<std::string> CampContentCheck::CheckCosts(const std::vector<std::string>& templates) {
    std::vector<std::string> problems;
    for (const auto& path : templates) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (path.rfind("Data/", 0) != 0) continue;
        auto tpl = eng::Resources::LoadTemplate(path);
        if (!tpl) continue;  // reported by the file check
        // The two kinds are tested independently; a template with neither adds no message.
        if (const auto* b = tpl->Get<Building>()) CheckEntries(path, "materials", b->materials, problems);
        if (const auto* e = tpl->Get<EquipmentBase>()) {
            CheckEntries(path, "BasicMaterials", e->BasicMaterials, problems);
            CheckEntries(path, "AdvanceMaterials", e->AdvanceMaterials, problems);
            CheckEntries(path, "ActiveMaterials", e->ActiveMaterials, problems);
        }
    }
    return problems;
}
