#include "designers/dialogcode.h"

#include "designers/msgboxcode.h"
#include "vbrt/error.h"

namespace designers {

namespace {

const char* const kCrLf = "\r\n";

// Returns -1 for anything but a hex digit, which is how FlagItemValue finds the end of a number.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

// The lists are static, so the returned reference stays valid after the call. An unknown type
// gives an empty list rather than an error. Rows must keep their constant as the part from the
// first ampersand on, because that part is copied into code and also parsed.
const std::vector<std::string>& DialogFlagItems(int type) {
    static const std::vector<std::string> none;
    // In Visual Basic the closing ampersand makes a constant a Long; &H8000 without it would be
    // the 16-bit value -32768.
    static const std::vector<std::string> file = {
        "OFN_READONLY = &H1&",           "OFN_OVERWRITEPROMPT = &H2&",
        "OFN_HIDEREADONLY = &H4&",       "OFN_NOCHANGEDIR = &H8&",
        "OFN_SHOWHELP = &H10&",          "OFN_NOVALIDATE = &H100&",
        "OFN_ALLOWMULTISELECT = &H200&", "OFN_EXTENSIONDIFFERENT = &H400&",
        "OFN_PATHMUSTEXIST = &H800&",    "OFN_FILEMUSTEXIST = &H1000&",
        "OFN_CREATEPROMPT = &H2000&",    "OFN_SHAREAWARE = &H4000&",
        "OFN_NOREADONLYRETURN = &H8000&"};
    static const std::vector<std::string> color = {"CC_RGBINIT = &H1&", "CC_FULLOPEN = &H2&",
                                                   "CC_PREVENTFULLOPEN = &H4&",
                                                   "CC_SHOWHELP = &H8&"};
    static const std::vector<std::string> font = {"CF_SCREENFONTS = &H1&",
                                                  "CF_PRINTERFONTS = &H2&",
                                                  "CF_BOTH = &H3&",
                                                  "CF_SHOWHELP = &H4&",
                                                  "CF_INITTOLOGFONTSTRUCT = &H40&",
                                                  "CF_USESTYLE = &H80&",
                                                  "CF_EFFECTS = &H100&",
                                                  "CF_APPLY = &H200&",
                                                  "CF_ANSIONLY = &H400&",
                                                  "CF_NOVECTORFONTS = &H800&",
                                                  "CF_NOSIMULATIONS = &H1000&",
                                                  "CF_LIMITSIZE = &H2000&",
                                                  "CF_FIXEDPITCHONLY = &H4000&",
                                                  "CF_WYSIWYG = &H8000& Or &H1& Or &H1&",
                                                  "CF_FORCEFONTEXIST = &H10000",
                                                  "CF_SCALABLEONLY = &H20000",
                                                  "CF_TTONLY = &H40000",
                                                  "CF_NOFACESEL = &H80000",
                                                  "CF_NOSTYLESEL = &H100000",
                                                  "CF_NOSIZESEL = &H200000"};
    // The first row has the value zero but still has text, so selecting it differs from selecting
    // nothing: DialogCode then writes a Flags line with &H0&.
    static const std::vector<std::string> printer = {"PD_ALLPAGES = &H0&",
                                                     "PD_SELECTION = &H1&",
                                                     "PD_PAGENUMS = &H2&",
                                                     "PD_NOSELECTION = &H4&",
                                                     "PD_NOPAGENUMS = &H8&",
                                                     "PD_COLLATE = &H10&",
                                                     "PD_PRINTTOFILE = &H20&",
                                                     "PD_PRINTSETUP = &H40&",
                                                     "PD_NOWARNING = &H80&",
                                                     "PD_RETURNDC = &H100&",
                                                     "PD_RETURNIC = &H200&",
                                                     "PD_RETURNDEFAULT = &H400&",
                                                     "PD_SHOWHELP = &H800&",
                                                     "PD_USEDEVMODECOPIES = &H40000",
                                                     "PD_DISABLEPRINTTOFILE = &H80000",
                                                     "PD_HIDEPRINTTOFILE = &H100000"};
    static const std::vector<std::string> help = {
        "HELP_CONTEXT = &H1",     "HELP_QUIT = &H2",         "HELP_INDEX = &H3",
        "HELP_CONTENTS = &H3",    "HELP_HELPONHELP = &H4",   "HELP_SETINDEX = &H5",
        "HELP_SETCONTENTS = &H5", "HELP_CONTEXTPOPUP = &H8", "HELP_FORCEFILE = &H9",
        "HELP_KEY = &H101",       "HELP_COMMAND = &H102",    "HELP_PARTIALKEY = &H105"};
    switch (type) {
    // Open and Save As share one list, while DialogCode treats them differently.
    case kOpenFile:
    case kSaveAs:
        return file;
    case kColor:
        return color;
    case kFont:
        return font;
    case kPrinter:
        return printer;
    case kHelp:
        return help;
    default:
        return none;
    }
}

// An entry is a label and a pattern separated by a bar, the form the dialog's Filter property
// takes; a semicolon joins several patterns.
const std::vector<std::string>& DialogFilters() {
    static const std::vector<std::string> filters = {
        "All Files (*.*)|*.*",       "Form files (*.FRM)|*.frm",
        "BAS Files (*.BAS)|*.bas",   "Project Files (*.MAK;*.VBP)|*.mak;*.vbp",
        "Icon Files (*.ICO)|*.ico",  "BitMap files (*.BMP)|*.bmp",
        "Sound Files (*.WAV)|*.wav", "PRG Files (*.PRG)|*.prg",
        "EXE Files (*.EXE)|*.exe",   "Combo Files (*.EXE)|*.exe;(*.ico)|*.ico"};
    return filters;
}

// Cuts from the first ampersand to the end: "CF_EFFECTS = &H100&" gives "&H100&". The rest may
// hold several constants joined with Or. A row without an ampersand gives an empty string.
std::string FlagItemConstant(const std::string& item) {
    const std::size_t amp = item.find('&');
    return amp == std::string::npos ? std::string() : item.substr(amp);
}

// Parses one constant, stopping at the first character that is no hex digit, so "&H100&" and
// "&H101" are both accepted. In a row with several constants only the first is read; FlagsValue
// therefore splits the row beforehand.
std::int32_t FlagItemValue(const std::string& item) {
    const std::string constant = FlagItemConstant(item);
    if (constant.size() < 2 || (constant[1] != 'H' && constant[1] != 'h')) {
        throw vbrt::VbError{13, "Type mismatch"};
    }
    std::uint32_t value = 0;
    std::size_t i = 2;
    for (; i < constant.size() && HexDigit(constant[i]) >= 0; ++i) {
        // Digits start at index 2, so index 10 would be the ninth digit, more than 32 bits can
        // hold. Leading zeros count as digits too.
        if (i >= 10) {
            throw vbrt::VbError{6, "Overflow"};
        }
        value = value * 16 + static_cast<std::uint32_t>(HexDigit(constant[i]));
    }
    // The loop never moved, so there is "&H" with no digit after it.
    if (i == 2) {
        throw vbrt::VbError{13, "Type mismatch"};
    }
    // The number is gathered unsigned so that eight digits fit; with the top bit set the result is
    // negative, as &HFFFFFFFF gives -1.
    return static_cast<std::int32_t>(value);
}

// Keeps the order of the rows given: CF_SCREENFONTS and CF_BOTH give "&H1& Or &H3&". No rows give
// an empty string, which DialogCode takes as no flags chosen.
std::string FlagsText(const std::vector<std::string>& selected) {
    std::string text;
    for (const std::string& item : selected) {
        if (!text.empty()) {
            text += " Or ";
        }
        text += FlagItemConstant(item);
    }
    return text;
}

// Overlapping bits do no harm because the values are joined with Or, not added: &H1&, &H3& and
// &H100& give 0x103. No rows give 0, the same as a zero constant, so only the text can tell the
// two apart. A row without a constant raises a type mismatch here.
std::int32_t FlagsValue(const std::vector<std::string>& selected) {
    // The value that the Flags line of the code sets: every constant of every selected item
    // joined with Or.
    std::uint32_t value = 0;
    for (const std::string& item : selected) {
        std::string rest = FlagItemConstant(item);
        for (std::size_t at = 0; at != std::string::npos;) {
            const std::size_t next = rest.find(" Or ", at);
            value |= static_cast<std::uint32_t>(
                FlagItemValue(rest.substr(at, next == std::string::npos ? next : next - at)));
            // Skips the four characters of " Or "; after the last piece npos ends the loop.
            at = next == std::string::npos ? next : next + 4;
        }
    }
    return static_cast<std::int32_t>(value);
}

std::string DialogCode(int type, const std::string& caption, const std::string& filter,
                       const std::string& flagsText) {
    std::string code;
    auto line = [&](const std::string& text) { code += text + kCrLf; };
    auto flags = [&](const char* otherwise) {
        if (!flagsText.empty()) {
            line("Me.CommonDialog1.Flags = " + flagsText);
        } else if (otherwise) {
            line(otherwise);
        }
    };
    const std::string title = "Me.CommonDialog1.DialogTitle = " + CodeLiteral(caption);
    switch (type) {
    case kOpenFile:
    case kSaveAs:
        if (type == kOpenFile) {
            line("Dim strFileName As String");
        }
        line(title);
        line("Me.CommonDialog1.Filename = \"\"");
        line("Me.CommonDialog1.Filter = " + CodeLiteral(filter));
        flags(nullptr);
        if (type == kOpenFile) {
            line("Me.CommonDialog1.Action = 1");
            line("' If the user Canceled, Filename = \"\"");
            line("strFileName = Me.CommonDialog1.Filename");
        } else {
            line("Me.CommonDialog1.Action = 2");
        }
        break;
    case kColor:
        line(title);
        flags(nullptr);
        line("Me.CommonDialog1.Action = 3");
        break;
    case kFont:
        line(title);
        flags("Me.CommonDialog1.Flags = &H1& Or &H2&");
        line("Me.CommonDialog1.Action = 4");
        break;
    case kPrinter:
        line("Dim intCancelPrnt As Integer");
        line("intCancelPrnt = False");
        line(title);
        line("Me.CommonDialog1.Max = 32767");
        line("Me.CommonDialog1.Min = 1");
        line("Me.CommonDialog1.CancelError = True");
        line("On Error Resume Next");
        flags(nullptr);
        line("Me.CommonDialog1.Action = 5");
        line("intCancelPrnt = IIf(Err = 32755, True, False)");
        line("On Error GoTo 0");
        break;
    case kHelp:
        line("App.HelpFile = " + CodeLiteral(caption));
        flags(nullptr);
        line("Me.CommonDialog1.Action = 6");
        break;
    default:
        break;
    }
    return SplitLongLines(code);
}

} // namespace designers
