#pragma once

#include "startup/CommandLineParser.h"

#include <functional>
#include <string>
#include <vector>

namespace jqv {

class Scene;

// The state of one game session: whether a character is in the game, the components that exist
// only while one is, the relogin bookkeeping and the developer options. Main thread only.
class GameInformation {
public:
    // The relogin number last applied and the current one.
    class ReLogin {
    public:
        // Applies a relogin that happened since the last call.
        void initialize();
        // Clears the session's server-fed state and counts a relogin.
        void terminate();
        void resetID();

        unsigned getAppliedID() const { return m_appliedID; }
        unsigned getCurrentID() const { return m_currentID; }

    private:
        unsigned m_appliedID = 0;
        unsigned m_currentID = 0;
    };

    // The developer option table.
    class CmdlineOption : public CommandLineParser {
    public:
        CmdlineOption();
    };

    // Creates and initialises the first scene, the host selector; null when it fails.
    using SceneCreator = std::function<Scene*()>;

    GameInformation() = delete;

    static bool isStartedGame() { return s_startedGame; }
    static void beginGame();
    static void endGame();
    static void initializeForPreBeginGame();
    static void initializeGameComponents();
    static void terminateGameComponents();
    static void terminate();
    // Main thread; the platform posts it through the main-thread call queue.
    static void onTrimMemory();
    // The arguments without the program's name.
    static bool setCommandLine(const std::vector<std::string>& arguments);

    static const CmdlineOption& getCmdlineOption() { return s_cmdlineOption; }
    static ReLogin& getReLogin() { return s_reLogin; }

    // The entrance scenes hook the host selector in; until then no scene can be made.
    static void setHostSelectorCreator(SceneCreator creator);
    static Scene* createHostSelector();

private:
    static bool s_startedGame;
    static ReLogin s_reLogin;
    static CmdlineOption s_cmdlineOption;
    static SceneCreator s_hostSelectorCreator;
};

} // namespace jqv
