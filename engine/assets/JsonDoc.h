#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldNode.h"

namespace eng {

// A JSON text parsed once into flat arrays and read through FieldReader. It
// accepts exactly what nlohmann::json::parse accepts and gives the same
// values (members sorted by name, a repeated name keeping its last value,
// whole numbers signed, unsigned or else floating as nlohmann reads them),
// without building a tree of maps: templates and scenes are read this way,
// and building those trees was a third of a battle run from the command line.
// Read-only: the writing half of FieldFormat throws std::logic_error.
class JsonDoc final : public FieldFormat {
public:
    // Throws ContentError("malformed JSON: line L, column C: ...").
    static std::shared_ptr<const JsonDoc> Parse(std::string_view text);
    FieldReader Root() const { return {*this, nodes_.data()}; }

    FieldKind Kind(const void* node) const override;
    bool Bool(const void* node) const override;
    std::int64_t Integer(const void* node) const override;
    std::uint64_t Unsigned(const void* node) const override;
    double Float(const void* node) const override;
    const std::string& Text(const void* node) const override;
    std::size_t Size(const void* node) const override;
    const void* At(const void* node, std::size_t i) const override;
    const void* Find(const void* node, const std::string& name) const override;
    std::vector<std::string> Names(const void* node) const override;

    void SetNull(void* node) const override;
    void SetBool(void* node, bool v) const override;
    void SetInteger(void* node, std::int64_t v) const override;
    void SetUnsigned(void* node, std::uint64_t v) const override;
    void SetFloat(void* node, double v) const override;
    void SetText(void* node, const std::string& v) const override;
    void SetArray(void* node) const override;
    void* Append(void* node) const override;
    void SetObject(void* node) const override;
    void* Member(void* node, const std::string& name) const override;
    std::shared_ptr<void> NewNode() const override;

    struct Node {
        FieldKind kind = FieldKind::Null;
        // A container's elements or members: `count` entries of kids_ from `first`.
        std::uint32_t count = 0;
        std::uint32_t first = 0;
        union {
            bool b;
            std::int64_t i;
            std::uint64_t u;
            double d;
            std::uint32_t text;  // index into texts_
        };
        Node() : i(0) {}
    };

private:
    friend class JsonDocParser;
    static const Node& N(const void* node) { return *static_cast<const Node*>(node); }
    // The first node is the root.
    std::vector<Node> nodes_;
    // Arrays: node indices. Objects: pairs (name's index in texts_, node
    // index), sorted by name.
    std::vector<std::uint32_t> kids_;
    std::vector<std::string> texts_;
};

}  // namespace eng
