#include "commands/registertools.h"

#include "commands/codetext.h"

namespace commands {

void RegisterTools() {
    RegisterCodeTextTools();
}

} // namespace commands
