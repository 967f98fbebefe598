#pragma once

#include "community/character/detail/ICharacterDetailVisitor.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace jqv {

class CharacterDetailGiftNotifyIcon;
class CharacterDetailInfomationNotifyIcon;
class CharacterDetailMainPageRanking;

namespace gui {
class Button;
class Component;
class EventArgs;
class Label;
} // namespace gui

// The character detail's first tab: the overall power, the own rank, the gift and information
// buttons and the menu banner of the information events.
class CharacterDetailMainPage : public ICharacterDetailVisitor,
                                public std::enable_shared_from_this<CharacterDetailMainPage> {
public:
    static constexpr const char* kLayoutPath = "gui/menu/top/menu_top_main.lua";
    static constexpr float kMaxBannerWidth = 580.0f;

    // Forwards the banner press and the event-information version while the page lives.
    class EventHandlerImpl : public engine::Ref {
    public:
        explicit EventHandlerImpl(std::weak_ptr<CharacterDetailMainPage> pWeakPage);

        void onSelectBanner(gui::Component* pSender, gui::EventArgs* pArgs);
        void onUpdateInformationEventVersion(engine::Ref* pEvent);
        void attachBanner(gui::Button* pButton);
        void detachBanner(gui::Button* pButton);

    protected:
        ~EventHandlerImpl() override = default;

    private:
        std::weak_ptr<CharacterDetailMainPage> m_pWeakPage;
    };

    // Empty without a parent, the layout or one of its parts (only a missing layout is logged).
    static std::shared_ptr<CharacterDetailMainPage> create(const std::shared_ptr<gui::Component>& pParent);

    CharacterDetailMainPage(const CharacterDetailMainPage&) = delete;
    CharacterDetailMainPage& operator=(const CharacterDetailMainPage&) = delete;
    ~CharacterDetailMainPage() override;

    using ICharacterDetailVisitor::visitDetail;
    void visitDetail(const CharacterUpdateInfo& info) override;
    void visitDetail(const CommunityCharInfo& info) override;
    void visitDetail(const GiftUpdateInfo& info) override;

    void setVisible(bool visible);
    void refresh();

    // True when both looks of the banner button are images, which then show the picture and the
    // button is scaled to at most kMaxBannerWidth; false otherwise, also for a path outside the
    // resources.
    bool setupBannerImage(const std::string& path);
    void onSelectBanner();
    void onUpdateInformationEventVersion();

    int getOverallPower() const { return m_overallPower; }
    bool isBannerPressable() const { return m_isBannerPressable; }
    const std::shared_ptr<gui::Component>& getRoot() const { return m_pRoot; }
    gui::Label* getOverallLabel() const { return m_pLabelOverall; }
    gui::Button* getBannerButton() const { return m_pButtonBanner; }
    CharacterDetailGiftNotifyIcon* getGiftIcon() const { return m_pGiftIcon.get(); }
    CharacterDetailInfomationNotifyIcon* getInformationIcon() const { return m_pInformationIcon.get(); }
    CharacterDetailMainPageRanking* getRanking() const { return m_pRanking.get(); }

protected:
    CharacterDetailMainPage() = default;

private:
    bool init(const std::shared_ptr<gui::Component>& pParent);
    void setupInformationIcon();
    void setupBanner();

    std::shared_ptr<gui::Component> m_pRoot;
    gui::Label* m_pLabelOverall = nullptr;
    gui::Button* m_pButtonBanner = nullptr;
    std::shared_ptr<CharacterDetailGiftNotifyIcon> m_pGiftIcon;
    std::shared_ptr<CharacterDetailInfomationNotifyIcon> m_pInformationIcon;
    engine::RefPtr<CharacterDetailMainPageRanking> m_pRanking;
    int m_overallPower = 0;
    bool m_isBannerPressable = false;
    bool m_isListening = false;
    engine::RefPtr<EventHandlerImpl> m_pEventHandler;
};

} // namespace jqv
