#pragma once

#include <QImage>

#include <string>

namespace platform::clipboard {

// The system clipboard. Setting one format keeps the others; Clear empties every format.

void Clear();

// Text in the system code page ("" when the clipboard holds none).
std::string GetText();
void SetText(const std::string& text);
bool HasText();

// A picture (a null image when the clipboard holds none).
QImage GetPicture();
void SetPicture(const QImage& picture);
bool HasPicture();

// Private formats of the program, named by a MIME type such as
// "application/x-mendwright-controls"; the bytes are kept as they are.
std::string GetData(const std::string& format);
void SetData(const std::string& format, const std::string& bytes);
bool HasFormat(const std::string& format);

} // namespace platform::clipboard
