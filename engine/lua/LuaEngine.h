#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct lua_Debug;
struct lua_State;

namespace engine {
namespace lua {

// The engine's Lua state (Lua 5.1 interface). Scripts arrive with downloaded patches, so the state
// offers the base, table, string and math libraries only: no os, io, debug, package, ffi or jit,
// and none of the base functions that read files (dofile, loadfile). Chunks are source text only,
// since the virtual machine trusts bytecode as it is, and the state holds at most kMemoryLimit
// bytes: an allocation past it fails as "not enough memory". `print` writes to the engine log.
// Without the jit library the compiler never starts, so every instruction runs in the interpreter,
// where the instruction budget of `protectedCall` counts it (compiled code would not).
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

    // No limit on the instructions of a call.
    static constexpr int kNoBudget = 0;

    lua_State* state() const { return m_pState; }

    // Runs `code` as a chunk called `chunkName`; 0, or the Lua error code with the error logged.
    // The stack is as it was before the call. A budget limits the chunk's run as in `protectedCall`.
    int executeString(const std::string& code, const std::string& chunkName = "string",
                      int instructionBudget = kNoBudget);
    // Calls the function below the `argumentCount` arguments on top of the stack in protected mode,
    // as `lua_pcall` does: 0 with `resultCount` results in their place, or the Lua error code with
    // the error message there. With a budget, the call ends with the error "instruction budget of N
    // exceeded" once it has run N Lua instructions, so a downloaded script that loops for ever
    // cannot freeze the main thread; a script that catches that error is stopped again at its next
    // instructions.
    int protectedCall(int argumentCount, int resultCount, int instructionBudget = kNoBudget);
    // Empties the stack.
    void cleanStack();

private:
    LuaEngine();

    // The state's allocator: counts the bytes it holds and refuses to pass the limit.
    static void* allocate(void* pEngine, void* pBlock, std::size_t oldSize, std::size_t newSize);
    void openLibraries();
    static void budgetHook(lua_State* pState, lua_Debug* pDebug);
    static LuaEngine* fromState(lua_State* pState);

    // The budget of the budgeted call in progress; 0 when none runs.
    int m_activeBudget = kNoBudget;

    static std::unique_ptr<LuaEngine> s_pInstance;

    std::size_t m_allocatedBytes = 0;
    lua_State* m_pState = nullptr;
};

} // namespace lua
} // namespace engine
