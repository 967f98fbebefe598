#pragma once

#include <memory>
#include <string>

struct lua_State;

namespace jqv {

class TextResource;

// Expands a package command through the global Lua function of its name, defined by the
// conversion script. The script comes with downloaded patches: it runs in an environment table of
// its own, so it cannot replace the globals of the layout scripts, and every run and call has an
// instruction budget.
class SkitCommandConverter {
public:
    static constexpr const char* kScriptFile = "skitevent/skitEventCommandPackage.lua";
    static constexpr int kInstructionBudget = 10000000;
    // The registry key of the package script's environment.
    static constexpr const char* kEnvironmentKey = "jqv.skitCommandPackage";

    virtual ~SkitCommandConverter() = default;

    // Starts loading the conversion script; its completion replaces the held one.
    static void preloadSclipt();
    // Null when the script is missing or its run fails.
    static std::unique_ptr<SkitCommandConverter> create();
    // The held script (tests and the preload put one in place).
    static void setScript(std::shared_ptr<TextResource> pScript);
    static const std::shared_ptr<TextResource>& getScript();

    bool initialize();
    // The expansion, or empty on any failure.
    std::string commandConvert(const std::string& line);

private:
    SkitCommandConverter() = default;

    static bool runScript(lua_State* pState, const std::string& text);
    static void pushEnvironment(lua_State* pState);

    static std::shared_ptr<TextResource> s_pScript;
};

} // namespace jqv
