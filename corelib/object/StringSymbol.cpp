#include "corelib/object/StringSymbol.h"

#include "corelib/foundation/Mutex.h"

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

const tavol::string* StringSymbol::intern(const char* text)
{
    SymbolPool& pool = symbolPool();
    std::lock_guard<foundation::Mutex> lock(pool.mutex);
    return &*pool.texts.insert(tavol::string(text)).first;
}

} // namespace tavol
