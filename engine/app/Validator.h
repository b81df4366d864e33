#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Reads every template (Prefabs/, Data/), scene (Scenes/) and animator
// controller (Animations/) under the first
// asset root at once and returns one message per problem, each naming its
// file, object and field. Empty means all content is usable.
std::vector<std::string> ValidateContent();

// A rule of the game's own about its content, run after every file has been
// read; it gets the template paths found (Prefabs/..., Data/...) and the
// scene names, and returns one message per problem.
using ContentCheck = std::function<std::vector<std::string>(const std::vector<std::string>& templates,
                                                            const std::vector<std::string>& scenes)>;
void AddContentCheck(ContentCheck check);

}  // namespace eng
