#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace platform::dialogs {

// MsgBox flags: buttons + icon + default button + modality.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
constexpr int vbSystemModal = 4096;

// MsgBox answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The answers a box with these flags can give, in button order (error 5 for buttons above 5).
std::vector<int> Buttons(int flags);

// Readies a modal box or dialog to open above every window of the program: topmost while a
// topmost window of the program is shown, so that no tool window hides it.
void AboveEveryWindow(QWidget& dialog);

// A message box; an empty title shows the program's title. Returns the button pressed.
int MsgBox(const std::string& prompt, int flags = vbOKOnly, const std::string& title = "");

// An input box; "" when cancelled.
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");

// The common dialog control: set its properties, then run an action. Action returns true
// when the user confirmed the dialog; a cancelled one returns false and leaves the
// properties as they were, or throws error 32755 when CancelError is set.
class CommonDialog {
public:
    static constexpr int kOpen = 1, kSave = 2, kColor = 3, kFont = 4, kPrinter = 5, kHelp = 6;

    std::string DialogTitle;
    std::string FileName;
    std::string Filter; // "Text (*.txt)|*.txt|All (*.*)|*.*"
    int FilterIndex = 1;
    long Flags = 0;
    bool CancelError = false;
    uint32_t Color = 0; // &H00BBGGRR
    std::string FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    int Min = 0;
    int Max = 0;
    int Copies = 1;
    std::string HelpFile;
    int HelpCommand = 0;
    long HelpContext = 0;

    bool Action(int action);
    bool Cancelled() const { return cancelled_; }

private:
    bool cancelled_ = false;
};

// The folder (Windows path) where the next file dialog opens when its FileName names none:
// the environment sets its project's folder; each file chosen in a dialog sets its own.
void SetFileFolder(const std::string& folder);

// Common dialog flags the dialogs act on.
constexpr long cdlOFNReadOnly = 0x1;
constexpr long cdlOFNOverwritePrompt = 0x2;
constexpr long cdlOFNPathMustExist = 0x800;
constexpr long cdlOFNFileMustExist = 0x1000;
constexpr long cdlCCRGBInit = 0x1;
constexpr long cdlCFScreenFonts = 0x1;
constexpr long cdlCFPrinterFonts = 0x2;
constexpr long cdlCFEffects = 0x100;
constexpr int cdlCancel = 32755;

// ---- Scripted dialogs (tests and the scripted driver) ----

enum class Kind { MsgBox, InputBox, Open, Save, Color, Font, Printer };
const char* KindName(Kind kind);

// One dialog that was asked: the title it showed, its flags, and its text (a message or
// input box's prompt, a file dialog's filter).
struct Asked {
    Kind kind;
    std::string title;
    long flags = 0;
    std::string text;
};

struct Font {
    std::string name;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

// From here on no dialog shows a window: each takes the next answer queued in the script.
// A dialog with no answer queued, or whose answer is of another kind, calls onUnexpected
// and is taken as cancelled.
void UseScript(std::function<void(const std::string& message)> onUnexpected);
bool Scripted();

class ScriptQueue {
public:
    ScriptQueue& answer(int button);             // a message box's button (vbYes ...)
    ScriptQueue& input(const std::string& text); // an input box's text
    ScriptQueue& file(const std::string& path);  // an open or save dialog's file name
    ScriptQueue& color(uint32_t rgb);
    ScriptQueue& font(const Font& font);
    ScriptQueue& printer(int copies = 1);
    ScriptQueue& cancel(); // any dialog (a message box answers vbCancel)

    const std::vector<Asked>& asked() const; // every dialog asked, also in the program
    size_t pending() const;                  // answers not taken yet
    void clear();                            // drops the queued answers and the record
};

// The script: dialogs::Script().answer(vbYes).file("C:\\A.TXT"); dialogs::Script().asked().
ScriptQueue& Script();

} // namespace platform::dialogs
