#pragma once

#include "base/object/CCCapsule.h"
#include "community_model/CommunityCharInfo.h"
#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <memory>

namespace jqv {

class CharacterDetailAvatarView;
class CharacterDetailStatusPage;

namespace gui {
class Button;
class Component;
class EventArgs;
class Group;
} // namespace gui

// The character popup's detail page: the character's avatar view beside its status page, filled from
// a copy of the popup's record. For the logged-in character it follows the own status as it changes.
class CharacterStatusWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/menu/top/character_status.lua";
    static constexpr int kAvatarZOrder = 5;

    // Autoreleased; null when the layout or one of its views cannot be made.
    static CharacterStatusWindow* create(const engine::Rect& rect, const CommunityCharInfo* pInfo);
    // The front HUD's queued creation, with the popup's record in its capsule.
    static CharacterStatusWindow* create(const engine::Rect& rect,
                                         const std::shared_ptr<CCCapsule<CommunityCharInfo>>& pRecord);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const CommunityCharInfo* pInfo);
    void onEnter() override;
    void onExit() override;

    void refresh();
    void onSelectCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onUpdateCharacterStatus(engine::Ref* pEvent);

    const CommunityCharInfo& getCharInfo() const { return m_charInfo; }
    const std::shared_ptr<CharacterDetailAvatarView>& getAvatarView() const { return m_pAvatarView; }
    const std::shared_ptr<CharacterDetailStatusPage>& getStatusPage() const { return m_pStatusPage; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    bool isListeningOwnStatus() const { return m_isListeningOwnStatus; }

protected:
    CharacterStatusWindow() = default;
    ~CharacterStatusWindow() override;

private:
    bool isOwnCharacter() const;

    std::shared_ptr<gui::Component> m_pRoot;
    std::shared_ptr<gui::Component> m_pContentFrame;
    std::shared_ptr<CharacterDetailAvatarView> m_pAvatarView;
    std::shared_ptr<CharacterDetailStatusPage> m_pStatusPage;
    gui::Group* m_pPageLayout = nullptr;
    gui::Button* m_pCloseButton = nullptr;
    CommunityCharInfo m_charInfo;
    bool m_isListeningOwnStatus = false;
};

} // namespace jqv
