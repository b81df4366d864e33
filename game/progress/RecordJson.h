#pragma once
#include <nlohmann/json.hpp>

#include "engine/assets/JsonFields.h"
#include "game/progress/RecordIO.h"

// Save records as JSON, members in declaration order.
class RecordJson {
public:
    using Json = nlohmann::ordered_json;

    template <SaveRecord T>
    static Json ToJson(const T& record) {
        Json j;
        RecordIO::WriteRecord(eng::WriteJson(j), record);
        return j;
    }
    // Throws RecordError when `j` is not an object or a member has the wrong type.
    template <SaveRecord T>
    static T FromJson(const Json& j) {
        return RecordIO::ReadRecord<T>(eng::ReadJson(j));
    }
};
