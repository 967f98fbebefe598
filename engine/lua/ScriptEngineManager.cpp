/*
 * Creates the single engine slot on first use and empties it without deleting the engine.
 */
#include "engine/lua/ScriptEngineManager.h"

namespace engine {
namespace lua {

ScriptEngineManager& ScriptEngineManager::getInstance()
{
    static ScriptEngineManager manager;
    return manager;
}

void ScriptEngineManager::destroyInstance()
{
    getInstance().removeScriptEngine();
}

} // namespace lua
} // namespace engine
