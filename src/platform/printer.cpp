/*
 * Prints lines of text through Qt or, for tests, into memory, and holds the one printer the
 * program uses. In both printers a document opens by itself at the first line or page break and
 * stays open until EndDoc or KillDoc; after that the same object can start another. Font settings
 * are read at each line, the orientation only when a document opens. Current() creates the Qt
 * printer on first use unless Install() has put another in its place.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"
#include "platform/text.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace platform::printer {
namespace {

constexpr int kPrinterError = 482;

struct PrinterState {
    std::unique_ptr<Printer> current;
};

PrinterState& state() {
    static PrinterState s;
    return s;
}

// A new file in the documents folder (the home folder when there is none); never an old one.
QString freshPdfPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt can name a documents folder that does not exist, so the folder itself is checked as well.
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        dir = QDir::homePath();
    }
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    QString path = QDir(dir).filePath(QStringLiteral("Mendwright %1.pdf").arg(stamp));
    // The time stamp only goes down to seconds, so a second file within the same second gets "
    // (2)", the next " (3)".
    for (int n = 2; QFileInfo::exists(path); ++n) {
        path = QDir(dir).filePath(QStringLiteral("Mendwright %1 (%2).pdf").arg(stamp).arg(n));
    }
    return path;
}

// The print system's option files, the system's first and then the user's.
std::string systemOptions() {
    std::string text;
    for (const QString& path :
         {QStringLiteral("/etc/cups/lpoptions"), QDir::homePath() + "/.cups/lpoptions"}) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            // Reads at most 1 MiB of each file; one that cannot be opened is skipped.
            text += f.read(1 << 20).toStdString();
            // Keeps an unfinished last line of the first file from running into the first line of
            // the second.
            text += "\n";
        }
    }
    return text;
}

// Lines go down the page at one line per point of the font size, within small margins, so a
// page of 10-point text holds the 71 lines of a code listing in portrait and 55 in landscape.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(const QString& pdfPath) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // A given path wins over an installed printer. Only a PDF chosen because there was no
        // printer sets announce_, since a caller who gave the path already knows it.
        if (pdfPath.isEmpty() && !info.isNull()) {
            printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            // The page orientation is the printer's own setting, not always portrait.
            const int own = printer_->pageLayout().orientation() == QPageLayout::Landscape
                                ? vbPRORLandscape
                                : vbPRORPortrait;
            // This only stores the value; begin() passes it to Qt, so a caller can still change it
            // before the first line.
            SetOrientation(
                OrientationFromOptions(systemOptions(), fromQt(info.printerName()), own));
        } else {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_->setOutputFormat(QPrinter::PdfFormat);
            announce_ = pdfPath.isEmpty();
            pdfPath_ = pdfPath;
        }
    }

    ~QtPrinter() override {
        // A document that was never ended is thrown away rather than printed half done.
        if (painter_.isActive()) {
            KillDoc();
        }
    }

    void Print(const std::string& line) override {
        begin();
        QFont font(toQt(FontName()));
        font.setStyleHint(FontName().find("Courier") != std::string::npos ? QFont::TypeWriter
                                                                          : QFont::AnyStyle);
        // Qt needs a point size above zero, so zero or a negative size becomes 10.
        font.setPointSizeF(FontSize() > 0 ? FontSize() : 10);
        font.setBold(FontBold());
        painter_.setFont(font);
        // A point is 1/72 inch: 12-point text at 600 dots per inch advances 12 * 600 / 72 = 100
        // pixels.
        const double pitch = font.pointSizeF() * printer_->resolution() / 72.0;
        const QRectF page = printer_->pageLayout().paintRectPixels(printer_->resolution());
        // The half pixel absorbs rounding. With a pitch of 100 on a page 1000 high, the tenth line
        // starts at 900 and still fits, while the eleventh would reach 1100 and moves to a new
        // page.
        if (y_ + pitch > page.height() + 0.5) {
            NewPage();
        }
        painter_.drawText(QRectF(0, y_, page.width(), pitch),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextDontClip,
                          toQt(line));
        y_ += pitch;
    }

    void NewPage() override {
        // A page break may be the first call of a document; the document then begins with an empty
        // page.
        begin();
        if (!printer_->newPage()) {
            vbrt::Raise(kPrinterError, "Printer error");
        }
        y_ = 0;
    }

    void EndDoc() override {
        if (!painter_.isActive()) {
            return;
        }
        // Ending the painter finishes the output, so the file is complete before the message names
        // it.
        painter_.end();
        if (announce_) {
            dialogs::MsgBox("The printout was saved as " +
                                fromQt(QDir::toNativeSeparators(printer_->outputFileName())) + ".",
                            dialogs::vbInformation, "Printing");
        }
    }

    void KillDoc() override {
        if (!painter_.isActive()) {
            return;
        }
        // The abort has to come while the job is still open, because end() would complete it. A
        // PDF is deleted only after end() has let go of the file.
        printer_->abort();
        painter_.end();
        if (printer_->outputFormat() == QPrinter::PdfFormat) {
            QFile::remove(printer_->outputFileName());
        }
    }

private:
    void begin() {
        if (painter_.isActive()) {
            return;
        }
        if (printer_->outputFormat() == QPrinter::PdfFormat) {
            // Without a fixed path each document gets its own file; with one, the next document
            // writes to the same file again.
            printer_->setOutputFileName(pdfPath_.isEmpty() ? freshPdfPath() : pdfPath_);
        }
        // Read only here, so a change of orientation during a document waits for the next one.
        printer_->setPageOrientation(Orientation() == vbPRORLandscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
        printer_->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        if (!painter_.begin(printer_.get())) {
            vbrt::Raise(kPrinterError, "Printer error");
        }
        y_ = 0;
    }

    // Declared before painter_ and so destroyed after it: a painter must not outlive the device it
    // paints on.
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString pdfPath_;
    bool announce_ = false;
    double y_ = 0;
};

} // namespace

int OrientationFromOptions(const std::string& options, const std::string& printerName,
                           int fallback) {
    int orientation = fallback;
    size_t pos = 0;
    while (pos < options.size()) {
        size_t end = options.find_first_of("\r\n", pos);
        if (end == std::string::npos) {
            end = options.size();
        }
        std::vector<std::string> words;
        for (size_t i = pos; i < end;) {
            while (i < end && (options[i] == ' ' || options[i] == '\t')) {
                ++i;
            }
            const size_t from = i;
            while (i < end && options[i] != ' ' && options[i] != '\t') {
                ++i;
            }
            if (i > from) {
                words.push_back(options.substr(from, i - from));
            }
        }
        // Steps over one character only. A CR LF therefore leaves an empty line in between, which
        // the word count below drops.
        pos = end + 1;
        if (words.size() < 2) {
            continue;
        }
        const std::string kind = vbrt::LCase(words[0]);
        // "NAME/INSTANCE" lines are other destinations and do not match the printer itself.
        if ((kind != "dest" && kind != "default") || !vbrt::EqualText(words[1], printerName)) {
            continue;
        }
        // The search goes on after a match. For "Dest P orientation-requested=4" followed by "Dest
        // P orientation-requested=3" the result is first landscape, then portrait, and portrait is
        // returned.
        for (size_t w = 2; w < words.size(); ++w) {
            const std::string opt = vbrt::LCase(words[w]);
            if (opt == "landscape" || opt == "orientation-requested=4") {
                orientation = vbPRORLandscape;
            } else if (opt == "portrait" || opt == "orientation-requested=3") {
                orientation = vbPRORPortrait;
            }
        }
    }
    return orientation;
}

void Printer::SetOrientation(int orientation) {
    // With other values refused here, the rest of the code can treat whatever is not landscape as
    // portrait.
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) {
        vbrt::Raise(380);
    }
    orientation_ = orientation;
}

RecordingPrinter::Document& RecordingPrinter::current() {
    // A new document starts with one page, so pages.back() is valid for every caller. The
    // orientation is copied now and later changes do not touch this document.
    if (!open_) {
        documents_.emplace_back();
        documents_.back().orientation = Orientation();
        documents_.back().pages.emplace_back();
        open_ = true;
    }
    return documents_.back();
}

void RecordingPrinter::Print(const std::string& line) {
    // Counting starts at 1, so the initial failAt_ of 0 matches no print. A failing line is not
    // kept and opens no document.
    if (++prints_ == failAt_) {
        vbrt::Raise(kPrinterError, "Printer error");
    }
    current().pages.back().push_back({line, FontName(), FontSize(), FontBold()});
}

void RecordingPrinter::NewPage() {
    current().pages.emplace_back();
}

void RecordingPrinter::EndDoc() {
    if (open_) {
        documents_.back().ended = true;
        open_ = false;
    }
}

void RecordingPrinter::KillDoc() {
    if (open_) {
        documents_.back().killed = true;
        open_ = false;
    }
}

std::unique_ptr<Printer> MakeQtPrinter(const QString& pdfPath) {
    return std::make_unique<QtPrinter>(pdfPath);
}

Printer& Current() {
    PrinterState& st = state();
    if (!st.current) {
        st.current = MakeQtPrinter();
    }
    return *st.current;
}

void Install(std::unique_ptr<Printer> printer) {
    // The previous printer is destroyed, so references from Current() or UseRecording() go stale,
    // and a Qt document under way is discarded. After a null pointer, the next Current() makes a
    // Qt printer.
    state().current = std::move(printer);
}

RecordingPrinter& UseRecording() {
    auto printer = std::make_unique<RecordingPrinter>();
    RecordingPrinter& ref = *printer;
    Install(std::move(printer));
    return ref;
}

} // namespace platform::printer
