#pragma once
#include <string>
#include <vector>

// Content rules of the camp: every cost entry of a building or a piece of
// equipment asks for at least one material (a count of 0 or less would be
// skipped by the dialogs, or pay the player when spent).
class CampContentCheck {
public:
    static std::vector<std::string> CheckCosts(const std::vector<std::string>& templates);
};
