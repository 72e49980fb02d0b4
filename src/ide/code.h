#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ide {

// One section of a component's code: the declarations (name "") or one procedure.
struct CodeSection {
    std::string name;  // procedure name, "" for the declarations
    std::string kind;  // "Sub", "Function", "Property Get", "Property Let", "Property Set"; ""
    size_t start = 0;  // offset in the code text
    size_t length = 0; // the section's text runs to start + length
};

// A section known by its kind and place, not by its name alone: a Property Get and a Property
// Let share a name, and so do the alternative headers of one procedure under "#If".
struct SectionKey {
    std::string name; // "" for the declarations
    std::string kind;
    size_t nth = 0; // which of the sections of that name and kind
};

// A component's code: CR LF text split into the declarations and its procedures. The sections
// cover the text without gap, so their texts joined give the code back.
class Code {
public:
    Code() { Split(); }
    explicit Code(std::string text) : text_(std::move(text)) { Split(); }

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    // Sections()[0] is the declarations; then the procedures in the order of the text.
    const std::vector<CodeSection>& Sections() const { return sections_; }
    std::string SectionText(size_t section) const;
    // Index of the section of that procedure (letter case ignored); "" gives 0.
    std::optional<size_t> Find(const std::string& procedure) const;
    // Index of the section with that key (the name's letter case ignored).
    std::optional<size_t> Find(const SectionKey& key) const;
    SectionKey KeyOf(size_t section) const;
    // Index of the section that holds the offset.
    size_t SectionAt(size_t offset) const;
    std::vector<std::string> ProcedureNames() const;

    void Replace(size_t pos, size_t length, const std::string& text);
    // Appends text as new lines at the end (a CR LF is put before it when the code does not end
    // in one).
    void Append(const std::string& text);

    // The procedure a header line opens: its name and kind; nullopt for other lines.
    struct Header {
        std::string name;
        std::string kind;
    };
    static std::optional<Header> ParseHeader(const std::string& line);
    static bool IsEndLine(const std::string& line);

private:
    void Split();
    std::string text_;
    std::vector<CodeSection> sections_;
};

// "Command1_Click" on a form with a control Command1 splits into ("Command1", "Click"); names
// that are no event procedure of an object of the component give ("(General)", name).
struct ProcedureOwner {
    std::string object;
    std::string procedure;
};

} // namespace ide
