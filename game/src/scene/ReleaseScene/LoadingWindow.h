#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace jqv {

class FlashPlayer;
class FlashResource;
class Resource;

namespace gui {
class Component;
class Group;
class Image;
class Label;
} // namespace gui

// The loading screen's window: the quest's title, a tip and an animated symbol.
class LoadingWindow : public engine::Node {
public:
    static constexpr const char* kLayoutPath = "gui/loading/loading.lua";

    enum SymbolType : int {
        kSymbol_Avatar = 1,
        kSymbol_Npc2 = 2,
        kSymbol_Npc4 = 3,
        kSymbol_Npc6 = 4,
        kSymbol_Npc8 = 5
    };

    // Autoreleased; null when the layout cannot be built.
    static LoadingWindow* create(const std::string& questName, const std::string& tip, int symbolType,
                                 const std::string& symbolPath);

    // The animation a symbol kind shows without a path of its own; empty for the avatar and
    // unknown kinds.
    static std::string getSymbolPath(int symbolType);

    gui::Image* getBackground() const { return m_pBackground; }
    gui::Label* getTitleLabel() const { return m_pTitleLabel; }
    gui::Image* getTitleBackground() const { return m_pTitleBackground; }
    gui::Group* getSymbolGroup() const { return m_pSymbolGroup; }
    engine::Node* getTipsWindow() const { return m_pTipsWindow; }
    FlashPlayer* getSymbolPlayer() const { return m_pSymbolPlayer.get(); }

    // Comes round at "[loopFrame]" when the animation has it, else at the start.
    void onRepeatSymbol(engine::Ref* pPlayer);

private:
    LoadingWindow() = default;
    ~LoadingWindow() override;

    using engine::Node::init;
    bool init(const std::string& questName, const std::string& tip, int symbolType,
              const std::string& symbolPath);
    bool takeParts();
    void setupTitle(const std::string& questName);
    void setupSymbol(int symbolType, const std::string& symbolPath);
    void setupAvatar();
    void onLoadSymbol(const std::shared_ptr<Resource>& pResource);
    static void fadeIn(engine::Node* pNode);

    gui::Component* m_pLayout = nullptr;
    gui::Label* m_pTitleLabel = nullptr;
    gui::Group* m_pSymbolGroup = nullptr;
    gui::Image* m_pBackground = nullptr;
    gui::Group* m_pNodeBase = nullptr;
    gui::Image* m_pTitleBackground = nullptr;
    engine::Node* m_pTipsWindow = nullptr;
    engine::RefPtr<FlashPlayer> m_pSymbolPlayer;
};

} // namespace jqv
