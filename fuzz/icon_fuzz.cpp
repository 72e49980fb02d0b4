// Icon files, PE and NE program files read for their icons.
#include "designers/iconfile.h"
#include "fuzzsupport.h"
#include "vbrt/error.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartApplication();
    return 0;
}

// The same bytes are read once under an icon file's name and once under a program file's name. An
// error is accepted as long as its description contains the path that was passed in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    for (const char* path : {"C:\\ICONS\\APP.ICO", "C:\\WINDOWS\\MORICONS.DLL"}) {
        try {
            for (const QImage& image : designers::IconsOfBytes(bytes, path)) {
                fuzz::Check(!image.isNull(), "icon without image");
            }
        } catch (const vbrt::VbError& e) {
            // The search is case-sensitive, so the message must repeat the path exactly as given.
            fuzz::Check(e.description().find(path) != std::string::npos,
                        "icon message does not name the file");
        }
    }
    return 0;
}
