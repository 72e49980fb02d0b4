#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace platform::printer {

constexpr int vbPRORPortrait = 1;
constexpr int vbPRORLandscape = 2;

// The Printer object: font settings apply to the lines printed after them. The first line
// starts a document, NewPage ends a page, EndDoc sends the document to the printer and
// KillDoc throws it away. Failures throw VbError (482, printer error).
class Printer {
public:
    virtual ~Printer() = default;

    const std::string& FontName() const { return fontName_; }
    void SetFontName(const std::string& name) { fontName_ = name; }
    double FontSize() const { return fontSize_; }
    void SetFontSize(double points) { fontSize_ = points; }
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool bold) { fontBold_ = bold; }
    int Orientation() const { return orientation_; }
    void SetOrientation(int orientation);

    virtual void Print(const std::string& line) = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void KillDoc() = 0;

private:
    std::string fontName_ = "Arial";
    double fontSize_ = 10;
    bool fontBold_ = false;
    int orientation_ = vbPRORPortrait;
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

// A printer on QPrinter: the system's default printer, or when none is installed (or pdfPath
// is given) a PDF file. A PDF chosen for want of a printer is named after the time in the
// user's documents folder, and its path is shown to the user at EndDoc.
std::unique_ptr<Printer> MakeQtPrinter(const QString& pdfPath = {});

// The orientation that the print system's saved options give a printer: options is the text of
// its option files ("Default NAME opt=value ..." or "Dest NAME ..." lines, later lines winning),
// where "orientation-requested=4" or a bare "landscape" asks for landscape and
// "orientation-requested=3" for portrait; otherwise fallback.
int OrientationFromOptions(const std::string& options, const std::string& printerName,
                           int fallback);

// The Printer object the program prints on: a Qt printer unless one was installed.
Printer& Current();
void Install(std::unique_ptr<Printer> printer);
// Installs a recording printer and returns it.
RecordingPrinter& UseRecording();

} // namespace platform::printer
