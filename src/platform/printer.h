#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::printer {

constexpr int vbPRORPortrait = 1;
constexpr int vbPRORLandscape = 2;

// The Printer object: font settings apply to the lines printed after them. The first line
// starts a document, NewPage ends a page, EndDoc sends the document to the printer and
// KillDoc throws it away. Failures throw VbError (482 and the print system's description).
// The orientation is the printer's own setting until the program sets one.
class Printer {
public:
    virtual ~Printer() = default;

    const std::string& FontName() const { return fontName_; }
    void SetFontName(const std::string& name) { fontName_ = name; }
    double FontSize() const { return fontSize_; }
    void SetFontSize(double points) { fontSize_ = points; }
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool bold) { fontBold_ = bold; }
    int Orientation() const { return orientation_ ? *orientation_ : DefaultOrientation(); }
    void SetOrientation(int orientation);
    // The title of the documents that start from now on (the print job's name).
    const std::string& DocName() const { return docName_; }
    void SetDocName(const std::string& name) { docName_ = name; }

    virtual void Print(const std::string& line) = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void KillDoc() = 0;

protected:
    virtual int DefaultOrientation() const { return vbPRORPortrait; }

private:
    std::string fontName_ = "Arial";
    double fontSize_ = 10;
    bool fontBold_ = false;
    std::optional<int> orientation_;
    std::string docName_;
};

// A printer that keeps what it was given, for tests. failAt makes the nth Print (counted
// from 1 over the printer's life) throw error 482.
class RecordingPrinter : public Printer {
public:
    struct Line {
        std::string text;
        std::string fontName;
        double fontSize = 0;
        bool bold = false;
    };
    using Page = std::vector<Line>;
    struct Document {
        std::vector<Page> pages;
        std::string name;
        int orientation = vbPRORPortrait;
        bool ended = false;  // EndDoc
        bool killed = false; // KillDoc
    };

    void Print(const std::string& line) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

    const std::vector<Document>& Documents() const { return documents_; }
    bool Open() const { return open_; } // a document is under way
    void FailAt(int print) { failAt_ = print; }

private:
    Document& current();

    std::vector<Document> documents_;
    bool open_ = false;
    int prints_ = 0;
    int failAt_ = 0;
};

// A printer on QPrinter: each document goes to the print system's default queue of the moment,
// or when there is none (or pdfPath is given) to a PDF file. A PDF chosen for want of a printer
// is named after the time in the user's documents folder, and its path is shown to the user at
// EndDoc. A job the print system refuses throws 482 with the system's description.
std::unique_ptr<Printer> MakeQtPrinter(const QString& pdfPath = {});

// The orientation that a queue's saved options ask for, as the print system reads them:
// "landscape" (bare or true, yes, on) or "orientation-requested" 4 or 5 (or their keywords)
// ask for landscape; "landscape" false, no or off, and "orientation-requested" 3 or 6 ask for
// portrait; "landscape" goes before "orientation-requested". Otherwise fallback.
using PrintOptions = std::vector<std::pair<std::string, std::string>>;
int OrientationFromOptions(const PrintOptions& options, int fallback);

// Tabs turned into blanks up to the next tab stop, one every `every` columns.
std::string ExpandTabs(const std::string& line, std::size_t every = 8);

// The Printer object the program prints on: a Qt printer unless one was installed.
Printer& Current();
void Install(std::unique_ptr<Printer> printer);
// Installs a recording printer and returns it.
RecordingPrinter& UseRecording();

} // namespace platform::printer
