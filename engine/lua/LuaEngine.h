#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct lua_State;

namespace engine {
namespace lua {

// The engine's Lua state (Lua 5.1 interface). Scripts arrive with downloaded patches, so the state
// offers the base, table, string and math libraries only: no os, io, debug, package, ffi or jit,
// and none of the base functions that read files (dofile, loadfile). Chunks are source text only,
// since the virtual machine trusts bytecode as it is, and the state holds at most kMemoryLimit
// bytes: an allocation past it fails as "not enough memory". `print` writes to the engine log.
// Main thread only.
class LuaEngine {
public:
    static constexpr std::size_t kMemoryLimit = 256u << 20;

    // Created on first use.
    static LuaEngine* getInstance();
    static bool hasInstance();
    // Closes the state, taking it out of the script engine slot; the next getInstance opens a fresh one.
    static void destroyInstance();

    ~LuaEngine();
    LuaEngine(const LuaEngine&) = delete;
    LuaEngine& operator=(const LuaEngine&) = delete;

    lua_State* state() const { return m_pState; }

    // Runs `code` as a chunk called `chunkName`; 0, or the Lua error code with the error logged.
    // The stack is as it was before the call.
    int executeString(const std::string& code, const std::string& chunkName = "string");
    // Empties the stack.
    void cleanStack();

private:
    LuaEngine();

    // The state's allocator: counts the bytes it holds and refuses to pass the limit.
    static void* allocate(void* pEngine, void* pBlock, std::size_t oldSize, std::size_t newSize);
    void openLibraries();

    static std::unique_ptr<LuaEngine> s_pInstance;

    std::size_t m_allocatedBytes = 0;
    lua_State* m_pState = nullptr;
};

} // namespace lua
} // namespace engine
