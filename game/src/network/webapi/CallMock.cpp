#include "network/webapi/WebApi.h"

#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextResource.h"
#include "system/logging/Log.h"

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

std::string errorText(lua_State* state)
{
    const char* text = lua_tostring(state, -1);
    return text ? std::string(text) : std::string("(error object is not a string)");
}

// Leaves webapimock[apiName].request on the stack; the reason when something on the way is missing.
std::string pushRequestFunction(lua_State* state, const std::string& apiName)
{
    lua_getglobal(state, "webapimock");
    if (!lua_istable(state, -1)) {
        return "webapimock is not a table";
    }
    lua_getfield(state, -1, apiName.c_str());
    if (!lua_istable(state, -1)) {
        return "webapimock." + apiName + " is not a table";
    }
    lua_getfield(state, -1, "request");
    if (!lua_isfunction(state, -1)) {
        return "webapimock." + apiName + ".request is not a function";
    }
    return std::string();
}

// Runs the script, then its request function; the stack is as it was afterwards.
MockAnswer runScript(const std::string& script, const std::string& file, const std::string& apiName,
                     const std::string& path, const std::string& parameters, std::string& error)
{
    lua_State* state = engine::lua::LuaEngine::getInstance()->state();
    const int top = lua_gettop(state);
    MockAnswer answer;
    if (luaL_loadbuffer(state, script.data(), script.size(), file.c_str()) != 0 ||
        lua_pcall(state, 0, 0, 0) != 0) {
        error = errorText(state);
    } else {
        error = pushRequestFunction(state, apiName);
    }
    if (error.empty()) {
        lua_pushlstring(state, path.data(), path.size());
        lua_pushlstring(state, parameters.data(), parameters.size());
        if (lua_pcall(state, 2, 2, 0) != 0) {
            error = errorText(state);
        } else {
            answer.statusCode = static_cast<int>(lua_tointeger(state, -2));
            std::size_t length = 0;
            const char* body = lua_tolstring(state, -1, &length);
            answer.body = body ? std::string(body, length) : std::string();
        }
    }
    lua_settop(state, top);
    return answer;
}

void answerFromScript(const std::shared_ptr<Resource>& resource, const std::string& file,
                      const std::string& apiName, const std::string& path, const std::string& parameters,
                      const Callback& callback)
{
    std::string error;
    MockAnswer answer;
    if (const auto text = resourceCast<TextResource>(resource)) {
        answer = runScript(text->getText(), file, apiName, path, parameters, error);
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
               callback = std::move(callback)](const std::shared_ptr<Resource>& resource) {
            answerFromScript(resource, file, apiName, path, parameters, callback);
        });
}

} // namespace jqv::webapi
