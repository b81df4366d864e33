/*
 * Emits, ages, moves and draws particles. Update passes the frame time to Simulate, which ages and
 * removes particles at once, logs the step's motion, and then emits for the same slice of time.
 * Submit and Particles() replay the logged motion through CatchUp before positions are read. The
 * log, stepsDropped_ and each particle's moved count share one running step number, so steps may
 * leave the log only if stepsDropped_ grows by as many.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Freeze.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"

namespace eng {

// Equal ends use up no random number, so turning a fixed value into a range shifts the draws that
// come after it.
float FloatRange::Draw() const { return min == max ? min : Random::Range(min, max); }

Color ColorRange::Draw() const {
    if (min == max) return min;
    return Color::Lerp(min, max, Random::Range(0.f, 1.f));
}

void FieldCodec<FloatRange>::Read(FieldReader j, FloatRange& v, LoadContext& ctx, const std::string& f) {
    if (j.IsNumber()) {
        v = FloatRange(j.Number<float>());
        return;
    }
    float a[2] = {0, 0};
    detail::ReadFloats(j, a, 2, 2, ctx, f);
    if (a[1] < a[0]) ctx.Fail(f, "the range's minimum is above its maximum");
    v = FloatRange(a[0], a[1]);
}
void FieldCodec<FloatRange>::Write(FieldWriter j, const FloatRange& v, LoadContext&) {
    if (v.min == v.max)
        j.Set(v.min);
    else
        j.SetNumbers(v.min, v.max);
}

void FieldCodec<ColorRange>::Read(FieldReader j, ColorRange& v, LoadContext& ctx, const std::string& f) {
    // Two colours: an array whose members are colours themselves.
    if (j.IsArray() && j.Size() == 2 && !j[0].IsNumber()) {
        FieldCodec<Color>::Read(j[0], v.min, ctx, f + "[0]");
        FieldCodec<Color>::Read(j[1], v.max, ctx, f + "[1]");
        return;
    }
    // A single colour sets both ends, which makes Draw return it unchanged.
    Color c;
    FieldCodec<Color>::Read(j, c, ctx, f);
    v = ColorRange(c);
}
void FieldCodec<ColorRange>::Write(FieldWriter j, const ColorRange& v, LoadContext& ctx) {
    if (v.min == v.max) {
        FieldCodec<Color>::Write(j, v.min, ctx);
        return;
    }
    j.SetArray();
    FieldCodec<Color>::Write(j.Append(), v.min, ctx);
    FieldCodec<Color>::Write(j.Append(), v.max, ctx);
}

void ParticleBurst::Fields(FieldIO& io) { io("time", time)("count", count); }
void GradientKey::Fields(FieldIO& io) { io("time", time)("color", color); }

const std::vector<std::pair<ParticleShape, const char*>>& EnumNames<ParticleShape>::List() {
    static const std::vector<std::pair<ParticleShape, const char*>> l = {{ParticleShape::Point, "Point"},
                                                                         {ParticleShape::Circle, "Circle"}};
    return l;
}

void ParticleSystem::Play() {
    // Playing again while already playing does not rewind the cycle; a restart needs Stop first.
    if (playing_) return;
    playing_ = true;
    time_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
    DropSteps();
}

void ParticleSystem::DropSteps() const {
    // Adding the removed steps keeps StepsTaken() unchanged, so the particles' moved counts stay
    // valid.
    stepsDropped_ += steps_.size();
    steps_.clear();
}

void ParticleSystem::CatchUp() const {
    if (steps_.empty()) return;
    const uint64_t now = StepsTaken();
    for (auto& p : particles_) {
        for (uint64_t i = p.moved; i < now; ++i) {
            // moved counts from the emitter's first step, the log from stepsDropped_. With 10
            // dropped and 3 logged, a particle at 11 replays entries 1 and 2.
            const Step& s = steps_[i - stepsDropped_];
            // Velocity changes before position, one step at a time; merging several steps into one
            // would land the particle elsewhere.
            p.vel.y -= s.g * s.dt;
            p.pos = p.pos + p.vel * s.dt;
        }
        p.moved = now;
    }
    DropSteps();
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::Particles() const {
    CatchUp();
    return particles_;
}

void ParticleSystem::Emit(int count) {
    // Room for a burst at once, not one growth after another.
    size_t need = std::min(particles_.size() + static_cast<size_t>(std::max(0, count)),
                           static_cast<size_t>(std::max(0, maxParticles)));
    // Growing to at least double keeps a stream of small emissions from reallocating each time. A
    // negative count reserves nothing and spawns nothing.
    if (need > particles_.capacity()) particles_.reserve(std::max(need, particles_.capacity() * 2));
    for (int i = 0; i < count; ++i) Spawn();
}

namespace {
float EmitterScale(const Transform& t) {
    // Only the x scale counts, without its sign. A zero scale is treated as 1.
    float s = std::fabs(t.lossyScale().x);
    return s > 0 ? s : 1.f;
}
}  // namespace

void ParticleSystem::Spawn() {
    // At the limit the new particle is dropped before any random number is drawn; older ones are
    // not replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& tf = transform();
    float k = EmitterScale(tf);
    Particle p;
    Vec2 origin = tf.position().xy();
    float speed = startSpeed.Draw() * k;
    if (shape == ParticleShape::Circle) {
        // One angle sets both the starting place and the flight direction, so particles fly
        // straight out from the centre. The square root below evens out the density: a draw of
        // 0.25 lands at half the radius, the circle that holds a quarter of the area.
        float a = Random::Range(0.f, 2 * kPi);
        // Uniform over the disc.
        float r = radius * k * std::sqrt(Random::Range(0.f, 1.f));
        Vec2 dir{std::cos(a), std::sin(a)};
        p.pos = origin + dir * r;
        p.vel = dir * speed;
    } else {
        // The spread is centred on the direction: 90 with a spread of 30 gives 75 to 105 degrees,
        // turned further by the emitter's own rotation.
        float deg = direction + tf.rotation() + Random::Range(-spread * 0.5f, spread * 0.5f);
        float a = deg * kPi / 180.f;
        p.pos = origin;
        p.vel = Vec2{std::cos(a), std::sin(a)} * speed;
    }
    // The lower bound keeps age / life from dividing by zero.
    p.life = std::max(1e-3f, startLifetime.Draw());
    p.size = startSize.Draw() * k;
    p.rotation = startRotation.Draw();
    p.color = startColor.Draw();
    // Counts the steps logged so far as done, or the newcomer would replay motion from before it
    // was emitted.
    p.moved = StepsTaken();
    particles_.push_back(p);
}

// The window includes `from` but not `to`, so a burst on the border between two slices fires once.
void ParticleSystem::EmitCycle(float from, float to) {
    for (auto& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    if (rateOverTime > 0) {
        // Counted from the cycle's start, so rounding never loses a particle.
        auto upTo = [&](float t) { return static_cast<long long>(std::floor(double(rateOverTime) * t + 1e-4)); };
        // At a rate of 10, the slice from 0 to 0.25 emits 2 and the one from 0.25 to 0.5 emits 5 -
        // 2 = 3.
        Emit(static_cast<int>(upTo(to) - upTo(from)));
    }
}

void ParticleSystem::Simulate(float dt) {
    // Most systems wait with nothing alive: not even their scale is needed.
    if (dt <= 0 || (particles_.empty() && !playing_)) return;
    if (!particles_.empty()) {
        // Gravity and scale are stored with the step, so changing them later doesn't alter motion
        // that is still to be replayed.
        steps_.push_back({dt, gravity * EmitterScale(transform())});
        for (auto& p : particles_) p.age += dt;
        particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                        [](const Particle& p) { return p.age >= p.life - 1e-5f; }),
                         particles_.end());
        // Particles stay in the order they were emitted, so the first one
        // owes the most steps; those before it are owed by nobody.
        if (particles_.empty()) {
            DropSteps();
        } else if (size_t done = particles_.front().moved - stepsDropped_; done > 32 && done * 2 > steps_.size()) {
            // Trimming waits until more than 32 steps, and more than half the log, are finished,
            // so the rest isn't shifted every frame. With 100 logged, that takes 51.
            steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(done));
            stepsDropped_ += done;
        }
    }
    if (!playing_) return;
    // New particles start this step and age from the next one, so a burst at
    // 0 with a lifetime of 1 is gone exactly one second after it was emitted.
    float from = time_, to = time_ + dt;
    // Each pass covers one cycle's share of the step. With a looping duration of 1, time 0.9 and
    // dt 0.3, the first pass emits for 0.9 to 1 and the second for 0 to 0.2, where the time is
    // left.
    while (true) {
        float end = std::min(to, duration);
        EmitCycle(from, end);
        if (to < duration) {
            time_ = to;
            break;
        }
        if (!loop) {
            time_ = duration;
            playing_ = false;
            break;
        }
        to -= duration;
        from = 0;
        // A duration of zero never shortens `to`, so the loop would not end.
        if (duration <= 0) break;
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (colorOverLifetime.empty()) return p.color;
    float u = std::clamp(p.age / p.life, 0.f, 1.f);
    const auto& keys = colorOverLifetime;
    Color k = keys.front().color;
    // Before the first key and after the last, the nearest key's colour holds. The search expects
    // keys in ascending time.
    if (u >= keys.back().time) {
        k = keys.back().color;
    } else if (u > keys.front().time) {
        for (size_t i = 1; i < keys.size(); ++i)
            if (u <= keys[i].time) {
                float span = keys[i].time - keys[i - 1].time;
                // With keys at 0.2 and 0.6, a particle at 0.3 of its life is a quarter of the way
                // between them.
                k = Color::Lerp(keys[i - 1].color, keys[i].color, span > 0 ? (u - keys[i - 1].time) / span : 1.f);
                break;
            }
    }
    return {p.color.r * k.r, p.color.g * k.g, p.color.b * k.b, p.color.a * k.a};
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (particles_.empty() && !playing_) return;
    // A frozen emitter neither ages nor emits, but Submit still draws its particles where they
    // stand.
    if (!Freeze::Frozen(gameObject())) Simulate(Time::deltaTime());
}

void ParticleSystem::Submit(RenderList& list) {
    if (list.raycastOnly || particles_.empty() || !isActiveAndEnabled()) return;
    CatchUp();
    DrawCmd& cmd = list.AddGeometry();
    cmd.sortingLayer = SortingLayers::IndexOf(sortingLayer);
    cmd.order = sortingOrder;
    cmd.sprite = sprite_;
    // The particles' colours are carried by their vertices.
    cmd.color = Color::White();
    cmd.vertices.reserve(particles_.size() * 4);
    cmd.indices.reserve(particles_.size() * 6);
    // Texture rows run top-down, so the bottom corners take v = 1.
    static const Vec2 kCorner[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    static const Vec2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (auto& p : particles_) {
        // Goes linearly from 1 to sizeOverLifetime: with 0.5, a particle halfway through its life
        // has 0.75 of its starting size.
        float s = p.size * (1 + (sizeOverLifetime - 1) * std::clamp(p.age / p.life, 0.f, 1.f));
        float a = p.rotation * kPi / 180.f, c = std::cos(a), sn = std::sin(a);
        Color col = ColorOf(p);
        int base = static_cast<int>(cmd.vertices.size());
        for (int i = 0; i < 4; ++i) {
            Vec2 o = kCorner[i] * s;
            // The corner is turned about the particle's centre and then moved into place. The
            // emitter's transform isn't applied here, because positions are already in world
            // space.
            cmd.vertices.push_back({{p.pos.x + o.x * c - o.y * sn, p.pos.y + o.x * sn + o.y * c}, col, kUv[i]});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) cmd.indices.push_back(base + i);
    }
}

// The live particles and the cycle time are not among the fields.
void ParticleSystem::Fields(FieldIO& io) {
    io("duration", duration)("loop", loop)("playOnAwake", playOnAwake);
    io("startLifetime", startLifetime)("startSpeed", startSpeed)("startSize", startSize);
    io("startRotation", startRotation)("startColor", startColor)("colorOverLifetime", colorOverLifetime);
    io("sizeOverLifetime", sizeOverLifetime)("gravity", gravity)("rateOverTime", rateOverTime)("bursts", bursts);
    io("shape", shape)("radius", radius)("direction", direction)("spread", spread);
    io("maxParticles", maxParticles)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
    io("sprite", sprite_);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, ParticleSystem)
