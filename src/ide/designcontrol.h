#pragma once

#include "ide/controlkind.h"
#include "ide/value.h"

#include <memory>
#include <string>
#include <vector>

namespace ide {

class FormDesign;

// A property line of a form file, or a BeginProperty group with its own entries. An entry
// holds its name and value; what only some entries need (a line as read that is not written
// anew as it stands, a group's entries) lies apart.
class PropertyEntry {
public:
    std::string name;  // as written
    std::string value; // the text right of "=" as written (comments included); a group's GUID

    PropertyEntry() = default;
    PropertyEntry(const PropertyEntry& other);
    PropertyEntry& operator=(const PropertyEntry& other);
    PropertyEntry(PropertyEntry&&) noexcept = default;
    PropertyEntry& operator=(PropertyEntry&&) noexcept = default;
    ~PropertyEntry();

    // The line as read when writing the entry anew would not give it back; "" once changed.
    const std::string& Raw() const;
    void SetRaw(std::string raw);
    bool IsGroup() const { return extra_ && extra_->group; }
    void MakeGroup();
    // A group's entries.
    const std::vector<PropertyEntry>& Items() const;
    std::vector<PropertyEntry>& Items();
    // A group's EndProperty line as read, when it is not the one written anew.
    const std::string& RawEnd() const;
    void SetRawEnd(std::string rawEnd);

private:
    struct Extra {
        std::string raw;
        bool group = false;
        std::vector<PropertyEntry> items;
        std::string rawEnd;
    };
    Extra& MakeExtra();
    std::unique_ptr<Extra> extra_;
};

// A control on a form being designed, or the form itself (the root). Its properties are kept
// as the form file gives them; Get and Set convert by the kind's property set.
class DesignControl {
public:
    // The kind is shared by every control of its class (IntrinsicKind).
    DesignControl(std::shared_ptr<const ControlKind> kind, std::string name);

    const ControlKind& Kind() const { return *kind_; }
    void SetKind(std::shared_ptr<const ControlKind> kind) { kind_ = std::move(kind); }
    std::string ClassName() const { return kind_->FullName(); }
    const std::string& Name() const { return name_; }
    // The Index of a control-array element; -1 for any other control.
    int Index() const;
    bool IsMenu() const { return !kind_->custom && kind_->className == "Menu"; }
    bool IsContainer() const { return kind_->container; }

    DesignControl* Parent() const { return parent_; }
    FormDesign* Form() const { return form_; }
    const std::vector<std::shared_ptr<DesignControl>>& Children() const { return children_; }

    // The kind's property names, in its order, then those only this control has.
    std::vector<std::string> PropertyNames() const;
    bool HasProperty(const std::string& name) const;
    // Error 438 when the control has no such property.
    Value Get(const std::string& name) const;
    // Checks and writes; refusals throw (380, 383, 438) and change nothing. Name, Index and
    // TabIndex go through the form, which checks names and renumbers the tab order.
    void Set(const std::string& name, const Value& value);
    // An option button: Value True clears the other option buttons of its container.
    bool IsOptionButton() const;
    // The value as the properties window shows it.
    std::string DisplayText(const std::string& name) const;

    // Font of the control as name/value pairs (Name, Size, Bold, Italic, Underline,
    // Strikethrough, Weight, Charset); error 438 for a kind without Font.
    Value GetFont(const std::string& item) const;
    void SetFont(const std::string& item, const Value& value);
    static std::vector<std::string> FontItemNames();

    // Twips geometry, 0 where the kind has none.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;

    // Kept for writing the form file back where the line written anew would differ.
    std::string rawBegin; // the Begin line as read; "" once the name or class changed
    std::string rawEnd;   // the End line as read
    std::vector<PropertyEntry> properties;

    // Raw access for the file reader and the form.
    PropertyEntry* FindEntry(const std::string& name);
    const PropertyEntry* FindEntry(const std::string& name) const;
    bool SetEntryValue(const std::string& name, const std::string& valueText);
    void RemoveEntry(const std::string& name);
    void SetNameRaw(std::string name);
    // Builds a tree before it belongs to a form (file reader, clipboard).
    void AppendChild(std::shared_ptr<DesignControl> child);
    // Forgets the lines as read, so the control and its children are written anew.
    void ClearRaw();

private:
    friend class FormDesign;
    void ClearOtherOptions();
    std::shared_ptr<const ControlKind> kind_;
    std::string name_;
    DesignControl* parent_ = nullptr;
    FormDesign* form_ = nullptr;
    std::vector<std::shared_ptr<DesignControl>> children_;
};

// Value conversion by property type: form-file text to value and back. Refused values throw
// 380.
Value ParsePropertyText(const PropertyDef& def, const std::string& text);
std::string FormatPropertyValue(const PropertyDef& def, const Value& value);

} // namespace ide
