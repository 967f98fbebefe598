/*
 * Keeps the installed backend in a function-local static and falls back to the built-in font while
 * that is null; installing another destroys the previous one, ending references to it.
 */
#include "engine/text/FontBackend.h"

#include "engine/text/BuiltinFontBackend.h"

namespace engine {

namespace {

std::unique_ptr<FontBackend>& installed()
{
    static std::unique_ptr<FontBackend> s_pBackend;
    return s_pBackend;
}

} // namespace

FontBackend::~FontBackend() = default;

FontBackend& FontBackend::current()
{
    static BuiltinFontBackend s_builtin;
    const auto& pBackend = installed();
    return pBackend ? *pBackend : s_builtin;
}

void FontBackend::setCurrent(std::unique_ptr<FontBackend> backend)
{
    installed() = std::move(backend);
}

} // namespace engine
