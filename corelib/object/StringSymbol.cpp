#include "corelib/object/StringSymbol.h"

#include <mutex>

namespace tavol {

namespace {

// The pool and its lock live until the process ends: symbols held by static
// objects stay valid during their destruction.
struct SymbolPool {
    // Guards texts.
    foundation::Mutex mutex;
    tavol::set<tavol::string> texts;
};

SymbolPool& symbolPool()
{
    static SymbolPool* pool = new SymbolPool();
    return *pool;
}

} // namespace

StringSymbol::StringSymbol() : m_pString(intern(""))
{
}

StringSymbol::StringSymbol(const char* text) : m_pString(intern(text != nullptr ? text : ""))
{
}

StringSymbol::StringSymbol(const StringSymbol& other) : m_pString(other.m_pString)
{
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copying the one pooled pointer onto itself is harmless.
StringSymbol& StringSymbol::operator=(const StringSymbol& other)
{
    m_pString = other.m_pString;
    return *this;
}

const tavol::string* StringSymbol::intern(const char* text)
{
    SymbolPool& pool = symbolPool();
    std::lock_guard<foundation::Mutex> lock(pool.mutex);
    return &*pool.texts.insert(tavol::string(text)).first;
}

} // namespace tavol
