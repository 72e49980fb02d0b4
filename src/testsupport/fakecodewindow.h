/*
 * Plays the code window for tests of tools that work by sending keys. A test sets selection, runs
 * the tool, then looks at the clipboard, pasted and strokes. The constructor also writes the key
 * settings, so that the tools send the strokes understood here.
 */
#pragma once

#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/keys.h"
#include "platform/windows.h"

#include <string>
#include <vector>

namespace editor::test {

// The environment's main window as the tools see it: a window of another program that takes
// Ctrl+C, Ctrl+X and Ctrl+V on its selection and records every other stroke.
class FakeCodeWindow {
public:
    FakeCodeWindow() {
        core::SettingsState& s = core::Settings();
        s.gVBDesignName = "Microsoft Visual Basic [design]";
        s.gVBBreakName = "Microsoft Visual Basic [break]";
        s.gKeyCopy = "^C";
        s.gKeyCut = "^X";
        s.gKeyPaste = "^V";
        s.gKeyEditFind = "^F";
        hwnd = platform::windows::AddForeign("Project1 - Microsoft Visual Basic [design]",
                                             "wndclass_desked_gsk");
        // Only Ctrl and the key are compared, so further modifiers don't stop a stroke from
        // counting as copy, cut or paste. The handler holds this, so the object must not move.
        platform::keys::SetInterpreter(hwnd, [this](const platform::keys::Stroke& k) {
            if (k.ctrl && k.key == Qt::Key_C) {
                platform::clipboard::SetText(selection);
            } else if (k.ctrl && k.key == Qt::Key_X) {
                platform::clipboard::SetText(selection);
                selection.clear();
            } else if (k.ctrl && k.key == Qt::Key_V) {
                pasted.push_back(platform::clipboard::GetText());
            } else {
                strokes.push_back(k);
            }
        });
    }
    ~FakeCodeWindow() {
        // The handler must go before the object it points to.
        platform::keys::SetInterpreter(hwnd, {});
        platform::windows::Remove(hwnd);
    }
    platform::windows::Hwnd hwnd = 0;
    std::string selection;
    std::vector<std::string> pasted;
    std::vector<platform::keys::Stroke> strokes;
};

} // namespace editor::test
