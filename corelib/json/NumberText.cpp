#include "corelib/json/NumberText.h"

#include "corelib/memory/Containers.h"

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
