#pragma once
#include <string>
#include <vector>

namespace eng {

// Reads every template (Prefabs/, Data/), scene (Scenes/) and animator
// controller (Animations/) under the first
// asset root at once and returns one message per problem, each naming its
// file, object and field. Empty means all content is usable.
std::vector<std::string> ValidateContent();

}  // namespace eng
