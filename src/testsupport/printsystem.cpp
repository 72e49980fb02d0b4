/*
 * Runs a private CUPS scheduler for the test program and drives it with the command-line print
 * tools: a PDF queue is added, jobs are waited for, and the PDFs are read back as text. A static
 * object prepares the folder and environment before main, launches the scheduler at the first
 * Start and takes everything down at exit. The fixture starts it once per suite and adds and
 * removes the queue around each test. The tools run in the same private environment, and a shared
 * set of paths already taken keeps a PDF from being returned twice.
 */
#include "testsupport/printsystem.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace testsupport {
namespace {

namespace fsys = std::filesystem;

const char* const kCupsd = "/usr/sbin/cupsd";
const char* const kPdfBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kPdfDriver = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

// A loopback port that nothing listens on at the moment.
int freePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // Binding to port 0 lets the kernel choose a port, which getsockname then reads back. If a
    // step fails, the result stays 0, and Launch reports that as having no port.
    int port = 0;
    if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0) {
        port = ntohs(a.sin_port);
    }
    if (s >= 0) {
        close(s);
    }
    return port;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The private print system. It is set up before main, so that the program's print client never
// sees another one, and taken down when the program ends.
class Private {
public:
    // When the folder cannot be made, dir_ stays empty and the environment is left as it was;
    // Launch turns this into its failure text.
    Private() {
        char pattern[] = "/tmp/mendwright-cups-XXXXXX";
        if (!mkdtemp(pattern)) {
            return;
        }
        dir_ = pattern;
        // The scheduler's helpers run as another user and must reach the spool and PDF folders.
        fsys::permissions(dir_, fsys::perms::owner_all | fsys::perms::group_read |
                                    fsys::perms::group_exec | fsys::perms::others_read |
                                    fsys::perms::others_exec);
        for (const char* sub : {"conf", "home", "spool", "tmp", "cache", "state", "log", "pdf"}) {
            fsys::create_directories(dir_ + "/" + sub);
        }
        // Set explicitly, since the process's umask limits the mode of a newly created folder. The
        // sticky bit lets users share the folder without deleting one another's files.
        fsys::permissions(dir_ + "/tmp", fsys::perms::all | fsys::perms::sticky_bit);
        port_ = freePort();
        server_ = "127.0.0.1:" + std::to_string(port_);
        setenv("CUPS_SERVER", server_.c_str(), 1);
        setenv("CUPS_SERVERROOT", (dir_ + "/conf").c_str(), 1);
        unsetenv("LPDEST");
        unsetenv("PRINTER");
        // The print client takes the user's options file from the home it sees first; the rest
        // of the program keeps its own home.
        const char* home = getenv("HOME");
        // Copied because the setenv below may invalidate the pointer from getenv. After that, home
        // is only tested for null, which tells an unset HOME from an empty one.
        const std::string savedHome = home ? home : "";
        setenv("HOME", (dir_ + "/home").c_str(), 1);
        // The results are not needed: the calls make the client library load its settings while
        // HOME is still the private folder.
        cupsServer();
        cupsUser();
        if (home) {
            setenv("HOME", savedHome.c_str(), 1);
        } else {
            unsetenv("HOME");
        }
        // The process id keeps test programs that run at the same time apart: process 4321 gets
        // "mendwright-test-4321".
        tag_ = "mendwright-test-" + std::to_string(getpid());
    }

    // The scheduler is stopped and reaped before its files are deleted, so it cannot write into a
    // folder being removed. The test for a positive id matters, since kill with 0 would signal the
    // whole process group. File errors go to an error code because an exception leaving a
    // destructor ends the program.
    ~Private() {
        if (cupsd_ > 0) {
            kill(cupsd_, SIGTERM);
            waitpid(cupsd_, nullptr, 0);
        }
        std::error_code ignored;
        if (!pdfConfig_.empty()) {
            fsys::remove(pdfConfig_, ignored);
        }
        if (!dir_.empty()) {
            fsys::remove_all(dir_, ignored);
        }
    }

    // Launches at most once. Later calls return the remembered result, where "" means that the
    // scheduler answers.
    std::string Start() {
        if (tried_) {
            return failure_;
        }
        tried_ = true;
        failure_ = Launch();
        return failure_;
    }

    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", QString::fromStdString(server_));
        env.insert("CUPS_SERVERROOT", QString::fromStdString(dir_ + "/conf"));
        env.insert("HOME", QString::fromStdString(dir_ + "/home"));
        env.remove("LPDEST");
        env.remove("PRINTER");
        // Keeps the tools' output untranslated; Launch compares lpstat's text with an English
        // phrase.
        env.insert("LC_ALL", "C");
        return env;
    }

    std::string Log() const { return readFile(dir_ + "/log/error_log"); }
    const std::string& Dir() const { return dir_; }
    const std::string& Tag() const { return tag_; }
    std::set<std::string>& Taken() { return taken_; }

private:
    // Returns "" on success, otherwise the reason as text. The requirements are checked before
    // anything is written, so a machine without them is left untouched.
    std::string Launch() {
        if (geteuid() != 0) {
            return "the PDF queue needs a print scheduler started as root";
        }
        for (const char* file : {kCupsd, kPdfBackend, kPdfDriver, "/usr/sbin/lpadmin",
                                 "/usr/bin/pdftotext", "/usr/bin/pdfinfo"}) {
            if (!fsys::exists(file)) {
                return std::string("the print system is not installed: no ") + file;
            }
        }
        if (dir_.empty() || port_ == 0) {
            return "no private folder or port for the print scheduler";
        }
        // The scheduler listens on the loopback address alone, and its policy asks for no login,
        // so lpadmin can change queues without a password prompt.
        writeFile(dir_ + "/conf/cupsd.conf",
                  "Listen " + server_ +
                      "\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                      "</Policy>\n");
        writeFile(dir_ + "/conf/cups-files.conf",
                  "ServerRoot " + dir_ + "/conf\nRequestRoot " + dir_ + "/spool\nTempDir " + dir_ +
                      "/tmp\nCacheDir " + dir_ + "/cache\nStateDir " + dir_ + "/state\nErrorLog " +
                      dir_ + "/log/error_log\nAccessLog " + dir_ + "/log/access_log\nPageLog " +
                      dir_ +
                      "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                      "User lp\nGroup lp\nSystemGroup root lpadmin\n");
        // The PDF backend reads its settings from the system's folder, by the queue's address.
        pdfConfig_ = "/etc/cups/cups-pdf-" + tag_ + ".conf";
        writeFile(pdfConfig_, "Out " + dir_ + "/pdf\nGrp lpadmin\n");

        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM); // the scheduler ends with the test program
            const std::string conf = dir_ + "/conf/cupsd.conf";
            const std::string files = dir_ + "/conf/cups-files.conf";
            // The -f option keeps cupsd in the foreground, so the forked process is the scheduler
            // itself and its id works for waitpid and kill.
            execl(kCupsd, kCupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. A plain exit would run the static destructors in the
            // child and delete the parent's folder.
            _exit(127);
        }
        if (pid < 0) {
            return "the print scheduler could not be started";
        }
        cupsd_ = pid;
        // Up to 200 rounds with 50 ms between them, so about 10 seconds of pauses plus the time
        // lpstat takes.
        for (int i = 0; i < 200; ++i) {
            if (waitpid(cupsd_, nullptr, WNOHANG) == cupsd_) {
                // The process has been reaped and its id may be reused, so the destructor must not
                // signal it.
                cupsd_ = 0;
                return "the print scheduler stopped at its start:\n" + Log();
            }
            QProcess lpstat;
            lpstat.setProcessEnvironment(Environment());
            lpstat.start("lpstat", {"-r"});
            lpstat.waitForFinished(5000);
            if (lpstat.readAllStandardOutput().startsWith("scheduler is running")) {
                return "";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // cupsd_ stays set here: the process still runs, and the destructor has to stop it.
        return "the print scheduler does not answer:\n" + Log();
    }

    std::string dir_;
    std::string server_;
    std::string tag_;
    std::string pdfConfig_;
    std::string failure_;
    std::set<std::string> taken_;
    int port_ = 0;
    pid_t cupsd_ = 0;
    bool tried_ = false;
};

Private early;

} // namespace

std::string PrintSystem::Start() {
    return early.Start();
}

namespace {

struct Ran {
    bool ok = false;
    std::string out;
    std::string err;
};

// Runs a tool without a shell, so arguments need no quoting; argv must hold at least the program
// name. A tool that cannot start, takes over 30 seconds, crashes or exits with a nonzero code
// gives ok false.
Ran run(const std::vector<std::string>& argv) {
    QProcess p;
    p.setProcessEnvironment(early.Environment());
    QStringList args;
    for (size_t i = 1; i < argv.size(); ++i) {
        args << QString::fromStdString(argv[i]);
    }
    p.start(QString::fromStdString(argv[0]), args);
    const bool finished = p.waitForFinished(30000);
    return {finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

} // namespace

// Records a failed command as a test failure but still returns its output, so the caller goes on.
// Where failure is acceptable, run is called directly, as in RemoveQueue.
std::string PrintSystem::Command(const std::vector<std::string>& argv) {
    const Ran r = run(argv);
    std::string line;
    for (const std::string& a : argv) {
        line += a + " ";
    }
    EXPECT_TRUE(r.ok) << line << "failed: " << r.err;
    return r.out;
}

void PrintSystem::AddPdfQueue(const std::string& queue) {
    // Text in the PDFs stays text when the queue renders through cairo.
    Command({"lpadmin", "-p", queue, "-v", "cups-pdf:/" + early.Tag(), "-P", kPdfDriver, "-o",
             "pdftops-renderer-default=pdftocairo", "-E"});
    // Makes it the default queue, so jobs that name no printer go there too.
    Command({"lpadmin", "-d", queue});
}

void PrintSystem::RemoveQueue(const std::string& queue) {
    // Gone already when a test removed it; the options saved for it go too.
    run({"lpoptions", "-x", queue});
    run({"lpadmin", "-x", queue});
}

// Waits up to 60 seconds until no job is listed, then returns the PDFs not handed out before,
// oldest first. On a timeout it records a failure and returns none, leaving them for a later call.
std::vector<std::string> PrintSystem::TakePdfs() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        if (Command({"lpstat", "-o"}).empty()) {
            break;
        }
        if (std::chrono::steady_clock::now() > until) {
            ADD_FAILURE() << "a print job does not end:\n" << early.Log();
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::vector<std::pair<fsys::file_time_type, std::string>> found;
    for (const auto& entry : fsys::directory_iterator(early.Dir() + "/pdf")) {
        const std::string path = entry.path().string();
        // The extension is tested first, so other files are not marked as taken; insert reports
        // true only for a path that is new to the set.
        if (entry.path().extension() == ".pdf" && early.Taken().insert(path).second) {
            found.emplace_back(entry.last_write_time(), path);
        }
    }
    // Pairs compare by modification time, then by path, which settles equal times.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (const auto& f : found) {
        paths.push_back(f.second);
    }
    return paths;
}

// pdftotext ends each page with a form feed. For "a\nb\f", the newline stores "a", the form feed
// stores "b" and opens another page, and that empty last page is dropped, leaving one page of two
// lines. An empty page in the middle is kept, so page indexes hold, but empty pages at the end are
// not counted.
std::vector<std::vector<std::string>> PrintSystem::PdfPages(const std::string& path) {
    const std::string text = Command({"pdftotext", "-layout", "-enc", "UTF-8", path, "-"});
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    for (const char c : text) {
        if (c == '\f') {
            if (!line.empty()) {
                pages.back().push_back(line);
                line.clear();
            }
            pages.emplace_back();
        } else if (c == '\n') {
            pages.back().push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        pages.back().push_back(line);
    }
    while (!pages.empty() && pages.back().empty()) {
        pages.pop_back();
    }
    return pages;
}

// Evens out the spacing that the -layout option produces: "  Total   12 " becomes "Total 12", and
// a blank line becomes "".
std::string PrintSystem::Words(const std::string& line) {
    std::string out;
    std::istringstream words(line);
    for (std::string w; words >> w;) {
        out += (out.empty() ? "" : " ") + w;
    }
    return out;
}

std::string PrintSystem::PdfTitle(const std::string& path) {
    const QString info = QString::fromStdString(Command({"pdfinfo", "-enc", "UTF-8", path}));
    // The multiline option lets ^ and $ match at each line of the output, not just at its ends.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption)
            .match(info);
    QString title = m.hasMatch() ? m.captured(1).trimmed() : QString();
    // The PDF queue keeps the job's title as its PostScript comment wrote it, in parentheses.
    if (title.startsWith('(') && title.endsWith(')')) {
        // "(Invoice 7)" has 11 characters, so the 9 from index 1 are kept: "Invoice 7".
        title = title.mid(1, title.size() - 2);
    }
    return title.toStdString();
}

void PrintSystemTest::SetUpTestSuite() {
    unavailable = PrintSystem::Start();
}

void PrintSystemTest::SetUp() {
    if (!unavailable.empty()) {
        // The skip returns from SetUp, so no queue is added. TearDown still runs after a skip,
        // which is why it tests the same condition.
        GTEST_SKIP() << "no print system to print on: " << unavailable;
    }
    PrintSystem::AddPdfQueue(kQueue);
}

void PrintSystemTest::TearDown() {
    if (unavailable.empty()) {
        // Waits for unfinished jobs before their queue goes, and marks leftover PDFs as taken so
        // that the next test does not receive them.
        PrintSystem::TakePdfs();
        PrintSystem::RemoveQueue(kQueue);
    }
}

} // namespace testsupport
