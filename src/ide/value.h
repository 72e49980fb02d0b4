#pragma once

#include "vbrt/variant.h"

namespace ide {

// A property value as the object model passes it.
using Value = vbrt::Variant;

} // namespace ide
