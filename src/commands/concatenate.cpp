/*
 * Joins two texts, reserving the full length so the appends need no further allocation.
 */
#include "commands/concatenate.h"

namespace commands {

std::string ConcatenateText(std::string_view kept, std::string_view copied) {
    std::string out;
    out.reserve(kept.size() + copied.size());
    out.append(kept).append(copied);
    return out;
}

} // namespace commands
