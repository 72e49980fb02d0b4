// Modules (.bas) and classes (.cls). A file read as complete is written, read back complete,
// and written as the same bytes.
#include "fuzzsupport.h"
#include "ide/component.h"
#include "ide/files/codefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    for (ide::ComponentKind kind : {ide::ComponentKind::Module, ide::ComponentKind::Class}) {
        std::vector<std::string> messages;
        std::unique_ptr<ide::Component> c =
            ide::ReadCodeFile(bytes, kind, "C:\\P\\Util.bas", "Util", messages);
        fuzz::Check(c != nullptr, "no component read");
        if (c->incomplete) {
            continue;
        }
        const std::string written = ide::WriteCodeFile(*c);
        std::vector<std::string> again;
        std::unique_ptr<ide::Component> back =
            ide::ReadCodeFile(written, kind, "C:\\P\\Util.bas", "Util", again);
        fuzz::Check(!back->incomplete, "written file does not read back complete");
        fuzz::Check(ide::WriteCodeFile(*back) == written, "file written twice differs");
    }
    return 0;
}
