/*
 * Collects pointer, key, button, wheel and focus events as they arrive and turns them into one
 * frame's input. The feeding calls only add to the raw half of a single static state; BeginFrame
 * moves that half into the frame half, which the queries read. An event therefore shows up only
 * after the next BeginFrame, and the answers then hold until the following one or a Reset. Touches
 * go through a small state machine of phases, and fingers still down are carried between frames in
 * a held list.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace eng {
namespace {
struct RawEvent {
    enum Type { Down, Move, Up, Cancel } type;
    int finger;
    Vec2 pos;
};
struct InputState {
    // In arrival order. An event can stay here past one BeginFrame when a press and its release
    // are split over two frames.
    std::vector<RawEvent> raw;
    std::vector<Touch> touches;  // this frame
    std::vector<Touch> held;     // fingers down after this frame
    Vec2 mouse;
    std::vector<std::pair<Key, bool>> rawKeys, keys;  // key, alt held
    bool rawFocusLost = false, focusLost = false;
    std::vector<int> rawButtons, buttons;
    float rawScroll = 0, scroll = 0;
};
// Serves both lookups, so a key and its name must each appear once for KeyName and KeyFromName to
// undo each other.
constexpr std::pair<Key, const char*> kKeyNames[] = {
    {Key::Escape, "Escape"}, {Key::Back, "AC_BACK"}, {Key::F11, "F11"},       {Key::Return, "Return"},
    {Key::Left, "Left"},     {Key::Right, "Right"},  {Key::Up, "Up"},         {Key::Down, "Down"},
    {Key::Tab, "Tab"},       {Key::Space, "Space"},  {Key::PageUp, "PageUp"}, {Key::PageDown, "PageDown"},
};
// Built on first use, so events can be fed even from another file's static initializer.
InputState& S() {
    static InputState s;
    return s;
}
}  // namespace

void Input::PointerDown(int f, Vec2 p) { S().raw.push_back({RawEvent::Down, f, p}); }
void Input::PointerMove(int f, Vec2 p) { S().raw.push_back({RawEvent::Move, f, p}); }
void Input::PointerUp(int f, Vec2 p) { S().raw.push_back({RawEvent::Up, f, p}); }
void Input::PointerCancel(int f) { S().raw.push_back({RawEvent::Cancel, f, {}}); }

void Input::KeyPress(Key key, bool alt) { S().rawKeys.emplace_back(key, alt); }
void Input::FocusLost() { S().rawFocusLost = true; }
void Input::OtherButtonDown(int button) { S().rawButtons.push_back(button); }
void Input::Scroll(float notches) { S().rawScroll += notches; }
float Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKeyDown(Key key) {
    for (auto& k : S().keys)
        if (k.first == key) return true;
    return false;
}
bool Input::GetKeyDownWithAlt(Key key) {
    for (auto& k : S().keys)
        if (k.first == key && k.second) return true;
    return false;
}
bool Input::FocusLostThisFrame() { return S().focusLost; }

const char* Input::KeyName(Key key) {
    for (auto& [k, n] : kKeyNames)
        if (k == key) return n;
    return "?";
}
// The match is exact, case included. The "?" that KeyName gives for a key without a name is not in
// the table, so it comes back as nullopt.
std::optional<Key> Input::KeyFromName(const std::string& name) {
    for (auto& [k, n] : kKeyNames)
        if (name == n) return k;
    return std::nullopt;
}

void Input::BeginFrame() {
    auto& s = S();
    s.keys = std::move(s.rawKeys);
    // A moved-from vector has no guaranteed content, so it is cleared before new events are added
    // to it.
    s.rawKeys.clear();
    // Reads the flag and lowers it in one step, so one loss of focus shows for one frame.
    s.focusLost = std::exchange(s.rawFocusLost, false);
    s.buttons = std::move(s.rawButtons);
    s.rawButtons.clear();
    // Wheel events between two frames add up: turns of 1 and 2 notches read as 3.
    s.scroll = std::exchange(s.rawScroll, 0.f);
    s.touches.clear();
    // Fingers still down carry over as stationary unless an event changes them.
    for (auto& h : s.held) s.touches.push_back({h.fingerId, h.position, TouchPhase::Stationary});
    auto slot = [&](int finger) -> Touch* {
        for (auto& t : s.touches)
            if (t.fingerId == finger) return &t;
        return nullptr;
    };
    // Counts the events consumed. If the loop stops early, the rest stay queued for the next
    // frame.
    size_t used = 0;
    for (; used < s.raw.size(); ++used) {
        auto& e = s.raw[used];
        // Looked up afresh for each event, because a push_back below can move the touches and
        // leave an older pointer dangling.
        Touch* t = slot(e.finger);
        // A press and release within one frame: report the press now and the
        // release next frame, so a quick tap is never lost. A cancel is no
        // tap: it lands at once, so nothing acts on a press the system took back.
        if (e.type == RawEvent::Up && t && t->phase == TouchPhase::Began) {
            bool beganThisFrame = true;
            for (auto& h : s.held)
                if (h.fingerId == e.finger) beganThisFrame = false;
            // Leaves this release and everything behind it queued, other fingers' events too, so
            // the order is kept. With Down, Up in the queue, this frame reports Began with used at
            // 1; in the next the finger starts as Stationary and the Up makes it Ended.
            if (beganThisFrame) break;
        }
        // Set before the touch is looked at, so a move with no finger down still moves the mouse
        // position. A cancel carries no real position and must not overwrite the last one.
        if (e.finger == 0 && e.type != RawEvent::Cancel) s.mouse = e.pos;
        switch (e.type) {
            case RawEvent::Down:
                // A touch that ended or was cancelled earlier in this frame has its entry reused
                // for the new press, so a finger never has two entries.
                if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                    t->position = e.pos;  // a repeated press is not a new touch
                } else if (t) {
                    *t = {e.finger, e.pos, TouchPhase::Began};
                } else {
                    s.touches.push_back({e.finger, e.pos, TouchPhase::Began});
                }
                break;
            case RawEvent::Move:
                if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                    t->position = e.pos;
                    // A press that also moves in its first frame stays Began; otherwise
                    // GetMouseButtonDown would miss it.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case RawEvent::Up:
                // A release for a finger with no entry is ignored.
                if (t) {
                    t->position = e.pos;
                    t->phase = TouchPhase::Ended;
                }
                break;
            case RawEvent::Cancel:
                if (t) t->phase = TouchPhase::Canceled;
                break;
        }
    }
    s.raw.erase(s.raw.begin(), s.raw.begin() + static_cast<long>(used));
    // Ended and cancelled touches are left out, so they are reported for one frame and gone in the
    // next.
    s.held.clear();
    for (auto& t : s.touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) s.held.push_back(t);
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
    auto& v = S().touches;
    // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so
    // check against touchCount first.
    return (i >= 0 && i < static_cast<int>(v.size())) ? v[static_cast<size_t>(i)] : Touch{};
}
// The list is rebuilt by BeginFrame, so don't keep pointers or iterators into it across frames.
const std::vector<Touch>& Input::Touches() { return S().touches; }

bool Input::GetMouseButtonDown(int button) {
    if (button != 0) return std::find(S().buttons.begin(), S().buttons.end(), button) != S().buttons.end();
    for (auto& t : S().touches)
        if (t.fingerId == 0 && t.phase == TouchPhase::Began) return true;
    return false;
}
// Still true in the frame of the release, since an Ended touch counts; a cancelled one does not.
bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    for (auto& t : S().touches)
        if (t.fingerId == 0 && t.phase != TouchPhase::Canceled) return true;
    return false;
}
// A cancel counts as going up too, so code that waits for the end of a press gets one.
bool Input::GetMouseButtonUp(int button) {
    if (button != 0) return false;
    for (auto& t : S().touches)
        if (t.fingerId == 0 && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) return true;
    return false;
}
Vec2 Input::mousePosition() { return S().mouse; }

// Drops the queued raw events and the mouse position as well as this frame's state.
void Input::Reset() { S() = InputState{}; }

}  // namespace eng
