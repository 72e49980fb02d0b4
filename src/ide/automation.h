#pragma once

#include "ide/extensibility.h"

#include <memory>

namespace ide {

class Environment;

// The application object over an environment; its handles fail with error 91 once the
// environment (alive expired) or the thing they stand for is gone.
std::shared_ptr<Application> MakeApplication(Environment& env, std::weak_ptr<int> alive);

} // namespace ide
