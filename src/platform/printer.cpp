/*
 * Prints lines of text as documents, either on the print system's default queue or into a PDF
 * file. The first Print or NewPage opens a document and settles its target, orientation and
 * layout; EndDoc finishes it and KillDoc discards it. For a queue the pages are painted into a
 * temporary file, which is submitted as a job only at EndDoc. A recording printer follows the same
 * life cycle in memory, and the process-wide current printer can be replaced by either kind.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "vbrt/error.h"
#include "vbrt/runtime.h"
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
#include <QTemporaryFile>

#include <cups/cups.h>

#include <optional>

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
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        dir = QDir::homePath();
    }
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    QString path = QDir(dir).filePath(QStringLiteral("Mendwright %1.pdf").arg(stamp));
    // A taken name gets a number starting at 2, so two printouts within the same second become
    // "....pdf" and "... (2).pdf".
    for (int n = 2; QFileInfo::exists(path); ++n) {
        path = QDir(dir).filePath(QStringLiteral("Mendwright %1 (%2).pdf").arg(stamp).arg(n));
    }
    return path;
}

// The print system's default queue of the moment and the options saved for it (the user's and
// the system's option files as the print system merges them).
struct Destination {
    std::string name;     // the queue
    std::string instance; // "" or the saved instance of its options
    PrintOptions options;
};

std::optional<Destination> defaultDestination() {
    // A null name asks for the user's or system's default destination. The strings belong to the
    // returned structure, so they are copied before it is freed.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        return std::nullopt;
    }
    Destination d{dest->name, dest->instance ? dest->instance : "", {}};
    for (int i = 0; i < dest->num_options; ++i) {
        d.options.emplace_back(dest->options[i].name, dest->options[i].value);
    }
    cupsFreeDests(1, dest);
    return d;
}

// Lines go down the page at one line per point of the font size, within small margins, so a
// page of 10-point text holds the 71 lines of a code listing in portrait and 55 in landscape.
// A document for a queue is written to a spool file and handed to the print system at EndDoc,
// so that a refusal is seen and reported.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(const QString& pdfPath) : pdfPath_(pdfPath) {}

    // A document still open when the printer goes away is thrown away, not printed. This also ends
    // the painter while its device still exists.
    ~QtPrinter() override {
        if (painter_.isActive()) {
            KillDoc();
        }
    }

    void Print(const std::string& line) override {
        begin();
        QFont font(toQt(FontName()));
        font.setStyleHint(FontName().find("Courier") != std::string::npos ? QFont::TypeWriter
                                                                          : QFont::AnyStyle);
        font.setPointSizeF(FontSize() > 0 ? FontSize() : 10);
        font.setBold(FontBold());
        painter_.setFont(font);
        // The line height in device pixels: at 1200 dots per inch, 10 points make 10 * 1200 / 72,
        // about 166.7 pixels.
        const double pitch = font.pointSizeF() * printer_->resolution() / 72.0;
        const QRectF page = printer_->pageLayout().paintRectPixels(printer_->resolution());
        // The half pixel of tolerance keeps rounding from pushing a last line that just fits onto
        // a new page.
        if (y_ + pitch > page.height() + 0.5) {
            NewPage();
        }
        // Positions count from the corner of the printable area, so only the width and height of
        // the page rectangle matter. Long lines are not wrapped, and TextDontClip lets glyphs
        // reach beyond the line's box.
        painter_.drawText(QRectF(0, y_, page.width(), pitch),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                          toQt(ExpandTabs(line)));
        y_ += pitch;
    }

    // Called with no document open, this starts one and then turns the page, which leaves the
    // first page blank.
    void NewPage() override {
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
        // Ending the painter completes the output file, so it has to happen before the file is
        // submitted.
        const bool written = painter_.end();
        // Taking the spool file into a local deletes it on every way out, exceptions included, and
        // leaves the member empty for the next document.
        const std::unique_ptr<QTemporaryFile> spool = std::move(spool_);
        if (!written || printer_->printerState() == QPrinter::Error) {
            vbrt::Raise(kPrinterError, queue_.empty() ? cantSave() : "Printer error");
        }
        if (!queue_.empty()) {
            submit(spool->fileName());
        } else if (announce_) {
            dialogs::MsgBox("The printout was saved as " + outputPath() + ".",
                            dialogs::vbInformation, "Printing");
        }
    }

    void KillDoc() override {
        if (!painter_.isActive()) {
            return;
        }
        // The abort comes before the painter ends, so that ending it does not complete the job as
        // a normal one. The partial output is then deleted: the spool file with its object, a PDF
        // by name.
        printer_->abort();
        painter_.end();
        spool_.reset();
        if (queue_.empty()) {
            QFile::remove(printer_->outputFileName());
        }
    }

protected:
    // While a document is open this reports the orientation it started with, even if the default
    // queue has changed since. Otherwise the print system is asked anew each time, except for a
    // fixed PDF path, which means portrait.
    int DefaultOrientation() const override {
        if (painter_.isActive()) {
            return docOrientation_;
        }
        if (!pdfPath_.isEmpty()) {
            return vbPRORPortrait;
        }
        const std::optional<Destination> dest = defaultDestination();
        return dest ? OrientationFromOptions(dest->options, vbPRORPortrait) : vbPRORPortrait;
    }

private:
    // A document starts on the default queue of the moment, or on a PDF file.
    void begin() {
        if (painter_.isActive()) {
            return;
        }
        // Settled once per document. A SetOrientation call after this point changes what
        // Orientation() returns, but the open document keeps its layout and the next one picks up
        // the change.
        docOrientation_ = Orientation();
        // An empty queue name marks a PDF document for the error messages, EndDoc and KillDoc, so
        // the previous document's queue must not linger.
        queue_.clear();
        std::optional<Destination> dest;
        QPrinterInfo info;
        if (pdfPath_.isEmpty() && (dest = defaultDestination())) {
            // Qt names a saved instance as "queue/instance". If it does not know the destination,
            // the info stays null and the document goes to a PDF file.
            QString id = toQt(dest->name);
            if (!dest->instance.empty()) {
                id += "/" + toQt(dest->instance);
            }
            info = QPrinterInfo::printerInfo(id);
        }
        if (!info.isNull()) {
            printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            spool_ = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                      QStringLiteral("/mendwright-XXXXXX.job"));
            if (!spool_->open()) {
                spool_.reset();
                vbrt::Raise(kPrinterError, "Printer error");
            }
            // Closing keeps the file on disk under its unique name; the printer then writes to it
            // by that name.
            spool_->close();
            // Not a ".pdf" name: the printer keeps its queue's page sizes and margins.
            printer_->setOutputFileName(spool_->fileName());
            queue_ = dest->name;
            announce_ = false;
        } else {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(pdfPath_.isEmpty() ? freshPdfPath() : pdfPath_);
            announce_ = pdfPath_.isEmpty();
        }
        printer_->setDocName(toQt(DocName().empty() ? vbrt::App().Title : DocName()));
        printer_->setPageOrientation(docOrientation_ == vbPRORLandscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
        // 18 points are a quarter of an inch. Orientation and margins are set before painting
        // begins, so that the first page already has them.
        printer_->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        // After a failure the painter stays inactive, so the next Print or NewPage tries again
        // from the start.
        if (!painter_.begin(printer_.get())) {
            spool_.reset();
            vbrt::Raise(kPrinterError, queue_.empty() ? cantSave() : "Printer error");
        }
        y_ = 0;
    }

    // Hands the spool file to the queue with the settings it was laid out for.
    void submit(const QString& file) {
        std::vector<std::pair<std::string, std::string>> options;
        options.emplace_back("media", fromQt(printer_->pageLayout().pageSize().key()));
        switch (printer_->duplex()) {
        case QPrinter::DuplexNone:
            options.emplace_back("sides", "one-sided");
            break;
        // Automatic duplex turns on the long edge in portrait and on the short edge in landscape,
        // like the pages of a book.
        case QPrinter::DuplexAuto:
            options.emplace_back("sides", docOrientation_ == vbPRORLandscape
                                              ? "two-sided-short-edge"
                                              : "two-sided-long-edge");
            break;
        case QPrinter::DuplexLongSide:
            options.emplace_back("sides", "two-sided-long-edge");
            break;
        case QPrinter::DuplexShortSide:
            options.emplace_back("sides", "two-sided-short-edge");
            break;
        }
        if (docOrientation_ == vbPRORLandscape) {
            options.emplace_back("landscape", "true");
        }
        // These entries only point into the strings in options, so that vector must not change or
        // go away until the job has been submitted.
        std::vector<cups_option_t> cupsOptions;
        for (auto& [name, value] : options) {
            cupsOptions.push_back({name.data(), value.data()});
        }
        const QByteArray title = printer_->docName().toUtf8(); // the print system's job names
        const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue_.c_str(),
                                       file.toLocal8Bit().constData(), title.constData(),
                                       static_cast<int>(cupsOptions.size()), cupsOptions.data());
        // Job number 0 means refusal. The error text is copied first, because the lookup that
        // follows is another print system call and may replace it.
        if (job == 0) {
            const std::string why = cupsLastErrorString() ? cupsLastErrorString() : "";
            // Looks the queue up again to tell a vanished queue, which gets a message naming it,
            // from other refusals, which get the print system's own text.
            cups_dest_t* still = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue_.c_str(), nullptr);
            cupsFreeDests(still ? 1 : 0, still);
            if (!still) {
                vbrt::Raise(kPrinterError, "The print queue \"" + queue_ + "\" does not exist.");
            }
            vbrt::Raise(kPrinterError, why.empty() ? "Printer error" : why);
        }
    }

    std::string outputPath() const {
        return fs::ToWindows(fromQt(QFileInfo(printer_->outputFileName()).absoluteFilePath()));
    }

    std::string cantSave() const { return "The printout can't be saved as " + outputPath() + "."; }

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QTemporaryFile> spool_;
    // Declared after printer_ so that it is destroyed before the device it paints on.
    QPainter painter_;
    QString pdfPath_;
    std::string queue_; // the queue of the document under way; "" for a PDF file
    bool announce_ = false;
    int docOrientation_ = vbPRORPortrait;
    double y_ = 0;
};

} // namespace

int OrientationFromOptions(const PrintOptions& options, int fallback) {
    // Finds the first option of that name, ignoring case, and returns its value trimmed and in
    // lower case, so " No " compares as "no".
    const auto value = [&](const char* name) -> std::optional<std::string> {
        for (const auto& [key, v] : options) {
            if (vbrt::EqualText(key, name)) {
                return vbrt::LCase(vbrt::Trim(v));
            }
        }
        return std::nullopt;
    };
    // When present, this option decides alone: with "landscape" no and "orientation-requested" 4
    // the result is portrait. An "orientation-requested" value outside both lists below falls
    // through to the fallback.
    if (const auto landscape = value("landscape")) {
        const bool off = *landscape == "false" || *landscape == "no" || *landscape == "off";
        return off ? vbPRORPortrait : vbPRORLandscape;
    }
    if (const auto requested = value("orientation-requested")) {
        if (*requested == "4" || *requested == "5" || *requested == "landscape" ||
            *requested == "reverse-landscape") {
            return vbPRORLandscape;
        }
        if (*requested == "3" || *requested == "6" || *requested == "portrait" ||
            *requested == "reverse-portrait") {
            return vbPRORPortrait;
        }
    }
    return fallback;
}

std::string ExpandTabs(const std::string& line, std::size_t every) {
    // A tab distance of 0 returns the line unchanged, which also keeps the remainder below from
    // dividing by zero.
    if (line.find('\t') == std::string::npos || every == 0) {
        return line;
    }
    std::string out;
    out.reserve(line.size() + every);
    for (const char c : line) {
        if (c == '\t') {
            // Columns are counted in bytes of the output so far. With stops every 8, a tab after
            // "ab" adds 8 - 2 = 6 blanks, and a tab already on a stop adds a full 8.
            out.append(every - out.size() % every, ' ');
        } else {
            out += c;
        }
    }
    return out;
}

// Any other value raises error 380 and leaves the setting as it was. Once a value is set,
// DefaultOrientation is no longer consulted.
void Printer::SetOrientation(int orientation) {
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) {
        vbrt::Raise(380);
    }
    orientation_ = orientation;
}

// Opens a document with one empty page if none is under way, taking the name and orientation of
// that moment. The reference holds only until another document is added.
RecordingPrinter::Document& RecordingPrinter::current() {
    if (!open_) {
        documents_.emplace_back();
        documents_.back().name = DocName();
        documents_.back().orientation = Orientation();
        documents_.back().pages.emplace_back();
        open_ = true;
    }
    return documents_.back();
}

void RecordingPrinter::Print(const std::string& line) {
    // Counting starts at 1, so the initial failAt_ of 0 never matches. The failing call is counted
    // but records nothing and opens no document, and the call after it works again.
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

// Creates the Qt printer on first use. The reference is valid until the next Install.
Printer& Current() {
    PrinterState& st = state();
    if (!st.current) {
        st.current = MakeQtPrinter();
    }
    return *st.current;
}

// Destroys the previous printer, which for a Qt printer discards an open document. After
// installing null, the next Current() makes a new Qt printer.
void Install(std::unique_ptr<Printer> printer) {
    state().current = std::move(printer);
}

RecordingPrinter& UseRecording() {
    auto printer = std::make_unique<RecordingPrinter>();
    // Taken before the pointer is moved away; the object itself stays where it is, so the
    // reference remains good until another printer is installed.
    RecordingPrinter& ref = *printer;
    Install(std::move(printer));
    return ref;
}

} // namespace platform::printer
