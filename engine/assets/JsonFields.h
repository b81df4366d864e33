#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/FieldNode.h"

namespace eng {

// Field values held as JSON: templates, scenes and controllers in
// nlohmann::json, files that keep their members in order in ordered_json.
const FieldFormat& JsonFormat();
const FieldFormat& OrderedJsonFormat();

inline FieldReader ReadJson(const nlohmann::json& j) { return {JsonFormat(), &j}; }
inline FieldWriter WriteJson(nlohmann::json& j) { return {JsonFormat(), &j}; }
inline FieldReader ReadJson(const nlohmann::ordered_json& j) { return {OrderedJsonFormat(), &j}; }
inline FieldWriter WriteJson(nlohmann::ordered_json& j) { return {OrderedJsonFormat(), &j}; }

}  // namespace eng
