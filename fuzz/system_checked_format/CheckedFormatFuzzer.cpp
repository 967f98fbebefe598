// Arbitrary format text with one value of each kind, and the one- and two-number forms. A format is accepted
// only with exactly one conversion of the call's kind (plus "%%"), so nothing else ever reaches the real
// formatter.
#include "base/utility/CheckedFormat.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Whether the format holds exactly `wanted` conversions other than "%%", each of one of the types.
bool holds(const std::string& format, const std::string& types, int wanted)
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
    return conversions == wanted;
}

bool holdsOneOf(const std::string& format, const std::string& types)
{
    return holds(format, types, 1);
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
    // The default set name's form (one number) and the level pair's (two numbers).
    if (checked::formatSignature(format, {std::int32_t{7}}).accepted && !holdsOneOf(format, "diu")) {
        std::abort();
    }
    if (checked::formatSignature(format, {std::int32_t{5}, std::int32_t{20}}).accepted &&
        !holds(format, "diu", 2)) {
        std::abort();
    }
    if (checked::formatIntegers(format, {5, 20}).accepted && !holds(format, "diu", 2)) {
        std::abort();
    }
    return 0;
}
