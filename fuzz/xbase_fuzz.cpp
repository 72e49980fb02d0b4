// The xBase converter on arbitrary source text (its time per input is bounded by the run's
// time-out).
#include "fuzzsupport.h"
#include "vbrt/error.h"
#include "xbase/convertblock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Bytes(data, size);
    std::string result;
    try {
        xbase::ConvertXBaseBlock(text, result);
    } catch (const vbrt::VbError&) {
        // reported to the user as the converter's error
    }
    return 0;
}
