#pragma once

namespace eng {

class GameObject;

// Stops the clock of one scene: its routines and tweens stand still and later
// go on exactly where they were, as if no time had passed. Objects kept (a
// pause dialog and its children) and the persistent scene run on. Update and
// FixedUpdate still run; components that count time themselves ask Frozen().
class Freeze {
public:
    // Freezes the scene of `anchor` for as long as the anchor lives (a scene
    // change ends it by itself).
    static void Begin(GameObject* anchor);
    static void Keep(GameObject* obj);
    static void End();
    static bool Active();
    // Asked of every tween, routine and animator each frame: nothing is
    // frozen most of the time.
    static bool Frozen(const GameObject* obj) { return begun_ && FrozenBegun(obj); }

private:
    static bool FrozenBegun(const GameObject* obj);
    static inline bool begun_ = false;  // an anchor was given, alive or not
};

}  // namespace eng
