// Help-context sources (.hh, .bas, .rtf) read into topic items and their numbers.
#include "designers/contextids.h"
#include "editor/sourcelines.h"
#include "fuzzsupport.h"
#include "vbrt/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    for (const char* path : {"C:\\HELP\\APP.HH", "C:\\HELP\\HELPIDS.BAS", "C:\\HELP\\APP.RTF"}) {
        editor::SourceLines in(bytes);
        designers::ContextLineReader reader{[&] { return in.Eof(); }, [&] { return in.Read(); }};
        std::vector<std::string> items;
        try {
            designers::ReadContextItems(designers::ContextFileKindOf(path), reader,
                                        [&](const std::string& item) { items.push_back(item); });
        } catch (const vbrt::VbError& e) {
            fuzz::Check(e.number() == 62, "context file: unexpected error"); // past the end
        }
        for (const std::string& item : items) {
            try {
                designers::TopicNumber(item);
            } catch (const vbrt::VbError&) {
                // text that is no number, or one beyond 16 bits
            }
        }
    }
    return 0;
}
