#pragma once

#include <memory>
#include <string>

namespace jqv {

class Resource;

// Opens another application on the game server's request: a downloaded script among the resources
// describes the application and builds its launch URI from the server's parameter. The scripts run
// in the engine's Lua state under an instruction budget, and everything they yield is checked
// before anything opens. Main thread only.
class IntentMaker {
public:
    static constexpr const char* kScriptDirectory = "encodescript_resource/";
    static constexpr const char* kModuleFile = "md5.lua";
    // Instructions a script's run, the read of its table or its makeSchema may take.
    static constexpr int kInstructionBudget = 1000000;

    IntentMaker() = default;
    virtual ~IntentMaker() = default;
    IntentMaker(const IntentMaker&) = delete;
    IntentMaker& operator=(const IntentMaker&) = delete;

    // Makes a new instance the current one and loads the shared module.
    static void initialize();
    // The current instance; created and initialised on first use.
    static std::shared_ptr<IntentMaker> getInstance();
    static void terminate();
    static bool isInitialized() { return s_pInstance != nullptr; }

    // Runs the script resource at the path when it arrives.
    void loadModuleFiles(const std::string& path);
    // Loads the named script of the script directory and opens what it describes with the parameter.
    // A name that is not a relative ".lua" path inside the resources is refused.
    void openApplicationFromLuaFile(const std::string& fileName, const std::string& parameter);
    void onLoadSchemaFromLua(const std::shared_ptr<Resource>& pResource, const std::string& parameter);

private:
    static std::shared_ptr<IntentMaker> s_pInstance;
};

} // namespace jqv
