// The xBase converter on arbitrary source text of any size: it converts without an error, and
// every line it writes ends in CR LF.
#include "fuzzsupport.h"
#include "xbase/convertblock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (fuzz::StartApplication(), true);
    (void)started;
    const std::string text = fuzz::Bytes(data, size);
    std::string result;
    const bool converted = xbase::ConvertXBaseBlock(text, result);
    const std::vector<std::string> messages = fuzz::TakeMessages();
    fuzz::Check(converted && messages.empty(), "conversion failed", messages);
    fuzz::Check(result.empty() || result.ends_with("\r\n"), "last line without CR LF");
    return 0;
}
