// Arbitrary format text with one value of each kind. A format is accepted only with exactly one
// conversion of the call's kind (plus "%%"), so nothing else ever reaches the real formatter.
#include "system/utility/CheckedFormat.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The number of conversions other than "%%", and whether each has one of the types.
bool holdsOneOf(const std::string& format, const std::string& types)
{
    int conversions = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') {
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '%') {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        while (end < format.size() && std::string("-+ #0123456789.").find(format[end]) != std::string::npos) {
            ++end;
        }
        if (end == format.size() || types.find(format[end]) == std::string::npos) {
            return false;
        }
        ++conversions;
        at = end;
    }
    return conversions == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace checked = jqv::checked_format;
    const std::string format(reinterpret_cast<const char*>(data), size);
    if (checked::formatInteger(format, -123).accepted && !holdsOneOf(format, "diu")) {
        std::abort();
    }
    if (checked::formatFloating(format, 1e300).accepted && !holdsOneOf(format, "fFeEgG")) {
        std::abort();
    }
    if (checked::formatText(format, "value").accepted && !holdsOneOf(format, "s")) {
        std::abort();
    }
    checked::formatTexts(format, {"a", "b"});
    return 0;
}
