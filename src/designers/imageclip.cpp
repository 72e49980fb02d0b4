/*
 * Turns a click in the file list into icons in picture boxes, and a click on Copy into a clipboard
 * picture. The drive, folder and file lists feed one another through their handlers, and FileClick
 * hands the full path to ShowFile, which clears the old boxes, reads a bitmap or a set of icons
 * and fills the boxes again. Box 0 stays as long as the form does, while the others are loaded and
 * unloaded per file. CopyToClip uses selected_, which a click on a box sets, and passes the image
 * through a bitmap file on its way to the clipboard.
 */
#include "designers/imageclip.h"

#include "core/helppicture.h"
#include "core/loadedforms.h"
#include "designers/designerpattern.h"
#include "designers/iconfile.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "vbrt/strings.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace designers {

namespace forms = platform::forms;
namespace fs = platform::fs;

namespace {

constexpr int kMaxIcons = 36;

// The match ignores case and may lie anywhere in the path, folder names included:
// C:\ART.BMP\PIC.EXE holds .bmp as well as .exe. InStr gives a position counted from 1, so 0 means
// not found.
bool Holds(const std::string& path, const char* extension) {
    return vbrt::InStr(path, extension, vbrt::Compare::Text) != 0;
}

} // namespace

frmImageClip::frmImageClip() : Form("frmImageClip") {
    HelpContextID = 1705; // its help topic
    SetCaption("Mendwright Picture Clipper");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    // Wide enough for twelve columns of boxes.
    Move(1440, 1695, 6345, 3210);

    Label1 = new forms::Label(this, "Label1");
    Label1->SetCaption("Select an EXE or DLL or ICO File to Show its Icons");
    Label1->Move(90, 60, 6000, 210);
    Drive1 = new forms::DriveListBox(this, "Drive1");
    Drive1->Move(90, 300, 2400, 315);
    Dir1 = new forms::DirListBox(this, "Dir1");
    Dir1->Move(90, 660, 2400, 1575);
    File1 = new forms::FileListBox(this, "File1");
    // The same four kinds that ShowFile accepts; a kind added here needs a branch there too.
    File1->SetPattern("*.exe;*.dll;*.bmp;*.ico");
    File1->Move(2580, 300, 2400, 1935);
    Label2 = new forms::Label(this, "Label2");
    Label2->SetCaption("Click the Icon and Copy to place on Clipboard");
    Label2->Move(90, 2340, 4800, 210);
    pbCopyToClip = new forms::SSCommand(this, "pbCopyToClip");
    pbCopyToClip->SetCaption("Copy");
    pbCopyToClip->Move(5100, 300, 1000, 375);
    SSCommand3 = new forms::SSCommand(this, "SSCommand3");
    SSCommand3->SetCaption("Help");
    SSCommand3->Move(5100, 780, 1000, 375);
    Image1 = new forms::Image(this, "Image1");
    Image1->Move(5400, 1300, 375, 375);
    core::ShowHelpPicture(*Image1);

    // Box 0 stands in the first column like the boxes loaded after it.
    auto* box0 = picIcon.Add(new forms::PictureBox(this, "picIcon", 0));
    box0->Move(90, 2640, 495, 495);
    box0->SetVisible(false);
    box0->SetFillColor(0xFFFFFF);
    // The index is captured by value, so each handler keeps its own number. Boxes loaded later for
    // further icons answer clicks through this too.
    picIcon.Wire([this](forms::PictureBox& box) {
        const int index = box.Index();
        box.onClick = [this, index] { selected_ = index; };
    });

    WireHelp(*SSCommand3, *Image1);
    Drive1->onChange = [this] {
        try {
            Dir1->SetPath(Drive1->Drive());
        } catch (const std::exception&) {
            // a drive that is not ready: the folder list stays
        }
    };
    Dir1->onChange = [this] { File1->SetPath(Dir1->Path()); };
    File1->onClick = [this] { FileClick(); };
    pbCopyToClip->onClick = [this] { CopyToClip(); };
}

void frmImageClip::Form_Load() {
    core::SetFormLoaded("frmImageClip", [] { ImageClip().Unload(); });
    selected_ = 0;
    loadedBoxes_ = 1;
}

void frmImageClip::Form_Unload(int&) {
    core::ClearFormLoaded("frmImageClip");
}

void frmImageClip::FileClick() {
    std::string folder = File1->Path();
    if (!folder.empty() && folder.back() != '\\') {
        folder += '\\';
    }
    ShowFile(folder + File1->FileName());
}

void frmImageClip::UnloadBoxes() {
    // Box 0 is left out, as ShowFile and CopyToClip use it without loading it first. selected_ is
    // not touched here and may name a box that is gone until CopyToClip checks it.
    for (int j = picIcon.UBound(); j >= 1; --j) {
        if (picIcon.Exists(j)) {
            picIcon[j].SetPicture(QPixmap());
            picIcon.Unload(j);
        }
    }
    loadedBoxes_ = 1;
    picIcon[0].SetVisible(false);
}

void frmImageClip::ShowFile(const std::string& path) {
    if (!Holds(path, ".exe") && !Holds(path, ".dll") && !Holds(path, ".ico") &&
        !Holds(path, ".bmp")) {
        platform::dialogs::MsgBox("File must be an EXE or DLL or ICO or BMP!", 16, "Select Error");
        return;
    }
    // Done only after the type check, so a refused file leaves the icons on show, while a file
    // that fails to read from here on leaves no box visible.
    UnloadBoxes();
    if (Holds(path, ".bmp")) {
        QImage picture;
        try {
            const std::string bytes = fs::ReadFileBytes(path);
            picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                 static_cast<int>(bytes.size()));
        } catch (const std::exception&) {
        }
        if (picture.isNull()) {
            platform::dialogs::MsgBox("Can't read the picture of " + path, 16, "Select Error");
            return;
        }
        picIcon[0].SetPicture(QPixmap::fromImage(picture));
        picIcon[0].SetVisible(true);
        return;
    }
    std::vector<QImage> icons;
    try {
        icons = ReadIcons(path);
    } catch (const std::exception& e) {
        platform::dialogs::MsgBox(e.what(), 16, "Select Error");
        return;
    }
    if (icons.empty()) {
        platform::dialogs::MsgBox(path + " holds no icons.", 64, "Select Error");
        return;
    }
    // A file with 40 icons shows its first 36. The window height and the boxes below both follow
    // this n.
    const int n = std::min(static_cast<int>(icons.size()), kMaxIcons);
    SetHeight(IconWindowHeight(n));
    platform::events::DoEvents();
    // Starts at 1 because box 0 is there already: 13 icons load 12 boxes, and loadedBoxes_ goes
    // from 1 to 13.
    for (int j = 1; j < n; ++j) {
        ++loadedBoxes_;
        forms::PictureBox& box = picIcon.Load(j);
        const BoxPlace place = IconBoxPlace(j);
        box.Move(place.left, place.top);
    }
    for (int i = 0; i < n; ++i) {
        forms::PictureBox& box = picIcon[i];
        box.Cls();
        const QImage& icon = icons[static_cast<std::size_t>(i)];
        box.Draw([&icon](QPainter& painter) { painter.drawImage(0, 0, icon); });
        box.SetVisible(true);
    }
}

void frmImageClip::CopyToClip() {
    // A box gone with an earlier file gives way to box 0.
    if (!picIcon.Exists(selected_)) {
        selected_ = 0;
    }
    platform::clipboard::Clear();
    const std::string path = fs::FullPath("test.BMP");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picIcon[selected_].Image().save(&buffer, "BMP");
    try {
        fs::ReplaceFileSafely(
            path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // The clipboard gets the picture decoded from the file, not the box's own image, so the
        // file must be written before this read.
        const std::string back = fs::ReadFileBytes(path);
        QImage picture;
        picture.loadFromData(reinterpret_cast<const uchar*>(back.data()),
                             static_cast<int>(back.size()));
        platform::clipboard::SetPicture(picture);
    } catch (const std::exception& e) {
        platform::dialogs::MsgBox("Can't write " + path + ": " + e.what(), 16, "Copy Error");
    }
}

// Built at the first call and the same object after that, so the callback in Form_Load needs no
// pointer to the form.
forms::FormRef<frmImageClip>& ImageClip() {
    static forms::FormRef<frmImageClip> ref;
    return ref;
}

} // namespace designers
