#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"

namespace eng {

// A value drawn uniformly from [min, max]; written as a number or [min, max].
struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float v) : min(v), max(v) {}
    FloatRange(float a, float b) : min(a), max(b) {}
    float Draw() const;
};
template <>
struct FieldCodec<FloatRange> {
    static void Read(FieldReader j, FloatRange& v, LoadContext& ctx, const std::string& f);
    static void Write(FieldWriter j, const FloatRange& v, LoadContext&);
};

// A colour between two colours (each channel drawn on one fraction);
// written as one colour or as [colour, colour].
struct ColorRange {
    Color min, max;
    ColorRange() = default;
    ColorRange(Color c) : min(c), max(c) {}
    ColorRange(Color a, Color b) : min(a), max(b) {}
    Color Draw() const;
};
template <>
struct FieldCodec<ColorRange> {
    static void Read(FieldReader j, ColorRange& v, LoadContext& ctx, const std::string& f);
    static void Write(FieldWriter j, const ColorRange& v, LoadContext& ctx);
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
    void Fields(FieldIO& io);
};

struct GradientKey {
    float time = 0;  // fraction of the particle's life, 0..1
    Color color;
    void Fields(FieldIO& io);
};

// Plain values: a compiled template copies them as they are, not through JSON.
template <>
struct RefersIntoTree<ParticleBurst> : std::false_type {};
template <>
struct RefersIntoTree<GradientKey> : std::false_type {};

enum class ParticleShape { Point, Circle };
template <>
struct EnumNames<ParticleShape> {
    static const std::vector<std::pair<ParticleShape, const char*>>& List();
};

// A small CPU emitter drawn as textured quads. Emission runs for `duration`
// seconds (repeating when `loop`), by `rateOverTime` and `bursts`. Particles
// are simulated in world space, so a moving emitter leaves them behind.
class ParticleSystem : public Component, public Renderable {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    FloatRange startLifetime{1};
    FloatRange startSpeed{2};
    FloatRange startSize{0.3f};
    FloatRange startRotation{0};
    ColorRange startColor;
    // Multiplies the start colour over each particle's life; none when empty.
    std::vector<GradientKey> colorOverLifetime;
    // Multiplies the size over each particle's life: end size / start size.
    float sizeOverLifetime = 1;
    float gravity = 0;  // world units per second squared, downwards
    float rateOverTime = 0;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Point;
    float radius = 0.5f;   // circle: particles start inside it and fly outwards
    float direction = 90;  // point: degrees, 90 is up
    float spread = 360;    // point: degrees around `direction`
    int maxParticles = 500;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void SetSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }

    void Play();
    // Stops emitting; the particles out there live their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // Still emitting or still has particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // Advances the emitter by `dt`; Update calls it with the frame time.
    void Simulate(float dt);

    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1, size = 0.3f, rotation = 0;
        Color color;
        // The emitter's steps this particle has moved through.
        uint64_t moved = 0;
    };
    // Brought up to date first: see CatchUp.
    const std::vector<Particle>& Particles() const;
    // The colour of a particle now, its start colour times the gradient.
    Color ColorOf(const Particle& p) const;

    void Awake() override;
    void Update() override;
    Renderable* AsRenderable() override { return this; }
    void Submit(RenderList& list) override;
    void Fields(FieldIO& io) override;

private:
    void Spawn();
    void EmitCycle(float from, float to);
    // Ages and deaths are counted every step, since they decide how many
    // particles there are (and so how many random draws the next spawn
    // makes); motion only matters to whoever looks at the particles, so the
    // steps are logged and each particle moves through those it missed when
    // asked, in the same order of operations as stepping at once.
    void CatchUp() const;
    void DropSteps() const;
    uint64_t StepsTaken() const { return stepsDropped_ + steps_.size(); }

    struct Step {
        float dt, g;
    };
    mutable std::vector<Particle> particles_;
    // Steps some particle still has to move through, after stepsDropped_ others.
    mutable std::vector<Step> steps_;
    mutable uint64_t stepsDropped_ = 0;
    std::shared_ptr<const Sprite> sprite_;
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace eng
