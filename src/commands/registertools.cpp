/*
 * Gathers the registration of both command groups behind one call.
 */
#include "commands/registertools.h"

#include "commands/codetext.h"
#include "commands/keycommands.h"

namespace commands {

void RegisterTools() {
    RegisterCodeTextTools();
    RegisterKeyCommandTools();
}

} // namespace commands
