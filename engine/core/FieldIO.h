#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FieldNode.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;

// Authored content that cannot be used; the message names file, object and field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names of an enumeration's members as templates write them. Specialise with
//   static const std::vector<std::pair<E, const char*>>& List();
template <class E>
struct EnumNames;

template <class E>
const char* EnumName(E value) {
    for (auto& [v, n] : EnumNames<E>::List())
        if (v == value) return n;
    return "";
}
template <class E>
bool EnumFromName(const std::string& name, E& out) {
    for (auto& [v, n] : EnumNames<E>::List())
        if (name == n) {
            out = v;
            return true;
        }
    return false;
}

}  // namespace eng

// An enumeration and the names templates write for it, from one list of
// (member, value) rows, so the two cannot part:
//   #define LIUYAN_SIDES(X) X(Left, 0) X(Right, 1)
//   LIUYAN_ENUM(Side, LIUYAN_SIDES)
// The names come in the list's order.
#define LIUYAN_ENUM_MEMBER(name, value) name = (value),
#define LIUYAN_ENUM_ENTRY(name, value) {Self::name, #name},
#define LIUYAN_ENUM(E, LIST)                                                                      \
    enum class E : std::int32_t { LIST(LIUYAN_ENUM_MEMBER) };                                     \
    template <>                                                                                   \
    struct eng::EnumNames<E> {                                                                    \
        using Self = E;                                                                           \
        static const std::vector<std::pair<E, const char*>>& List() {                             \
            static const std::vector<std::pair<E, const char*>> list = {LIST(LIUYAN_ENUM_ENTRY)}; \
            return list;                                                                          \
        }                                                                                         \
    };

namespace eng {

// Where a field is being read: used for every message and for references
// that can only be resolved once the whole object tree exists.
struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string component;
    GameObject* root = nullptr;
    std::vector<std::function<void()>> fixups;
    // Objects whose reading failed part way: kept alive until the context
    // ends, since fixups registered for their components still point at them.
    std::vector<std::shared_ptr<GameObject>> discarded;
    // Set while a compiled template is copied: references inside the tree
    // are written as [object, component] positions in depth-first order
    // (component -1 for the object itself) instead of child paths, so that
    // objects of the same name cannot be confused.
    const std::unordered_map<const GameObject*, int>* positionOf = nullptr;
    const std::vector<GameObject*>* objects = nullptr;

    std::string Where(const std::string& field) const {
        std::string s = file + ": object '" + objectPath + "'";
        if (!component.empty()) s += ", component " + component;
        if (!field.empty()) s += ", field '" + field + "'";
        return s;
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw ContentError(Where(field) + ": " + what);
    }
    // When set, errors are gathered here and reading goes on, so that every
    // error of a file is reported at once.
    std::vector<std::string>* errors = nullptr;
    // Records the error and carries on when gathering; otherwise as Fail.
    void Report(const std::string& field, const std::string& what) const {
        if (!errors) Fail(field, what);
        errors->push_back(Where(field) + ": " + what);
    }
    // Inside a catch of ContentError: keeps it when gathering, else rethrows.
    void Gather(const ContentError& e) const {
        if (!errors) throw;
        errors->push_back(e.what());
    }
};

class FieldIO;

template <class T, class Enable = void>
struct FieldCodec;

template <class T>
concept HasFields = requires(T t, FieldIO& io) {
    t.Fields(io);
};

// Fields whose values point into their object tree: copied through their
// codec (with positions for references), everything else by value.
template <class T, class Enable = void>
struct RefersIntoTree : std::false_type {};
template <class T>
struct RefersIntoTree<Ref<T>> : std::true_type {};
template <class T>
struct RefersIntoTree<std::vector<T>> : RefersIntoTree<T> {};
template <class T>
struct RefersIntoTree<T, std::enable_if_t<HasFields<T> && !std::is_base_of_v<Object, T>>> : std::true_type {};

// The field values of one component of a compiled template, in the order
// its Fields() lists them.
struct FieldSnapshot {
    struct Slot {
        const char* name;
        const std::type_info* type;
        // A T, or for fields that refer into the tree a node of `format`
        // written by its codec.
        std::shared_ptr<const void> value;
    };
    std::vector<Slot> slots;
    // Holds the nodes of the fields that refer into the tree.
    const FieldFormat* format = nullptr;
};

// One reader and one writer for every component: components list their
// fields once in Fields(FieldIO&), and this class walks them either way.
// Snapshot and Apply copy a compiled template's values without reading the
// file again; Apply counts as reading, so what a component does after
// reading still happens.
class FieldIO {
public:
    enum class Mode { Read, Write, Snapshot, Apply };
    FieldIO(FieldReader node, LoadContext& ctx) : mode_(Mode::Read), reader_(node), ctx_(ctx) {}
    FieldIO(FieldWriter node, LoadContext& ctx) : mode_(Mode::Write), writer_(node), ctx_(ctx) {}
    FieldIO(Mode mode, FieldSnapshot& snapshot, LoadContext& ctx) : mode_(mode), snapshot_(&snapshot), ctx_(ctx) {}

    bool Reading() const { return mode_ == Mode::Read || mode_ == Mode::Apply; }
    // Reading a record inside a field: messages name "field.member".
    void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }
    LoadContext& Context() { return ctx_; }

    // An optional field: when missing, the member keeps its default.
    template <class T>
    FieldIO& operator()(const char* name, T& value) {
        return Field(name, value, false);
    }
    // A required field: missing is an error.
    template <class T>
    FieldIO& Required(const char* name, T& value) {
        return Field(name, value, true);
    }

    // Rejects members that no field declared (typos), naming each.
    void CheckUnknown(const std::set<std::string>& allowed = {}) const {
        if (mode_ != Mode::Read || !reader_.IsObject()) return;
        for (auto& k : reader_.Names())
            if (!Visited(k) && !allowed.count(k)) ctx_.Report(prefix_ + k, "no such field");
    }

private:
    template <class T>
    FieldIO& Field(const char* name, T& value, bool required) {
        switch (mode_) {
            case Mode::Read: {
                visited_.push_back(name);
                FieldReader member = reader_.Find(name);
                if (!member.Exists()) {
                    if (required) ctx_.Report(prefix_ + name, "missing (the field is required)");
                    break;
                }
                try {
                    FieldCodec<T>::Read(member, value, ctx_, prefix_ + name);
                } catch (const ContentError& e) {
                    ctx_.Gather(e);
                }
                break;
            }
            case Mode::Write:
                FieldCodec<T>::Write(writer_.Member(name), value, ctx_);
                break;
            case Mode::Snapshot:
                if constexpr (RefersIntoTree<T>::value) {
                    std::shared_ptr<void> node = snapshot_->format->NewNode();
                    FieldCodec<T>::Write(FieldWriter(*snapshot_->format, node.get()), value, ctx_);
                    snapshot_->slots.push_back({name, &typeid(T), std::move(node)});
                } else {
                    snapshot_->slots.push_back({name, &typeid(T), std::make_shared<const T>(value)});
                }
                break;
            case Mode::Apply: {
                if (next_ >= snapshot_->slots.size()) ctx_.Fail(name, "not in the compiled template");
                const FieldSnapshot::Slot& slot = snapshot_->slots[next_++];
                // Pointers first: the same literal and the same type_info are
                // nearly always the same object, and names compare slowly.
                if ((slot.name != name && std::strcmp(slot.name, name) != 0) ||
                    (slot.type != &typeid(T) && *slot.type != typeid(T)))
                    ctx_.Fail(name, "not in the compiled template");
                if constexpr (RefersIntoTree<T>::value)
                    FieldCodec<T>::Read(FieldReader(*snapshot_->format, slot.value.get()), value, ctx_, name);
                else
                    value = *static_cast<const T*>(slot.value.get());
                break;
            }
        }
        return *this;
    }

    Mode mode_;
    std::string prefix_;
    // The node of Read or of Write.
    FieldReader reader_;
    FieldWriter writer_;
    FieldSnapshot* snapshot_ = nullptr;
    size_t next_ = 0;
    LoadContext& ctx_;
    // The names of the fields read (a component lists a few dozen at most).
    std::vector<const char*> visited_;
    bool Visited(const std::string& name) const {
        for (const char* v : visited_)
            if (name == v) return true;
        return false;
    }
};

// The largest number a template may hold: no designer needs more, and sums
// of such numbers over a board stay far from any overflow.
inline constexpr double kTemplateNumberLimit = 1e6;

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(FieldReader j, T& v, LoadContext& ctx, const std::string& f) {
        if (!j.IsNumber()) ctx.Fail(f, "expected a number");
        if constexpr (std::is_integral_v<T>) {
            if (!j.IsInteger()) ctx.Fail(f, "expected a whole number");
        }
        const double n = j.Number<double>();
        if (!(n >= (std::is_unsigned_v<T> ? 0.0 : -kTemplateNumberLimit) && n <= kTemplateNumberLimit))
            ctx.Fail(f, std::is_unsigned_v<T> ? "expected a number from 0 to 1000000"
                                              : "expected a number from -1000000 to 1000000");
        v = j.Number<T>();
    }
    static void Write(FieldWriter j, const T& v, LoadContext&) { j.Set(v); }
};

template <>
struct FieldCodec<bool> {
    static void Read(FieldReader j, bool& v, LoadContext& ctx, const std::string& f) {
        if (!j.IsBool()) ctx.Fail(f, "expected true or false");
        v = j.Bool();
    }
    static void Write(FieldWriter j, const bool& v, LoadContext&) { j.Set(v); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(FieldReader j, std::string& v, LoadContext& ctx, const std::string& f) {
        if (!j.IsString()) ctx.Fail(f, "expected a text");
        v = j.Text();
    }
    static void Write(FieldWriter j, const std::string& v, LoadContext&) { j.Set(v); }
};

namespace detail {
inline void ReadFloats(FieldReader j, float* out, size_t min, size_t max, LoadContext& ctx, const std::string& f) {
    if (!j.IsArray() || j.Size() < min || j.Size() > max)
        ctx.Fail(f, "expected an array of " + std::to_string(min) + " to " + std::to_string(max) + " numbers");
    for (size_t i = 0; i < j.Size(); ++i) {
        if (!j[i].IsNumber()) ctx.Fail(f, "expected numbers");
        out[i] = j[i].Number<float>();
    }
}
}  // namespace detail

template <>
struct FieldCodec<Vec2> {
    static void Read(FieldReader j, Vec2& v, LoadContext& ctx, const std::string& f) {
        float a[2] = {0, 0};
        detail::ReadFloats(j, a, 2, 2, ctx, f);
        v = {a[0], a[1]};
    }
    static void Write(FieldWriter j, const Vec2& v, LoadContext&) { j.SetNumbers(v.x, v.y); }
};
template <>
struct FieldCodec<Vec3> {
    static void Read(FieldReader j, Vec3& v, LoadContext& ctx, const std::string& f) {
        float a[3] = {0, 0, 0};
        detail::ReadFloats(j, a, 2, 3, ctx, f);
        v = {a[0], a[1], a[2]};
    }
    static void Write(FieldWriter j, const Vec3& v, LoadContext&) { j.SetNumbers(v.x, v.y, v.z); }
};
// Colours are written as [r, g, b] or [r, g, b, a] on 0..255, or "#rrggbb(aa)".
template <>
struct FieldCodec<Color> {
    static void Read(FieldReader j, Color& v, LoadContext& ctx, const std::string& f) {
        if (j.IsString()) {
            std::string s = j.Text();
            if ((s.size() != 7 && s.size() != 9) || s[0] != '#') ctx.Fail(f, "expected #rrggbb or #rrggbbaa");
            auto hex = [&](size_t i) {
                try {
                    return std::stoi(s.substr(i, 2), nullptr, 16);
                } catch (...) {
                    ctx.Fail(f, "bad colour '" + s + "'");
                }
            };
            v = Color::FromBytes(hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 255);
            return;
        }
        float a[4] = {255, 255, 255, 255};
        detail::ReadFloats(j, a, 3, 4, ctx, f);
        v = Color(a[0] / 255.f, a[1] / 255.f, a[2] / 255.f, a[3] / 255.f);
    }
    static void Write(FieldWriter j, const Color& v, LoadContext&) {
        j.SetNumbers(v.r * 255.f, v.g * 255.f, v.b * 255.f, v.a * 255.f);
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(FieldReader j, E& v, LoadContext& ctx, const std::string& f) {
        if (!j.IsString() || !EnumFromName(j.Text(), v)) {
            std::string names;
            for (auto& [val, n] : EnumNames<E>::List()) names += std::string(names.empty() ? "" : ", ") + n;
            ctx.Fail(f, "expected one of: " + names);
        }
    }
    static void Write(FieldWriter j, const E& v, LoadContext&) { j.Set(EnumName(v)); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(FieldReader j, std::vector<T>& v, LoadContext& ctx, const std::string& f) {
        if (!j.IsArray()) ctx.Fail(f, "expected an array");
        v.clear();
        v.resize(j.Size());
        for (size_t i = 0; i < j.Size(); ++i) FieldCodec<T>::Read(j[i], v[i], ctx, f + "[" + std::to_string(i) + "]");
    }
    static void Write(FieldWriter j, const std::vector<T>& v, LoadContext& ctx) {
        j.SetArray();
        for (auto& e : v) FieldCodec<T>::Write(j.Append(), e, ctx);
    }
};

// Plain records (a struct with Fields) nest as objects, strictly.
template <class T>
struct FieldCodec<T, std::enable_if_t<HasFields<T> && !std::is_base_of_v<Object, T>>> {
    static void Read(FieldReader j, T& v, LoadContext& ctx, const std::string& f) {
        if (!j.IsObject()) ctx.Fail(f, "expected an object");
        FieldIO io(j, ctx);
        io.SetPrefix(f + ".");
        v.Fields(io);
        io.CheckUnknown();
    }
    static void Write(FieldWriter j, const T& v, LoadContext& ctx) {
        j.SetObject();
        FieldIO io(j, ctx);
        const_cast<T&>(v).Fields(io);
    }
};

}  // namespace eng
