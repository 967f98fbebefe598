/*
 * Keeps the own character's data as copies beside a dirty flag, so the event handlers only store
 * values while updateView alone passes them to the detail view. The public accessors read these
 * copies and do not ask the ports again.
 */
#pragma once

#include "hud/MenuContentWindow.h"
#include "hud/port/CharacterDetailPart.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace jqv {

// The first page of the home menu: the logged-in character as the own-character events keep it,
// refreshed at most every half second, and the requests the game sends whenever the menu opens.
class HomeMenuTopPage : public MenuContentWindow {
public:
    static constexpr float kUpdateInterval = 0.5f;
    static constexpr std::uint32_t kPageAttributes = 0x10010;
    static constexpr int kObjectStateInMenu = 1;
    static constexpr int kFlagDeviceChangeConfirmed = 79;
    static constexpr int kFlagRankingUnsealed = 26;
    static constexpr const char* kRankingCoverImage = "gui/menu/top/top_tab03off_cover.png";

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
    // Called once straight from onEnter and then by the timer; dt is not used.
    void updateView(float dt);
    void onUpdatePlayerParam(engine::Ref* pObject);
    void onUpdateCharacterStatus(engine::Ref* pObject);
    void onUpdateShapeInfo(engine::Ref* pObject);
    void onUpdateGiftInfo(engine::Ref* pObject);
    // Redraws the detail view without passing it new data or touching the dirty flag.
    void refresh();
    // Null without a detail view.
    gui::Component* getRankingBtn() const;

    const HomeCharacterUpdateInfo& getCharacterUpdateInfo() const { return m_characterUpdateInfo; }
    const GiftUpdateInfo& getGiftUpdateInfo() const { return m_giftInfo; }
    CharacterDetailPart* getCharacterDetail() const { return m_pCharacterDetail.get(); }
    bool isDirty() const { return m_isDirty; }
    bool isCommunityRequestPending() const { return m_isCommunityRequestPending; }

protected:
    HomeMenuTopPage() = default;
    ~HomeMenuTopPage() override = default;

private:
    void snapshotOwnCharacter();
    void sendObjectState(bool inMenu) const;

    // Set in onEnter and cleared in onExit, so null outside that span, and also when the port
    // gives no view.
    engine::RefPtr<CharacterDetailPart> m_pCharacterDetail;
    HomeCharacterUpdateInfo m_characterUpdateInfo;
    GiftUpdateInfo m_giftInfo{0, 0};
    // True from sending the community request until its answer arrives, whatever the status.
    bool m_isCommunityRequestPending = false;
    // Raised by onEnter, by the event handlers and by a good community answer; lowered only once
    // updateView has handed the data over.
    bool m_isDirty = false;
};

} // namespace jqv
