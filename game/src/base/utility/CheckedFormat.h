#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace jqv::checked_format {

// A text filled from a printf format that came from outside (a downloaded file): `accepted` is false
// when the format was not of the one shape asked for, and the text is then the fallback.
struct Result {
    std::string text;
    bool accepted = false;
};

// Fills a format that holds exactly one integer conversion (%d, %i or %u, with flags, width and
// precision) and any number of "%%". Any other format is refused: the text is the format with the
// number in place of its first conversion, or the format unchanged when it holds none, and every
// other '%' stays as it is.
Result formatInteger(const std::string& format, int value);

// The same for exactly one integer conversion that may carry the length "l" or "ll" (%d, %i, %u,
// %ld, %lu, %lld, %llu and the like, with flags, and a width and precision of at most two digits
// each), filled with a 64-bit value. A refused format gives the format unchanged.
Result formatInteger64(const std::string& format, std::uint64_t value);

// The same for exactly one floating conversion (%f, %F, %e, %E, %g or %G, with flags, width and
// precision).
Result formatFloating(const std::string& format, double value);

// The same for exactly one "%s" and any number of "%%".
Result formatText(const std::string& format, const std::string& value);

// The same for exactly as many "%s" as values, filled in order, and any number of "%%". A refused
// format has the values in place of its first conversions, in order, and every other '%' as written.
Result formatTexts(const std::string& format, const std::vector<std::string>& values);

// The same for exactly as many integer conversions (%d, %i or %u, with flags, width and precision) as
// values, filled in order, and any number of "%%".
Result formatIntegers(const std::string& format, const std::vector<int>& values);

// One argument of a signature: a text, a signed or an unsigned number.
using Argument = std::variant<std::string, std::int32_t, std::uint32_t>;

// The signature form: the caller names the arguments in order, and the format must hold exactly one
// conversion per argument, of its kind: "%s" (no flags, width or precision) for a text, and for a
// number %d, %i or %u with the flags "-", "0", "+" and " ", and a width and a precision of at most
// two digits; "%%" gives "%". Any other conversion, a missing or extra one, or a kind mismatch
// refuses the format, and the text is then the format unchanged.
Result formatSignature(const std::string& format, const std::vector<Argument>& arguments);

} // namespace jqv::checked_format
