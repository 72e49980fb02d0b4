#pragma once

#include <QString>

#include <string>

namespace platform {

// Texts are 8-bit bytes of the system code page (Windows-1252); these convert at the Qt boundary.
QString toQt(const std::string& bytes);
std::string fromQt(const QString& text);

} // namespace platform
