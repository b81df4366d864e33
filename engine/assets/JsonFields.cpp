/*
 * Lets field readers and writers work on nlohmann trees through the FieldFormat interface. One
 * template serves both the sorted and the ordered json type; a node is a pointer to a json value
 * in the caller's tree, and the format itself holds no state.
 */
#include "engine/assets/JsonFields.h"

namespace eng {

namespace {

template <class json>
class Json final : public FieldFormat {
    // The casts are unchecked: a node must be of the very json type this instance was made for, so
    // a node and its format have to stay together.
    static const json& In(const void* node) { return *static_cast<const json*>(node); }
    static json& Out(void* node) { return *static_cast<json*>(node); }

public:
    FieldKind Kind(const void* node) const override {
        switch (In(node).type()) {
            case nlohmann::detail::value_t::boolean:
                return FieldKind::Bool;
            case nlohmann::detail::value_t::number_integer:
                return FieldKind::Integer;
            case nlohmann::detail::value_t::number_unsigned:
                return FieldKind::Unsigned;
            case nlohmann::detail::value_t::number_float:
                return FieldKind::Float;
            case nlohmann::detail::value_t::string:
                return FieldKind::String;
            case nlohmann::detail::value_t::array:
                return FieldKind::Array;
            case nlohmann::detail::value_t::object:
                return FieldKind::Object;
            // Null, and also nlohmann's binary and discarded values.
            default:
                return FieldKind::Null;
        }
    }
    // Here and below get() throws nlohmann's type_error on a kind it cannot convert, where JsonDoc
    // gives a zero value.
    bool Bool(const void* node) const override { return In(node).template get<bool>(); }
    std::int64_t Integer(const void* node) const override { return In(node).template get<std::int64_t>(); }
    std::uint64_t Unsigned(const void* node) const override { return In(node).template get<std::uint64_t>(); }
    double Float(const void* node) const override { return In(node).template get<double>(); }
    const std::string& Text(const void* node) const override { return In(node).template get_ref<const std::string&>(); }
    std::size_t Size(const void* node) const override { return In(node).size(); }
    // operator[] does not check an array's bounds, so i must be below Size().
    const void* At(const void* node, std::size_t i) const override { return &In(node)[i]; }
    const void* Find(const void* node, const std::string& name) const override {
        const json& j = In(node);
        // On anything but an object find() gives end(), hence null.
        auto it = j.find(name);
        return it == j.end() ? nullptr : &*it;
    }
    std::vector<std::string> Names(const void* node) const override {
        std::vector<std::string> out;
        for (auto& [k, v] : In(node).items()) out.push_back(k);
        return out;
    }

    void SetNull(void* node) const override { Out(node) = nullptr; }
    void SetBool(void* node, bool v) const override { Out(node) = v; }
    void SetInteger(void* node, std::int64_t v) const override { Out(node) = v; }
    void SetUnsigned(void* node, std::uint64_t v) const override { Out(node) = v; }
    void SetFloat(void* node, double v) const override { Out(node) = v; }
    void SetText(void* node, const std::string& v) const override { Out(node) = v; }
    void SetArray(void* node) const override { Out(node) = json::array(); }
    void* Append(void* node) const override {
        json& j = Out(node);
        // Turns a null node into an array first. The pointer returned is good until the next
        // Append, which may move the elements.
        j.push_back(nullptr);
        return &j.back();
    }
    void SetObject(void* node) const override { Out(node) = json::object(); }
    // Adds a null member when the name is new. In ordered_json a later addition may move the
    // earlier members.
    void* Member(void* node, const std::string& name) const override { return &Out(node)[name]; }

    std::shared_ptr<void> NewNode() const override { return std::make_shared<json>(); }
};

}  // namespace

const FieldFormat& JsonFormat() {
    static const Json<nlohmann::json> format;
    return format;
}
const FieldFormat& OrderedJsonFormat() {
    static const Json<nlohmann::ordered_json> format;
    return format;
}

}  // namespace eng
