// Every command that rewrites a user's file, with each of its file steps (open, write, rename,
// copy, delete, close, sync, short write; a write also as a full disk) failing in turn, once and
// from then on for good: the user's files stay as they were, no work file or backup that differs
// from its file is left, and a message names the file that failed.
#include "clonegen/clonegenwindow.h"
#include "clonegen/formengine.h"
#include "clonegen/formfiles.h"
#include "clonegen/procwindowsnewprocedure.h"
#include "core/hotbuttons.h"
#include "core/intversion.h"
#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/pleasewait.h"
#include "core/settings.h"
#include "core/setupboxes.h"
#include "core/toolregistry.h"
#include "designers/imageclip.h"
#include "editor/edit32.h"
#include "ide/environment.h"
#include "ide/formdesign.h"
#include "ide/ui/instance.h"
#include "layout/textboxcode.h"
#include "maintenance/deadeventcleanup.h"
#include "maintenance/showchanges.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/forms/combobox.h"
#include "platform/forms/formref.h"
#include "platform/forms/menu.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/ssoption.h"
#include "platform/forms/textbox.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "platform/launch.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"
#include "testsupport/ordersfixture.h"
#include "testsupport/temp_root.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace dialogs = platform::dialogs;
namespace fs = platform::fs;

// A VB4 form with a custom control listed only by its Object line, a control array, names that
// prefix one another, and a binary companion.
const char* const kKundeFrm =
    "VERSION 4.00\r\n"
    "Object = \"{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0\"; \"COMDLG32.OCX\"\r\n"
    "Begin VB.Form frmKunde \r\n"
    "   Caption         =   \"Kunde \xe4ndern\"\r\n"
    "   ClientHeight    =   3195\r\n"
    "   Icon            =   \"frmKunde.frx\":0000\r\n"
    "   LinkTopic       =   \"frmKunde\"\r\n"
    "   Begin MSComDlg.CommonDialog dlgDatei \r\n"
    "      Left            =   4080\r\n"
    "      _Version        =   65536\r\n"
    "   End\r\n"
    "   Begin VB.Frame fraArt \r\n"
    "      Caption         =   \"Art\"\r\n"
    "      Begin VB.OptionButton optArt \r\n"
    "         Caption         =   \"Privat\"\r\n"
    "         Index           =   0\r\n"
    "      End\r\n"
    "   End\r\n"
    "   Begin VB.Menu mnuDatei \r\n"
    "      Caption         =   \"&Datei\"\r\n"
    "   End\r\n"
    "End\r\n"
    "Attribute VB_Name = \"frmKunde\"\r\n"
    "Option Explicit\r\n"
    "\r\n"
    "Private Sub fraArt_Click()\r\n"
    "    MsgBox \"End Sub\" ' fraArt_Click\r\n"
    "End Sub\r\n"
    "\r\n"
    "Private Sub fraArtikel_Click()\r\n"
    "    optArt(0).Value = True\r\n"
    "End Sub\r\n";
// Sixteen bytes with NULs among them: 4 for the first group, 4 for the second and 8 for ICONDATA.
// Turned into a string without a length it would stop after the first byte.
const char* const kKundeFrx = "\x10\0\0\0lt\0\0ICONDATA";

// The form whose menu is pasted into frmKunde. Its menu is nested, and the click procedure holds a
// bare End statement, which has the same text as the End that closes a block in the form part.
const char* const kMenuFrm = "VERSION 4.00\r\n"
                             "Begin VB.Form frmMen\xfc \r\n"
                             "   Caption         =   \"Men\xfc\"\r\n"
                             "   Begin VB.Menu mnuFile \r\n"
                             "      Caption         =   \"&File\"\r\n"
                             "      Begin VB.Menu mnuFileExit \r\n"
                             "         Caption         =   \"E&xit\"\r\n"
                             "      End\r\n"
                             "   End\r\n"
                             "End\r\n"
                             "Attribute VB_Name = \"frmMen\xfc\"\r\n"
                             "Private Sub mnuFileExit_Click()\r\n"
                             "    End\r\n"
                             "End Sub\r\n";

// The comment on the Global line contains the words Sub Main before the real procedure starts, so
// a plain text search for the procedure would stop too early.
const char* const kModule = "Attribute VB_Name = \"modGlobal\"\r\n"
                            "Option Explicit\r\n"
                            "Global gSumme As Double ' Sub Main below\r\n"
                            "\r\n"
                            "Sub Main()\r\n"
                            "    frmKunde.Show\r\n"
                            "End Sub\r\n"
                            "\r\n"
                            "Private Function Summe(a As Double) As Double\r\n"
                            "    Summe = a + gSumme\r\n"
                            "End Function\r\n";

// A prepared command: run it (under the fault) and give the messages it showed or raised.
struct Command {
    // Runs with the fault armed, so it holds the command under test and any answers the command
    // needs. What it returns is searched for the name of the failed file.
    std::function<std::vector<std::string>()> run;
    // Tidies windows and global state once the faults are cleared, so its own file steps are not
    // the ones that fail. Commands that leave nothing behind keep this empty default.
    std::function<void()> done = [] {};
};

struct Row {
    const char* name;               // the command
    std::vector<std::string> files; // the user's files that must stay as they were
    std::function<Command(testsupport::TempRoot&)> prepare;
    const char* writes = ""; // the file the command writes when nothing fails
    // Files the command changes also when nothing fails, before a step that may fail: its work
    // files, a form the environment saves for it.
    std::vector<std::string> mayChange = {};
};

// Messages shown without a scripted answer, and the settings store's messages.
std::vector<std::string>& Shown() {
    // One list for the whole process, filled by the handlers that SetUp installs and emptied by
    // the test just before each faulted run.
    static std::vector<std::string> shown;
    return shown;
}

// Joins the two places where a message can end up: the list of unanswered messages, and the
// script's record of what was asked. Title and text are joined, so a file name in either one is
// found.
std::vector<std::string> AskedTexts() {
    std::vector<std::string> texts = Shown();
    for (const dialogs::Asked& a : dialogs::Script().asked()) {
        texts.push_back(a.title + ": " + a.text);
    }
    return texts;
}

// Puts the small project on the disk. The module's file name, MODGLOB.BAS, differs from its name
// modGlobal, so a message has to give the file and not the module to pass.
void WriteProject(testsupport::TempRoot& disk) {
    disk.write("C:\\KUNDEN\\frmKunde.frm", kKundeFrm);
    // The length is given because the data contains NULs; it must change along with kKundeFrx.
    disk.write("C:\\KUNDEN\\frmKunde.frx", std::string(kKundeFrx, 16));
    disk.write("C:\\KUNDEN\\MODGLOB.BAS", kModule);
    disk.write("C:\\KUNDEN\\Kunden.vbp", "Form=frmKunde.frm\r\nModule=modGlobal; MODGLOB.BAS\r\n"
                                         "Object={F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0; "
                                         "COMDLG32.OCX\r\nName=\"Kunden\"\r\n");
}

// The text with one part of it taken out.
std::string Without(const std::string& text, const std::string& part) {
    // Takes out the first occurrence. Taking "cd" from "abcdef" finds it at 2 and joins "ab" with
    // the text from 4 on, giving "abef". A part that is not there fails the test and leaves the
    // text whole, so a changed form text cannot quietly turn a row into a different case.
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return at == std::string::npos ? text : text.substr(0, at) + text.substr(at + part.size());
}

// Compared byte for byte after each fault. The list covers the whole project, including files a
// command has no reason to touch, so damage to a neighbouring file shows up as well.
const std::vector<std::string> kProjectFiles = {
    "C:\\KUNDEN\\frmKunde.frm", "C:\\KUNDEN\\frmKunde.frx", "C:\\KUNDEN\\MODGLOB.BAS",
    "C:\\KUNDEN\\Kunden.vbp"};

// The editor window with a file open, its text changed; Save from its File menu.
Command EditorSave(testsupport::TempRoot& disk, bool moduleMode) {
    // Shared by both save rows: with moduleMode the editor works on one procedure, without it on
    // the whole file. The change is made here, before the fault is armed, so that the fault falls
    // on the save alone.
    WriteProject(disk);
    auto* ed = &editor::Editor();
    ed->Show();
    ed->OpenFile("C:\\KUNDEN\\MODGLOB.BAS", moduleMode);
    if (moduleMode) {
        // The index depends on the procedures in kModule and has to be adjusted when they change.
        ed->cbProc->SetListIndex(2); // Summe
    }
    // Without a change to the text a save would leave the same bytes, and the run without a fault
    // could not tell that the file had been written.
    ed->txtEdit->SetText(ed->txtEdit->Text() + "' checked\r\n");
    testsupport::Click(ed->txtEdit);
    return {[ed] {
                ed->MenuLine("mnuFileSave")->Action()->trigger();
                return AskedTexts();
            },
            [ed] {
                // A failed save can leave the editor open with its changed text. Leftover answers
                // are dropped and two No answers are queued, so that questions asked while
                // unloading do not save the text after all.
                if (editor::LoadedEditor()) {
                    dialogs::Script().clear();
                    dialogs::Script().answer(dialogs::vbNo).answer(dialogs::vbNo);
                    ed->Unload();
                }
                testsupport::FreeUnloaded();
            }};
}

const std::vector<std::string> kOrdersFiles = {
    "C:\\ORDERS\\FRMORDER.FRM", "C:\\ORDERS\\FRMORDER.frx", "C:\\ORDERS\\Customer.frm",
    "C:\\ORDERS\\frmSrch.frm",  "C:\\ORDERS\\MODORDER.BAS", "C:\\ORDERS\\Orders.vbp"};

// The add-in connected to the running environment, with the Orders project open.
class Connected {
public:
    explicit Connected(testsupport::TempRoot& disk) {
        EXPECT_TRUE(testsupport::StartWithOrders(disk, ide));
    }
    ~Connected() {
        if (auto* notice = core::LoadedPleaseWait()) {
            notice->Unload();
        }
        if (clonegen::CloneGen().IfLoaded()) {
            clonegen::CloneGen().Unload();
        }
        ide->Exit();
        clonegen::Engine() = clonegen::EngineState{};
        testsupport::FreeUnloaded();
    }
    // Shows the form in its designer with those controls selected.
    void Show(const std::string& form, std::vector<std::pair<const char*, int>> picks) {
        auto component = ide->Model().FindComponent(form);
        ide->Model().ShowDesigner(component);
        std::vector<ide::DesignControl*> controls;
        for (const auto& [name, index] : picks) {
            controls.push_back(component->design->Find(name, index));
        }
        component->design->Select(controls);
    }
    void Press(const char* button) {
        testsupport::Click(testsupport::Find(&*clonegen::CloneGen(), button));
    }
    // The messages shown, the environment's own among them.
    std::vector<std::string> Messages() {
        std::vector<std::string> m = AskedTexts();
        for (const std::string& text : ide->Model().TakeMessages()) {
            m.push_back(text);
        }
        return m;
    }

    std::optional<ide::Instance> ide;
};

std::vector<Row> Rows() {
    return {
        {"the environment's Save of a form with its .frx", kProjectFiles,
         [](testsupport::TempRoot& disk) {
             WriteProject(disk);
             auto env = std::make_shared<ide::Environment>();
             EXPECT_TRUE(env->OpenProject("C:\\KUNDEN\\Kunden.vbp"));
             auto form = env->FindComponent("frmKunde");
             form->design->Root().Set("Caption", ide::Value("Kunde neu"));
             form->design->frx += "MORE";
             return Command{[env, form] {
                 ide::SaveResult r = env->SaveComponent(form);
                 std::vector<std::string> m = env->TakeMessages();
                 m.push_back(r.message);
                 return m;
             }};
         },
         "C:\\KUNDEN\\frmKunde.frm"},
        {"the editor's whole-file save", kProjectFiles,
         [](testsupport::TempRoot& disk) { return EditorSave(disk, false); },
         "C:\\KUNDEN\\MODGLOB.BAS"},
        {"the editor's procedure save", kProjectFiles,
         [](testsupport::TempRoot& disk) { return EditorSave(disk, true); },
         "C:\\KUNDEN\\MODGLOB.BAS"},
        {"delete controls and their code", kProjectFiles,
         [](testsupport::TempRoot& disk) {
             WriteProject(disk);
             // The environment has deleted the frame and its option: their code goes.
             disk.write("C:\\KUNDEN\\frmKunde.frm",
                        Without(kKundeFrm, "   Begin VB.Frame fraArt \r\n"
                                           "      Caption         =   \"Art\"\r\n"
                                           "      Begin VB.OptionButton optArt \r\n"
                                           "         Caption         =   \"Privat\"\r\n"
                                           "         Index           =   0\r\n"
                                           "      End\r\n"
                                           "   End\r\n"));
             clonegen::Engine().gCloneMarkedControls = {{"fraArt", 0, 0}};
             return Command{[] {
                                if (clonegen::BackUpFormFile("C:\\KUNDEN\\frmKunde.frm", true,
                                                             "Delete Code Failure")) {
                                    clonegen::DeleteControlsProc("C:\\KUNDEN\\frmKunde.frm");
                                }
                                return AskedTexts();
                            },
                            [] { clonegen::Engine() = clonegen::EngineState{}; }};
         },
         "C:\\KUNDEN\\frmKunde.frm"},
        {"paste menu", kProjectFiles,
         [](testsupport::TempRoot& disk) {
             WriteProject(disk);
             // A form without a menu of its own takes the other form's menu.
             disk.write("C:\\KUNDEN\\frmKunde.frm",
                        Without(kKundeFrm, "   Begin VB.Menu mnuDatei \r\n"
                                           "      Caption         =   \"&Datei\"\r\n"
                                           "   End\r\n"));
             disk.write("C:\\KUNDEN\\frmMenu.frm", kMenuFrm);
             clonegen::Engine().gCopyMenu = true;
             return Command{[] {
                                clonegen::PasteMenuIntoFile("C:\\KUNDEN\\frmKunde.frm",
                                                            "C:\\KUNDEN\\frmMenu.frm");
                                return AskedTexts();
                            },
                            [] {
                                clonegen::Engine() = clonegen::EngineState{};
                                if (auto* notice = core::LoadedPleaseWait()) {
                                    notice->Unload();
                                }
                            }};
         },
         "C:\\KUNDEN\\frmKunde.frm"},
        {"clone form and its companion", kProjectFiles,
         [](testsupport::TempRoot& disk) {
             WriteProject(disk);
             auto dialog = std::make_shared<dialogs::CommonDialog>();
             return Command{[dialog] {
                                dialogs::Script()
                                    .file("C:\\KUNDEN\\frmKopie.frm")
                                    .input("frmKopie")
                                    .input("Kunde (Kopie)");
                                clonegen::CloneFileAs(
                                    "C:\\KUNDEN\\frmKunde.frm", *dialog, [](const std::string&) {},
                                    "C:\\KUNDEN\\Kunden.vbp");
                                return AskedTexts();
                            },
                            [] {
                                if (auto* notice = core::LoadedPleaseWait()) {
                                    notice->Unload();
                                }
                            }};
         },
         "C:\\KUNDEN\\frmKopie.frm"},
        {"the settings' window position write",
         {"C:\\WINDOWS\\mendwrit.ini"},
         [](testsupport::TempRoot& disk) {
             core::GetWindowsDir();
             disk.write("C:\\WINDOWS\\mendwrit.ini",
                        "[Configuration]\r\nLeft=00120\r\nTop=00090\r\n"
                        "TabSize=3\r\n");
             return Command{[] {
                 core::UpdateIniFile("Configuration", "Left", "00150", "00060");
                 return AskedTexts();
             }};
         },
         "C:\\WINDOWS\\mendwrit.ini"},
        {"the settings' setup entries through the Setup window",
         {"C:\\WINDOWS\\mendwrit.ini"},
         [](testsupport::TempRoot& disk) {
             core::GetWindowsDir();
             disk.write("C:\\WINDOWS\\mendwrit.ini", disk.read("C:\\MENDWRIT\\MendWrit.ini"));
             core::InstallToolBar();
             core::RunTool("frmIntVersion");
             return Command{[] {
                                core::IntVersion()->Box("txtFileSave")->SetText("%DS");
                                core::IntVersion()->Box("txtEditFind")->SetText("%DF");
                                dialogs::Script().answer(dialogs::vbOK);
                                testsupport::Click(testsupport::Find(&*core::IntVersion(), "pbOk"));
                                return AskedTexts();
                            },
                            [] {
                                core::IntVersion().Unload();
                                testsupport::FreeUnloaded();
                            }};
         },
         "C:\\WINDOWS\\mendwrit.ini"},
        {"the settings' install",
         {"C:\\WINDOWS\\mendwrit.ini"},
         [](testsupport::TempRoot& disk) {
             core::GetWindowsDir();
             disk.write("C:\\WINDOWS\\mendwrit.ini", "[Configuration]\r\nLeft=1\r\n");
             return Command{[] {
                 core::InstallIniFile();
                 return AskedTexts();
             }};
         },
         "C:\\WINDOWS\\mendwrit.ini"},
        {"the text box code pasted through its work file",
         {"C:\\SAMPLE\\frmMain.frm", "C:\\SAMPLE\\frmMain.frx"},
         [](testsupport::TempRoot& disk) {
             disk.copySample();
             auto env = std::make_shared<ide::Environment>();
             EXPECT_TRUE(env->OpenProject("C:\\SAMPLE\\Sample.vbp"));
             core::modMain().gVBInstance = env->ApplicationObject();
             auto form = env->FindComponent("frmMain");
             env->ShowDesigner(form);
             form->design->Select({form->design->Find("txtNotes")});
             // The environment's File Save keys report the form as saved.
             platform::events::UseManualClock(100, 0.25);
             core::Settings().gVBDesignName = "Microsoft Visual Basic [design]";
             core::Settings().gKeyFileSave = "%FS";
             const platform::windows::Hwnd hwnd = platform::windows::AddForeign(
                 "Sample - Microsoft Visual Basic [design]", "wndclass_desked_gsk");
             platform::keys::SetInterpreter(hwnd, [](const platform::keys::Stroke& s) {
                 if (s.key == Qt::Key_S) {
                     core::modMain().gActiveFormFile = "C:\\SAMPLE\\frmMain.frm";
                 }
             });
             return Command{[env] {
                                layout::PasteTextBoxCode({});
                                return AskedTexts();
                            },
                            [hwnd] {
                                platform::windows::Remove(hwnd);
                                core::modMain().gVBInstance = nullptr;
                            }};
         }},
        {"the change report of every file of the project", kProjectFiles,
         [](testsupport::TempRoot& disk) {
             WriteProject(disk);
             disk.write("C:\\KUNDEN\\MODGLOB.BAS",
                        std::string(kModule) + "Sub Pruefen()\r\n"
                                               "    '* Block Added by Ann on 03/07/1997\r\n"
                                               "    Beep\r\n"
                                               "    '* End of Block Added by Ann on 03/07/1997\r\n"
                                               "End Sub\r\n");
             platform::launch::RecordOnly();
             core::modMain().gProjectFile = "C:\\KUNDEN\\Kunden.vbp";
             auto& window = maintenance::ShowChangesWindow();
             window->rbAllFiles->SetValue(true);
             for (platform::forms::TextBox* box :
                  {window->txtProgrammer, window->txtStartDate, window->txtEndDate}) {
                 box->SetText("");
             }
             return Command{[&window] {
                                testsupport::Click(testsupport::Find(&*window, "pbOk"));
                                return AskedTexts();
                            },
                            [&window] {
                                window.Unload();
                                if (auto* notice = core::LoadedPleaseWait()) {
                                    notice->Unload();
                                }
                                core::modMain().gProjectFile.clear();
                                testsupport::FreeUnloaded();
                            }};
         },
         "C:\\MENDWRIT\\ChgdCode.Txt"},
        {"the new procedure pasted into the form through its work file",
         kProjectFiles,
         [](testsupport::TempRoot& disk) {
             WriteProject(disk);
             disk.write("C:\\MENDWRIT\\newproc.txt",
                        "Procedure ProcName()\r\n'Author:\r\nEnd Procedure\r\n");
             auto env = std::make_shared<ide::Environment>();
             EXPECT_TRUE(env->OpenProject("C:\\KUNDEN\\Kunden.vbp"));
             env->ShowDesigner(env->FindComponent("frmKunde"));
             core::modMain().gVBInstance = env->ApplicationObject();
             clonegen::frmNewProcedure* window = &*clonegen::NewProcedure();
             return Command{[env, window] {
                                testsupport::Click(testsupport::Find(window, "Command1"));
                                return AskedTexts();
                            },
                            [] {
                                clonegen::NewProcedure().Unload();
                                core::modMain().gVBInstance = nullptr;
                                testsupport::FreeUnloaded();
                            }};
         },
         "C:\\MENDWRIT\\tempcode.txt",
         {"C:\\MENDWRIT\\tempcode.txt"}},
        {"dead events", kOrdersFiles,
         [](testsupport::TempRoot& disk) {
             auto ide = std::make_shared<Connected>(disk);
             ide->Show("frmOrders", {});
             return Command{[ide] {
                                maintenance::DeleteDeadEventsProc();
                                return ide->Messages();
                            },
                            [ide]() mutable { ide.reset(); }};
         },
         "C:\\ORDERS\\FRMORDER.FRM"},
        {"copy controls", kOrdersFiles,
         [](testsupport::TempRoot& disk) {
             auto ide = std::make_shared<Connected>(disk);
             ide->Show("frmOrders", {{"Text1", -1}, {"fraCustomer", -1}});
             return Command{[ide] {
                                ide->Press("pbCopyControls");
                                return ide->Messages();
                            },
                            [ide]() mutable { ide.reset(); }};
         },
         "C:\\MENDWRIT\\tmp_code.cod"},
        // The environment saves the target form as a step of the paste: the other files stay.
        {"paste controls",
         {"C:\\ORDERS\\FRMORDER.FRM", "C:\\ORDERS\\FRMORDER.frx", "C:\\ORDERS\\Customer.frm",
          "C:\\ORDERS\\MODORDER.BAS", "C:\\ORDERS\\Orders.vbp"},
         [](testsupport::TempRoot& disk) {
             auto ide = std::make_shared<Connected>(disk);
             ide->Show("frmOrders", {{"Text1", -1}, {"fraCustomer", -1}});
             ide->Press("pbCopyControls");
             if (auto* notice = core::LoadedPleaseWait()) {
                 notice->Unload();
             }
             ide->Show("frmSearch", {});
             return Command{[ide] {
                                ide->Press("pbPasteControls");
                                return ide->Messages();
                            },
                            [ide]() mutable { ide.reset(); }};
         },
         "",
         {"C:\\ORDERS\\frmSrch.frm", "C:\\MENDWRIT\\tmp_code.cod"}},
        {"the project save at Exit", kOrdersFiles,
         [](testsupport::TempRoot& disk) {
             auto ide = std::make_shared<Connected>(disk);
             disk.write("C:\\ORDERS\\MODPRINT.BAS", "Attribute VB_Name = \"modPrint\"\r\n");
             ide->ide->Model().AddFile("C:\\ORDERS\\MODPRINT.BAS");
             const std::string before = disk.read("C:\\ORDERS\\Orders.vbp");
             return Command{[ide, &disk, before] {
                                dialogs::Script().answer(dialogs::vbYes);
                                ide->ide->Run(ide::Command::Exit);
                                // A project that is not saved keeps the environment open.
                                EXPECT_EQ(ide->ide->Exited(),
                                          disk.read("C:\\ORDERS\\Orders.vbp") != before);
                                return ide->Messages();
                            },
                            [ide]() mutable { ide.reset(); }};
         },
         "C:\\ORDERS\\Orders.vbp"},
        // test.BMP is the clipper's own work file, not the user's: only the message is checked.
        {"the icon clipper's copy through test.BMP",
         {},
         [](testsupport::TempRoot& disk) {
             disk.write("C:\\ICONS\\test.BMP", "BM\x36\0\0\0old picture");
             fs::ChDrive("C");
             fs::ChDir("C:\\ICONS");
             auto* w = &*designers::ImageClip();
             w->Show();
             return Command{[w] {
                                testsupport::Click(w->pbCopyToClip);
                                return AskedTexts();
                            },
                            [] {
                                designers::ImageClip().Unload();
                                testsupport::FreeUnloaded();
                            }};
         },
         "C:\\ICONS\\test.BMP",
         {"C:\\ICONS\\test.BMP"}},
    };
}

const char* OpName(fs::Op op) {
    switch (op) {
    case fs::Op::Open:
        return "open";
    case fs::Op::Write:
        return "write";
    case fs::Op::Rename:
        return "rename";
    case fs::Op::Copy:
        return "copy";
    case fs::Op::Delete:
        return "delete";
    case fs::Op::Close:
        return "close";
    case fs::Op::Sync:
        return "sync";
    case fs::Op::ShortWrite:
        return "short write";
    }
    return "?";
}

std::string FileName(const std::string& path) {
    // Cuts after the last backslash or colon and lowers the case: C:\KUNDEN\MODGLOB.BAS gives
    // modglob.bas. With neither character present, find_last_of returns npos, adding 1 wraps to 0,
    // and the whole text is kept.
    return vbrt::LCase(path.substr(path.find_last_of("\\:") + 1));
}

// Routes messages into Shown for the length of one test. Two hooks are needed because the settings
// store reports through its own function and not through the dialogs.
class RewriteFaults : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        dialogs::UseScript([](const std::string& m) { Shown().push_back(m); });
        core::Settings().showMessage = [](const std::string& text, int, const std::string& title) {
            Shown().push_back(title + ": " + text);
        };
    }
    void TearDown() override {
        core::Settings().showMessage = nullptr;
        // Outside these tests an unexpected message is a failure, so the handler is replaced by
        // one that reports it as such.
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
    }
};

// Every file below the drive's folder (as a path relative to it) with its bytes.
std::map<std::string, std::string> Snapshot(const testsupport::TempRoot& disk) {
    std::map<std::string, std::string> files;
    const std::filesystem::path root(disk.root());
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            files[std::filesystem::relative(e.path(), root).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

// A path relative to the drive's folder in Windows form.
std::string Windows(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// A backup (".bk$" of a form, ".bx$" of its companion, ".BAK" of any file) whose bytes are
// those of the file it keeps, as that file stands now.
bool MatchedBackup(const std::map<std::string, std::string>& files, const std::string& path) {
    const std::filesystem::path p(path);
    const std::string ext = vbrt::LCase(p.extension().string());
    const std::string stem = vbrt::LCase((p.parent_path() / p.stem()).string());
    if (ext != ".bk$" && ext != ".bx$" && ext != ".bak") {
        return false;
    }
    for (const auto& [other, bytes] : files) {
        const std::filesystem::path o(other);
        const std::string oext = vbrt::LCase(o.extension().string());
        const bool keeps = ext == ".bk$"   ? oext == ".frm"
                           : ext == ".bx$" ? oext == ".frx"
                                           : oext != ".bak" && oext != ".bk$" && oext != ".bx$";
        if (keeps && vbrt::LCase((o.parent_path() / o.stem()).string()) == stem &&
            bytes == files.at(path)) {
            return true;
        }
    }
    return false;
}

TEST_P(RewriteFaults, EachFailingStepLeavesTheFilesAndNamesTheFile) {
    const Row& row = GetParam();
    std::vector<std::string> checked = row.files;
    if (*row.writes) {
        checked.push_back(row.writes);
    }
    auto contents = [&checked](const testsupport::TempRoot& disk) {
        std::map<std::string, std::string> files;
        for (const std::string& f : checked) {
            files[f] = disk.exists(f) ? disk.read(f) : "<none>";
        }
        return files;
    };
    // Without a fault the command writes its file: the steps failed below lead to a rewrite.
    std::map<std::string, std::string> clean;
    if (*row.writes) {
        testsupport::TempRoot disk;
        dialogs::Script().clear();
        Command command = row.prepare(disk);
        const std::string before = disk.exists(row.writes) ? disk.read(row.writes) : "<none>";
        dialogs::Script().clear();
        command.run();
        fs::Close();
        command.done();
        dialogs::Script().clear();
        clean = contents(disk);
        EXPECT_NE(clean[row.writes], before) << row.name << ": " << row.writes << " not written";
    }
    int faulted = 0;
    for (bool lasting : {false, true}) {
        // Each step with its usual error; a write also as a full disk.
        const std::pair<fs::Op, int> steps[] = {
            {fs::Op::Open, 0},   {fs::Op::Write, 0}, {fs::Op::Write, fs::kDiskFull},
            {fs::Op::Rename, 0}, {fs::Op::Copy, 0},  {fs::Op::Delete, 0},
            {fs::Op::Close, 0},  {fs::Op::Sync, 0},  {fs::Op::ShortWrite, 0}};
        for (const auto& [op, error] : steps) {
            for (int nth = 1; nth < 40; ++nth) {
                testsupport::TempRoot disk;
                dialogs::Script().clear();
                Command command = row.prepare(disk);
                std::map<std::string, std::string> before;
                for (const std::string& f : row.files) {
                    before[f] = disk.exists(f) ? disk.read(f) : "<none>";
                }
                const std::map<std::string, std::string> all = Snapshot(disk);
                dialogs::Script().clear();
                Shown().clear();
                (lasting ? fs::FailFrom : fs::FailNth)(op, nth, error);
                const std::vector<std::string> messages = command.run();
                const std::string failed = fs::FailedPath();
                fs::ClearFaults();
                fs::Close();
                command.done();
                dialogs::Script().clear();
                if (failed.empty()) {
                    break; // the command has fewer steps of this kind
                }
                ++faulted;
                const std::string where = std::string(row.name) + ": " + OpName(op) +
                                          (error == fs::kDiskFull ? " (disk full) " : " ") +
                                          std::to_string(nth) + (lasting ? " and on" : " once") +
                                          " failing on " + failed;
                // The command may get past the failure, or meet it only once its files are
                // written: they then stand as without a fault.
                const bool done = *row.writes && contents(disk) == clean;
                if (!done) {
                    for (const auto& [file, bytes] : before) {
                        EXPECT_EQ(disk.exists(file) ? disk.read(file) : "<none>", bytes)
                            << where << ": " << file << " changed";
                    }
                }
                // No work file is left, and a backup holds what its file holds; a file the
                // command could not delete may stay.
                const std::map<std::string, std::string> after = Snapshot(disk);
                for (const auto& [file, bytes] : after) {
                    auto was = all.find(file);
                    const std::string win = "C:\\" + Windows(file);
                    const bool allowed = done || MatchedBackup(after, file) ||
                                         std::find(row.mayChange.begin(), row.mayChange.end(),
                                                   win) != row.mayChange.end() ||
                                         (op == fs::Op::Delete && vbrt::EqualText(failed, win));
                    if ((was == all.end() || was->second != bytes) && !allowed) {
                        ADD_FAILURE() << where << ": " << file
                                      << (was == all.end() ? " left behind" : " changed");
                    }
                }
                bool named = false;
                for (const std::string& m : messages) {
                    named = named || vbrt::LCase(m).find(FileName(failed)) != std::string::npos;
                }
                // A failure the command got past with nothing changed needs no word: one on a
                // file it does not rewrite, or a read that failed once.
                const bool passedOver = done && ((op == fs::Op::Open && !lasting) ||
                                                 std::none_of(checked.begin(), checked.end(),
                                                              [&](const std::string& f) {
                                                                  return vbrt::EqualText(f, failed);
                                                              }));
                EXPECT_TRUE(named || passedOver)
                    << where << ": no message names " << FileName(failed)
                    << (messages.empty() ? " (no message at all)" : "");
            }
        }
    }
    EXPECT_GT(faulted, 0) << row.name << ": the command took no file step";
}

// Test names may not contain blanks or punctuation, so these are dropped and the character after
// them becomes a capital: "paste menu" gives PasteMenu, and "the environment's Save" gives
// TheEnvironmentSSave. Two rows must not come down to the same name.
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    bool up = true;
    for (char c : std::string(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            up = false;
        } else {
            up = true;
        }
    }
    return name;
}

// Makes one test of each row, so a failing command is reported under its own name and can be run
// alone.
INSTANTIATE_TEST_SUITE_P(Commands, RewriteFaults, ::testing::ValuesIn(Rows()), RowName);

} // namespace
