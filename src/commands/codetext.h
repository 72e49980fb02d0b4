#pragma once

// The tool bar's code-text commands: Comment, Uncomment, Indent and Concatenate. Each copy
// step (Start...) fetches the selection onto the clipboard; the routine after it reads the
// clipboard, transforms the text and pastes it back without waiting.

namespace commands {

// Copy steps; false when the command ends there (not connected, or a step failed).
bool StartComment();
bool StartUncomment();
bool StartIndent();

void CommentClipboardBlock();
void UncommentClipboardBlock();
void IndentClipboardCode();

// Appends the selection to the clipboard's text; nothing is pasted.
void ConcatenateToClipboard();

// The tool-bar buttons by mouse button (core::kLeftButton ...).
void tbComment_Click();
void tbUncomment_Click();
void tbIndent_MouseUp(int button);
void tbConcatenate_MouseUp(int button);

// Registers the four buttons with the add-in core's tool registry.
void RegisterCodeTextTools();

} // namespace commands
