/*
 * Ties each tool name to an action that shows its window, so that the core can open a designer by
 * name alone.
 */
#include "designers/registertools.h"

#include "core/toolregistry.h"
#include "designers/cmddesigner.h"
#include "designers/helpcontextid.h"
#include "designers/imageclip.h"
#include "designers/inputboxdesigner.h"
#include "designers/msgboxdesigner.h"

namespace designers {

// The forms are looked up when a tool runs, not while registering; the int argument is ignored.
void RegisterTools() {
    core::RegisterTool("frmMsgBox", [](int) { MsgBoxDesigner()->Show(); });
    core::RegisterTool("frmInputBox", [](int) { InputBoxDesigner()->Show(); });
    core::RegisterTool("frmCMDDesigner", [](int) { CMDDesigner()->Show(); });
    core::RegisterTool("frmHelpContextID", [](int) { HelpContextID()->Show(); });
    core::RegisterTool("frmImageClip", [](int) { ImageClip()->Show(); });
}

} // namespace designers
