#pragma once

#include <QColor>

#include <Qt>

class QKeyEvent;

namespace platform::forms {

// Twips and pixels on the screen of platform::windows.
int PixelsX(double twips);
int PixelsY(double twips);
double TwipsX(double pixels);
double TwipsY(double pixels);

// A colour of the language: &H00BBGGRR, or a system colour &H800000nn.
QColor ToQColor(long color);
long FromQColor(const QColor& color);

// The mouse button (1 left, 2 right, 4 middle) and the shift state (1 Shift, 2 Ctrl, 4 Alt).
int ButtonOf(Qt::MouseButtons buttons);
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The language's key code of a key event (the Windows virtual key), 0 when it has none.
int KeyCodeOf(const QKeyEvent& event);
// The character a key event types (KeyAscii), 0 when it types none.
int KeyAsciiOf(const QKeyEvent& event);
// The text a KeyAscii types.
QString CharOfAscii(int ascii);

// A caption with access keys as a plain text: "&&" shows "&", a single "&" is dropped.
QString WithoutAccessKeys(const QString& caption);
// The same caption as rich text with its access key underlined, as the era draws it.
QString AccessKeyHtml(const QString& caption);
bool HasAccessKey(const QString& caption);

} // namespace platform::forms
