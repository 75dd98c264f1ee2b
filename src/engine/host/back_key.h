#pragma once

#include "engine/base/object.h"

namespace engine {

// While `owner` lives, the back key calls `onBack` and Input never reports it. The latest owner gets it.
void InterceptBackKey(const Object& owner, Callback onBack);

}  // namespace engine
