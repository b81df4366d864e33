// The game's name as the window title and logs show it.
namespace game {
const char* GameTitle() { return "琉岩秘窟"; }
}  // namespace game
