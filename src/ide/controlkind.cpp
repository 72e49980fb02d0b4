/*
 * Holds the table of built-in control classes with their properties, and answers questions about
 * it: a kind by class name, the list of names, a property of a kind. Small functions return groups
 * of properties that many classes share; BuildKinds joins them with what is special to each class,
 * and Kinds keeps the result for the life of the program. Custom controls are not in the table:
 * CustomKind makes a bare kind for them, and CustomPropertyDef supplies types for property names
 * that it knows. Names are compared without regard to letter case throughout.
 */
#include "ide/controlkind.h"

#include "ide/textutil.h"

#include <cctype>
#include <initializer_list>
#include <map>

namespace ide {

namespace {

using T = PropertyType;

// The default is text as a form file spells the value: "-1" and "0" for Booleans, "&H...&" for
// colours, and quotes inside the string for texts. Where no range is given, min and max both stay
// 0, as for Caption or Left.
PropertyDef P(const char* name, T type, const char* def = "", long min = 0, long max = 0) {
    PropertyDef d;
    d.name = name;
    d.type = type;
    d.defaultText = def;
    d.min = min;
    d.max = max;
    return d;
}

// For widths and heights, which must not be negative; Left and Top use plain P, as a control may
// lie partly outside its container.
PropertyDef Size(const char* name, const char* def) {
    PropertyDef d = P(name, T::Single, def);
    d.nonNegative = true;
    return d;
}

using Props = std::vector<PropertyDef>;

// Appends without looking for duplicates. If two groups named the same property, both would stay
// in the list and Find would give the first, so a property belongs in one group of a kind only.
void Add(Props& to, const Props& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Index has an empty default, unlike the numbers that start at "0": a control without an index is
// not element 0 of an array. Forms have no Index and so take FormFrame instead of this group.
Props Ident() {
    return {P("Name", T::Text), P("Index", T::Integer, "", 0, 32767), P("Tag", T::Text)};
}
// The size is passed as text because it goes into the defaults unchanged. Kinds without a width
// and height, such as Timer, Line and Menu, leave this group out.
Props Geometry(const char* w = "1215", const char* h = "495") {
    return {P("Left", T::Single, "0"), P("Top", T::Single, "0"), Size("Width", w),
            Size("Height", h)};
}
// For controls that can take the focus. Label and Frame have a TabIndex but no TabStop, so they
// list their properties themselves; adding this group to them would define TabIndex twice.
Props Focus() {
    return {P("TabIndex", T::Integer, "0", 0, 32767), P("TabStop", T::Boolean, "-1"),
            P("HelpContextID", T::Long, "0"), P("WhatsThisHelpID", T::Long, "0")};
}
PropertyDef Appearance() {
    return P("Appearance", T::Enum, "1", 0, 1);
}
// The default is a parameter because the classes differ: TextBox and the list classes pass
// &H80000005&, MDIForm &H8000000C&.
PropertyDef BackColor(const char* def = "&H8000000F&") {
    return P("BackColor", T::Color, def);
}
PropertyDef ForeColor(const char* def = "&H80000012&") {
    return P("ForeColor", T::Color, def);
}
// Not for every kind: Timer, Line, Shape, Menu and the two forms do without this group and list
// their own Visible or Enabled where they have one.
Props Common() {
    return {P("Enabled", T::Boolean, "-1"), P("Visible", T::Boolean, "-1"),
            P("MousePointer", T::Enum, "0", 0, 99), P("DragMode", T::Enum, "0", 0, 1),
            P("DragIcon", T::Picture)};
}
PropertyDef FontDef() {
    return P("Font", T::Font);
}
// The LinkMode range 0 to 3 is that of controls. Form and MDIForm define their own LinkMode with 0
// to 1, so this group does not fit them.
Props Links() {
    return {P("LinkItem", T::Text), P("LinkMode", T::Enum, "0", 0, 3),
            P("LinkTimeout", T::Integer, "50", -32768, 32767), P("LinkTopic", T::Text)};
}
// What a form and an MDI form both begin with: names, outer and client geometry, look.
Props FormFrame() {
    // Two sizes on purpose: Width and Height are the outer ones, the Client values the area
    // inside. The defaults differ by 4800 - 4680 = 120 and 3600 - 3195 = 405. ScaleWidth and
    // ScaleHeight of Form repeat the client defaults, so a change here has to be made there too.
    return {P("Name", T::Text),
            P("Tag", T::Text),
            P("Caption", T::Text),
            P("Left", T::Single, "0"),
            P("Top", T::Single, "0"),
            Size("Width", "4800"),
            Size("Height", "3600"),
            P("ClientLeft", T::Single, "0"),
            P("ClientTop", T::Single, "0"),
            Size("ClientWidth", "4680"),
            Size("ClientHeight", "3195"),
            Appearance()};
}
// The two properties that tie a control to a data source. The class named "Data" in BuildKinds is
// the source itself and does not take this group.
Props Data() {
    return {P("DataField", T::Text), P("DataSource", T::Text)};
}

// Joins the groups in the order given, which is then the order of the kind's properties.
ControlKind Kind(const char* cls, std::initializer_list<Props> groups, bool container = false) {
    ControlKind k;
    k.library = "VB";
    k.className = cls;
    k.container = container;
    for (const Props& g : groups)
        Add(k.properties, g);
    // Looked up after the groups are in, so it follows from the list and need not be given by
    // hand: Label gets true through its own TabIndex, Image false because none of its groups has
    // one.
    k.hasTabIndex = k.Find("TabIndex") != nullptr;
    return k;
}

// One entry per class; the order here is the order of IntrinsicKindNames. A new class needs
// nothing but an entry, since lookups go through the list.
std::vector<ControlKind> BuildKinds() {
    std::vector<ControlKind> kinds;
    // What a Form has beyond FormFrame. Name, Tag, Caption, geometry and Appearance come from
    // there and must not be repeated.
    Props formProps = {P("AutoRedraw", T::Boolean, "0"),
                       BackColor(),
                       ForeColor(),
                       P("BorderStyle", T::Enum, "2", 0, 5),
                       P("ControlBox", T::Boolean, "-1"),
                       P("MaxButton", T::Boolean, "-1"),
                       P("MinButton", T::Boolean, "-1"),
                       P("Enabled", T::Boolean, "-1"),
                       P("Visible", T::Boolean, "-1"),
                       FontDef(),
                       P("FontTransparent", T::Boolean, "-1"),
                       P("HelpContextID", T::Long, "0"),
                       P("Icon", T::Picture),
                       P("Picture", T::Picture),
                       P("KeyPreview", T::Boolean, "0"),
                       P("LinkMode", T::Enum, "0", 0, 1),
                       P("LinkTopic", T::Text),
                       P("MDIChild", T::Boolean, "0"),
                       P("MousePointer", T::Enum, "0", 0, 99),
                       P("ScaleMode", T::Enum, "1", 0, 7),
                       P("ScaleLeft", T::Single, "0"),
                       P("ScaleTop", T::Single, "0"),
                       P("ScaleWidth", T::Single, "4680"),
                       P("ScaleHeight", T::Single, "3195"),
                       P("WindowState", T::Enum, "0", 0, 2),
                       P("ShowInTaskbar", T::Boolean, "-1"),
                       P("StartUpPosition", T::Enum, "3", 0, 3),
                       P("WhatsThisButton", T::Boolean, "0"),
                       P("WhatsThisHelp", T::Boolean, "0"),
                       P("DrawMode", T::Enum, "13", 1, 16),
                       P("DrawStyle", T::Enum, "0", 0, 6),
                       P("DrawWidth", T::Integer, "1", 1, 32767),
                       P("FillColor", T::Color, "&H00000000&"),
                       P("FillStyle", T::Enum, "1", 0, 7),
                       P("ClipControls", T::Boolean, "-1"),
                       P("NegotiateMenus", T::Boolean, "-1"),
                       P("PaletteMode", T::Enum, "0", 0, 2)};
    // The last argument makes the kind a container. Form, MDIForm, Frame and PictureBox pass true;
    // the others keep the default false.
    kinds.push_back(Kind("Form", {FormFrame(), formProps}, true));
    // ScrollBars is a Boolean here and an Enum from 0 to 3 for TextBox. A property's type hangs on
    // its class, so it has to be looked up in the kind and not by name alone.
    Props mdiProps = {P("AutoShowChildren", T::Boolean, "-1"),
                      BackColor("&H8000000C&"),
                      P("Enabled", T::Boolean, "-1"),
                      P("HelpContextID", T::Long, "0"),
                      P("Icon", T::Picture),
                      P("Picture", T::Picture),
                      P("LinkMode", T::Enum, "0", 0, 1),
                      P("LinkTopic", T::Text),
                      P("MousePointer", T::Enum, "0", 0, 99),
                      P("ScrollBars", T::Boolean, "-1"),
                      P("Visible", T::Boolean, "-1"),
                      P("WindowState", T::Enum, "0", 0, 2),
                      P("NegotiateToolbars", T::Boolean, "-1"),
                      P("WhatsThisHelp", T::Boolean, "0")};
    kinds.push_back(Kind("MDIForm", {FormFrame(), mdiProps}, true));
    kinds.push_back(
        Kind("CommandButton",
             {Ident(),
              Geometry(),
              Focus(),
              Common(),
              {Appearance(), BackColor(), P("Caption", T::Text), P("Cancel", T::Boolean, "0"),
               P("Default", T::Boolean, "0"), FontDef(), P("Value", T::Boolean, "0"),
               P("Style", T::Enum, "0", 0, 1), P("Picture", T::Picture)}}));
    // MaxLength goes up to 2147483647, the largest signed 32-bit number, and so is a Long; the
    // Integer properties in this table end at 32767.
    kinds.push_back(Kind(
        "TextBox",
        {Ident(),
         Geometry("1215", "285"),
         Focus(),
         Common(),
         Links(),
         Data(),
         {P("Alignment", T::Enum, "0", 0, 2), Appearance(), BackColor("&H80000005&"),
          ForeColor("&H80000008&"), P("BorderStyle", T::Enum, "1", 0, 1), FontDef(),
          P("HideSelection", T::Boolean, "-1"), P("Locked", T::Boolean, "0"),
          P("MaxLength", T::Long, "0", 0, 2147483647), P("MultiLine", T::Boolean, "0"),
          P("PasswordChar", T::Text), P("ScrollBars", T::Enum, "0", 0, 3), P("Text", T::Text)}}));
    // TabIndex stands alone, without the rest of Focus: a label has a place in the tab order but
    // is no stop in it.
    kinds.push_back(Kind(
        "Label", {Ident(),
                  Geometry("1215", "255"),
                  Common(),
                  Links(),
                  Data(),
                  {P("TabIndex", T::Integer, "0", 0, 32767), P("Alignment", T::Enum, "0", 0, 2),
                   Appearance(), P("AutoSize", T::Boolean, "0"), BackColor(),
                   P("BackStyle", T::Enum, "1", 0, 1), P("BorderStyle", T::Enum, "0", 0, 1),
                   P("Caption", T::Text), FontDef(), ForeColor(),
                   P("UseMnemonic", T::Boolean, "-1"), P("WordWrap", T::Boolean, "0")}}));
    kinds.push_back(
        Kind("Frame",
             {Ident(),
              Geometry("1815", "1215"),
              Common(),
              {P("TabIndex", T::Integer, "0", 0, 32767), P("HelpContextID", T::Long, "0"),
               P("WhatsThisHelpID", T::Long, "0"), Appearance(), BackColor(),
               P("BorderStyle", T::Enum, "1", 0, 1), P("Caption", T::Text),
               P("ClipControls", T::Boolean, "-1"), FontDef(), ForeColor()}},
             true));
    // Shared by CheckBox and OptionButton. Value is left out because it differs: an Enum from 0 to
    // 2 for the one, a Boolean for the other.
    Props checkLook = {P("Alignment", T::Enum, "0", 0, 1),
                       Appearance(),
                       BackColor(),
                       P("Caption", T::Text),
                       FontDef(),
                       ForeColor(),
                       P("Style", T::Enum, "0", 0, 1),
                       P("Picture", T::Picture)};
    kinds.push_back(Kind("CheckBox", {Ident(),
                                      Geometry("1215", "255"),
                                      Focus(),
                                      Common(),
                                      Data(),
                                      checkLook,
                                      {P("Value", T::Enum, "0", 0, 2)}}));
    kinds.push_back(Kind("OptionButton", {Ident(),
                                          Geometry("1215", "255"),
                                          Focus(),
                                          Common(),
                                          checkLook,
                                          {P("Value", T::Boolean, "0")}}));
    // List and ItemData have the type of pictures because a form file keeps their contents the
    // same way, as a reference into the .frx and not as text on the line.
    Props listLook = {Appearance(),
                      BackColor("&H80000005&"),
                      ForeColor("&H80000008&"),
                      FontDef(),
                      P("Sorted", T::Boolean, "0"),
                      P("List", T::Picture),
                      P("ItemData", T::Picture)};
    // Style is kept out of listLook since its range differs: 0 to 1 here, 0 to 2 for ComboBox.
    kinds.push_back(Kind(
        "ListBox", {Ident(),
                    Geometry("1215", "645"),
                    Focus(),
                    Common(),
                    Data(),
                    listLook,
                    {P("Columns", T::Integer, "0", 0, 32767), P("IntegralHeight", T::Boolean, "-1"),
                     P("MultiSelect", T::Enum, "0", 0, 2), P("Style", T::Enum, "0", 0, 1)}}));
    kinds.push_back(Kind("ComboBox", {Ident(),
                                      Geometry("1215", "315"),
                                      Focus(),
                                      Common(),
                                      Data(),
                                      listLook,
                                      {P("Style", T::Enum, "0", 0, 2), P("Text", T::Text),
                                       P("IntegralHeight", T::Boolean, "-1")}}));
    // Draws like a Form and so has the same drawing and scale properties, yet with its own
    // defaults: AutoRedraw is the same, but BorderStyle ends at 1 instead of 5, and ScaleWidth is
    // 1155, which is 60 less than the outer 1215.
    kinds.push_back(Kind("PictureBox",
                         {Ident(),
                          Geometry("1215", "1215"),
                          Focus(),
                          Common(),
                          Links(),
                          Data(),
                          {P("Align", T::Enum, "0", 0, 4),
                           Appearance(),
                           P("AutoRedraw", T::Boolean, "0"),
                           P("AutoSize", T::Boolean, "0"),
                           BackColor(),
                           P("BorderStyle", T::Enum, "1", 0, 1),
                           P("ClipControls", T::Boolean, "-1"),
                           P("DrawMode", T::Enum, "13", 1, 16),
                           P("DrawStyle", T::Enum, "0", 0, 6),
                           P("DrawWidth", T::Integer, "1", 1, 32767),
                           P("FillColor", T::Color, "&H00000000&"),
                           P("FillStyle", T::Enum, "1", 0, 7),
                           FontDef(),
                           P("FontTransparent", T::Boolean, "-1"),
                           ForeColor(),
                           P("Negotiate", T::Boolean, "0"),
                           P("Picture", T::Picture),
                           P("ScaleMode", T::Enum, "1", 0, 7),
                           P("ScaleLeft", T::Single, "0"),
                           P("ScaleTop", T::Single, "0"),
                           P("ScaleWidth", T::Single, "1155"),
                           P("ScaleHeight", T::Single, "1155")}},
                         true));
    // Without Focus: an image shows a picture but has no TabIndex.
    kinds.push_back(Kind("Image", {Ident(),
                                   Geometry("1215", "1215"),
                                   Common(),
                                   Data(),
                                   {Appearance(), P("BorderStyle", T::Enum, "0", 0, 1),
                                    P("Picture", T::Picture), P("Stretch", T::Boolean, "0")}}));
    // Has a place on the form but no size, so Left and Top are listed without Geometry. Interval
    // is a Long because its top value, 65535, does not fit an Integer.
    kinds.push_back(
        Kind("Timer", {Ident(),
                       {P("Left", T::Single, "0"), P("Top", T::Single, "0"),
                        P("Enabled", T::Boolean, "-1"), P("Interval", T::Long, "0", 0, 65535)}}));
    // For Line and Shape. Visible is in here because neither takes Common.
    Props border = {P("BorderColor", T::Color, "&H80000008&"), P("BorderStyle", T::Enum, "1", 0, 6),
                    P("BorderWidth", T::Integer, "1", 1, 8192), P("DrawMode", T::Enum, "13", 1, 16),
                    P("Visible", T::Boolean, "-1")};
    // Its place is given by two end points, so there is no Left, Top, Width or Height to rely on;
    // code that moves or sizes controls has to treat this class apart.
    kinds.push_back(Kind("Line", {Ident(),
                                  border,
                                  {P("X1", T::Single, "0"), P("Y1", T::Single, "0"),
                                   P("X2", T::Single, "0"), P("Y2", T::Single, "0")}}));
    // The class and one of its properties are both called Shape; the property picks one of the
    // figures 0 to 5.
    kinds.push_back(
        Kind("Shape", {Ident(),
                       Geometry("1215", "1215"),
                       border,
                       {BackColor("&H80000005&"), P("BackStyle", T::Enum, "0", 0, 1),
                        P("FillColor", T::Color, "&H00000000&"), P("FillStyle", T::Enum, "1", 0, 7),
                        P("Shape", T::Enum, "0", 0, 5)}}));
    // The range of Value is that of an Integer, not the span from Min to Max: those are properties
    // of the single control, and this table is the same for all of them. LargeChange and
    // SmallChange begin at 1, as a step of 0 would not move.
    Props scroll = {
        P("LargeChange", T::Integer, "1", 1, 32767), P("SmallChange", T::Integer, "1", 1, 32767),
        P("Max", T::Integer, "32767", -32768, 32767), P("Min", T::Integer, "0", -32768, 32767),
        P("Value", T::Integer, "0", -32768, 32767)};
    kinds.push_back(
        Kind("HScrollBar", {Ident(), Geometry("1215", "255"), Focus(), Common(), scroll}));
    // Same as the horizontal bar, with width and height changed over.
    kinds.push_back(
        Kind("VScrollBar", {Ident(), Geometry("255", "1215"), Focus(), Common(), scroll}));
    // The look of the drive, folder and file lists. Unlike listLook it has no List, ItemData or
    // Sorted, since these controls fill themselves from the disk.
    Props listish = {Appearance(), BackColor("&H80000005&"), ForeColor("&H80000008&"), FontDef()};
    kinds.push_back(
        Kind("DriveListBox", {Ident(), Geometry("1215", "315"), Focus(), Common(), listish}));
    kinds.push_back(
        Kind("DirListBox", {Ident(), Geometry("1215", "1215"), Focus(), Common(), listish}));
    // The default of Pattern is "*.*" with the quotes as part of the text, the way a form file
    // writes a string; a comparison with the bare *.* would fail. Connect of the Data class is
    // written likewise.
    kinds.push_back(
        Kind("FileListBox", {Ident(),
                             Geometry("1215", "1215"),
                             Focus(),
                             Common(),
                             listish,
                             {P("Archive", T::Boolean, "-1"), P("Hidden", T::Boolean, "0"),
                              P("Normal", T::Boolean, "-1"), P("ReadOnly", T::Boolean, "-1"),
                              P("System", T::Boolean, "0"), P("MultiSelect", T::Enum, "0", 0, 2),
                              P("Pattern", T::Text, "\"*.*\"")}}));
    // Carries its own colours, font and caption but no Focus, so it has no TabIndex.
    kinds.push_back(
        Kind("Data", {Ident(),
                      Geometry("1215", "345"),
                      Common(),
                      {P("Align", T::Enum, "0", 0, 4), Appearance(), BackColor(), ForeColor(),
                       FontDef(), P("Caption", T::Text), P("Connect", T::Text, "\"Access\""),
                       P("DatabaseName", T::Text), P("Exclusive", T::Boolean, "0"),
                       P("Options", T::Long, "0"), P("ReadOnly", T::Boolean, "0"),
                       P("RecordSource", T::Text), P("RecordsetType", T::Enum, "1", 0, 2),
                       P("BOFAction", T::Enum, "0", 0, 1), P("EOFAction", T::Enum, "0", 0, 2)}}));
    kinds.push_back(
        Kind("OLE", {Ident(),
                     Geometry("1215", "1215"),
                     Focus(),
                     Common(),
                     Data(),
                     {Appearance(), BackColor("&H80000005&"), P("BackStyle", T::Enum, "1", 0, 1),
                      P("BorderStyle", T::Enum, "1", 0, 1), P("Class", T::Text),
                      P("OLETypeAllowed", T::Enum, "2", 0, 2), P("SizeMode", T::Enum, "0", 0, 3),
                      P("SourceDoc", T::Text), P("SourceItem", T::Text)}}));
    // A menu has no place, size or colours, hence neither Geometry nor Common. Shortcut is Raw,
    // the type that CustomPropertyDef gives to a property it does not know.
    kinds.push_back(
        Kind("Menu", {Ident(),
                      {P("Caption", T::Text), P("Checked", T::Boolean, "0"),
                       P("Enabled", T::Boolean, "-1"), P("Visible", T::Boolean, "-1"),
                       P("HelpContextID", T::Long, "0"), P("NegotiatePosition", T::Enum, "0", 0, 3),
                       P("Shortcut", T::Raw), P("WindowList", T::Boolean, "0")}}));
    return kinds;
}

// Built at the first call and kept until the program ends; the language makes sure that this
// happens once even with several threads. The kinds are const because every caller gets the same
// objects, and a change for one control would reach all others of its class.
const std::vector<std::shared_ptr<const ControlKind>>& Kinds() {
    static const std::vector<std::shared_ptr<const ControlKind>> kinds = [] {
        std::vector<std::shared_ptr<const ControlKind>> shared;
        // The loop keeps the returned vector alive until it is done, and nobody reads it
        // afterwards, so its elements can be moved out.
        for (ControlKind& k : BuildKinds())
            shared.push_back(std::make_shared<const ControlKind>(std::move(k)));
        return shared;
    }();
    return kinds;
}

} // namespace

// The pointer leads into this kind's own list: it ends with the kind and is invalid once
// properties are added. Null means that the class has no such property.
const PropertyDef* ControlKind::Find(const std::string& name) const {
    for (const PropertyDef& p : properties)
        if (EqualsNoCase(p.name, name))
            return &p;
    return nullptr;
}

PropertyDef CustomPropertyDef(const std::string& name) {
    // Properties that custom controls often share with built-in ones, so that these get a proper
    // type and range. The list is made once, at the first call.
    static const Props known = {P("TabIndex", T::Integer, "0", 0, 32767),
                                P("TabStop", T::Boolean, "-1"),
                                P("Visible", T::Boolean, "-1"),
                                P("Enabled", T::Boolean, "-1"),
                                P("HelpContextID", T::Long, "0"),
                                P("WhatsThisHelpID", T::Long, "0"),
                                BackColor(),
                                ForeColor(),
                                P("Caption", T::Text),
                                P("Text", T::Text),
                                FontDef()};
    for (const PropertyDef& d : known)
        if (EqualsNoCase(d.name, name))
            return d;
    // For an unknown name nothing can be said about type, range or default, so it gets Raw and
    // keeps the caller's spelling. This is also why the result is a value and not a pointer into
    // the list.
    return P(name.c_str(), T::Raw);
}

// Takes the bare class name, "TextBox" and not "VB.TextBox". Null for a class outside the table is
// the ordinary answer for custom controls, so callers have to test it.
std::shared_ptr<const ControlKind> IntrinsicKind(const std::string& className) {
    for (const auto& k : Kinds())
        if (EqualsNoCase(k->className, className))
            return k;
    return nullptr;
}

// Form and MDIForm are in the list too; a caller that wants only what can be put on a form has to
// leave them out.
std::vector<std::string> IntrinsicKindNames() {
    std::vector<std::string> names;
    for (const auto& k : Kinds())
        names.push_back(k->className);
    return names;
}

// Knows just the properties that Ident and Geometry give, so Find returns null for others, even
// for Caption; their definitions come from CustomPropertyDef. Each call makes a new kind.
// container and hasTabIndex are not set here and keep the values that a new ControlKind starts
// with.
ControlKind CustomKind(const std::string& library, const std::string& className) {
    ControlKind k;
    k.library = library;
    k.className = className;
    k.custom = true;
    Add(k.properties, Ident());
    Add(k.properties, Geometry());
    return k;
}

// Accepts 1 to 40 characters, a letter first, then letters, digits and underscores: "cmd_1"
// passes, while "1cmd", "_cmd" and a name of 41 characters do not.
bool IsIdentifier(const std::string& name) {
    if (name.empty() || name.size() > 40)
        return false;
    // The cast is needed because isalpha is undefined for negative values, which a char above 127
    // can have. The size test above has to come first, so that name[0] is a real character.
    if (!std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

} // namespace ide
