#include "layout/textboxcode.h"

#include "core/basicline.h"
#include "core/formdescription.h"
#include "core/handshake.h"
#include "core/mainstate.h"
#include "core/stringlib.h"
#include "core/systemerror.h"
#include "layout/selwalk.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "vbrt/error.h"
#include "vbrt/runtime.h"
#include "vbrt/strings.h"

#include <tuple>

namespace layout {

namespace {

constexpr const char* kCrLf = "\r\n";

const std::string kKeyLine = "   If KeyCode = 13 Then Sendkeys \"{TAB}\", True";

std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines) {
        // The last line gets its line end too, so procedures can be joined without running into
        // each other.
        out += line + kCrLf;
    }
    return out;
}

std::string KeyDown(bool array) {
    return Lines({array ? "Private Sub zTxtz_KeyDown(Index As Integer, KeyCode As Integer, "
                          "Shift As Integer)"
                        : "Private Sub zTxtz_KeyDown(KeyCode As Integer, Shift As Integer)",
                  kKeyLine, "End Sub"});
}

std::string GotFocus(bool array) {
    if (array) {
        // In a control array the body must name the element as well, so each zTxtz in these
        // statements carries (Index).
        return Lines({"Private Sub zTxtz_GotFocus(Index as Integer)",
                      "   zTxtz(Index).SelStart = 0",
                      "   zTxtz(Index).SelLength = Len(Trim$(zTxtz(Index).Text))", "End Sub"});
    }
    return Lines({"Private Sub zTxtz_GotFocus()", "   zTxtz.SelStart = 0",
                  "   zTxtz.SelLength = Len(Trim$(zTxtz.Text))", "End Sub"});
}

// Setting KeyAscii to 0 cancels the character, which stops the beep a single-line text box gives
// on Enter.
std::string KeyPress(bool array) {
    return Lines({array ? "Private Sub zTxtz_KeyPress(Index As Integer, KeyAscii As Integer)"
                        : "Private Sub zTxtz_KeyPress(KeyAscii As Integer)",
                  "   If KeyAscii = 13 Then KeyAscii = 0", "End Sub"});
}

std::string LostFocus(bool array) {
    if (array) {
        return Lines({"Private Sub zTxtz_LostFocus(Index as Integer)",
                      "   zTxtz(Index).Text = UCase$(zTxtz(Index).Text)", "End Sub"});
    }
    return Lines(
        {"Private Sub zTxtz_LostFocus()", "   zTxtz.Text = UCase$(zTxtz.Text)", "End Sub"});
}

} // namespace

std::string TextBoxCode(const std::vector<CodeTarget>& targets, const TextBoxOptions& options,
                        const std::set<std::string>& existing, std::vector<std::string>* skipped) {
    std::string code;
    bool arrayMet = false;
    for (const CodeTarget& target : targets) {
        const bool element = target.index && *target.index >= 0;
        if (element && arrayMet) {
            continue;
        }
        arrayMet = arrayMet || element;
        if (!target.name) {
            continue;
        }
        const std::tuple<bool, const char*, std::string (*)(bool)> events[] = {
            {options.enterToTab, "KeyDown", KeyDown},
            {options.selectOnFocus, "GotFocus", GotFocus},
            {options.killBeep, "KeyPress", KeyPress},
            {options.upperCase, "LostFocus", LostFocus},
        };
        for (const auto& [checked, event, make] : events) {
            if (!checked) {
                continue;
            }
            const std::string procedure = *target.name + "_" + event;
            if (existing.count(vbrt::UCase(procedure)) > 0) {
                if (skipped) {
                    skipped->push_back(procedure);
                }
                continue;
            }
            code += core::ReplaceAll(make(element), "zTxtz", *target.name);
        }
    }
    return code;
}

std::set<std::string> FormProcedureNames(const std::string& formFile) {
    std::string code;
    core::FormDescriptionReader reader;
    for (const std::string_view line : core::SplitLines(formFile)) {
        if (reader.Read(line).part == core::FormPart::Code) {
            code.append(line);
            code += kCrLf;
        }
    }
    std::set<std::string> names;
    for (const core::BasicStatement& statement : core::ReadBasicText(code).statements) {
        if (const auto header = core::ReadProcHeader(statement.code)) {
            names.insert(vbrt::UCase(std::string(header->name)));
        }
    }
    return names;
}

void PasteTextBoxCode(const TextBoxOptions& options) {
    std::vector<CodeTarget> targets;
    for (const Visit& visit : WalkSelection()) {
        CodeTarget target;
        if (const auto index = visit.Read("Index")) {
            try {
                target.index = vbrt::CLng(*index);
            } catch (const vbrt::VbError&) {
            }
        }
        if (const auto name = visit.Read("Name")) {
            target.name = vbrt::CStr(*name);
        }
        targets.push_back(target);
    }

    std::string saved;
    try {
        core::HandshakeOptions handshake;
        handshake.start = core::HandshakeOptions::Start::BeforeKeys;
        saved = core::SaveAndCapture(handshake);
    } catch (const vbrt::VbError&) {
        saved = core::modMain().gActiveFormFile;
    }
    if (saved.empty()) {
        platform::dialogs::MsgBox("Mendwright can't capture the filename of\n"
                                  "the destination form, and the code can't\n"
                                  "be pasted.  Please initiate the function\n"
                                  "again.   \n",
                                  platform::dialogs::vbExclamation + platform::dialogs::vbOKOnly,
                                  "Code Not Pasted");
        return;
    }

    namespace fs = platform::fs;
    // The form as the environment has just saved it: what it has is not pasted again.
    std::set<std::string> existing;
    try {
        existing = FormProcedureNames(fs::ReadFileBytes(saved));
    } catch (const vbrt::VbError& e) {
        // Without the saved form its procedures are unknown: the code could come in twice.
        platform::dialogs::MsgBox("Mendwright can't read " + saved +
                                      ", so the code has not been pasted:\n" + e.description(),
                                  platform::dialogs::vbExclamation, "Code Not Pasted");
        return;
    }
    std::vector<std::string> skipped;
    const std::string code = TextBoxCode(targets, options, existing, &skipped);
    if (!skipped.empty()) {
        std::string names;
        for (const std::string& name : skipped) {
            names += "\n" + name;
        }
        platform::dialogs::MsgBox("The form already has these procedures; they were not pasted "
                                  "again:" +
                                      names,
                                  platform::dialogs::vbInformation, "Paste to Form");
        if (code.empty()) {
            return;
        }
    }
    const std::string work = vbrt::Runtime().app.Path + "\\tempcode.txt";
    try {
        try {
            fs::Kill(work);
        } catch (const vbrt::VbError& e) {
            if (e.number() != fs::kFileNotFound) {
                throw;
            }
        }
        const int file = fs::FreeFile();
        fs::Open(work, fs::Mode::Output, file);
        try {
            fs::Print(file, code);
        } catch (const vbrt::VbError&) {
            fs::Close(file);
            throw;
        }
        fs::Close(file);
        InsertIntoForm(work);
    } catch (const vbrt::VbError& e) {
        core::ShowSystemError(e, "PasteTextBoxCode");
    }
    try {
        fs::Kill(work);
    } catch (const vbrt::VbError& e) {
        if (e.number() != fs::kFileNotFound) {
            core::ShowSystemError(e, "PasteTextBoxCode");
        }
    }
}

} // namespace layout
