#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/sscommand.h"

#include <string>

namespace designers {

// Shows the icons of a program, library or icon file, or a bitmap, and copies the clicked
// one to the clipboard as a picture.
class frmImageClip : public platform::forms::Form {
public:
    frmImageClip();

    int SelectedBox() const { return selected_; }
    int LoadedBoxes() const { return loadedBoxes_; }

    platform::forms::Label *Label1, *Label2;
    platform::forms::DriveListBox* Drive1;
    platform::forms::DirListBox* Dir1;
    platform::forms::FileListBox* File1;
    platform::forms::ControlArray<platform::forms::PictureBox> picIcon;
    platform::forms::SSCommand *pbCopyToClip, *SSCommand3;
    platform::forms::Image* Image1;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void FileClick();
    void ShowFile(const std::string& path);
    void UnloadBoxes();
    void CopyToClip();

    int selected_ = 0;
    int loadedBoxes_ = 1;
};

platform::forms::FormRef<frmImageClip>& ImageClip();

} // namespace designers
