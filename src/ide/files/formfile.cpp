/*
 * Reads a form file's text into a Component with its FormDesign and writes it back, and reads or
 * writes single control blocks in the same format. A Reader walks the lines with one shared
 * position: ReadBlock and ReadGroup call themselves for nested blocks and leave pos at the first
 * line they did not take. Lines whose layout differs from the writer's are kept raw, so unusual
 * spacing survives a save. Problems in a form file are reported and mark the component incomplete
 * while reading goes on; in text for ReadControlBlocks they raise error 380.
 */
#include "ide/files/formfile.h"

#include "ide/files/codefile.h"
#include "ide/textutil.h"
#include "vbrt/error.h"

#include <map>

namespace ide {

namespace {

std::string Indent(int depth) {
    return std::string(static_cast<size_t>(depth) * 3, ' ');
}

// Caption is padded with nine blanks to 16 characters before the "="; a name of 16 or more gets a
// single blank. The reader compares each property line with this layout, so changing it also
// changes which lines are kept raw.
std::string PropertyLine(const std::string& name, const std::string& value, int depth) {
    std::string n = name;
    if (n.size() < 16)
        n.resize(16, ' ');
    else
        n += ' ';
    return Indent(depth) + n + "=   " + value;
}

// bareNames drops the library VB and no other; a class from another library keeps its full name.
std::string BeginLine(const DesignControl& c, int depth, bool bareNames) {
    std::string cls = bareNames && c.Kind().library == "VB" ? c.Kind().className : c.ClassName();
    return Indent(depth) + "Begin " + cls + " " + c.Name();
}

std::string GroupLine(const PropertyEntry& e, int depth) {
    return Indent(depth) + "BeginProperty " + e.name + (e.value.empty() ? "" : " " + e.value);
}

// A line as read is kept only where writing it anew would not give it back.
std::string UnlessWrittenSo(const std::string& line, const std::string& anew) {
    // The empty string tells the writer to lay the line out itself.
    return line == anew ? std::string() : line;
}

// Holds references to the lines, the file name and the messages, so these must outlive the reader,
// and the lines must not change while it works on views into them.
struct Reader {
    const std::vector<std::string>& lines;
    const std::string& fileName;
    std::vector<std::string>& messages;
    // True when an Object line or the caller's project names the libraries; otherwise a class that
    // is not built in is reported.
    bool customAllowed = false;
    bool bareNames = false; // the file writes classes without their library
    bool incomplete = false;
    // Index of the next unread line, counted from 0; Report adds 1 for the message.
    size_t pos = 0;
    // Nesting level of the block or group being read, 0 for the outermost. The callers raise it
    // before a nested read and lower it afterwards, because the expected indent is worked out from
    // it.
    int depth = 0;
    int reported = 0;
    // Limits the recursion of ReadBlock and ReadGroup, which count on the same depth, so a deeply
    // nested file cannot use up the stack.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxReports = 20;

    void Report(size_t line, const std::string& text) {
        // Set before the limit is tested, so a problem too late to be listed still marks the
        // result incomplete.
        incomplete = true;
        if (++reported > kMaxReports)
            return;
        messages.push_back(fileName + "(" + std::to_string(line + 1) + "): " +
                           (reported == kMaxReports ? "further problems not listed" : text));
    }

    // Nesting beyond kMaxDepth is reported; the line is kept as it stands.
    bool TooDeep() {
        if (depth < kMaxDepth)
            return false;
        Report(pos, "blocks nested too deeply");
        return true;
    }

    // The blank after Begin is part of the test: it keeps BeginProperty lines from being taken for
    // control blocks.
    static bool IsBegin(std::string_view t) { return t.rfind("Begin ", 0) == 0; }
    static bool IsEnd(std::string_view t) { return t == "End"; }

    // "Begin VB.Form Form1" -> class and name; "Begin Form Form1" (older files) leaves the
    // library "".
    bool ParseBegin(std::string_view t, std::string& library, std::string& cls, std::string& name) {
        // The caller must have tested the line with IsBegin, since six characters are skipped
        // unseen. "Begin MSComDlg.CommonDialog dlgFile" gives the library MSComDlg, the class
        // CommonDialog and the name dlgFile.
        std::string_view rest = TrimWhiteStart(t.substr(6));
        size_t sp = rest.find_first_of(" \t");
        std::string full(rest.substr(0, sp));
        name = sp == std::string::npos ? "" : std::string(TrimWhite(rest.substr(sp)));
        size_t dot = full.find('.');
        // A class that begins or ends with the dot, or a line without a name, is refused; the
        // output strings may then be partly set and must not be relied on.
        if (name.empty() || full.empty() || dot == 0 || dot + 1 == full.size())
            return false;
        library = dot == std::string::npos ? "" : full.substr(0, dot);
        cls = dot == std::string::npos ? full : full.substr(dot + 1);
        return true;
    }

    std::shared_ptr<const ControlKind> KindFor(const std::string& library, const std::string& cls,
                                               size_t line) {
        // A class without a library is looked up among the built-in ones first. An unknown VB
        // class is reported, yet it gets a kind like a custom control so that its block can still
        // be read.
        if (library == "VB" || library.empty()) {
            if (auto k = IntrinsicKind(cls))
                return k;
            if (library == "VB")
                Report(line, "unknown control class VB." + cls);
        }
        std::string full = library.empty() ? cls : library + "." + cls;
        if (library != "VB" && !customAllowed)
            Report(line, "unknown control class " + full + " (no Object line names its library)");
        return std::make_shared<const ControlKind>(CustomKind(library, cls));
    }

    // A property line "name = value" at that depth; false when the line has no "=".
    static bool ParseProperty(const std::string& line, int depth, PropertyEntry& e) {
        // The first "=" divides the line, so a value may hold more of them: Caption = "a=b" keeps
        // a=b within its quotes. A name with a blank, tab or quote in it is no property name.
        size_t eq = line.find('=');
        if (eq == std::string::npos)
            return false;
        std::string_view name = TrimWhite(std::string_view(line).substr(0, eq));
        if (name.empty() || name.find_first_of(" \t\"") != std::string_view::npos)
            return false;
        e.name = std::string(name);
        e.value = std::string(TrimWhite(std::string_view(line).substr(eq + 1)));
        e.SetRaw(UnlessWrittenSo(line, PropertyLine(e.name, e.value, depth)));
        return true;
    }

    // Reads a BeginProperty group whose first line is at pos.
    PropertyEntry ReadGroup() {
        PropertyEntry g;
        g.MakeGroup();
        size_t beginLine = pos;
        std::string_view t = TrimWhite(lines[pos]);
        std::string_view rest = TrimWhiteStart(t.substr(std::string_view("BeginProperty").size()));
        size_t sp = rest.find_first_of(" \t");
        g.name = std::string(rest.substr(0, sp));
        if (sp != std::string::npos)
            g.value = std::string(TrimWhite(rest.substr(sp)));
        // Compared after name and value are set, because GroupLine builds the expected line from
        // both.
        g.SetRaw(UnlessWrittenSo(lines[pos], GroupLine(g, depth)));
        ++pos;
        while (pos < lines.size()) {
            std::string_view s = TrimWhite(lines[pos]);
            if (s == "EndProperty") {
                g.SetRawEnd(UnlessWrittenSo(lines[pos++], Indent(depth) + "EndProperty"));
                return g;
            }
            // TooDeep reports by itself when the limit is reached; the line then falls through and
            // is kept raw as an item of this group.
            if (s.rfind("BeginProperty", 0) == 0 && !TooDeep()) {
                ++depth;
                g.Items().push_back(ReadGroup());
                --depth;
                continue;
            }
            // A block line here means the group was never closed. pos stays on that line so that
            // ReadBlock can deal with it.
            if (IsBegin(s) || IsEnd(s) || s.rfind("Attribute ", 0) == 0)
                break;
            PropertyEntry e;
            if (!ParseProperty(lines[pos], depth + 1, e)) {
                // A blank line is kept silently, any other line without a property is reported.
                // Both are stored raw under an empty name, so the writer gives them back.
                if (!s.empty())
                    Report(pos, "not a property line in a property group");
                e = PropertyEntry{};
                e.SetRaw(lines[pos]);
            }
            g.Items().push_back(std::move(e));
            ++pos;
        }
        // Reported at the line that opened the group, which is the one to look for, not at the
        // line where reading stopped.
        Report(beginLine, "BeginProperty without EndProperty");
        return g;
    }

    // Reads the block whose Begin line is at pos, with its nested blocks.
    std::shared_ptr<DesignControl> ReadBlock() {
        size_t beginLine = pos;
        std::string library, cls, name;
        if (!ParseBegin(TrimWhite(lines[pos]), library, cls, name)) {
            // Reading goes on under the name Unknown so that the nested lines are still taken. The
            // line as read stays in rawBegin, since it differs from what BeginLine gives.
            Report(pos, "malformed Begin line");
            library = "VB";
            cls = "Unknown";
            name = "Unknown";
        }
        auto control = std::make_shared<DesignControl>(KindFor(library, cls, pos), name);
        // The control must exist first, as BeginLine takes the class and the name from it.
        control->rawBegin = UnlessWrittenSo(lines[pos], BeginLine(*control, depth, bareNames));
        ++pos;
        while (pos < lines.size()) {
            std::string_view t = TrimWhite(lines[pos]);
            if (IsEnd(t)) {
                control->rawEnd = UnlessWrittenSo(lines[pos++], Indent(depth) + "End");
                Finish(*control);
                return control;
            }
            // Beyond the limit the opening line becomes a raw, nameless property and no nested
            // read starts.
            if ((IsBegin(t) || t.rfind("BeginProperty", 0) == 0) && TooDeep()) {
                PropertyEntry e;
                e.SetRaw(lines[pos++]);
                control->properties.push_back(std::move(e));
                continue;
            }
            if (IsBegin(t)) {
                // Kept because ReadBlock moves pos past the whole child, while a misplaced child
                // is to be reported at its Begin line.
                size_t childLine = pos;
                ++depth;
                std::shared_ptr<DesignControl> child = ReadBlock();
                --depth;
                // Has to come before AppendChild, which is handed the pointer. A misplaced child
                // is reported and still appended, so nothing read is lost.
                CheckPlace(*control, *child, childLine);
                control->AppendChild(std::move(child));
                continue;
            }
            if (t.rfind("BeginProperty", 0) == 0) {
                ++depth;
                control->properties.push_back(ReadGroup());
                --depth;
                continue;
            }
            // Attribute lines belong after the form's last End, so one in here shows that an End
            // is lacking. Each open block stops on it and reports its own Begin, and ReadFormFile
            // then collects the line as usual.
            if (t.rfind("Attribute ", 0) == 0)
                break;
            PropertyEntry e;
            if (!ParseProperty(lines[pos], depth + 1, e)) {
                if (!t.empty())
                    Report(pos, "not a property line");
                e = PropertyEntry{};
                e.SetRaw(lines[pos]);
            }
            control->properties.push_back(std::move(e));
            ++pos;
        }
        Report(beginLine, "Begin without End");
        Finish(*control);
        return control;
    }

    // Menus go on forms and menus; other controls on forms and containers.
    void CheckPlace(const DesignControl& parent, const DesignControl& child, size_t line) {
        bool parentIsForm = parent.Parent() == nullptr && parent.IsContainer() &&
                            (parent.ClassName() == "VB.Form" || parent.ClassName() == "VB.MDIForm");
        if (child.IsMenu()) {
            // So a menu is accepted straight on a form or under another menu, but not in a frame
            // or other container.
            if (!parentIsForm && !parent.IsMenu())
                Report(line, "a menu inside " + parent.Name());
        } else if (parent.IsMenu() || (!parent.IsContainer() && !parent.Kind().custom)) {
            // A custom control is accepted as a parent even when its kind is not marked as a
            // container, for its library decides that.
            Report(line, parent.Name() + " cannot hold controls");
        }
    }

    // Controls of one custom class that give the same properties share one kind.
    std::map<std::string, std::shared_ptr<const ControlKind>> customKinds{};

    // A custom control takes the properties its block gives into its set.
    void Finish(DesignControl& c) {
        // Runs on both ways out of ReadBlock, once all properties are known, because the kind of a
        // custom control depends on the names its block gives.
        c.properties.shrink_to_fit();
        if (!c.Kind().custom)
            return;
        // Works on a copy, since kinds are shared and constant; the control gets the extended kind
        // at the end.
        ControlKind kind = c.Kind();
        // The key is the class name followed by the added property names in their order, parted by
        // line feeds, which no name can contain. The same names in another order therefore make a
        // separate kind.
        std::string key = kind.FullName();
        for (const PropertyEntry& e : c.properties) {
            if (e.name.empty() || kind.Find(e.name))
                continue;
            kind.properties.push_back(CustomPropertyDef(e.name));
            key += "\n" + e.name;
        }
        // A new key gives a null entry, which is filled once through this reference; later
        // controls with the same key take that kind as it is.
        std::shared_ptr<const ControlKind>& shared = customKinds[key];
        if (!shared) {
            // Must be worked out before the kind is moved from on the next line.
            kind.hasTabIndex = kind.Find("TabIndex") != nullptr;
            shared = std::make_shared<const ControlKind>(std::move(kind));
        }
        c.SetKind(shared);
    }
};

// The counterpart of ReadGroup and ParseProperty: a raw line wins, otherwise the standard layout
// is built for this depth. The depths must match those used in reading, or lines dropped as
// standard would come back with another indent.
void WriteEntry(const PropertyEntry& e, int depth, std::string& out) {
    if (e.IsGroup()) {
        out += (e.Raw().empty() ? GroupLine(e, depth) : e.Raw()) + "\r\n";
        for (const PropertyEntry& i : e.Items())
            WriteEntry(i, depth + 1, out);
        out += (e.RawEnd().empty() ? Indent(depth) + "EndProperty" : e.RawEnd()) + "\r\n";
        return;
    }
    // A line without a name (a blank line) stands as read.
    out += (e.Raw().empty() && !e.name.empty() ? PropertyLine(e.name, e.value, depth) : e.Raw()) +
           "\r\n";
}

// bareNames: the older files' "Begin CommandButton Command1", without the library.
void WriteBlock(const DesignControl& c, int depth, bool bareNames, std::string& out) {
    out += (c.rawBegin.empty() ? BeginLine(c, depth, bareNames) : c.rawBegin) + "\r\n";
    // The block's own properties go out ahead of its child blocks, one level deeper than the Begin
    // line.
    for (const PropertyEntry& e : c.properties)
        WriteEntry(e, depth + 1, out);
    for (const auto& child : c.Children())
        WriteBlock(*child, depth + 1, bareNames, out);
    out += (c.rawEnd.empty() ? Indent(depth) + "End" : c.rawEnd) + "\r\n";
}

// Gives "" when either quote is lacking, so that ReadFormFile falls back on the name of the root
// control.
std::string QuotedAttribute(const std::string& line) {
    size_t q1 = line.find('"');
    size_t q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
    return q2 == std::string::npos ? "" : line.substr(q1 + 1, q2 - q1 - 1);
}

} // namespace

std::unique_ptr<Component> ReadFormFile(const std::string& bytes, const std::string& fileName,
                                        std::vector<std::string>& messages, bool librariesListed) {
    auto c = std::make_unique<Component>();
    c->kind = ComponentKind::Form;
    std::vector<std::string> unread; // the lines of a binary file, not reported one by one
    c->binary = IsBinaryFormat(bytes);
    if (c->binary)
        messages.push_back(BinaryFormatMessage(fileName));
    // As for code files, a binary file gets one message; the reports on its lines go to a list
    // that is dropped.
    std::vector<std::string>& report = c->binary ? unread : messages;
    bool finalNewline = true;
    std::vector<std::string> lines = SplitFileLines(bytes, finalNewline);
    c->finalNewline = finalNewline;
    Reader r{lines, fileName, report};
    r.customAllowed = librariesListed;
    CheckTextLines(lines, fileName, report, r.incomplete);

    std::vector<std::string> preamble;
    // Collects the lines ahead of the form's block. It stops at an Attribute line too, so that a
    // file without a Begin still keeps its attributes and code apart.
    while (r.pos < lines.size() && !Reader::IsBegin(TrimWhite(lines[r.pos]))) {
        std::string_view t = TrimWhiteStart(lines[r.pos]);
        // An Object line names a library, so custom classes in this file are no longer reported.
        if (t.rfind("Object", 0) == 0)
            r.customAllowed = true;
        if (t.rfind("Attribute ", 0) == 0)
            break;
        preamble.push_back(lines[r.pos++]);
    }
    if (preamble.empty() || !StartsWithNoCase(TrimWhiteStart(preamble[0]), "VERSION"))
        r.Report(0, "no VERSION line");
    // Must be known before ReadBlock, which compares the Begin lines with the bare or the full
    // form of the class name.
    r.bareNames = FormDesign::HasBareClassNames(preamble);

    std::shared_ptr<DesignControl> root;
    if (r.pos < lines.size() && Reader::IsBegin(TrimWhite(lines[r.pos]))) {
        size_t rootLine = r.pos;
        root = r.ReadBlock();
        if (root->ClassName() != "VB.Form" && root->ClassName() != "VB.MDIForm")
            r.Report(rootLine, "the description is no form (" + root->ClassName() + ")");
    } else {
        // The component still gets an empty form, so its design is never null. "frmMain.frm" gives
        // the name frmMain; a base name that is no identifier gives Form1.
        r.Report(r.pos < lines.size() ? r.pos : 0, "no form description (Begin VB.Form)");
        std::string base = BaseName(fileName);
        base = base.substr(0, base.find('.'));
        root = std::make_shared<DesignControl>(IntrinsicKind("Form"),
                                               IsIdentifier(base) ? base : "Form1");
    }
    c->design = std::make_unique<FormDesign>(root);
    // Moved last, after the VERSION test and HasBareClassNames have looked at it.
    c->design->preamble = std::move(preamble);
    while (r.pos < lines.size()) {
        std::string_view t = TrimWhiteStart(lines[r.pos]);
        // The attributes end at the first other line, even a blank one; everything from there on
        // is code.
        if (t.rfind("Attribute ", 0) != 0)
            break;
        if (t.rfind("Attribute VB_Name", 0) == 0)
            c->name = QuotedAttribute(lines[r.pos]);
        c->design->attributes.push_back(lines[r.pos++]);
    }
    std::vector<std::string> code(lines.begin() + static_cast<std::ptrdiff_t>(r.pos), lines.end());
    c->code.SetText(JoinLines(code, finalNewline));
    // Without a VB_Name the component takes the name from the Begin line.
    if (c->name.empty())
        c->name = root->Name();
    c->incomplete = r.incomplete || c->binary;

    // The companion named by the binary values.
    std::vector<DesignControl*> all = c->design->AllControls();
    // The form itself comes last, so a file named by one of its controls is found first.
    all.push_back(&c->design->Root());
    for (DesignControl* ctl : all) {
        for (const PropertyEntry& e : ctl->properties) {
            size_t q = e.value.find("\":");
            if (e.value.size() > 2 && (e.value[0] == '"' || e.value[0] == '$') &&
                q != std::string::npos) {
                // A value like "frmMain.frx":0000 has its closing quote at 12, and from 1 the 11
                // characters between give frmMain.frx. With a leading $ the name starts one
                // further on.
                size_t start = e.value[0] == '$' ? 2 : 1;
                std::string file = e.value.substr(start, q - start);
                // Ordinary text may also hold a quote followed by a colon, so just names that end
                // in .frx count. The first one found ends the search.
                if (EqualsNoCase(file.substr(file.size() > 4 ? file.size() - 4 : 0), ".frx")) {
                    c->design->frxFileName = file;
                    break;
                }
            }
        }
        if (!c->design->frxFileName.empty())
            break;
    }
    return c;
}

// Writes class names with their library in all cases, so the block can be read without knowing
// which form it came from.
std::string WriteControlBlock(const DesignControl& control, int depth) {
    std::string out;
    WriteBlock(control, depth, false, out);
    return out;
}

// Puts the parts back in the order ReadFormFile took them: preamble, form block, attributes, code.
// The component must have a design.
std::string WriteFormFile(const Component& form) {
    std::string out;
    const FormDesign& d = *form.design;
    for (const std::string& line : d.preamble)
        out += line + "\r\n";
    WriteBlock(d.Root(), 0, d.HasBareClassNames(), out);
    for (const std::string& line : d.attributes)
        out += line + "\r\n";
    out += form.code.Text();
    if (form.finalNewline && !out.empty() && out.back() != '\n')
        out += "\r\n";
    // The attribute or End line before the empty code was written with CR LF; it is taken off when
    // the file read did not end with one.
    if (!form.finalNewline && form.code.Text().empty() && out.size() >= 2)
        out.resize(out.size() - 2);
    return out;
}

std::vector<std::shared_ptr<DesignControl>> ReadControlBlocks(const std::string& text,
                                                              bool customAllowed) {
    bool finalNewline;
    std::vector<std::string> lines = SplitFileLines(text, finalNewline);
    std::vector<std::string> messages;
    // A named variable because the reader keeps a reference to it. The messages collected under
    // this name are dropped; the caller sees just the error.
    std::string name = "clipboard";
    Reader r{lines, name, messages};
    r.customAllowed = customAllowed;
    // Every line of every block is text: a control byte anywhere refuses the whole paste.
    CheckTextLines(lines, name, messages, r.incomplete);
    // CheckTextLines lets a CR and the code 26 pass in files, so both are refused separately here.
    for (const std::string& line : lines)
        if (line.find_first_of("\r\x1a") != std::string::npos)
            vbrt::Raise(380);
    // Tested before any block is read, so text with control bytes or overlong lines is never
    // parsed.
    if (r.incomplete)
        vbrt::Raise(380);
    std::vector<std::shared_ptr<DesignControl>> out;
    while (r.pos < lines.size()) {
        std::string_view t = TrimWhite(lines[r.pos]);
        if (t.empty()) {
            ++r.pos;
            continue;
        }
        // Blank lines may stand between blocks, but any other text outside a block refuses the
        // whole input.
        if (!Reader::IsBegin(t))
            vbrt::Raise(380);
        out.push_back(r.ReadBlock());
    }
    // ReadBlock reports problems without throwing, so they are tested here after the last block.
    // One bad block refuses all of them, and the caller never gets a partial list.
    if (r.incomplete)
        vbrt::Raise(380);
    return out;
}

} // namespace ide
