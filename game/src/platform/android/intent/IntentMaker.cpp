/*
 * Opens another application with a schema text computed by a Lua script. A request checks the
 * script name and loads the text; the load callback then runs the script, reads the global
 * appInfoTable and calls the global makeSchema with the caller's parameter. That order matters
 * because running the script is what can define those globals. All of it uses the one shared Lua
 * state, with an instruction budget on each run, and a failed step is logged and sends no intent.
 * Creating the instance also requests a module file that runs in the same state.
 */
#include "platform/android/intent/IntentMaker.h"

#include "base/logging/Log.h"
#include "base/platform/NativeIntent.h"
#include "network/port/ServerCommandPort.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextResource.h"

#include "engine/lua/LuaEngine.h"

#include <lua.hpp>

#include <optional>

namespace jqv {

std::shared_ptr<IntentMaker> IntentMaker::s_pInstance;

namespace {

// The order fixes the stack slots that readAppInfo reads: intentName at -3, appStoreURL at -2 and
// packageName at -1.
constexpr const char* kAppInfoMembers[] = {"intentName", "appStoreURL", "packageName"};

struct AppInfo {
    std::string intentName;
    std::string appStoreURL;
    std::string packageName;
};

void logFailure(const std::string& path, const std::string& reason)
{
    log::push(log::Platform, log::Error, "[IntentMaker]Failed at makeSchme from file: %s \n ErrorMessage: %s",
              path.c_str(), reason.c_str());
}

bool isScriptFileName(const std::string& name)
{
    static const std::string kSuffix = ".lua";
    // The size test refuses a bare ".lua" and keeps the subtraction from wrapping on shorter
    // names. For "a.lua" the comparison starts at 5 - 4 = 1.
    return isResourceScriptName(name) && name.size() > kSuffix.size() &&
           name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

std::string stringAt(lua_State* pState, int index)
{
    // lua_tolstring turns a number into a string in place, so a schema of 12 becomes "12", and
    // gives null for other types such as nil. Passing the length on keeps embedded zero bytes.
    std::size_t length = 0;
    const char* pText = lua_tolstring(pState, index, &length);
    return pText ? std::string(pText, length) : std::string();
}

// The error on top of the stack, taken off it.
std::string popError(lua_State* pState)
{
    // Copied before the pop, since Lua may free the string once it has left the stack.
    std::string message =
        lua_type(pState, -1) == LUA_TSTRING ? stringAt(pState, -1) : "(error is not a string)";
    lua_pop(pState, 1);
    return message;
}

// Pushes the three members of the global appInfoTable; a table or a member of another type is an
// error. Runs protected, since reading a value the script set may run the script's own code.
int pushAppInfo(lua_State* pState)
{
    lua_getglobal(pState, "appInfoTable");
    if (!lua_istable(pState, -1)) {
        return luaL_error(pState, "appInfoTable is not a table");
    }
    // An absolute index is needed because each lua_getfield pushes a value; -1 would name the
    // table only on the first pass.
    const int table = lua_gettop(pState);
    for (const char* pMember : kAppInfoMembers) {
        lua_getfield(pState, table, pMember);
        // lua_isstring would also accept numbers, so the exact type is compared.
        if (lua_type(pState, -1) != LUA_TSTRING) {
            return luaL_error(pState, "appInfoTable.%s is not a string", pMember);
        }
    }
    return 3;
}

// Calls the global makeSchema with the parameter below it and pushes its result, which must be a
// string or a number.
int pushSchema(lua_State* pState)
{
    lua_getglobal(pState, "makeSchema");
    // Index 1 is the first argument of this C function, the parameter that makeSchema pushed
    // before the call.
    lua_pushvalue(pState, 1);
    lua_call(pState, 1, 1);
    const int type = lua_type(pState, -1);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) {
        return luaL_error(pState, "makeSchema returned %s, not a string", lua_typename(pState, type));
    }
    return 1;
}

// Runs the chunk on the stack's top, or the function with its arguments, protected and budgeted; the
// error message when it fails.
std::optional<std::string> runBudgeted(engine::lua::LuaEngine& engine, int argumentCount, int resultCount)
{
    // A failed call leaves one error value in place of the function and its arguments, and
    // popError removes it.
    if (engine.protectedCall(argumentCount, resultCount, IntentMaker::kInstructionBudget) != 0) {
        return popError(engine.state());
    }
    return std::nullopt;
}

std::optional<std::string> runScript(engine::lua::LuaEngine& engine, const std::string& text,
                                     const std::string& path)
{
    lua_State* pState = engine.state();
    // The leading @ tells Lua that the chunk name is a file name, so error messages begin with the
    // path and line. The mode "t" below accepts source text only and refuses precompiled chunks.
    const std::string chunkName = "@" + path;
    if (luaL_loadbufferx(pState, text.data(), text.size(), chunkName.c_str(), "t") != 0) {
        return popError(pState);
    }
    return runBudgeted(engine, 0, 0);
}

std::optional<AppInfo> readAppInfo(engine::lua::LuaEngine& engine, std::string& error)
{
    lua_State* pState = engine.state();
    lua_pushcfunction(pState, pushAppInfo);
    if (std::optional<std::string> failure = runBudgeted(engine, 0, 3)) {
        error = *failure;
        return std::nullopt;
    }
    // The three texts are copied out before the pop, while the stack still keeps the Lua strings
    // alive.
    AppInfo info{stringAt(pState, -3), stringAt(pState, -2), stringAt(pState, -1)};
    lua_pop(pState, 3);
    return info;
}

std::optional<std::string> makeSchema(engine::lua::LuaEngine& engine, const std::string& parameter,
                                      std::string& error)
{
    lua_State* pState = engine.state();
    // The function goes below its argument, as a Lua call expects; the count of 1 passed on covers
    // only the parameter.
    lua_pushcfunction(pState, pushSchema);
    lua_pushlstring(pState, parameter.data(), parameter.size());
    if (std::optional<std::string> failure = runBudgeted(engine, 1, 1)) {
        error = *failure;
        return std::nullopt;
    }
    std::string schema = stringAt(pState, -1);
    lua_pop(pState, 1);
    return schema;
}

} // namespace

void IntentMaker::initialize()
{
    s_pInstance = std::make_shared<IntentMaker>();
    s_pInstance->loadModuleFiles(std::string(kScriptDirectory) + kModuleFile);
}

std::shared_ptr<IntentMaker> IntentMaker::getInstance()
{
    if (!s_pInstance) {
        initialize();
    }
    return s_pInstance;
}

void IntentMaker::terminate()
{
    s_pInstance.reset();
}

void IntentMaker::loadModuleFiles(const std::string& path)
{
    // The path is captured by value, so the callback does not depend on the caller's string still
    // existing.
    ResourceManager::load<TextResource>(path, [path](const std::shared_ptr<Resource>& pResource) {
        const std::shared_ptr<TextResource> pText = resourceCast<TextResource>(pResource);
        if (!pText) {
            log::push(log::Platform, log::Error, "[IntentMaker] could not load the module %s", path.c_str());
            return;
        }
        engine::lua::LuaEngine::getInstance()->executeString(pText->getText(), "@" + path,
                                                             kInstructionBudget);
    });
}

void IntentMaker::openApplicationFromLuaFile(const std::string& fileName, const std::string& parameter)
{
    if (!isScriptFileName(fileName)) {
        logFailure(fileName, "the script name is not a relative .lua path inside the resources");
        return;
    }
    // The callback holds this pointer, so the object survives a terminate() that comes before the
    // script has loaded.
    std::shared_ptr<IntentMaker> pSelf = getInstance();
    const std::string path = kScriptDirectory + fileName;
    const bool requested = ResourceManager::load<TextResource>(
        path, [pSelf, parameter](const std::shared_ptr<Resource>& pResource) {
            pSelf->onLoadSchemaFromLua(pResource, parameter);
        });
    if (!requested) {
        logFailure(path, "the script is not among the resources");
    }
}

void IntentMaker::onLoadSchemaFromLua(const std::shared_ptr<Resource>& pResource,
                                      const std::string& parameter)
{
    const std::shared_ptr<TextResource> pText = resourceCast<TextResource>(pResource);
    const std::string path = pResource ? pResource->getName() : std::string();
    if (!pText) {
        logFailure(path, "the script did not load");
        return;
    }
    engine::lua::LuaEngine& engine = *engine::lua::LuaEngine::getInstance();
    // The state is shared with other code, so its height is noted here and restored below
    // whichever step ended the run.
    const int top = lua_gettop(engine.state());
    std::string error;
    std::optional<AppInfo> info;
    std::optional<std::string> schema;
    // Each step runs only if the one before succeeded, and the first failure fills error. The
    // assignment in the second condition also serves as its test: an empty info skips makeSchema.
    if (std::optional<std::string> failure = runScript(engine, pText->getText(), path)) {
        error = *failure;
    } else if ((info = readAppInfo(engine, error))) {
        schema = makeSchema(engine, parameter, error);
    }
    lua_settop(engine.state(), top);
    // An empty schema text still counts as a result; only a missing one is a failure. A present
    // schema implies that info is set too, which the dereferences below rely on.
    if (!schema) {
        logFailure(path, error);
        return;
    }
    intent::sendSchemaToOpenApplication(info->intentName, info->appStoreURL, info->packageName, *schema);
}

} // namespace jqv
