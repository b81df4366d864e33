#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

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
class RecordIO {
public:
    using Json = nlohmann::ordered_json;

    bool Reading() const { return in_ != nullptr; }

    template <class T>
    RecordIO& operator()(const char* name, T& value) {
        if (in_) {
            auto it = in_->find(name);
            if (it != in_->end()) Read(*it, value, where_ + name);
        } else {
            Write((*out_)[name], value);
        }
        return *this;
    }

    // A whole number that must lie in [min, max] to be read: outside it the
    // record is damaged, and the error names the member.
    RecordIO& operator()(const char* name, std::int32_t& value, std::int32_t min, std::int32_t max) {
        if (in_) {
            auto it = in_->find(name);
            if (it == in_->end()) return *this;
            const std::int32_t v = ReadInt(*it, where_ + name);
            if (v < min || v > max)
                throw RecordError("member '" + where_ + name + "' is " + std::to_string(v) + ", not " +
                                  std::to_string(min) + " to " + std::to_string(max));
            value = v;
            return *this;
        }
        return (*this)(name, value);
    }

    template <SaveRecord T>
    static Json ToJson(const T& record) {
        Json j;
        Write(j, record);
        return j;
    }
    // Throws RecordError when `j` is not an object or a member has the wrong type.
    template <SaveRecord T>
    static T FromJson(const Json& j) {
        if (!j.is_object()) throw RecordError("not a record");
        T record{};
        Read(j, record, "");
        return record;
    }

private:
    explicit RecordIO(Json& out) : out_(&out) {}
    RecordIO(const Json& in, std::string where) : in_(&in), where_(std::move(where)) {}

    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};
    template <class T>
    struct IsOptionalVector : std::false_type {};
    template <class T>
    struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {};

    static std::int32_t ReadInt(const Json& j, const std::string& where) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(u);
        } else if (j.is_number_integer()) {
            auto s = j.get<std::int64_t>();
            if (s >= std::numeric_limits<std::int32_t>::min() && s <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(s);
        }
        throw RecordError("member '" + where + "' is not a 32-bit whole number");
    }

    template <class T>
    static void Write(Json& j, const T& v) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            j = v;
        } else if constexpr (std::is_same_v<T, std::string>) {
            j = v;
        } else if constexpr (std::is_enum_v<T>) {
            j = static_cast<std::int32_t>(v);
        } else if constexpr (IsVector<T>::value) {
            j = Json::array();
            for (auto& e : v) {
                Json x;
                Write(x, e);
                j.push_back(std::move(x));
            }
        } else if constexpr (IsOptionalVector<T>::value) {
            // A list that was never created is written as an empty array.
            if (v)
                Write(j, *v);
            else
                j = Json::array();
        } else {
            static_assert(SaveRecord<T>, "no save form for this field type");
            j = Json::object();
            RecordIO io(j);
            const_cast<T&>(v).Fields(io);
        }
    }

    template <class T>
    static void Read(const Json& j, T& v, const std::string& where) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            v = ReadInt(j, where);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_null())
                v.clear();
            else if (j.is_string())
                v = j.get<std::string>();
            else
                throw RecordError("member '" + where + "' is not a text");
        } else if constexpr (std::is_enum_v<T>) {
            // Unknown codes are kept, so an item of a newer type still names its folder.
            v = static_cast<T>(ReadInt(j, where));
        } else if constexpr (IsVector<T>::value) {
            v.clear();
            if (j.is_null()) return;
            if (!j.is_array()) throw RecordError("member '" + where + "' is not a list");
            v.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i) Read(j[i], v[i], where + "[" + std::to_string(i) + "]");
        } else if constexpr (IsOptionalVector<T>::value) {
            if (j.is_null()) {
                v.reset();
                return;
            }
            v.emplace();
            Read(j, *v, where);
        } else {
            static_assert(SaveRecord<T>, "no save form for this field type");
            if (!j.is_object()) throw RecordError("member '" + where + "' is not a record");
            RecordIO io(j, where.empty() ? std::string() : where + ".");
            v.Fields(io);
        }
    }

    Json* out_ = nullptr;
    const Json* in_ = nullptr;
    std::string where_;
};
