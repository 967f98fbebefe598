/*
 * Answers web API calls from local Lua scripts in place of a server. CallMock loads the script
 * named after the API as a text resource; once that arrives, the script runs in the shared Lua
 * state and its request function receives the path and the joined parameters. The status and body
 * it returns go to the callback. A failure to read, load, look up or run the script is logged and
 * reaches the callback as status 500 with the reason in the body.
 */
#include "network/webapi/WebApi.h"

#include "base/logging/Log.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextResource.h"

#include "engine/lua/LuaEngine.h"

#include <lua.hpp>

#include <memory>
#include <string>
#include <utility>

namespace jqv::webapi {
namespace {

constexpr int kMockFailureStatus = 500;

struct MockAnswer {
    int statusCode = kMockFailureStatus;
    std::string body;
};

std::string errorText(lua_State* pState)
{
    // Reads the message on top of the stack without popping it; an error raised with a table, for
    // instance, gives null here.
    const char* text = lua_tostring(pState, -1);
    return text ? std::string(text) : std::string("(error object is not a string)");
}

// Leaves webapimock[apiName].request on the stack; the reason when something on the way is missing.
std::string pushRequestFunction(lua_State* pState, const std::string& apiName)
{
    // Each step leaves its value pushed, on failure too, so the caller has to restore the stack
    // top.
    lua_getglobal(pState, "webapimock");
    if (!lua_istable(pState, -1)) {
        return "webapimock is not a table";
    }
    lua_getfield(pState, -1, apiName.c_str());
    if (!lua_istable(pState, -1)) {
        return "webapimock." + apiName + " is not a table";
    }
    lua_getfield(pState, -1, "request");
    if (!lua_isfunction(pState, -1)) {
        return "webapimock." + apiName + ".request is not a function";
    }
    return std::string();
}

// Runs the script, then its request function; the stack is as it was afterwards.
MockAnswer runScript(const std::string& script, const std::string& file, const std::string& apiName,
                     const std::string& path, const std::string& parameters, std::string& error)
{
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    const int top = lua_gettop(pState);
    MockAnswer answer;
    // The chunk has to run before the lookup, so that a webapimock table it defines exists by
    // then. A chunk that fails to load is not run, and either failure leaves its error on the
    // stack.
    if (luaL_loadbuffer(pState, script.data(), script.size(), file.c_str()) != 0 ||
        lua_pcall(pState, 0, 0, 0) != 0) {
        error = errorText(pState);
    } else {
        error = pushRequestFunction(pState, apiName);
    }
    if (error.empty()) {
        lua_pushlstring(pState, path.data(), path.size());
        lua_pushlstring(pState, parameters.data(), parameters.size());
        if (lua_pcall(pState, 2, 2, 0) != 0) {
            error = errorText(pState);
        } else {
            // The two results sit at -2 and -1. A status that is not a number becomes 0, and a
            // body that is neither string nor number becomes empty.
            answer.statusCode = static_cast<int>(lua_tointeger(pState, -2));
            std::size_t length = 0;
            const char* body = lua_tolstring(pState, -1, &length);
            answer.body = body ? std::string(body, length) : std::string();
        }
    }
    // Must follow the copying of the body, since Lua's pointer is only sure to be valid while the
    // value stays on the stack.
    lua_settop(pState, top);
    return answer;
}

void answerFromScript(const std::shared_ptr<Resource>& pResource, const std::string& file,
                      const std::string& apiName, const std::string& path, const std::string& parameters,
                      const Callback& callback)
{
    std::string error;
    MockAnswer answer;
    if (const auto pText = resourceCast<TextResource>(pResource)) {
        answer = runScript(pText->getText(), file, apiName, path, parameters, error);
    } else {
        error = "cannot read " + file;
    }
    if (!error.empty()) {
        answer = MockAnswer{kMockFailureStatus, "lua error: " + error};
        log::push(log::Web, log::Error, "lua error: %s", error.c_str());
    }
    if (callback) {
        callback(answer.statusCode, answer.body);
    }
}

} // namespace

bool CallMock(ApiType api, RequestType, const std::string& path, const std::vector<Parameter>& params,
              Callback callback, unsigned)
{
    const std::string apiName = GetApiName(api);
    const std::string file = "webapi/" + apiName + ".lua";
    // Read again on every call, so an edited script answers at once.
    ResourceManager::unload(file);
    return ResourceManager::load<TextResource>(
        file, [file, apiName, path, parameters = ParamertersToString(params),
               callback = std::move(callback)](const std::shared_ptr<Resource>& pResource) {
            answerFromScript(pResource, file, apiName, path, parameters, callback);
        });
}

} // namespace jqv::webapi
