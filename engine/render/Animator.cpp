/*
 * Loads animation controllers from JSON and plays them on a game object and its children. A
 * controller is read by Fields, checked by Validate and turned into index tables by Compile, so
 * that playing it needs no name lookups for states, clips or tracks. At run time Step advances the
 * state's time, fires clip events, takes at most one transition and then has Apply pose the bound
 * objects. Bind must run before Apply, as it resolves child paths and records the rest pose that
 * Apply works from. Parameters, bindings and the current state are all tied to one controller, so
 * SetController resets them together.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonDoc.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Freeze.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTarget.h"

namespace eng {

// Sprite frames go to the sprite renderer on the animated object, else to
// whatever else shows a sprite there (a UI image); the rest pose's picture.
namespace animator_sprites {
// A SpriteRenderer wins even when its sprite is null; the SpriteTarget is then not asked. Apply
// picks its output in the same order, so the rest picture comes from the component that is later
// written to.
std::shared_ptr<const Sprite> Get(const GameObject& g) {
    if (auto* r = g.GetComponent<SpriteRenderer>()) return r->sprite;
    if (auto* i = g.GetComponent<SpriteTarget>()) return i->GetSprite();
    return nullptr;
}
}  // namespace animator_sprites

// These names are what controller JSON holds, so changing one breaks content already written with
// it.
const std::vector<std::pair<AnimatorParameterType, const char*>>& EnumNames<AnimatorParameterType>::List() {
    static const std::vector<std::pair<AnimatorParameterType, const char*>> l = {
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Trigger, "Trigger"}};
    return l;
}
const std::vector<std::pair<AnimatorConditionMode, const char*>>& EnumNames<AnimatorConditionMode>::List() {
    static const std::vector<std::pair<AnimatorConditionMode, const char*>> l = {
        {AnimatorConditionMode::Greater, "Greater"},
        {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::True, "True"},
        {AnimatorConditionMode::False, "False"},
        {AnimatorConditionMode::Trigger, "Trigger"}};
    return l;
}

// ---- Data fields -----------------------------------------------------------

void AnimatorParameterDef::Fields(FieldIO& io) {
    // One Fields method serves both reading and writing. The quoted keys are the file format, and
    // Parse rejects keys that no Fields method asked for.
    io("name", name)("type", type)("defaultFloat", defaultFloat)("defaultBool", defaultBool);
}
void FloatKey::Fields(FieldIO& io) { io("time", time)("value", value); }
void Vec2Key::Fields(FieldIO& io) { io("time", time)("value", value); }
void ColorKey::Fields(FieldIO& io) { io("time", time)("value", value); }
void SpriteKey::Fields(FieldIO& io) { io("time", time)("sprite", sprite); }
void AnimationEvent::Fields(FieldIO& io) { io("time", time)("name", name); }
void AnimationTrack::Fields(FieldIO& io) {
    io("path", path)("position", position)("rotation", rotation)("scale", scale)("color", color)("sprite", sprite);
}
void AnimationClip::Fields(FieldIO& io) {
    io("name", name)("length", length)("loop", loop)("tracks", tracks)("events", events);
}
void AnimatorStateDef::Fields(FieldIO& io) {
    io("name", name)("clip", clip)("speed", speed)("speedParameter", speedParameter)("behaviours", behaviours);
}
void AnimatorCondition::Fields(FieldIO& io) { io("parameter", parameter)("mode", mode)("threshold", threshold); }
void AnimatorTransition::Fields(FieldIO& io) {
    io("from", from)("to", to)("conditions", conditions)("hasExitTime", hasExitTime)("exitTime", exitTime);
    io("canTransitionToSelf", canTransitionToSelf);
}
// The resource path and the compiled tables are left out on purpose: Load sets the first and
// Compile derives the second from the lists written here.
void AnimatorController::Fields(FieldIO& io) {
    io("parameters", parameters)("defaultState", defaultState)("states", states)("transitions", transitions);
    io("clips", clips);
}

// Returns a pointer into the vector, good only as long as the list is not changed. The same holds
// for FindClip and FindParameter.
const AnimatorStateDef* AnimatorController::FindState(const std::string& n) const {
    for (auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}
const AnimationClip* AnimatorController::FindClip(const std::string& n) const {
    for (auto& c : clips)
        if (c.name == n) return &c;
    return nullptr;
}
const AnimatorParameterDef* AnimatorController::FindParameter(const std::string& n) const {
    for (auto& p : parameters)
        if (p.name == n) return &p;
    return nullptr;
}
int AnimatorController::StateIndex(const std::string& n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}
int AnimatorController::ParameterIndex(const std::string& n) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

namespace {
// A function-local static is built on first use, so a behaviour registered during static
// initialisation finds the map ready.
std::map<std::string, Animator::StateBehaviour>& Behaviours() {
    static std::map<std::string, Animator::StateBehaviour> b;
    return b;
}
constexpr const char* kAnyState = "AnyState";

// Equal times pass, so keys at 0, 0.5, 0.5 are fine and make a jump, while 0, 1, 0.5 is refused.
// Sample's binary search depends on this order.
template <class K>
bool Sorted(const std::vector<K>& keys) {
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time) return false;
    return true;
}
}  // namespace

// Compile and the stepping code index by what is checked here without checking again, so a new
// kind of cross reference needs its check here too. Fail has to throw, since later lines use what
// a failed check would have left null.
void AnimatorController::Validate(LoadContext& ctx) const {
    auto at = [](const char* list, size_t i, const std::string& f) {
        return std::string(list) + "[" + std::to_string(i) + "]." + f;
    };
    if (states.empty()) ctx.Fail("states", "a controller needs at least one state");
    if (!defaultState.empty() && !FindState(defaultState)) ctx.Fail("defaultState", "no state '" + defaultState + "'");
    // Lookups by name return the first match, so a second parameter of the same name could never
    // be reached.
    for (size_t i = 0; i < parameters.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            if (parameters[k].name == parameters[i].name)
                ctx.Fail(at("parameters", i, "name"), "parameter '" + parameters[i].name + "' declared twice");
    for (size_t i = 0; i < clips.size(); ++i) {
        auto& c = clips[i];
        // Written as a negated comparison so that NaN is refused as well. The length is a divisor
        // in NormalizedTime, Apply and FireEvents.
        if (!(c.length > 0)) ctx.Fail(at("clips", i, "length"), "a clip needs a length above 0");
        for (auto& t : c.tracks)
            if (!Sorted(t.position) || !Sorted(t.rotation) || !Sorted(t.scale) || !Sorted(t.color) || !Sorted(t.sprite))
                ctx.Fail(at("clips", i, "tracks"), "keys of clip '" + c.name + "' are not in time order");
    }
    for (size_t i = 0; i < states.size(); ++i) {
        auto& s = states[i];
        for (size_t k = 0; k < i; ++k)
            if (states[k].name == s.name) ctx.Fail(at("states", i, "name"), "state '" + s.name + "' declared twice");
        // Transitions use this word as their "from" to mean every state, so a state of that name
        // could not be told apart from it.
        if (s.name == kAnyState) ctx.Fail(at("states", i, "name"), "\"AnyState\" is reserved");
        if (!s.clip.empty() && !FindClip(s.clip)) ctx.Fail(at("states", i, "clip"), "no clip '" + s.clip + "'");
        if (!s.speedParameter.empty()) {
            auto* p = FindParameter(s.speedParameter);
            if (!p || p->type != AnimatorParameterType::Float)
                ctx.Fail(at("states", i, "speedParameter"), "no float parameter '" + s.speedParameter + "'");
        }
        // Behaviours must be registered before a controller that names them is parsed, or loading
        // fails here.
        for (auto& b : s.behaviours)
            if (!Behaviours().count(b)) ctx.Fail(at("states", i, "behaviours"), "no state behaviour '" + b + "'");
    }
    for (size_t i = 0; i < transitions.size(); ++i) {
        auto& t = transitions[i];
        if (t.from != kAnyState && !FindState(t.from))
            ctx.Fail(at("transitions", i, "from"), "no state '" + t.from + "'");
        if (!FindState(t.to)) ctx.Fail(at("transitions", i, "to"), "no state '" + t.to + "'");
        // With neither, ConditionsHold would be true at once and the state would be left on its
        // first step.
        if (t.conditions.empty() && !t.hasExitTime)
            ctx.Fail(at("transitions", i, "conditions"), "a transition needs conditions or an exit time");
        for (auto& c : t.conditions) {
            auto* p = FindParameter(c.parameter);
            if (!p) ctx.Fail(at("transitions", i, "conditions"), "no parameter '" + c.parameter + "'");
            bool ok = false;
            // A parameter stores a float and a bool side by side, and ConditionsHold reads one of
            // them by mode alone. The mode must therefore fit the declared type here.
            switch (c.mode) {
                case AnimatorConditionMode::Greater:
                case AnimatorConditionMode::Less:
                    ok = p->type == AnimatorParameterType::Float;
                    break;
                case AnimatorConditionMode::True:
                case AnimatorConditionMode::False:
                    ok = p->type == AnimatorParameterType::Bool;
                    break;
                case AnimatorConditionMode::Trigger:
                    ok = p->type == AnimatorParameterType::Trigger;
                    break;
            }
            if (!ok)
                ctx.Fail(at("transitions", i, "conditions"),
                         std::string("mode ") + EnumName(c.mode) + " does not fit parameter '" + c.parameter + "'");
        }
    }
}

// Turns names into indices, with -1 for "none". The transitions keep pointers into this object's
// own list, so the lists must not change afterwards, and a copied controller has to be compiled
// again before use.
void AnimatorController::Compile() {
    Compiled c;
    c.defaultState = defaultState.empty() ? 0 : std::max(0, StateIndex(defaultState));
    auto clipIndex = [&](const std::string& name) {
        for (size_t i = 0; i < clips.size(); ++i)
            if (clips[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (auto& st : states) {
        c.stateClip.push_back(st.clip.empty() ? -1 : clipIndex(st.clip));
        c.stateSpeedParameter.push_back(st.speedParameter.empty() ? -1 : ParameterIndex(st.speedParameter));
    }
    c.fromState.resize(states.size());
    for (auto& t : transitions) {
        Compiled::Transition ct;
        ct.def = &t;
        ct.to = StateIndex(t.to);
        for (auto& cond : t.conditions)
            ct.conditions.push_back({ParameterIndex(cond.parameter), cond.mode, cond.threshold});
        // The index cast below relies on Validate having found the "from" state; a -1 would become
        // a huge index.
        if (t.from == kAnyState)
            c.anyState.push_back(std::move(ct));
        else
            c.fromState[static_cast<size_t>(StateIndex(t.from))].push_back(std::move(ct));
    }
    // Paths are numbered in the order first seen over all clips. If one clip animates "" and "Arm"
    // and the next only "Arm", the paths are "", "Arm" and the second clip's row is -1, 0.
    for (auto& clip : clips)
        for (auto& t : clip.tracks)
            if (std::find(c.paths.begin(), c.paths.end(), t.path) == c.paths.end()) c.paths.push_back(t.path);
    for (auto& clip : clips) {
        std::vector<int> tracks(c.paths.size(), -1);
        // The last track of a path wins, as it always has.
        for (size_t i = 0; i < clip.tracks.size(); ++i) {
            auto at = std::find(c.paths.begin(), c.paths.end(), clip.tracks[i].path) - c.paths.begin();
            tracks[static_cast<size_t>(at)] = static_cast<int>(i);
        }
        c.clipTracks.push_back(std::move(tracks));
    }
    compiled = std::move(c);
}

namespace {
std::map<std::string, AnimatorControllerRef>& ControllerCache() {
    static std::map<std::string, AnimatorControllerRef> c;
    return c;
}
}  // namespace

// The order matters: unknown keys can be told only once Fields has asked for all known ones, and
// Compile needs validated references. It compiles in the shared object itself, so the pointers
// made by Compile stay good.
AnimatorControllerRef AnimatorController::Parse(FieldReader j, const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    ctx.objectPath = "controller";
    if (!j.IsObject()) ctx.Fail("", "expected a controller object");
    auto c = std::make_shared<AnimatorController>();
    FieldIO io(j, ctx);
    c->Fields(io);
    io.CheckUnknown();
    c->Validate(ctx);
    c->Compile();
    return c;
}

AnimatorControllerRef AnimatorController::Load(const std::string& path) {
    auto file = Resources::Resolve(path, {".json"}).string();
    if (file.empty()) throw ContentError(path + ": no such animator controller");
    // Keyed by the resolved file, so two spellings of one resource share a controller. A failed
    // parse throws before the cache is written, so it is tried again next time.
    if (auto it = ControllerCache().find(file); it != ControllerCache().end()) return it->second;
    auto doc = Resources::LoadDoc(path);
    auto parsed = Parse(doc->Root(), path);
    // Parse made the object non-const, so casting the const away is well defined. It is done
    // before the controller is cached or handed out.
    auto owned = std::const_pointer_cast<AnimatorController>(parsed);
    owned->path = path;
    ControllerCache()[file] = parsed;
    return parsed;
}

// Animators hold their controller by shared pointer and keep playing it; only later loads read the
// file again.
void AnimatorController::ClearCache() { ControllerCache().clear(); }

void FieldCodec<AnimatorControllerRef>::Read(FieldReader j, AnimatorControllerRef& v, LoadContext& ctx,
                                             const std::string& f) {
    try {
        if (j.IsNull())
            v.reset();
        else if (j.IsString())
            v = AnimatorController::Load(j.Text());
        else if (j.IsObject())
            v = AnimatorController::Parse(j, ctx.Where(f));
        else
            ctx.Fail(f, "expected a controller's resource path or a controller object");
    } catch (const ContentError& e) {
        // A failure in a named resource is reported again with the field that refers to it. An
        // inline controller was parsed with this field's location as its file name, so its error
        // passes on unchanged.
        if (j.IsString()) ctx.Fail(f, e.what());
        throw;
    }
}

// The path decides the form: a controller from Load is written as its path, one parsed inline is
// written out in full.
void FieldCodec<AnimatorControllerRef>::Write(FieldWriter j, const AnimatorControllerRef& v, LoadContext& ctx) {
    if (!v)
        j.SetNull();
    else if (!v->path.empty())
        j.Set(v->path);
    else
        FieldCodec<AnimatorController>::Write(j, *v, ctx);
}

// ---- Animator --------------------------------------------------------------

void Animator::RegisterStateBehaviour(const std::string& name, StateBehaviour onEnter) {
    // Registering a name again replaces the old function, also for controllers already loaded,
    // because EnterState looks the name up at each entry.
    Behaviours()[name] = std::move(onEnter);
}
bool Animator::HasStateBehaviour(const std::string& name) { return Behaviours().count(name) > 0; }

// Unbind comes first, while the old offsets are still known. The state and clip pointers lead into
// the old controller and the indices into its tables, so all are dropped with it. Before the
// animator is bound this only stores the controller and its parameter defaults; binding and the
// default state then wait for Awake, Play or Step.
void Animator::SetController(AnimatorControllerRef c) {
    Unbind();
    controller_ = std::move(c);
    params_.clear();
    state_.clear();
    stateIndex_ = -1;
    stateDef_ = nullptr;
    clip_ = nullptr;
    clipIndex_ = -1;
    time_ = 0;
    if (!controller_) return;
    for (auto& p : controller_->parameters) params_.push_back(Param{p.type, p.defaultFloat, p.defaultBool});
    if (bound_) {
        Bind();
        EnterDefaultState();
        Apply();
    }
}

Animator::Param* Animator::Find(const std::string& name, AnimatorParameterType type) {
    return const_cast<Param*>(std::as_const(*this).Find(name, type));
}
// The type must match as well as the name, so asking for a bool called "Walk" that is declared a
// trigger counts as missing. On null the setters do nothing and the getters give 0 or false.
const Animator::Param* Animator::Find(const std::string& name, AnimatorParameterType type) const {
    int i = controller_ ? controller_->ParameterIndex(name) : -1;
    if (i >= 0 && params_[static_cast<size_t>(i)].type == type) return &params_[static_cast<size_t>(i)];
    // Warn once per name, so a wrong name shows in the log without flooding it.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        Log::Error("animator on " + (gameObject() ? gameObject()->FullPath() : std::string("?")) + ": no " +
                   EnumName(type) + " parameter '" + name + "'");
    }
    return nullptr;
}

void Animator::SetFloat(const std::string& n, float v) {
    if (auto* p = Find(n, AnimatorParameterType::Float)) p->f = v;
}
void Animator::SetBool(const std::string& n, bool v) {
    if (auto* p = Find(n, AnimatorParameterType::Bool)) p->b = v;
}
// The trigger stays set until a transition that lists it is taken or ResetTrigger is called, so it
// may be set well before it is used.
void Animator::SetTrigger(const std::string& n) {
    if (auto* p = Find(n, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(const std::string& n) {
    if (auto* p = Find(n, AnimatorParameterType::Trigger)) p->b = false;
}
float Animator::GetFloat(const std::string& n) const {
    auto* p = Find(n, AnimatorParameterType::Float);
    return p ? p->f : 0.f;
}
bool Animator::GetBool(const std::string& n) const {
    auto* p = Find(n, AnimatorParameterType::Bool);
    return p && p->b;
}
bool Animator::GetTrigger(const std::string& n) const {
    auto* p = Find(n, AnimatorParameterType::Trigger);
    return p && p->b;
}
bool Animator::HasParameter(const std::string& n) const { return controller_ && controller_->ParameterIndex(n) >= 0; }

float Animator::NormalizedTime() const {
    if (!clip_) return time_;  // a state without a clip counts one per second
    return time_ / clip_->length;
}

// Time is neither wrapped nor clamped, so this stays true for as long as the state is held. The
// small tolerance absorbs rounding from adding up frame times. States that loop or have no clip
// never finish.
bool Animator::HasFinished(const std::string& state) const {
    return state_ == state && clip_ && !clip_->loop && time_ >= clip_->length - 1e-6f;
}

// Ignores transitions and conditions and leaves triggers as they are. Playing the current state
// enters it again and runs its behaviours again. An unknown state is logged and changes nothing.
void Animator::Play(const std::string& state, float normalizedTime) {
    int index = controller_ ? controller_->StateIndex(state) : -1;
    if (index < 0) {
        Log::Error("animator on " + gameObject()->FullPath() + ": no state '" + state + "'");
        return;
    }
    if (!bound_) Bind();
    int clip = controller_->compiled.stateClip[static_cast<size_t>(index)];
    // Entry takes seconds: 0.5 on a clip of length 2 starts at 1.0. Without a clip the factor is
    // 1, matching NormalizedTime. Events before the start point are not fired.
    EnterState(index, normalizedTime * (clip >= 0 ? controller_->clips[static_cast<size_t>(clip)].length : 1.f));
    Apply();
}

// The factors multiply: an animator speed of 1, a state speed of 1.5 and a parameter of 2 give 3.
// A parameter at 0 holds the state still.
float Animator::StateSpeed() const {
    if (!stateDef_) return speed;
    float s = speed * stateDef_->speed;
    if (int p = controller_->compiled.stateSpeedParameter[static_cast<size_t>(stateIndex_)]; p >= 0)
        s *= params_[static_cast<size_t>(p)].f;
    return s;
}

// Every condition must hold, and the exit time too if there is one. That time is compared
// unwrapped: 0.75 on a clip of length 2 is reached after 1.5 seconds at speed 1, and 1.5 on a
// looping clip means half-way through its second loop.
bool Animator::ConditionsHold(const AnimatorController::Compiled::Transition& t) const {
    if (t.def->hasExitTime && NormalizedTime() < t.def->exitTime - 1e-6f) return false;
    for (auto& c : t.conditions) {
        if (c.parameter < 0) return false;
        const Param& p = params_[static_cast<size_t>(c.parameter)];
        switch (c.mode) {
            case AnimatorConditionMode::Greater:
                if (!(p.f > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(p.f < c.threshold)) return false;
                break;
            case AnimatorConditionMode::True:
            case AnimatorConditionMode::Trigger:
                if (!p.b) return false;
                break;
            case AnimatorConditionMode::False:
                if (p.b) return false;
                break;
        }
    }
    return true;
}

// Clears only the triggers of the transition taken; others that are set stay pending for later
// steps.
void Animator::ConsumeTriggers(const AnimatorController::Compiled::Transition& t) {
    for (auto& c : t.conditions)
        if (c.mode == AnimatorConditionMode::Trigger && c.parameter >= 0)
            params_[static_cast<size_t>(c.parameter)].b = false;
}

// Takes the time in seconds. The behaviours run last, when every state field is already set, so
// they see the new state when they query the animator.
void Animator::EnterState(int state, float time) {
    const auto& c = controller_->compiled;
    stateIndex_ = state;
    stateDef_ = &controller_->states[static_cast<size_t>(state)];
    state_ = stateDef_->name;
    clipIndex_ = c.stateClip[static_cast<size_t>(state)];
    clip_ = clipIndex_ >= 0 ? &controller_->clips[static_cast<size_t>(clipIndex_)] : nullptr;
    time_ = time;
    for (auto& b : stateDef_->behaviours)
        if (auto it = Behaviours().find(b); it != Behaviours().end()) it->second(*this, stateDef_->name);
}

void Animator::EnterDefaultState() { EnterState(controller_->compiled.defaultState, 0); }

void Animator::Unbind() {
    // Takes back the offsets applied, leaving the objects where they are placed.
    for (auto& b : bindings_)
        if (GameObject* g = b.target.Get()) {
            auto& tf = g->transform();
            Vec3 p = tf.localPosition();
            // Subtracts the offset instead of restoring a saved position, so moves made by other
            // code in the meantime are kept.
            if (b.pos) tf.SetLocalPosition({p.x - b.appliedPos.x, p.y - b.appliedPos.y, p.z});
            if (b.rot) tf.SetLocalRotation(tf.localRotation() - b.appliedRot);
        }
    bindings_.clear();
}

// Makes one binding per path and marks the channels that any clip animates, not just the current
// one. Apply can then return a channel to rest when the playing clip has no keys for it.
void Animator::Bind() {
    Unbind();
    // Set even without a controller, so that a later SetController binds and starts playing at
    // once.
    bound_ = true;
    if (!controller_) return;
    const auto& paths = controller_->compiled.paths;
    // Maps a path's number to its place in the bindings, -1 while it has none.
    std::vector<int> bindingOf(paths.size(), -1);
    for (auto& clip : controller_->clips)
        for (auto& t : clip.tracks) {
            auto slot = static_cast<size_t>(std::find(paths.begin(), paths.end(), t.path) - paths.begin());
            if (bindingOf[slot] < 0) {
                // A child that is not there is reported at each of its tracks, as before.
                GameObject* g = (t.path.empty() || t.path == ".") ? gameObject() : gameObject()->Find(t.path);
                if (!g) {
                    Log::Error("animator on " + gameObject()->FullPath() + ": no child '" + t.path + "'");
                    continue;
                }
                Binding b;
                b.path = static_cast<int>(slot);
                b.target = g;
                bindingOf[slot] = static_cast<int>(bindings_.size());
                bindings_.push_back(b);
            }
            // Looked up after the push_back above, which may move the whole vector.
            auto it = bindings_.begin() + bindingOf[slot];
            it->pos |= !t.position.empty();
            it->rot |= !t.rotation.empty();
            it->scale |= !t.scale.empty();
            it->color |= !t.color.empty();
            it->sprite |= !t.sprite.empty();
        }
    // The rest pose is the placement now, before any clip touched it.
    for (auto& b : bindings_) {
        GameObject* g = b.target.Get();
        b.restScale = g->transform().localScale();
        // The first component that can show a colour is taken, in component order.
        for (auto& c : g->Components())
            if (auto* ct = dynamic_cast<ColorTarget*>(c.get())) {
                b.colorOwner = c.get();
                b.colorTarget = ct;
                b.restColor = ct->GetColor();
                break;
            }
        b.restSprite = animator_sprites::Get(*g);
        if (auto* r = g->GetComponent<SpriteRenderer>()) b.spriteRenderer = r;
        if (auto* i = g->GetComponent<SpriteTarget>()) {
            // The Ref needs a Component, so the target is cast across to its component side. Apply
            // uses the raw pointer only while this Ref still resolves.
            b.spriteOwner = dynamic_cast<Component*>(i);
            b.spriteTarget = i;
        }
    }
}

namespace {
template <class K, class V, class Lerp>
V Sample(const std::vector<K>& keys, float t, Lerp lerp) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const K& k) { return x < k.time; });
    const K& b = *it;
    const K& a = *(it - 1);
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1.f;
    return lerp(a.value, b.value, u);
}
float LerpF(float a, float b, float u) { return a + (b - a) * u; }
Vec2 LerpV(Vec2 a, Vec2 b, float u) { return a + (b - a) * u; }
}  // namespace

// Poses each bound object for the current time. A channel without keys in the current clip, or a
// state without a clip, gets the neutral value: offset 0, scale 1, white, or the rest sprite.
void Animator::Apply() {
    float t = time_;
    // A looping clip wraps, so 2.5 seconds on length 1 samples at 0.5. Any other clip holds its
    // last pose.
    if (clip_) t = clip_->loop ? std::fmod(time_, clip_->length) : std::min(time_, clip_->length);
    for (auto& b : bindings_) {
        GameObject* g = b.target.Get();
        if (!g) continue;
        const AnimationTrack* track = nullptr;
        if (clip_) {
            int i = controller_->compiled.clipTracks[static_cast<size_t>(clipIndex_)][static_cast<size_t>(b.path)];
            if (i >= 0) track = &clip_->tracks[static_cast<size_t>(i)];
        }
        auto& tf = g->transform();
        if (b.pos) {
            Vec2 off = track && !track->position.empty() ? Sample<Vec2Key, Vec2>(track->position, t, LerpV) : Vec2{};
            Vec3 p = tf.localPosition();
            // Swaps the old offset for the new one. With x at 10, of which 2 was applied, a new
            // offset of 3 gives 11; had other code moved the object by 5 in between, the result
            // would be 16.
            tf.SetLocalPosition({p.x - b.appliedPos.x + off.x, p.y - b.appliedPos.y + off.y, p.z});
            b.appliedPos = off;
        }
        if (b.rot) {
            float r = track && !track->rotation.empty() ? Sample<FloatKey, float>(track->rotation, t, LerpF) : 0.f;
            tf.SetLocalRotation(tf.localRotation() - b.appliedRot + r);
            b.appliedRot = r;
        }
        if (b.scale) {
            Vec2 s = track && !track->scale.empty() ? Sample<Vec2Key, Vec2>(track->scale, t, LerpV) : Vec2{1, 1};
            // Unlike position, scale is computed from the rest value each time, so changes made by
            // other code to a scale that is animated are overwritten.
            tf.SetLocalScale({b.restScale.x * s.x, b.restScale.y * s.y, b.restScale.z});
        }
        if (b.color) {
            Color k =
                track && !track->color.empty() ? Sample<ColorKey, Color>(track->color, t, Color::Lerp) : Color::White();
            Color c{b.restColor.r * k.r, b.restColor.g * k.g, b.restColor.b * k.b, b.restColor.a * k.a};
            if (b.colorOwner.Get()) b.colorTarget->SetColor(c);
        }
        if (b.sprite) {
            std::shared_ptr<const Sprite> s = b.restSprite;
            // Sprites do not blend: the last key at or before the time wins, and until the first
            // key the rest sprite shows.
            if (track && !track->sprite.empty() && t >= track->sprite.front().time) {
                for (auto& k : track->sprite)
                    if (k.time <= t) s = k.sprite;
            }
            if (auto* r = b.spriteRenderer.Get())
                r->SetSprite(s);
            else if (b.spriteOwner.Get())
                b.spriteTarget->SetSprite(s);
        }
    }
}

// Takes unwrapped state times. A step that does not move forward, with zero or negative speed,
// fires nothing.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || to <= from) return;
    // The receivers are gathered at the first event that falls in the step.
    std::vector<AnimationEventReceiver*> receivers;
    bool gathered = false;
    auto fire = [&](const std::string& name) {
        if (!gathered) {
            gathered = true;
            for (auto& c : gameObject()->Components())
                if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()); r && c->Alive()) receivers.push_back(r);
        }
        for (auto* r : receivers) r->OnAnimationEvent(name);
    };
    // Events in (from, to], at time 0 too when the state has just begun; a
    // looping clip fires each event once per loop passed.
    for (auto& e : clip.events) {
        if (e.time < 0 || e.time > clip.length) continue;
        if (!clip.loop) {
            // The start is excluded so that an event on a step's edge fires once: at 0.2 it fires
            // in the step from 0 to 0.2 and not in the next one from 0.2.
            if ((e.time > from || (from == 0 && e.time == 0)) && e.time <= to) fire(e.name);
            continue;
        }
        // Finds the event's latest occurrence at or before the step's start, then moves to the
        // next one. With length 1, an event at 0.5 and a step from 0.4 to 1.6, k is -1, at goes
        // from -0.5 to 0.5, and it fires at 0.5 and 1.5.
        double k = std::floor((from - e.time) / clip.length);
        double at = e.time + k * clip.length;
        if (at < from + 1e-6 && !(from == 0 && at == 0)) at += clip.length;
        // The guard caps one event at 64 calls a step, so a huge time step over a very short clip
        // cannot stall the frame.
        for (int guard = 0; at <= to && guard < 64; ++guard, at += clip.length) fire(e.name);
    }
}

// Events of the old state come before its transitions, and the pose comes last, so a state entered
// in this step is already shown by it. Time left over is not carried into the new state, which
// starts at 0.
void Animator::Step(float dt) {
    if (!controller_) return;
    if (!bound_) Bind();
    if (!stateDef_) EnterDefaultState();
    float before = time_;
    time_ += dt * StateSpeed();
    if (clip_) FireEvents(*clip_, before, time_);
    if (!controller_) return;  // an event handler may have cleared it
    // One transition a step: "AnyState" ones first, then the current state's, in authored order.
    const auto& compiled = controller_->compiled;
    const AnimatorController::Compiled::Transition* taken = nullptr;
    for (auto& t : compiled.anyState) {
        // Without this check a bool that stays true would restart the state on every step and hold
        // it at its start.
        if (t.to == stateIndex_ && !t.def->canTransitionToSelf) continue;
        if (!ConditionsHold(t)) continue;
        taken = &t;
        break;
    }
    if (!taken && stateIndex_ >= 0)
        for (auto& t : compiled.fromState[static_cast<size_t>(stateIndex_)])
            if (ConditionsHold(t)) {
                taken = &t;
                break;
            }
    if (taken) {
        // Cleared before entering, so a trigger that a behaviour sets on entry survives to the
        // next step.
        ConsumeTriggers(*taken);
        EnterState(taken->to, 0);
    }
    Apply();
}

void Animator::Awake() {
    Bind();
    // A state already chosen by an earlier Play is kept.
    if (controller_ && !stateDef_) {
        EnterDefaultState();
        Apply();
    }
}

void Animator::Update() {
    // A frozen scene's pictures hold still with its clock.
    if (!Freeze::Frozen(gameObject())) Step(Time::deltaTime());
}

void Animator::Fields(FieldIO& io) {
    // Works on a copy so that reading goes through SetController, which resets the parameters and
    // the state; assigning the member directly would leave them belonging to the old controller.
    AnimatorControllerRef c = controller_;
    io("controller", c);
    io("speed", speed);
    if (io.Reading()) SetController(c);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, Animator)
