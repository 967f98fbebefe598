#pragma once

#include "gacha/GachaInfoList.h"
#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Group;
class Image;
class ScrollArea;
} // namespace gui

class GachaInfoOne;
class GachaInfoView;
class GachaList_Response;

// The entry to the gacha: asks the game server for the gachas on sale and shows one banner cell per
// gacha, highest display order first. A tap opens the gacha's detail window (or the box gacha's),
// and the list hides behind it until it closes.
class GachaListWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/gacha/gacha_list.lua";
    static constexpr float kTitleSlideSeconds = 0.2f;
    static constexpr float kFirstStageInSeconds = 0.1f;
    static constexpr float kStageInStepSeconds = 0.07f;
    static constexpr float kStageInSeconds = 0.15f;
    static constexpr float kFallDelaySeconds = 0.1f;
    static constexpr float kFallSeconds = 0.1f;
    static constexpr int kDetailWindowTag = 100;

    static GachaListWindow* create(const engine::Rect& rect);

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;

    // Sends the list request when there is a game-server connection.
    static void requestGachaList();
    void receiveGachaList(const GachaList_Response& answer);
    void onSelectGacha(gui::Component* pSender, gui::EventArgs* pArgs);
    void openGachaDetailWindow(const std::shared_ptr<GachaInfoOne>& pGacha);
    void onCloseGachaDetailWindow();
    void close();
    void onSelectButtonBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void clearInfoView();
    void startAnimation();
    void startAnimationTitle();
    void startAnimationList();
    gui::Component* getGcahaDetailwindow() const;

    const std::vector<engine::RefPtr<GachaInfoView>>& getInfoViews() const { return m_infoViews; }
    gui::Group* getNodeBase() const { return m_pNodeBase; }
    gui::ScrollArea* getScrollArea() const { return m_pScrollArea; }

protected:
    GachaListWindow() = default;
    ~GachaListWindow() override;

private:
    gui::Component* m_pLayout = nullptr;
    gui::ScrollArea* m_pScrollArea = nullptr;
    gui::Group* m_pNodeBase = nullptr;
    gui::Image* m_pTitle = nullptr;
    gui::Button* m_pButtonBack = nullptr;
    GachaInfoList m_gachaList;
    std::vector<engine::RefPtr<GachaInfoView>> m_infoViews;
};

} // namespace jqv
