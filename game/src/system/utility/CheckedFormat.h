#pragma once

#include <string>
#include <utility>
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

// One value of a mixed format: a text for a "%s", or an integer for an integer conversion.
struct Argument {
    bool isText = false;
    std::string text;
    int number = 0;

    static Argument ofText(std::string value) { return Argument{true, std::move(value), 0}; }
    static Argument ofInteger(int value) { return Argument{false, std::string(), value}; }
};

// The same for exactly as many conversions as values, each of the kind of its value in order ("%s"
// for a text, %d, %i or %u with flags, width and precision for an integer), and any number of "%%".
Result formatArguments(const std::string& format, const std::vector<Argument>& values);

} // namespace jqv::checked_format
