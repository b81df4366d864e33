#include "engine/core/ObjectFactory.h"

#include <stdexcept>

namespace eng {
namespace {
// Constant-initialised: an installation during static initialisation (the
// asset readers') is never overwritten by this one.
constinit const ObjectFactory* installed = nullptr;
}  // namespace

void ObjectFactory::Install(const ObjectFactory& factory) { installed = &factory; }

const ObjectFactory& ObjectFactory::Installed() {
    if (!installed) throw std::logic_error("no ObjectFactory installed: the asset readers are not linked");
    return *installed;
}

}  // namespace eng
