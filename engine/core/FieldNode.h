#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

// The kinds of value an authored file holds.
enum class FieldKind { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

// How one file format holds its values, over nodes it owns. The field codecs
// see nodes only through FieldReader and FieldWriter, so the components'
// headers never see the format; the JSON one is in engine/assets/JsonFields.h.
class FieldFormat {
public:
    virtual ~FieldFormat() = default;

    virtual FieldKind Kind(const void* node) const = 0;
    virtual bool Bool(const void* node) const = 0;
    virtual std::int64_t Integer(const void* node) const = 0;
    virtual std::uint64_t Unsigned(const void* node) const = 0;
    virtual double Float(const void* node) const = 0;
    virtual const std::string& Text(const void* node) const = 0;
    // Elements of an array, members of an object.
    virtual std::size_t Size(const void* node) const = 0;
    virtual const void* At(const void* node, std::size_t i) const = 0;
    // Null when missing or when the node is no object.
    virtual const void* Find(const void* node, const std::string& name) const = 0;
    // Member names in the order the format keeps them.
    virtual std::vector<std::string> Names(const void* node) const = 0;

    virtual void SetNull(void* node) const = 0;
    virtual void SetBool(void* node, bool v) const = 0;
    virtual void SetInteger(void* node, std::int64_t v) const = 0;
    virtual void SetUnsigned(void* node, std::uint64_t v) const = 0;
    virtual void SetFloat(void* node, double v) const = 0;
    virtual void SetText(void* node, const std::string& v) const = 0;
    // Makes the node an empty array; Append adds a null element to it.
    virtual void SetArray(void* node) const = 0;
    virtual void* Append(void* node) const = 0;
    // Makes the node an empty object; Member adds a null member when missing.
    virtual void SetObject(void* node) const = 0;
    virtual void* Member(void* node, const std::string& name) const = 0;

    // A free-standing null node (a compiled template keeps some values so).
    virtual std::shared_ptr<void> NewNode() const = 0;
};

// A value being read: a handle on one node, cheap to copy.
class FieldReader {
public:
    FieldReader() = default;
    FieldReader(const FieldFormat& format, const void* node) : format_(&format), node_(node) {}

    FieldKind Kind() const { return format_->Kind(node_); }
    bool IsNull() const { return Kind() == FieldKind::Null; }
    bool IsBool() const { return Kind() == FieldKind::Bool; }
    bool IsNumber() const {
        FieldKind k = Kind();
        return k == FieldKind::Integer || k == FieldKind::Unsigned || k == FieldKind::Float;
    }
    // A whole number, signed or not.
    bool IsInteger() const {
        FieldKind k = Kind();
        return k == FieldKind::Integer || k == FieldKind::Unsigned;
    }
    bool IsString() const { return Kind() == FieldKind::String; }
    bool IsArray() const { return Kind() == FieldKind::Array; }
    bool IsObject() const { return Kind() == FieldKind::Object; }

    bool Bool() const { return format_->Bool(node_); }
    // The value converted as a cast from how it is stored.
    template <class T>
    T Number() const {
        static_assert(std::is_arithmetic_v<T>);
        switch (Kind()) {
            case FieldKind::Unsigned:
                return static_cast<T>(format_->Unsigned(node_));
            case FieldKind::Integer:
                return static_cast<T>(format_->Integer(node_));
            case FieldKind::Bool:
                return static_cast<T>(format_->Bool(node_));
            default:
                return static_cast<T>(format_->Float(node_));
        }
    }
    std::string Text() const { return format_->Text(node_); }

    std::size_t Size() const { return format_->Size(node_); }
    FieldReader operator[](std::size_t i) const { return {*format_, format_->At(node_, i)}; }
    // A member; Exists() is false when there is none.
    FieldReader Find(const std::string& name) const { return {*format_, format_->Find(node_, name)}; }
    bool Exists() const { return node_ != nullptr; }
    std::vector<std::string> Names() const { return format_->Names(node_); }

    const FieldFormat& Format() const { return *format_; }
    const void* Node() const { return node_; }

private:
    const FieldFormat* format_ = nullptr;
    const void* node_ = nullptr;
};

// A value being written: a handle on one node, cheap to copy.
class FieldWriter {
public:
    FieldWriter() = default;
    FieldWriter(const FieldFormat& format, void* node) : format_(&format), node_(node) {}

    void SetNull() const { format_->SetNull(node_); }
    void Set(bool v) const { format_->SetBool(node_, v); }
    void Set(const std::string& v) const { format_->SetText(node_, v); }
    void Set(const char* v) const { format_->SetText(node_, v); }
    // Floating values as floats, unsigned as unsigned, the rest as integers.
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) void Set(T v) const {
        if constexpr (std::is_floating_point_v<T>)
            format_->SetFloat(node_, static_cast<double>(v));
        else if constexpr (std::is_unsigned_v<T>)
            format_->SetUnsigned(node_, static_cast<std::uint64_t>(v));
        else
            format_->SetInteger(node_, static_cast<std::int64_t>(v));
    }
    // An array of the given numbers.
    template <class... T>
    void SetNumbers(T... v) const {
        SetArray();
        (Append().Set(v), ...);
    }

    void SetArray() const { format_->SetArray(node_); }
    FieldWriter Append() const { return {*format_, format_->Append(node_)}; }
    void SetObject() const { format_->SetObject(node_); }
    FieldWriter Member(const std::string& name) const { return {*format_, format_->Member(node_, name)}; }

    const FieldFormat& Format() const { return *format_; }
    void* Node() const { return node_; }

private:
    const FieldFormat* format_ = nullptr;
    void* node_ = nullptr;
};

}  // namespace eng
