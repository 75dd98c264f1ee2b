#pragma once

#include "drive/driver.h"

namespace velmora {

// Does one line of velmora-drive's input. The answer has "ok", and "error" when that is false.
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace velmora
