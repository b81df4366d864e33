#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/FieldNode.h"

class RecordIO;

template <class T>
concept SaveRecord = requires(T t, RecordIO& io) {
    t.Fields(io);
};

// A save record's content does not fit its fields; names the member.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Walks the fields of a save record either way. Save files keep members in
// declaration order and enumerations as integer codes, which is why records
// do not go through the template reader: records declare
//   void Fields(RecordIO& io) { io("HPMax", HPMax)("HP", HP); }
// Reading is lenient about shape (a missing member keeps its default, an
// unknown one is ignored) but strict about types.
// The file's own form is given by the node (RecordJson.h: JSON).
class RecordIO {
public:
    bool Reading() const { return reading_; }

    template <class T>
    RecordIO& operator()(const char* name, T& value) {
        if (reading_) {
            eng::FieldReader member = in_.Find(name);
            if (member.Exists()) Read(member, value, where_ + name);
        } else {
            Write(out_.Member(name), value);
        }
        return *this;
    }

    // A whole number that must lie in [min, max] to be read: outside it the
    // record is damaged, and the error names the member.
    RecordIO& operator()(const char* name, std::int32_t& value, std::int32_t min, std::int32_t max) {
        if (reading_) {
            eng::FieldReader member = in_.Find(name);
            if (!member.Exists()) return *this;
            const std::int32_t v = ReadInt(member, where_ + name);
            if (v < min || v > max)
                throw RecordError("member '" + where_ + name + "' is " + std::to_string(v) + ", not " +
                                  std::to_string(min) + " to " + std::to_string(max));
            value = v;
            return *this;
        }
        return (*this)(name, value);
    }

    template <SaveRecord T>
    static void WriteRecord(eng::FieldWriter j, const T& record) {
        Write(j, record);
    }
    // Throws RecordError when `j` is not an object or a member has the wrong type.
    template <SaveRecord T>
    static T ReadRecord(eng::FieldReader j) {
        if (!j.IsObject()) throw RecordError("not a record");
        T record{};
        Read(j, record, "");
        return record;
    }

private:
    explicit RecordIO(eng::FieldWriter out) : out_(out) {}
    RecordIO(eng::FieldReader in, std::string where) : reading_(true), in_(in), where_(std::move(where)) {}

    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};
    template <class T>
    struct IsOptionalVector : std::false_type {};
    template <class T>
    struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {};

    static std::int32_t ReadInt(eng::FieldReader j, const std::string& where) {
        if (j.Kind() == eng::FieldKind::Unsigned) {
            auto u = j.Number<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(u);
        } else if (j.IsInteger()) {
            auto s = j.Number<std::int64_t>();
            if (s >= std::numeric_limits<std::int32_t>::min() && s <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(s);
        }
        throw RecordError("member '" + where + "' is not a 32-bit whole number");
    }

    template <class T>
    static void Write(eng::FieldWriter j, const T& v) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            j.Set(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            j.Set(v);
        } else if constexpr (std::is_enum_v<T>) {
            j.Set(static_cast<std::int32_t>(v));
        } else if constexpr (IsVector<T>::value) {
            j.SetArray();
            for (auto& e : v) Write(j.Append(), e);
        } else if constexpr (IsOptionalVector<T>::value) {
            // A list that was never created is written as an empty array.
            if (v)
                Write(j, *v);
            else
                j.SetArray();
        } else {
            static_assert(SaveRecord<T>, "no save form for this field type");
            j.SetObject();
            RecordIO io(j);
            const_cast<T&>(v).Fields(io);
        }
    }

    template <class T>
    static void Read(eng::FieldReader j, T& v, const std::string& where) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            v = ReadInt(j, where);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.IsNull())
                v.clear();
            else if (j.IsString())
                v = j.Text();
            else
                throw RecordError("member '" + where + "' is not a text");
        } else if constexpr (std::is_enum_v<T>) {
            // Unknown codes are kept, so an item of a newer type still names its folder.
            v = static_cast<T>(ReadInt(j, where));
        } else if constexpr (IsVector<T>::value) {
            v.clear();
            if (j.IsNull()) return;
            if (!j.IsArray()) throw RecordError("member '" + where + "' is not a list");
            v.resize(j.Size());
            for (size_t i = 0; i < j.Size(); ++i) Read(j[i], v[i], where + "[" + std::to_string(i) + "]");
        } else if constexpr (IsOptionalVector<T>::value) {
            if (j.IsNull()) {
                v.reset();
                return;
            }
            v.emplace();
            Read(j, *v, where);
        } else {
            static_assert(SaveRecord<T>, "no save form for this field type");
            if (!j.IsObject()) throw RecordError("member '" + where + "' is not a record");
            RecordIO io(j, where.empty() ? std::string() : where + ".");
            v.Fields(io);
        }
    }

    bool reading_ = false;
    eng::FieldReader in_;
    eng::FieldWriter out_;
    std::string where_;
};
