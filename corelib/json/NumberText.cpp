#include "corelib/json/NumberText.h"

#include "corelib/memory/Containers.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace tavol {
namespace numberText {
namespace {

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// Switches the calling thread to the C locale for its lifetime.
class CLocaleScope {
public:
    CLocaleScope() : m_previous(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }

    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

} // namespace

foundation::String<256> format(double number)
{
    foundation::String<256> text;
    CLocaleScope scope;
    text.format("%#.16g", number);
    return text;
}

bool parse(const char* text, std::size_t length, double& number)
{
    // from_chars reads the C locale's form exactly as strtod does, without a copy; only a
    // number beyond the double's range, which strtod turns into an infinity or zero, goes
    // the long way.
    const std::from_chars_result quick = std::from_chars(text, text + length, number);
    if (quick.ec == std::errc()) {
        return length > 0 && quick.ptr == text + length;
    }
    if (quick.ec != std::errc::result_out_of_range) {
        return false;
    }
    static const std::size_t kShortText = 64;
    char shortCopy[kShortText];
    tavol::string longCopy;
    const char* terminated = shortCopy;
    if (length < kShortText) {
        std::memcpy(shortCopy, text, length);
        shortCopy[length] = '\0';
    } else {
        longCopy.assign(text, length);
        terminated = longCopy.c_str();
    }
    char* end = nullptr;
    number = strtod_l(terminated, &end, cLocale());
    return length > 0 && end == terminated + length;
}

} // namespace numberText
} // namespace tavol
