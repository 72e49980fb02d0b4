/*
 * Turns selected controls into one self-contained text and puts such a text back onto a form.
 * Encoding writes the control blocks, cuts the bytes they refer to out of the form's .frx and
 * makes the references point at those pieces; decoding appends the pieces to the target's .frx and
 * points the references there. Both ways go through MapReferences, which differs only in the
 * mapper it is given. Decoding works on copies until the whole text has been read, and changes the
 * form only after that.
 */
#include "ide/controlclipboard.h"

#include "ide/files/formfile.h"
#include "ide/textutil.h"
#include "vbrt/error.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

namespace ide {

namespace {

// First line of the format; decoding compares the whole line, so a change here makes texts encoded
// earlier unreadable.
constexpr const char* kMagic = "MWCONTROLS 1";

// The walk starts at the parent, so a control that is itself in the set does not count as inside
// it.
bool IsInside(const DesignControl* c, const std::vector<DesignControl*>& set) {
    for (const DesignControl* p = c->Parent(); p; p = p->Parent())
        if (std::find(set.begin(), set.end(), p) != set.end())
            return true;
    return false;
}

// Every binary reference of the form: "<file>":<hex offset>, as offsets.
void CollectOffsets(const PropertyEntry& e, const std::string& frx, std::set<size_t>& out) {
    // Entries can hold further entries, whose values may be references too.
    for (const PropertyEntry& i : e.Items())
        CollectOffsets(i, frx, out);
    std::string ref = Lower("\"" + frx + "\":");
    std::string v = Lower(e.value);
    size_t p = v.find(ref);
    // A reference opens the value, or follows one leading character. Found further in, it is part
    // of some longer text and no offset is taken from it.
    if (p == std::string::npos || p > 1)
        return;
    out.insert(std::strtoul(v.c_str() + p + ref.size(), nullptr, 16));
}

// At least four digits, more when needed: 10 gives "000A", 70000 gives "11170".
std::string Hex(size_t offset) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04zX", offset);
    return buf;
}

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Replaces every "<from>":<hex> in text through the mapper.
std::string MapReferences(const std::string& text, const std::string& from,
                          const std::function<std::string(size_t)>& mapper) {
    std::string ref = "\"" + from + "\":";
    // The search runs on lowered copies while the output is cut from text itself, so Lower has to
    // keep every character at its offset.
    std::string lowerText = Lower(text), lowerRef = Lower(ref);
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t p = lowerText.find(lowerRef, pos);
        if (p == std::string::npos)
            break;
        size_t q = p + ref.size();
        size_t e = q;
        while (e < text.size() && IsHex(text[e]))
            ++e;
        out += text.substr(pos, p - pos);
        // No digit follows, so this is no reference: it is copied as it stands and the mapper is
        // not called.
        if (e == q) {
            out += text.substr(p, ref.size());
        } else {
            out += mapper(std::strtoul(text.substr(q, e - q).c_str(), nullptr, 16));
        }
        // Goes on behind the digits in the source text, so what the mapper returned is not
        // searched again.
        pos = e;
    }
    out += text.substr(pos);
    return out;
}

// Gives the line without its CR LF and moves pos behind it. A rest without CR LF is an error,
// which also ends the reading of a text that has no BLOCKS line.
std::string ReadLine(const std::string& data, size_t& pos) {
    size_t nl = data.find("\r\n", pos);
    if (nl == std::string::npos)
        vbrt::Raise(380);
    std::string line = data.substr(pos, nl - pos);
    pos = nl + 2;
    return line;
}

// Strips trailing digits but keeps the first character: "Command12" gives "Command", "A1" gives
// "A".
std::string BaseOf(const std::string& name) {
    size_t e = name.size();
    while (e > 1 && std::isdigit(static_cast<unsigned char>(name[e - 1])))
        --e;
    return name.substr(0, e);
}

} // namespace

// A nested control is already written within its parent's block; listed here as well, it would be
// copied twice.
std::vector<DesignControl*> TopSelected(const std::vector<DesignControl*>& selected) {
    std::vector<DesignControl*> top;
    for (DesignControl* c : selected)
        if (!IsInside(c, selected))
            top.push_back(c);
    return top;
}

std::string EncodeControls(const FormDesign& form, const std::vector<DesignControl*>& selected) {
    std::vector<DesignControl*> top = TopSelected(selected);
    std::string blocks;
    for (DesignControl* c : top)
        blocks += WriteControlBlock(*c, 0);

    std::vector<std::string> blobs;
    if (!form.frxFileName.empty()) {
        std::set<size_t> offsets;
        // The .frx bytes are cut by offsets alone: a piece ends where the next one begins. So the
        // offsets of the whole form are gathered, the form's own included, not just those of the
        // selection. With offsets 0, 12 and 300 in 500 bytes, the piece at 12 runs to 300 and the
        // one at 300 to 500.
        std::vector<DesignControl*> all = form.AllControls();
        all.push_back(&form.Root());
        for (DesignControl* c : all)
            for (const PropertyEntry& e : c->properties)
                CollectOffsets(e, form.frxFileName, offsets);
        std::vector<size_t> sorted(offsets.begin(), offsets.end());
        std::vector<size_t> used;
        blocks = MapReferences(blocks, form.frxFileName, [&](size_t offset) {
            // upper_bound gives the first offset beyond this one; lower_bound would find the
            // offset itself and cut an empty piece.
            auto it = std::upper_bound(sorted.begin(), sorted.end(), offset);
            size_t end = it == sorted.end() ? form.frx.size() : *it;
            // substr throws when it starts past the end, so an offset beyond the bytes is pulled
            // back and gives an empty blob.
            size_t begin = std::min(offset, form.frx.size());
            blobs.push_back(form.frx.substr(begin, std::max(end, begin) - begin));
            return "\"*\":" + std::to_string(blobs.size() - 1);
        });
    }

    std::string out = std::string(kMagic) + "\r\n";
    for (const std::string& line : form.preamble)
        if (TrimWhiteStart(line).rfind("Object", 0) == 0)
            out += "OBJECT " + line + "\r\n";
    // The size comes first because the bytes may hold CR LF themselves and cannot be read as a
    // line.
    for (const std::string& b : blobs)
        out += "BLOB " + std::to_string(b.size()) + "\r\n" + b + "\r\n";
    out += "BLOCKS\r\n" + blocks;
    return out;
}

std::vector<DesignControl*> DecodeControlsOnto(FormDesign& form, const std::string& data,
                                               const std::string& defaultFrx) {
    size_t pos = 0;
    if (ReadLine(data, pos) != kMagic)
        vbrt::Raise(380);
    std::vector<std::string> objects;
    std::vector<std::string> blobs;
    while (true) {
        std::string line = ReadLine(data, pos);
        if (line == "BLOCKS")
            break;
        if (line.rfind("OBJECT ", 0) == 0) {
            // An Object line of the copied form's file, text only.
            std::string object = line.substr(7);
            if (TrimWhiteStart(object).rfind("Object", 0) != 0 ||
                std::any_of(object.begin(), object.end(),
                            [](unsigned char c) { return (c < 32 && c != '\t') || c == 127; }))
                vbrt::Raise(380);
            objects.push_back(std::move(object));
        } else if (line.rfind("BLOB ", 0) == 0) {
            size_t n = std::strtoul(line.c_str() + 5, nullptr, 10);
            // n is compared alone first, so that a huge number cannot make pos + n + 2 wrap round
            // to a small sum. The 2 is the CR LF behind the bytes.
            if (n > data.size() || pos + n + 2 > data.size())
                vbrt::Raise(380);
            blobs.push_back(data.substr(pos, n));
            pos += n + 2;
        } else {
            vbrt::Raise(380);
        }
    }
    std::string blocks = data.substr(pos);
    // Custom controls are accepted when the copied text or the target form has at least one Object
    // line.
    bool customAllowed = !objects.empty();
    for (const std::string& line : form.preamble)
        customAllowed = customAllowed || TrimWhiteStart(line).rfind("Object", 0) == 0;
    std::string frxName = form.frxFileName.empty() ? defaultFrx : form.frxFileName;
    // npos marks a blob not yet appended. One that several values point at is stored once, and one
    // that nothing points at is not stored.
    std::vector<size_t> placed(blobs.size(), std::string::npos);
    std::string newFrx = form.frx;
    blocks = MapReferences(blocks, "*", [&](size_t index) {
        if (index >= blobs.size())
            vbrt::Raise(380);
        if (placed[index] == std::string::npos) {
            // The offset is the size before the append: with 496 bytes there already, the blob
            // lands at 01F0.
            placed[index] = newFrx.size();
            newFrx += blobs[index];
        }
        return "\"" + frxName + "\":" + Hex(placed[index]);
    });
    std::vector<std::shared_ptr<DesignControl>> tops = ReadControlBlocks(blocks, customAllowed);

    // Names: a free name stays; an array element joins its array; others get a free name.
    struct Taken {
        std::string name;
        std::string cls;
        int index;
    };
    std::vector<Taken> taken;
    std::vector<DesignControl*> existing = form.AllControls();
    existing.push_back(&form.Root());
    for (DesignControl* c : existing)
        taken.push_back({Lower(c->Name()), c->ClassName(), c->Index()});
    // Compares with the form's own name too, since the root is in the list.
    auto used = [&](const std::string& name) {
        for (const Taken& t : taken)
            if (t.name == Lower(name))
                return true;
        return false;
    };
    // Parents come before their children, and each control joins the list once its name is
    // settled, so pasted controls also give way to one another.
    std::function<void(DesignControl&)> rename = [&](DesignControl& c) {
        if (used(c.Name())) {
            bool joinArray = c.Index() >= 0;
            int next = 0;
            for (const Taken& t : taken) {
                if (t.name != Lower(c.Name()))
                    continue;
                // Joining needs an index on the pasted control, and every control of that name
                // must be an element of the same class. One plain control or one of another class
                // rules it out.
                joinArray = joinArray && t.index >= 0 && t.cls == c.ClassName();
                // One past the highest index, gaps left open: with elements 0 and 2 present, a
                // pasted element 0 becomes 3.
                next = std::max(next, t.index + 1);
            }
            if (joinArray) {
                c.SetEntryValue("Index", std::to_string(next));
            } else {
                // Counts from the bare name: with Command1 and Command2 on the form, a pasted
                // Command1 becomes Command3.
                std::string base = BaseOf(c.Name());
                std::string name;
                for (int n = 1;; ++n) {
                    name = base + std::to_string(n);
                    if (!used(name))
                        break;
                }
                c.SetNameRaw(name);
                // Nobody else has the new name, so the control is no longer an array element.
                c.RemoveEntry("Index");
            }
        }
        taken.push_back({Lower(c.Name()), c.ClassName(), c.Index()});
        for (const auto& child : c.Children())
            rename(*child);
    };
    for (auto& t : tops) {
        rename(*t);
        t->ClearRaw();
    }

    // Object lines the pasted controls need.
    for (const std::string& line : objects) {
        bool present = false;
        for (const std::string& p : form.preamble)
            present = present || EqualsNoCase(TrimWhite(p), TrimWhite(line));
        if (present)
            continue;
        // New lines go behind the last Object line, or behind the first line of the preamble if it
        // has none. The place is worked out again for each line, so several keep their order.
        size_t at = form.preamble.empty() ? 0 : 1;
        for (size_t i = 0; i < form.preamble.size(); ++i)
            if (TrimWhiteStart(form.preamble[i]).rfind("Object", 0) == 0)
                at = i + 1;
        form.preamble.insert(form.preamble.begin() + static_cast<std::ptrdiff_t>(at), line);
    }
    // Bytes are only appended, so a changed size is enough to tell that the form's .frx has grown.
    if (newFrx.size() != form.frx.size()) {
        form.frx = newFrx;
        form.frxFileName = frxName;
    }
    std::vector<DesignControl*> pasted;
    for (auto& t : tops) {
        pasted.push_back(t.get());
        // The topmost controls go straight onto the form, even when they were copied out of a
        // container.
        form.Attach(form.Root(), t);
    }
    return pasted;
}

} // namespace ide
