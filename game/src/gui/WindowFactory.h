#pragma once

#include <memory>
#include <string>

namespace jqv::gui {

class Component;

// Builds windows from Lua layout files: each file defines `createRootWindow`, which builds the
// component tree with the helper script's functions. Layout files arrive by patch download, so
// every run of one is held to an instruction budget and its result is type-checked. Main thread
// only; needs the module jqv.gui open in the engine's Lua state.
class WindowFactory {
public:
    // How many Lua instructions one layout file's run, or one call of its `createRootWindow`, may take.
    static constexpr int kInstructionBudget = 2000000;

    static void initialize();
    static void terminate();
    // Created on first use.
    static WindowFactory* getInstance();
    static bool hasInstance() { return s_pInstance != nullptr; }

    ~WindowFactory();
    WindowFactory(const WindowFactory&) = delete;
    WindowFactory& operator=(const WindowFactory&) = delete;

    // The root component (autoreleased), or null. The file runs again only when `path` differs from
    // the last file run or `force` is set; otherwise its `createRootWindow` builds a fresh tree.
    Component* createWindowFromFile(const std::string& path, bool force = false);
    // Runs `text` as the layout file `path` (placeholders replaced) and builds its window, whatever
    // file ran last.
    Component* createWindowFromText(const std::string& path, const std::string& text);
    // Starts loading the layout file without waiting for it.
    void preloadScript(const std::string& path);

    const std::string& getLastPath() const { return m_lastPath; }

private:
    WindowFactory();

    bool runLayoutFile(const std::string& path);
    bool runLayoutText(const std::string& path, const std::string& text);
    Component* buildRootWindow();
    Component* callCreateRootWindow();

    static std::unique_ptr<WindowFactory> s_pInstance;

    std::string m_lastPath;
};

} // namespace jqv::gui
