#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace clonegen {

// One marked control.
struct ControlObject {
    std::string ControlName;
    std::int16_t OrigLeft = 0;
    std::int16_t OrigTop = 0;
};

// The engine's module-level state, shared by the clone window and the main module.
struct EngineState {
    std::vector<ControlObject> gCloneMarkedControls;
    std::string gParseLine;
    std::string gFormLine;
    std::string gProcText;
    std::string gMenuBlockText;
    bool gCopyMenu = false;
    bool gControlsCopied = false;
    int gBlockDepth = 0;
    bool gFormBlockDone = false;
    std::string gMenuSourceFile;
    // The work file's text as the last successful Copy Controls wrote it; "" when no copy
    // waits to be pasted.
    std::string gCopiedCode;
};

EngineState& Engine();

// A form file's text read line by line; lines end at CR LF or a lone LF.
class FormText {
public:
    explicit FormText(std::string text);
    bool AtEnd() const { return pos_ >= text_.size(); }
    std::string ReadLine();

private:
    std::string text_;
    std::size_t pos_ = 0;
};

// Block tests of the nested-control walks: the line is trimmed first.
bool IsBeginLine(std::string_view line);
bool IsEndLine(std::string_view line);
// Block tests of the menu walk and the menu splice.
bool IsMenuWalkBegin(std::string_view line);
bool IsMenuWalkEnd(std::string_view line);

// The procedure name when the line is a procedure header, "" otherwise.
std::string ProcHeaderName(std::string_view line);
// Whether the line ends a procedure (End Sub, End Function, End Property).
bool IsProcEndLine(std::string_view line);

// Whether the name is that of an event of a form, a control or a menu item.
bool IsEventName(std::string_view name);
// The control part of an event procedure's name (before its last "_", the part after it an
// event name); "" for any other name.
std::string EventControl(std::string_view procName);

void EmptyMarks();
void AddControlNameToMarks();
// Whether the procedure is an event procedure of a marked control: the control's name in any
// letter case (any element of an array), "_" and an event name.
bool IsMarkedControlProc(std::string_view procName);

// The walks of the nested controls, with the window's own depth counter.
class NestedWalk {
public:
    explicit NestedWalk(FormText& file) : file_(file) {}
    void GetImpliedControlNames();
    void GetChildNames();

private:
    FormText& file_;
    int depth_ = 0;
};

void CollectControlBlocks(FormText& file, char mode, char menu = ' ');
void CollectMarkedControlProcs(FormText& file);
void AppendProcedureText(FormText& file);
void SkipProcedure(FormText& file);

} // namespace clonegen
