#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace jqv::sixth_sense::ui_common {

// Fills a format read from a downloaded table with arguments whose kinds the caller names, so that a
// format can never read or write past them. Only "%s" for text and "%d", "%i", "%u" for numbers
// (flags "-0+ ", a width and a precision of at most two digits each) are filled; "%%" gives "%".
class CheckedFormat {
public:
    using Argument = std::variant<std::string, std::int32_t, std::uint32_t>;

    // The filled text; nullopt-like empty result with `ok` false when the format does not match the
    // arguments (another conversion, one missing or extra, or a kind mismatch), logged at Error.
    struct Result {
        bool ok = false;
        std::string text;
    };

    static Result fill(const std::string& format, const std::vector<Argument>& arguments);
};

} // namespace jqv::sixth_sense::ui_common
