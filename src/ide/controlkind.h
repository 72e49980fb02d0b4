#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ide {

enum class PropertyType {
    Text,    // quoted text
    Boolean, // -1 / 0
    Integer, // 16-bit, within min..max
    Long,    // 32-bit
    Single,  // real number (twips, font size)
    Color,   // &H00BBGGRR&
    Enum,    // 16-bit, one of min..max
    Picture, // "File.frx":offset, read-only through the model
    Font,    // a BeginProperty Font group
    Raw,     // a custom control's value, kept as written
};

struct PropertyDef {
    std::string name;
    PropertyType type = PropertyType::Text;
    std::string defaultText; // the value as a form file writes it
    long min = 0;            // Integer/Enum range
    long max = 0;
    bool nonNegative = false; // geometry that refuses values below 0
};

// A control class with its property set.
struct ControlKind {
    std::string library;   // "VB", or a custom control's library
    std::string className; // "CommandButton"
    bool container = false;
    bool custom = false;
    bool hasTabIndex = false;
    std::vector<PropertyDef> properties; // Name and Index included

    // "VB.CommandButton"; a custom control of an older file has no library.
    std::string FullName() const { return library.empty() ? className : library + "." + className; }
    const PropertyDef* Find(const std::string& name) const; // letter case ignored
};

// The intrinsic kind "VB.<className>" (Form, MDIForm, CommandButton, ..., Menu), one for the
// whole program; nullptr when there is none.
std::shared_ptr<const ControlKind> IntrinsicKind(const std::string& className);
// The kinds' names in the toolbox order.
std::vector<std::string> IntrinsicKindNames();
// A custom control's kind: Name, Index, Tag and the geometry; the properties its file gives
// join the set (CustomPropertyDef).
ControlKind CustomKind(const std::string& library, const std::string& className);

// The definition a custom control's property takes when its file gives it: the common ones
// (TabIndex, TabStop, Visible, colours, Caption, Font ...) with their types, others Raw.
PropertyDef CustomPropertyDef(const std::string& name);

// An identifier of the language: a letter, then letters, digits or "_"; at most 40 characters.
bool IsIdentifier(const std::string& name);

} // namespace ide
