/*
 * Walks a format once from left to right, copying plain text and handing a conversion to convert,
 * which checks it against the next argument before snprintf sees it. Position and argument count
 * are passed by reference, so both functions advance through the same format together. A misfit, a
 * leftover argument included, drops the text built so far.
 */
#include "sixth_sense/ui/CheckedFormat.h"

#include "system/logging/Log.h"

#include <cctype>
#include <cstdio>

namespace jqv::sixth_sense::ui_common {
namespace {

constexpr std::size_t kMaxDigits = 2;

bool isFlag(char c)
{
    return c == '-' || c == '0' || c == '+' || c == ' ';
}

// Moves past up to two digits; false when a third follows.
bool skipDigits(const std::string& format, std::size_t& at)
{
    std::size_t digits = 0;
    // The cast matters because isdigit is undefined for a negative char other than EOF.
    while (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at])) != 0) {
        ++at;
        ++digits;
    }
    return digits <= kMaxDigits;
}

// The conversion starting at `start` (just after "%"), written into `out`; false when it is not one
// of the allowed forms or its argument is missing or of another kind.
bool convert(const std::string& format, std::size_t& at,
             const std::vector<CheckedFormat::Argument>& arguments, std::size_t& used, std::string& out)
{
    // The caller has already moved past the percent sign, so one step back brings it into the
    // spec.
    const std::size_t start = at - 1;
    while (at < format.size() && isFlag(format[at])) {
        ++at;
    }
    if (!skipDigits(format, at)) {
        return false;
    }
    if (at < format.size() && format[at] == '.') {
        ++at;
        if (!skipDigits(format, at)) {
            return false;
        }
    }
    // Tested before the reads of format[at] and arguments[used] below, which would otherwise run
    // past the end.
    if (at >= format.size() || used >= arguments.size()) {
        return false;
    }
    const char conversion = format[at++];
    const std::string spec = format.substr(start, at - start);
    const CheckedFormat::Argument& argument = arguments[used++];
    char buffer[64];
    if (conversion == 's' && std::holds_alternative<std::string>(argument)) {
        // Text takes no flags, width or precision, so "%5s" is refused. It is appended directly
        // and does not pass through the buffer.
        if (spec != "%s") {
            return false;
        }
        out += std::get<std::string>(argument);
        return true;
    }
    if ((conversion == 'd' || conversion == 'i') && std::holds_alternative<std::int32_t>(argument)) {
        // The spec holds only allowed flags, digits and one conversion that fits the argument's
        // type, so snprintf reads just the one value passed: "%+05d" with 42 gives "+0042".
        std::snprintf(buffer, sizeof(buffer), spec.c_str(), std::get<std::int32_t>(argument));
    } else if (conversion == 'u' && std::holds_alternative<std::uint32_t>(argument)) {
        std::snprintf(buffer, sizeof(buffer), spec.c_str(), std::get<std::uint32_t>(argument));
    } else {
        return false;
    }
    out += buffer;
    return true;
}

} // namespace

CheckedFormat::Result CheckedFormat::fill(const std::string& format, const std::vector<Argument>& arguments)
{
    Result result;
    std::size_t used = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at++];
        if (c != '%') {
            result.text += c;
            continue;
        }
        // Handled before convert, so that "%%" uses up no argument.
        if (at < format.size() && format[at] == '%') {
            result.text += '%';
            ++at;
            continue;
        }
        if (!convert(format, at, arguments, used, result.text)) {
            log::push(log::SixthSense, log::Error, "Format does not fit its arguments. %s", format.c_str());
            return {};
        }
    }
    // "%d" with two arguments ends with used at 1 and is refused, although the text itself was
    // filled.
    if (used != arguments.size()) {
        log::push(log::SixthSense, log::Error, "Format does not fit its arguments. %s", format.c_str());
        return {};
    }
    result.ok = true;
    return result;
}

} // namespace jqv::sixth_sense::ui_common
