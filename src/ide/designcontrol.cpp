/*
 * Turns property values into the text a form file holds and back, and edits a tree of design
 * controls whose entries keep that text. Reading finds the entry, or the kind's default, and
 * parses its text by the property's type. Writing formats and checks the value first, then
 * replaces the entry's text and drops its kept raw line only where the text really differs, so
 * untouched lines stay as written. Fonts take a separate path because they are groups of entries.
 * Names, indexes and tab order go through the owning form when there is one, and the form is told
 * of changes.
 */
#include "ide/designcontrol.h"

#include "ide/formdesign.h"
#include "ide/textutil.h"
#include "vbrt/error.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace ide {

namespace {

// Must not return: Number and Bool end in a catch block that calls it and have no return value
// after it.
[[noreturn]] void Refuse() {
    vbrt::Raise(380);
}

// The value text without a trailing comment; a quoted text is taken up to its closing quote.
std::string Unquote(std::string_view text, bool& quoted) {
    // Unquoted text comes back trimmed but with its comment still on, so ParsePropertyText tests
    // the flag and runs StripComment itself.
    quoted = false;
    text = TrimWhite(text);
    if (text.empty() || text[0] != '"')
        return std::string(text);
    quoted = true;
    std::string out;
    // A doubled quote stands for one, so "a""b" 'note gives a"b and the rest is dropped. With no
    // closing quote the text runs to the end.
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
                out += '"';
                ++i;
                continue;
            }
            break;
        }
        out += text[i];
    }
    return out;
}

// Cuts at the first apostrophe, so it suits only text outside quotes: 0   'False gives 0.
std::string StripComment(std::string_view text) {
    size_t q = text.find('\'');
    return std::string(TrimWhite(q == std::string::npos ? text : text.substr(0, q)));
}

// True only when the whole text is a number. On failure out may already be overwritten: "8pt" puts
// 8 there and returns false, so callers must not use it then.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty())
        return false;
    if (text.size() > 2 && (text[0] == '&') && (text[1] == 'H' || text[1] == 'h')) {
        std::string hex = text.substr(2);
        if (!hex.empty() && hex.back() == '&')
            hex.pop_back();
        if (hex.empty() || hex.size() > 8)
            return false;
        char* end = nullptr;
        unsigned long v = std::strtoul(hex.c_str(), &end, 16);
        if (*end != '\0')
            return false;
        // Hex is read as a signed 32-bit number: &H80000005& becomes -2147483643. The limit of
        // eight digits above keeps the value within 32 bits.
        out = static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
        return true;
    }
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

// Picks the narrowest type that holds the number: 5 is an Integer, 40000 a Long, 1.5 stays a
// double.
Value NumberValue(double d) {
    if (d == std::floor(d) && d >= -32768.0 && d <= 32767.0)
        return Value(static_cast<vbrt::Integer>(d));
    if (d == std::floor(d) && d >= -2147483648.0 && d <= 2147483647.0)
        return Value(static_cast<vbrt::Long>(d));
    return Value(d);
}

// The reverse of Unquote: a"b becomes "a""b", so the text reads back unchanged.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += "\"\"";
        else
            out += c;
    }
    return out + "\"";
}

// Whole numbers get neither a decimal point nor an exponent; the 1e15 limit keeps the cast in
// range. Others get seven digits, which hides the noise of a widened float: 0.1 held as
// 0.100000001 prints as 0.1.
std::string FormatSingle(double d) {
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return std::to_string(static_cast<long long>(d));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", d);
    return buf;
}

// The text carries its own comment, as in a form file. Readers strip it before parsing, so "-1
// 'True" is read as -1, which is not 0 and so True.
std::string BooleanText(bool b) {
    return b ? "-1  'True" : "0   'False";
}

// Whatever error the conversion raises, the caller sees 380, so setting a width to a word fails
// like any other refused value.
double Number(const Value& value) {
    try {
        return vbrt::CDbl(value);
    } catch (const vbrt::VbError&) {
        Refuse();
    }
}

bool Bool(const Value& value) {
    try {
        return vbrt::CBool(value);
    } catch (const vbrt::VbError&) {
        Refuse();
    }
}

// A range counts only when max is above min. The defaults 0 and 0 therefore mean "no range" and
// allow all 16-bit values, while 0 and 3 allow 0 to 3.
long RangeMin(const PropertyDef& d) {
    return d.max > d.min ? d.min : -32768;
}
long RangeMax(const PropertyDef& d) {
    return d.max > d.min ? d.max : 32767;
}

struct FontItem {
    const char* name;     // as the model names it
    const char* fileName; // as a form file names it (letter case follows the group)
};

} // namespace

// Raises 380 when a numeric type's text is no number; Get relies on that to fall back to the
// default. The definition's range is not checked here, only when a value is formatted.
Value ParsePropertyText(const PropertyDef& def, const std::string& text) {
    bool quoted = false;
    switch (def.type) {
    case PropertyType::Text: {
        std::string s = Unquote(text, quoted);
        return quoted ? Value(s) : Value(StripComment(text));
    }
    // Kept whole, quotes included: Unquote would stop at the closing quote and lose the offset
    // after it.
    case PropertyType::Picture:
        return Value(std::string(TrimWhite(text)));
    case PropertyType::Font:
        return Value();
    // With no known type, the text decides: quoted text is a string even if it looks like a
    // number, a bare number becomes a number, and other bare text stays a string.
    case PropertyType::Raw: {
        std::string s = Unquote(text, quoted);
        if (quoted)
            return Value(s);
        double d;
        std::string bare = StripComment(text);
        if (ParseNumber(bare, d))
            return NumberValue(d);
        return Value(bare);
    }
    default:
        break;
    }
    std::string bare = StripComment(text);
    double d = 0;
    if (!ParseNumber(bare, d))
        Refuse();
    switch (def.type) {
    case PropertyType::Boolean:
        return Value(d != 0);
    case PropertyType::Single:
        return Value(static_cast<float>(d));
    // A number too large for 16 bits is still returned, as a Long, rather than refused: 40000 in
    // the file reads as 40000.
    case PropertyType::Integer:
    case PropertyType::Enum:
        if (d >= -32768 && d <= 32767)
            return Value(static_cast<vbrt::Integer>(d));
        return Value(static_cast<vbrt::Long>(d));
    default:
        return Value(static_cast<vbrt::Long>(d));
    }
}

// The checking side of the pair: a value out of range raises 380 before the caller has changed an
// entry. Pictures and fonts have no single value text to write and raise 383.
std::string FormatPropertyValue(const PropertyDef& def, const Value& value) {
    switch (def.type) {
    case PropertyType::Text: {
        std::string s = vbrt::CStr(value);
        // The value has to stay on one line, and quoting has no way to write a line break.
        if (s.find_first_of("\r\n") != std::string::npos)
            Refuse();
        return Quote(s);
    }
    case PropertyType::Boolean: {
        return BooleanText(Bool(value));
    }
    case PropertyType::Integer:
    case PropertyType::Enum:
    case PropertyType::Long: {
        // Rounds before the range check, so 32767.4 is accepted as 32767. Halves go to the even
        // number in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
        double d = std::nearbyint(Number(value));
        // A Long without a range of its own gets the full 32-bit span instead of the 16-bit one
        // RangeMin gives. The lower limit is a subtraction because 2147483648 does not fit a
        // 32-bit long.
        long lo =
            def.type == PropertyType::Long && def.max <= def.min ? -2147483647L - 1 : RangeMin(def);
        long hi =
            def.type == PropertyType::Long && def.max <= def.min ? 2147483647L : RangeMax(def);
        if (d < lo || d > hi)
            Refuse();
        return std::to_string(static_cast<long>(d));
    }
    case PropertyType::Single: {
        double d = Number(value);
        if (!std::isfinite(d) || (def.nonNegative && d < 0))
            Refuse();
        return FormatSingle(d);
    }
    case PropertyType::Color: {
        // Takes a colour as a signed or an unsigned number: -2147483643 and 2147483653 both give
        // &H80000005&. The step through long long matters, as casting a negative double straight
        // to unsigned is undefined.
        double d = std::nearbyint(Number(value));
        if (d < -2147483648.0 || d > 4294967295.0)
            Refuse();
        auto v = static_cast<std::uint32_t>(static_cast<long long>(d));
        char buf[16];
        std::snprintf(buf, sizeof buf, "&H%08X&", v);
        return buf;
    }
    // The held type chooses the form, so the string 12 is written quoted and reads back as a
    // string, not as a number.
    case PropertyType::Raw:
        if (value.Holds<std::string>())
            return Quote(vbrt::CStr(value));
        if (value.Holds<bool>())
            return BooleanText(Bool(value));
        return FormatSingle(Number(value));
    case PropertyType::Picture:
    case PropertyType::Font:
        vbrt::Raise(383);
    }
    Refuse();
}

// Copies the extra part in depth, nested items included, so the two entries share nothing.
PropertyEntry::PropertyEntry(const PropertyEntry& other)
    : name(other.name), value(other.value),
      extra_(other.extra_ ? std::make_unique<Extra>(*other.extra_) : nullptr) {}

PropertyEntry& PropertyEntry::operator=(const PropertyEntry& other) {
    if (this != &other) {
        // The full copy is made before the old content goes, so assigning an entry from one of its
        // own items works.
        PropertyEntry copy(other);
        *this = std::move(copy);
    }
    return *this;
}

PropertyEntry::~PropertyEntry() = default;

// Allocated on first need; an entry with neither raw text nor items does without it.
PropertyEntry::Extra& PropertyEntry::MakeExtra() {
    if (!extra_)
        extra_ = std::make_unique<Extra>();
    return *extra_;
}

namespace {
// Shared empty results, so that the const getters can return references without allocating the
// extra part.
const std::string kNoText;
const std::vector<PropertyEntry> kNoItems;
} // namespace

const std::string& PropertyEntry::Raw() const {
    return extra_ ? extra_->raw : kNoText;
}

void PropertyEntry::SetRaw(std::string raw) {
    // Clearing an entry that has no extra part does nothing, rather than allocating one to hold
    // empty text.
    if (!raw.empty() || extra_)
        MakeExtra().raw = std::move(raw);
}

void PropertyEntry::MakeGroup() {
    MakeExtra().group = true;
}

const std::vector<PropertyEntry>& PropertyEntry::Items() const {
    return extra_ ? extra_->items : kNoItems;
}

// Allocates the extra part even if the caller only reads, and does not mark the entry as a group;
// MakeGroup does that.
std::vector<PropertyEntry>& PropertyEntry::Items() {
    return MakeExtra().items;
}

const std::string& PropertyEntry::RawEnd() const {
    return extra_ ? extra_->rawEnd : kNoText;
}

void PropertyEntry::SetRawEnd(std::string rawEnd) {
    if (!rawEnd.empty() || extra_)
        MakeExtra().rawEnd = std::move(rawEnd);
}

DesignControl::DesignControl(std::shared_ptr<const ControlKind> kind, std::string name)
    : kind_(std::move(kind)), name_(std::move(name)) {}

// -1 means no index: the entry is missing or its text is no number.
int DesignControl::Index() const {
    const PropertyEntry* e = FindEntry("Index");
    if (!e)
        return -1;
    double d = 0;
    if (!ParseNumber(StripComment(e->value), d))
        return -1;
    return static_cast<int>(d);
}

// Returns the first match. The pointer leads into the properties vector, so adding or removing an
// entry can leave it dangling.
PropertyEntry* DesignControl::FindEntry(const std::string& name) {
    for (PropertyEntry& e : properties)
        if (EqualsNoCase(e.name, name))
            return &e;
    return nullptr;
}

// The other overload only searches, so nothing is written through the cast.
const PropertyEntry* DesignControl::FindEntry(const std::string& name) const {
    return const_cast<DesignControl*>(this)->FindEntry(name);
}

namespace {

// The value a property line holds, without the comment after it (a quoted text may hold "'").
std::string ValuePart(std::string_view text) {
    text = TrimWhite(text);
    size_t from = 0;
    if (!text.empty() && text[0] == '"') {
        from = 1;
        // Steps over doubled quotes two characters at a time and stops at the closing one. For
        // "A.frx":0000 'x the quoted part is kept as it is, and StripComment then works on :0000
        // 'x alone.
        while (from < text.size() &&
               (text[from] != '"' || (from + 1 < text.size() && text[from + 1] == '"')))
            from += text[from] == '"' ? 2 : 1;
        // Moves past the closing quote; the limit keeps substr in range when that quote is
        // missing.
        from = std::min(from + 1, text.size());
    }
    return std::string(text.substr(0, from)) + StripComment(text.substr(from));
}

// Compares the text, not the number: 0   'False equals 0, but 1.0 differs from 1.
bool SameValue(const std::string& a, const std::string& b) {
    return a == b || ValuePart(a) == ValuePart(b);
}

} // namespace

// Returns false when nothing changed, which lets Set leave the form unmarked. A new entry takes
// the kind's spelling of the name, not the caller's.
bool DesignControl::SetEntryValue(const std::string& name, const std::string& valueText) {
    if (PropertyEntry* e = FindEntry(name)) {
        if (SameValue(e->value, valueText))
            return false; // the line stays as written, its comment included
        e->value = valueText;
        // The kept line still shows the old value, so it has to go along with it.
        e->SetRaw("");
        return true;
    }
    PropertyEntry e;
    const PropertyDef* def = kind_->Find(name);
    e.name = def ? def->name : name;
    e.value = valueText;
    properties.push_back(std::move(e));
    return true;
}

void DesignControl::RemoveEntry(const std::string& name) {
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (EqualsNoCase(it->name, name)) {
            properties.erase(it);
            return;
        }
    }
}

// Drops rawBegin with the old name, so that the kept text cannot outlast it.
void DesignControl::SetNameRaw(std::string name) {
    name_ = std::move(name);
    rawBegin.clear();
}

void DesignControl::AppendChild(std::shared_ptr<DesignControl> child) {
    // The back pointer does not own the parent. It must be set before the move below, which leaves
    // child empty.
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void DesignControl::ClearRaw() {
    rawBegin.clear();
    rawEnd.clear();
    // Lines without a name (blank lines) go: a block written anew has none.
    auto unnamed = [](const PropertyEntry& e) { return e.name.empty(); };
    // A std::function because the lambda calls itself for nested groups.
    std::function<void(PropertyEntry&)> clear = [&](PropertyEntry& e) {
        e.SetRaw("");
        e.SetRawEnd("");
        // Checked before Items(), which would otherwise allocate an extra part for each plain
        // entry.
        if (!e.IsGroup())
            return;
        std::erase_if(e.Items(), unnamed);
        for (PropertyEntry& i : e.Items())
            clear(i);
    };
    std::erase_if(properties, unnamed);
    for (PropertyEntry& e : properties)
        clear(e);
    for (auto& c : children_)
        c->ClearRaw();
}

// Lists what the kind defines, so an entry the kind does not know is left out.
std::vector<std::string> DesignControl::PropertyNames() const {
    std::vector<std::string> names;
    for (const PropertyDef& d : kind_->properties)
        names.push_back(d.name);
    return names;
}

bool DesignControl::HasProperty(const std::string& name) const {
    return kind_->Find(name) != nullptr;
}

// Name and Index come from the control itself, and a font property gives its font name. The rest
// is parsed from the entry, and falls back to the default when the entry is missing, is a group or
// does not parse.
Value DesignControl::Get(const std::string& name) const {
    const PropertyDef* def = kind_->Find(name);
    if (!def)
        vbrt::Raise(438);
    if (EqualsNoCase(def->name, "Name"))
        return Value(name_);
    if (EqualsNoCase(def->name, "Index"))
        return Value(static_cast<vbrt::Integer>(Index()));
    if (def->type == PropertyType::Font)
        return GetFont("Name");
    const PropertyEntry* e = FindEntry(def->name);
    try {
        if (e && !e->IsGroup())
            return ParsePropertyText(*def, e->value);
    } catch (const vbrt::VbError&) {
        // a value the file gives but the type does not take: the default
    }
    if (def->defaultText.empty() &&
        (def->type == PropertyType::Text || def->type == PropertyType::Picture ||
         def->type == PropertyType::Raw))
        return Value(std::string());
    // A numeric type without a default text reads as 0, since empty text would make the parser
    // raise 380.
    return ParsePropertyText(*def, def->defaultText.empty() ? "0" : def->defaultText);
}

// Each branch checks its value before it changes anything. The TabIndex and Font branches return
// early because they hand the whole change to another method.
void DesignControl::Set(const std::string& name, const Value& value) {
    const PropertyDef* def = kind_->Find(name);
    if (!def)
        vbrt::Raise(438);
    if (EqualsNoCase(def->name, "Name")) {
        std::string n = vbrt::CStr(value);
        if (form_)
            form_->CheckName(*this, n, Index());
        else if (!IsIdentifier(n))
            Refuse();
        if (n != name_)
            SetNameRaw(n);
    } else if (EqualsNoCase(def->name, "Index")) {
        double d = std::nearbyint(Number(value));
        // A control without a parent, the root of a tree, cannot take an index.
        if (d < 0 || d > 32767 || parent_ == nullptr)
            Refuse();
        if (form_) {
            // Name and index together identify a control: with cmd(0) and cmd(1) on a form,
            // setting the second one's Index to 0 raises 380.
            DesignControl* other = form_->Find(name_, static_cast<int>(d));
            if (other && other != this)
                Refuse();
        }
        SetEntryValue("Index", std::to_string(static_cast<int>(d)));
    } else if (EqualsNoCase(def->name, "TabIndex") && form_) {
        double d = std::nearbyint(Number(value));
        if (d < 0 || d > 32767)
            Refuse();
        form_->SetTabIndex(*this, static_cast<long>(d));
        return;
    } else if (def->type == PropertyType::Picture) {
        // Empty text is the one value accepted: it clears the picture by removing its entry.
        if (!vbrt::CStr(value).empty())
            vbrt::Raise(383);
        RemoveEntry(def->name);
    } else if (def->type == PropertyType::Font) {
        SetFont("Name", value);
        return;
    } else {
        if (!SetEntryValue(def->name, FormatPropertyValue(*def, value)))
            return; // the value it has already: nothing changes
        // Runs after the new value is stored, and only for a change to True; setting an option to
        // False leaves its neighbours alone.
        if (IsOptionButton() && EqualsNoCase(def->name, "Value") && Bool(value) && parent_)
            ClearOtherOptions();
    }
    if (form_)
        form_->Changed();
}

bool DesignControl::IsOptionButton() const {
    return !kind_->custom && kind_->className == "OptionButton";
}

// One option of a container is on: the others there go to False, the default, which the
// file leaves out.
void DesignControl::ClearOtherOptions() {
    // Removing the entry makes Get return the default. It alters the sibling's properties, not the
    // child list being walked.
    for (const auto& other : parent_->Children())
        if (other.get() != this && other->ClassName() == ClassName() && other->FindEntry("Value") &&
            Bool(other->Get("Value")))
            other->RemoveEntry("Value");
}

std::string DesignControl::DisplayText(const std::string& name) const {
    const PropertyDef* def = kind_->Find(name);
    if (!def)
        vbrt::Raise(438);
    Value v = Get(name);
    switch (def->type) {
    case PropertyType::Boolean:
        return vbrt::CBool(v) ? "True" : "False";
    case PropertyType::Color: {
        char buf[16];
        std::snprintf(buf, sizeof buf, "&H%08X&", static_cast<std::uint32_t>(vbrt::CLng(v)));
        return buf;
    }
    case PropertyType::Picture:
        return vbrt::CStr(v).empty() ? "(None)" : "(Bitmap)";
    default:
        return vbrt::CStr(v);
    }
}

// Bold is offered although no entry holds it: GetFont and SetFont derive it from Weight.
std::vector<std::string> DesignControl::FontItemNames() {
    return {"Name", "Size", "Bold", "Italic", "Underline", "Strikethrough", "Weight", "Charset"};
}

namespace {

// Accepts a null group, so a control without a font entry gets the defaults with no extra test in
// GetFont.
const PropertyEntry* FontItemEntry(const PropertyEntry* group, const char* name) {
    if (!group)
        return nullptr;
    for (const PropertyEntry& e : group->Items())
        if (EqualsNoCase(e.name, name))
            return &e;
    return nullptr;
}

double FontNumber(const PropertyEntry* group, const char* name, double def) {
    const PropertyEntry* e = FontItemEntry(group, name);
    double d = def;
    if (e && ParseNumber(StripComment(e->value), d))
        return d;
    // Returns def, not d, because a failed parse may have changed d.
    return def;
}

bool IsFontItem(const std::string& item) {
    for (const std::string& n : DesignControl::FontItemNames())
        if (EqualsNoCase(n, item))
            return true;
    return false;
}

} // namespace

Value DesignControl::GetFont(const std::string& item) const {
    const PropertyDef* def = kind_->Find("Font");
    if (!def || def->type != PropertyType::Font || !IsFontItem(item))
        vbrt::Raise(438);
    const PropertyEntry* g = FindEntry("Font");
    // A Font entry that is no group has no items to read, so it counts as missing.
    if (g && !g->IsGroup())
        g = nullptr;
    if (EqualsNoCase(item, "Name")) {
        const PropertyEntry* e = FontItemEntry(g, "Name");
        bool quoted;
        return Value(e ? Unquote(e->value, quoted) : std::string("MS Sans Serif"));
    }
    if (EqualsNoCase(item, "Size"))
        return Value(static_cast<float>(FontNumber(g, "Size", 8.25)));
    if (EqualsNoCase(item, "Weight"))
        return Value(static_cast<vbrt::Integer>(FontNumber(g, "Weight", 400)));
    if (EqualsNoCase(item, "Charset"))
        return Value(static_cast<vbrt::Integer>(FontNumber(g, "Charset", 0)));
    // Bold means a weight of 700 or more: after setting Weight to 600, Bold reads False.
    if (EqualsNoCase(item, "Bold"))
        return Value(FontNumber(g, "Weight", 400) >= 700);
    return Value(FontNumber(g, item.c_str(), 0) != 0);
}

// First checks the item and builds its text, then touches the entries, so a refused value leaves
// the font as it was.
void DesignControl::SetFont(const std::string& item, const Value& value) {
    const PropertyDef* def = kind_->Find("Font");
    if (!def || def->type != PropertyType::Font || !IsFontItem(item))
        vbrt::Raise(438);
    std::string fileItem;
    std::string text;
    if (EqualsNoCase(item, "Name")) {
        std::string n = vbrt::CStr(value);
        if (n.empty() || n.find_first_of("\"\r\n") != std::string::npos)
            Refuse();
        fileItem = "Name";
        text = Quote(n);
    } else if (EqualsNoCase(item, "Size")) {
        double d = Number(value);
        // Written as a negated test so that NaN, which fails every comparison, is refused too.
        if (!(d > 0 && d <= 2160))
            Refuse();
        fileItem = "Size";
        text = FormatSingle(d);
    } else if (EqualsNoCase(item, "Bold") || EqualsNoCase(item, "Weight")) {
        // Both names write Weight. Setting Bold replaces a finer weight: False turns 900 into 400.
        double w;
        if (EqualsNoCase(item, "Bold"))
            w = Bool(value) ? 700 : 400;
        else
            w = std::nearbyint(Number(value));
        if (w < 0 || w > 1000)
            Refuse();
        fileItem = "Weight";
        text = std::to_string(static_cast<int>(w));
    } else if (EqualsNoCase(item, "Charset")) {
        double d = std::nearbyint(Number(value));
        if (d < 0 || d > 255)
            Refuse();
        fileItem = "Charset";
        text = std::to_string(static_cast<int>(d));
    } else {
        // Takes the list's spelling, so a caller's "ITALIC" is stored as "Italic", or in lower
        // case where the group uses that.
        fileItem = item;
        for (const std::string& n : FontItemNames())
            if (EqualsNoCase(n, item))
                fileItem = n;
        text = BooleanText(Bool(value));
    }
    PropertyEntry* g = FindEntry("Font");
    if (g && !g->IsGroup()) {
        RemoveEntry("Font");
        // RemoveEntry has erased what g pointed to; null sends the code on to build a new group.
        g = nullptr;
    }
    bool lowerStyle = true;
    // A new group gets a complete set of items, so the one being set is normally found and
    // replaced below. Without a form, or on one that is not version 5, the item names are lower
    // case.
    if (!g) {
        PropertyEntry group;
        group.name = "Font";
        group.MakeGroup();
        bool newStyle = form_ && form_->IsVersion5();
        lowerStyle = !newStyle;
        if (newStyle)
            group.value = "{0BE35203-8F91-11CE-9DE3-00AA004BB851}";
        const std::pair<const char*, std::string> defaults[] = {{"Name", "\"MS Sans Serif\""},
                                                                {"Size", "8.25"},
                                                                {"Charset", "0"},
                                                                {"Weight", "400"},
                                                                {"Underline", "0   'False"},
                                                                {"Italic", "0   'False"},
                                                                {"Strikethrough", "0   'False"}};
        for (const auto& [n, v] : defaults) {
            PropertyEntry e;
            e.name = lowerStyle ? Lower(n) : n;
            e.value = v;
            group.Items().push_back(e);
        }
        properties.push_back(std::move(group));
        // Taken only after push_back, which may move the entries.
        g = &properties.back();
    } else if (!g->Items().empty()) {
        // An existing group keeps its own style: if its first item is in lower case, an added one
        // is too.
        lowerStyle = Lower(g->Items()[0].name) == g->Items()[0].name;
    }
    bool found = false;
    for (PropertyEntry& e : g->Items()) {
        if (EqualsNoCase(e.name, fileItem)) {
            // Only an item whose text differs loses its raw line; the other lines of the group
            // stay as written.
            if (e.value != text) {
                e.value = text;
                e.SetRaw("");
            }
            found = true;
        }
    }
    if (!found) {
        PropertyEntry e;
        e.name = lowerStyle ? Lower(fileItem) : fileItem;
        e.value = text;
        g->Items().push_back(e);
    }
    if (form_)
        form_->Changed();
}

namespace {
// Gives 0 for a kind without the property or for a value that does not convert, so callers of
// Left, Top, Width and Height need not handle these errors.
double Geometry(const DesignControl& c, const char* name) {
    if (!c.HasProperty(name))
        return 0;
    try {
        return vbrt::CDbl(c.Get(name));
    } catch (const vbrt::VbError&) {
        return 0;
    }
}
} // namespace

double DesignControl::Left() const {
    return Geometry(*this, "Left");
}
double DesignControl::Top() const {
    return Geometry(*this, "Top");
}
double DesignControl::Width() const {
    return Geometry(*this, "Width");
}
double DesignControl::Height() const {
    return Geometry(*this, "Height");
}

} // namespace ide
