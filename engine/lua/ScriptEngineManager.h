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

    void setScriptEngine(LuaEngine* engine) { m_scriptEngine = engine; }
    LuaEngine* getScriptEngine() const { return m_scriptEngine; }
    void removeScriptEngine() { m_scriptEngine = nullptr; }

private:
    ScriptEngineManager() = default;

    LuaEngine* m_scriptEngine = nullptr;
};

}
}
