#pragma once

namespace engine {
namespace lua {

class LuaEngine;

// The slot of the engine's script engine; the start-up installs the Lua engine into it.
class ScriptEngineManager {
public:
    static ScriptEngineManager& getInstance();
    // Empties the slot.
    static void destroyInstance();

    void setScriptEngine(LuaEngine* engine) { m_pScriptEngine = engine; }
    LuaEngine* getScriptEngine() const { return m_pScriptEngine; }
    void removeScriptEngine() { m_pScriptEngine = nullptr; }

private:
    ScriptEngineManager() = default;

    LuaEngine* m_pScriptEngine = nullptr;
};

} // namespace lua
} // namespace engine
