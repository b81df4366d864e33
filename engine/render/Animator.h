#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer;
class SpriteTarget;

enum class AnimatorParameterType { Float, Bool, Trigger };
enum class AnimatorConditionMode { Greater, Less, True, False, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
    static const std::vector<std::pair<AnimatorParameterType, const char*>>& List();
};
template <>
struct EnumNames<AnimatorConditionMode> {
    static const std::vector<std::pair<AnimatorConditionMode, const char*>>& List();
};

// ---- Controller data -------------------------------------------------------
// Written in JSON, either as the resource "Animations/<Name>" or inline in the
// animator's "controller" field:
//   {"parameters": [{"name": "Walk", "type": "Bool"}, ...],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "idle"}, ...],
//    "transitions": [{"from": "AnyState", "to": "Die",
//                     "conditions": [{"parameter": "Die", "mode": "Trigger"}]}, ...],
//    "clips": [{"name": "idle", "length": 1, "loop": true,
//               "tracks": [{"path": "", "position": [{"time": 0, "value": [0, 0]}, ...]}],
//               "events": [{"time": 0.5, "name": "PlayFootClip"}]}]}

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    bool defaultBool = false;
    void Fields(FieldIO& io);
};

struct FloatKey {
    float time = 0;
    float value = 0;
    void Fields(FieldIO& io);
};
struct Vec2Key {
    float time = 0;
    Vec2 value;
    void Fields(FieldIO& io);
};
struct ColorKey {
    float time = 0;
    Color value;
    void Fields(FieldIO& io);
};
struct SpriteKey {
    float time = 0;
    std::shared_ptr<const Sprite> sprite;  // written as its resource path
    void Fields(FieldIO& io);
};
struct AnimationEvent {
    float time = 0;
    std::string name;
    void Fields(FieldIO& io);
};

// Keyframes for one object, found by child path from the animator ("" is the
// animator's own object). Position is an offset from the rest pose, rotation
// degrees added to it, scale and colour multiply it; sprites are swapped.
struct AnimationTrack {
    std::string path;
    std::vector<Vec2Key> position;
    std::vector<FloatKey> rotation;
    std::vector<Vec2Key> scale;
    std::vector<ColorKey> color;
    std::vector<SpriteKey> sprite;
    void Fields(FieldIO& io);
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    void Fields(FieldIO& io);
};

struct AnimatorStateDef {
    std::string name;
    std::string clip;  // "" for a state that poses nothing
    float speed = 1;
    // A float parameter multiplying the speed ("AttackSpeed").
    std::string speedParameter;
    // Registered state behaviours run when the state is entered.
    std::vector<std::string> behaviours;
    void Fields(FieldIO& io);
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0;
    void Fields(FieldIO& io);
};

struct AnimatorTransition {
    std::string from;  // a state name, or "AnyState"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // When set the transition waits until the state's normalized time reaches exitTime.
    bool hasExitTime = false;
    float exitTime = 1;
    // For "AnyState" transitions: may it restart the state it leads to?
    bool canTransitionToSelf = false;
    void Fields(FieldIO& io);
};

struct AnimatorController {
    // The names a step would otherwise look up, resolved to indices once
    // when the controller is parsed.
    struct Compiled {
        struct Condition {
            int parameter = 0;
            AnimatorConditionMode mode = AnimatorConditionMode::True;
            float threshold = 0;
        };
        struct Transition {
            const AnimatorTransition* def = nullptr;
            int to = 0;
            std::vector<Condition> conditions;
        };
        int defaultState = 0;
        // Per state: its clip and its speed parameter, or -1.
        std::vector<int> stateClip, stateSpeedParameter;
        // "AnyState" transitions, then each state's own, in authored order.
        std::vector<Transition> anyState;
        std::vector<std::vector<Transition>> fromState;
        // Every track path once; per clip and path, the track that animates it or -1.
        std::vector<std::string> paths;
        std::vector<std::vector<int>> clipTracks;
    };

    std::vector<AnimatorParameterDef> parameters;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationClip> clips;
    std::string path;  // resource path when loaded from one

    void Fields(FieldIO& io);
    const AnimatorStateDef* FindState(const std::string& name) const;
    const AnimationClip* FindClip(const std::string& name) const;
    const AnimatorParameterDef* FindParameter(const std::string& name) const;
    // -1 for a name not declared.
    int StateIndex(const std::string& name) const;
    int ParameterIndex(const std::string& name) const;
    // Fills `compiled`; the controller must have passed Validate.
    void Compile();
    Compiled compiled;
    // Checks every cross reference; throws ContentError naming the field.
    void Validate(LoadContext& ctx) const;

    // "Animations/Hero" -> the parsed controller, cached; throws ContentError.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    // From a controller object (tests, inline controllers).
    static std::shared_ptr<const AnimatorController> Parse(FieldReader j, const std::string& file);
    static void ClearCache();
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

// A field holding either a resource path or an inline controller object.
template <>
struct FieldCodec<AnimatorControllerRef> {
    static void Read(FieldReader j, AnimatorControllerRef& v, LoadContext& ctx, const std::string& f);
    static void Write(FieldWriter j, const AnimatorControllerRef& v, LoadContext& ctx);
};

// A component that wants the events of the animations on its object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

// ---- Animator --------------------------------------------------------------

// Runs a controller on its object: parameters drive transitions between
// states, and the current state's clip poses the object and its children
// relative to their rest pose: position and rotation offsets are added to
// wherever the object is placed, scale and colour multiply their values at
// the time the animator woke up, sprites replace the picture.
class Animator : public Component {
public:
    // Called when an animator enters a state that lists the behaviour.
    using StateBehaviour = std::function<void(Animator&, const std::string& state)>;
    static void RegisterStateBehaviour(const std::string& name, StateBehaviour onEnter);
    static bool HasStateBehaviour(const std::string& name);

    void SetController(AnimatorControllerRef controller);
    const AnimatorControllerRef& controller() const { return controller_; }

    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    bool GetTrigger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    const std::string& CurrentStateName() const { return state_; }
    bool IsInState(const std::string& name) const { return state_ == name; }
    // Time in the state divided by its clip's length: 1.5 is half-way
    // through the second loop.
    float NormalizedTime() const;
    // The state is current, its clip does not loop and has played to its end.
    bool HasFinished(const std::string& state) const;
    // Jumps to a state now, from its start (or `normalizedTime`).
    void Play(const std::string& state, float normalizedTime = 0);

    // Advances by `dt` seconds; Update calls it with the frame time.
    void Step(float dt);
    float speed = 1;

    void Awake() override;
    void Update() override;
    void Fields(FieldIO& io) override;

private:
    struct Param {
        AnimatorParameterType type;
        float f = 0;
        bool b = false;
    };
    // One animated object and what of it the controller animates.
    struct Binding {
        // Into the controller's compiled paths.
        int path = 0;
        Ref<GameObject> target;
        // What shows its colour and its picture, found once when bound.
        Ref<Component> colorOwner;
        ColorTarget* colorTarget = nullptr;
        Ref<SpriteRenderer> spriteRenderer;
        Ref<Component> spriteOwner;
        SpriteTarget* spriteTarget = nullptr;
        bool pos = false, rot = false, scale = false, color = false, sprite = false;
        // Offsets are added to what the object's placement is otherwise, so
        // moves and tweens of the same object keep working under a clip.
        Vec2 appliedPos;
        float appliedRot = 0;
        Vec3 restScale{1, 1, 1};
        Color restColor;
        std::shared_ptr<const Sprite> restSprite;
    };
    void Bind();
    void Unbind();
    void EnterState(int state, float time);
    void EnterDefaultState();
    bool ConditionsHold(const AnimatorController::Compiled::Transition& t) const;
    void ConsumeTriggers(const AnimatorController::Compiled::Transition& t);
    void Apply();
    void FireEvents(const AnimationClip& clip, float from, float to);
    Param* Find(const std::string& name, AnimatorParameterType type);
    const Param* Find(const std::string& name, AnimatorParameterType type) const;
    float StateSpeed() const;

    AnimatorControllerRef controller_;
    // Indexed as the controller's parameters.
    std::vector<Param> params_;
    std::vector<Binding> bindings_;
    std::string state_;
    int stateIndex_ = -1;
    const AnimatorStateDef* stateDef_ = nullptr;
    const AnimationClip* clip_ = nullptr;
    int clipIndex_ = -1;
    float time_ = 0;  // seconds in the current state, unwrapped
    bool bound_ = false;
    mutable std::vector<std::string> warned_;
};

}  // namespace eng
