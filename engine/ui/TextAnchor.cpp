/*
 * Pairs each text anchor with its name, in one list built on first use.
 */
#include "engine/ui/TextAnchor.h"

namespace eng {

const std::vector<std::pair<TextAnchor, const char*>>& EnumNames<TextAnchor>::List() {
    // A new anchor needs an entry here; AnchorX and AnchorY also depend on the enum's order.
    static const std::vector<std::pair<TextAnchor, const char*>> l = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
    return l;
}

}  // namespace eng
