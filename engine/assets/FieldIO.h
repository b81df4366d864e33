/*
 * Moves component fields between C++ values and JSON, with one Fields(FieldIO&) function serving
 * both directions. FieldIO looks up or creates the member for each named field and hands it to the
 * FieldCodec chosen by the field's type; vectors and nested records call further codecs in turn.
 * LoadContext travels along so that a failure deep inside can still name file, object and
 * component. When reading, CheckUnknown must come after Fields(), because only then are the
 * declared names known.
 */
#pragma once
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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

// A value missing from List() gives "", and if two names share a value the first one listed is
// written.
template <class E>
const char* EnumName(E value) {
    for (auto& [v, n] : EnumNames<E>::List())
        if (v == value) return n;
    return "";
}
// Names must match exactly, case included. out stays untouched when none does.
template <class E>
bool EnumFromName(const std::string& name, E& out) {
    for (auto& [v, n] : EnumNames<E>::List())
        if (name == n) {
            out = v;
            return true;
        }
    return false;
}

// Where a field is being read: used for every message and for references
// that can only be resolved once the whole object tree exists.
struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string component;
    GameObject* root = nullptr;
    std::vector<std::function<void()>> fixups;

    // Gives, for example, "Data/a: object 'Root/Box', component Label, field 'size'". An empty
    // component or field is left out of the text.
    std::string Where(const std::string& field) const {
        std::string s = file + ": object '" + objectPath + "'";
        if (!component.empty()) s += ", component " + component;
        if (!field.empty()) s += ", field '" + field + "'";
        return s;
    }
    // Being [[noreturn]], it lets codecs go on after a failed test as if the value were good, and
    // lets a lambda that returns a number end its catch block here.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw ContentError(Where(field) + ": " + what);
    }
};

class FieldIO;

// Has no general definition, so a field type without a codec fails to compile. Enable is the slot
// through which the enable_if specialisations below apply only to the types they fit.
template <class T, class Enable = void>
struct FieldCodec;

template <class T>
concept HasFields = requires(T t, FieldIO& io) {
    t.Fields(io);
};

// One reader and one writer for every component: components list their
// fields once in Fields(FieldIO&), and this class walks them either way.
class FieldIO {
public:
    enum class Mode { Read, Write };
    // The node and the context are held by reference, so both must outlive this object.
    FieldIO(Mode mode, nlohmann::json& node, LoadContext& ctx) : mode_(mode), node_(node), ctx_(ctx) {}

    bool Reading() const { return mode_ == Mode::Read; }
    LoadContext& Context() { return ctx_; }
    nlohmann::json& Node() { return node_; }

    template <class T>
    FieldIO& operator()(const char* name, T& value) {
        if (Reading()) {
            visited_.insert(name);
            auto it = node_.find(name);
            // A missing member is no error: value keeps what it held, so the defaults of the C++
            // type apply.
            if (it != node_.end()) FieldCodec<T>::Read(*it, value, ctx_, name);
        } else {
            // Indexing creates the member, and turns a node that is still null into an object.
            FieldCodec<T>::Write(node_[name], value, ctx_);
        }
        return *this;
    }

    // Rejects members that no field declared (typos), naming the first one.
    void CheckUnknown(const std::set<std::string>& allowed = {}) const {
        if (!node_.is_object()) return;
        for (auto& [k, v] : node_.items())
            if (!visited_.count(k) && !allowed.count(k)) ctx_.Fail(k, "no such field");
    }

private:
    Mode mode_;
    nlohmann::json& node_;
    LoadContext& ctx_;
    std::set<std::string> visited_;
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    // bool counts as arithmetic in C++ but is no number in JSON, so it is excluded here and has a
    // codec of its own.
    static void Read(const nlohmann::json& j, T& v, LoadContext& ctx, const std::string& f) {
        if (!j.is_number()) ctx.Fail(f, "expected a number");
        if constexpr (std::is_integral_v<T>) {
            // Goes by how the number is stored, not by its value: an int field takes 2 and refuses
            // 2.0, while a float field takes both.
            if (!j.is_number_integer()) ctx.Fail(f, "expected a whole number");
        }
        v = j.get<T>();
    }
    static void Write(nlohmann::json& j, const T& v, LoadContext&) { j = v; }
};

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& v, LoadContext& ctx, const std::string& f) {
        if (!j.is_boolean()) ctx.Fail(f, "expected true or false");
        v = j.get<bool>();
    }
    static void Write(nlohmann::json& j, const bool& v, LoadContext&) { j = v; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& v, LoadContext& ctx, const std::string& f) {
        if (!j.is_string()) ctx.Fail(f, "expected a text");
        v = j.get<std::string>();
    }
    static void Write(nlohmann::json& j, const std::string& v, LoadContext&) { j = v; }
};

namespace detail {
// out needs room for max floats. Entries beyond the array's length are not written, so what the
// caller put there serves as the default.
inline void ReadFloats(const nlohmann::json& j, float* out, size_t min, size_t max, LoadContext& ctx,
                       const std::string& f) {
    if (!j.is_array() || j.size() < min || j.size() > max)
        ctx.Fail(f, "expected an array of " + std::to_string(min) + " to " + std::to_string(max) + " numbers");
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.Fail(f, "expected numbers");
        out[i] = j[i].get<float>();
    }
}
}  // namespace detail

template <>
struct FieldCodec<Vec2> {
    static void Read(const nlohmann::json& j, Vec2& v, LoadContext& ctx, const std::string& f) {
        float a[2] = {0, 0};
        detail::ReadFloats(j, a, 2, 2, ctx, f);
        v = {a[0], a[1]};
    }
    static void Write(nlohmann::json& j, const Vec2& v, LoadContext&) { j = {v.x, v.y}; }
};
template <>
struct FieldCodec<Vec3> {
    static void Read(const nlohmann::json& j, Vec3& v, LoadContext& ctx, const std::string& f) {
        float a[3] = {0, 0, 0};
        // Two numbers are enough: [3, 4] leaves the third at 0 and gives (3, 4, 0).
        detail::ReadFloats(j, a, 2, 3, ctx, f);
        v = {a[0], a[1], a[2]};
    }
    static void Write(nlohmann::json& j, const Vec3& v, LoadContext&) { j = {v.x, v.y, v.z}; }
};
// Colours are written as [r, g, b] or [r, g, b, a] on 0..255, or "#rrggbb(aa)".
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& j, Color& v, LoadContext& ctx, const std::string& f) {
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            // 7 characters are the # and three pairs of digits; 9 add a pair for alpha.
            if ((s.size() != 7 && s.size() != 9) || s[0] != '#') ctx.Fail(f, "expected #rrggbb or #rrggbbaa");
            auto hex = [&](size_t i) {
                try {
                    // stoi throws exceptions of its own when it finds no digit, as in "#zz0000";
                    // the catch turns them into a ContentError that names the field.
                    return std::stoi(s.substr(i, 2), nullptr, 16);
                } catch (...) {
                    ctx.Fail(f, "bad colour '" + s + "'");
                }
            };
            // "#ff8000" gives 255, 128, 0 and, with no fourth pair, an alpha of 255.
            v = Color::FromBytes(hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 255);
            return;
        }
        // Filled with 255 so that a colour of three numbers comes out opaque.
        float a[4] = {255, 255, 255, 255};
        detail::ReadFloats(j, a, 3, 4, ctx, f);
        v = Color(a[0] / 255.f, a[1] / 255.f, a[2] / 255.f, a[3] / 255.f);
    }
    static void Write(nlohmann::json& j, const Color& v, LoadContext&) {
        // Scaled back to the 0..255 that Read divides by. Colours are written as an array even if
        // they were read from a "#" text.
        j = {v.r * 255.f, v.g * 255.f, v.b * 255.f, v.a * 255.f};
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& j, E& v, LoadContext& ctx, const std::string& f) {
        // The type is tested first because get<std::string>() throws a JSON error, without file or
        // field, on anything but a string.
        if (!j.is_string() || !EnumFromName(j.get<std::string>(), v)) {
            std::string names;
            for (auto& [val, n] : EnumNames<E>::List()) names += std::string(names.empty() ? "" : ", ") + n;
            ctx.Fail(f, "expected one of: " + names);
        }
    }
    static void Write(nlohmann::json& j, const E& v, LoadContext&) { j = EnumName(v); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx, const std::string& f) {
        if (!j.is_array()) ctx.Fail(f, "expected an array");
        // Clearing before resizing makes every element new, so a member missing from an element's
        // JSON gets its default and not a value left from an earlier read.
        v.clear();
        v.resize(j.size());
        // The index becomes part of the field's name, so an error in the third element of "points"
        // reads "points[2]".
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], v[i], ctx, f + "[" + std::to_string(i) + "]");
    }
    static void Write(nlohmann::json& j, const std::vector<T>& v, LoadContext& ctx) {
        j = nlohmann::json::array();
        for (auto& e : v) {
            nlohmann::json x;
            FieldCodec<T>::Write(x, e, ctx);
            j.push_back(std::move(x));
        }
    }
};

// Plain records (a struct with Fields) nest as JSON objects, strictly.
template <class T>
struct FieldCodec<T, std::enable_if_t<HasFields<T> && !std::is_base_of_v<Object, T>>> {
    static void Read(const nlohmann::json& j, T& v, LoadContext& ctx, const std::string& f) {
        if (!j.is_object()) ctx.Fail(f, "expected an object");
        // FieldIO takes a node it could also write to, while j is const, so the record is read
        // from a copy.
        nlohmann::json copy = j;
        FieldIO io(FieldIO::Mode::Read, copy, ctx);
        v.Fields(io);
        try {
            io.CheckUnknown();
        } catch (const ContentError& e) {
            // CheckUnknown names just the stray member, so the enclosing field is added here.
            // Errors thrown by Fields() itself pass through unchanged.
            throw ContentError(std::string(e.what()) + " (inside '" + f + "')");
        }
    }
    static void Write(nlohmann::json& j, const T& v, LoadContext& ctx) {
        j = nlohmann::json::object();
        FieldIO io(FieldIO::Mode::Write, j, ctx);
        // Fields() is not const because reading goes through it too. In Write mode FieldIO passes
        // each value on to a codec that takes it as const.
        const_cast<T&>(v).Fields(io);
    }
};

}  // namespace eng
