#pragma once

#include "hud/MenuContentWindow.h"

#include <cstdint>
#include <string>

namespace jqv {

// The first page of the home menu: the logged-in character as the own-character events keep it,
// refreshed at most every half second, and the requests the game sends whenever the menu opens.
class HomeMenuTopPage : public MenuContentWindow {
public:
    // The part of the own character the page shows.
    struct CharacterUpdateInfo {
        std::string name;
        int level = 0;
        std::uint64_t cuid = 0;
        int jobID = 0;
        bool flag = false;
    };

    static constexpr float kUpdateInterval = 0.5f;
    static constexpr std::uint32_t kPageAttributes = 0x10010;
    static constexpr int kObjectStateInMenu = 1;
    static constexpr int kFlagDeviceChangeConfirmed = 79;

    // Null on failure.
    static HomeMenuTopPage* create(const engine::Rect& rect);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void setVisible(bool visible) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void requestCommunityCharInfo();
    void receiveCommunityCharInfo(int status, const std::string& body);
    void requestSixthSense();
    void updateView(float dt);
    void onUpdatePlayerParam(engine::Ref* pObject);

    const CharacterUpdateInfo& getCharacterUpdateInfo() const { return m_characterUpdateInfo; }
    bool isDirty() const { return m_isDirty; }
    bool isCommunityRequestPending() const { return m_isCommunityRequestPending; }
    // How many times the page fed its view since it was made.
    int getViewUpdateCount() const { return m_viewUpdateCount; }

protected:
    HomeMenuTopPage() = default;
    ~HomeMenuTopPage() override = default;

private:
    void snapshotOwnCharacter();
    void sendObjectState(bool inMenu) const;

    CharacterUpdateInfo m_characterUpdateInfo;
    bool m_isCommunityRequestPending = false;
    bool m_isDirty = false;
    int m_viewUpdateCount = 0;
};

} // namespace jqv
