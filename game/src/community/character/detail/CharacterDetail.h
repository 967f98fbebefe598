#pragma once

#include "community/character/detail/ICharacterDetailVisitor.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

class CharacterDetailAvatarView;
class CharacterDetailMainPage;
class CharacterDetailRankingPage;
class CharacterDetailStatusPage;

namespace gui {
class Component;
class EventArgs;
class Group;
class Tab;
class TabBar;
} // namespace gui

// The character detail of the home page: the avatar view beside three tab pages (main, status,
// ranking). It builds its layout into the host's parent; the host hands it the data through the visits
// and asks it to refresh.
class CharacterDetail : public ICharacterDetailVisitor {
public:
    static constexpr const char* kLayoutPath = "gui/menu/top/menu_top.lua";
    static constexpr int kAvatarZOrder = 5;

    enum PageState : int {
        kPageState_Main = 0,
        kPageState_Status = 1,
        kPageState_Ranking = 2,
    };

    // Switches the page when one of the three tabs is chosen.
    class TabEventHandler : public engine::Ref {
    public:
        TabEventHandler(CharacterDetail& detail, gui::Tab* pMainTab, gui::Tab* pStatusTab,
                        gui::Tab* pRankingTab);

        void onSelectSwitchTab(gui::Component* pSender, gui::EventArgs* pArgs);

    protected:
        ~TabEventHandler() override;

    private:
        CharacterDetail& m_detail;
        gui::Tab* m_pMainTab;
        gui::Tab* m_pStatusTab;
        gui::Tab* m_pRankingTab;
    };

    // Empty without a parent or when a part of the layout is missing (logged once).
    static std::shared_ptr<CharacterDetail> create(const std::shared_ptr<gui::Component>& pParent);

    CharacterDetail(const CharacterDetail&) = delete;
    CharacterDetail& operator=(const CharacterDetail&) = delete;
    ~CharacterDetail() override;

    void visitDetail(const CharacterUpdateInfo& info) override;
    void visitDetail(const CommunityCharInfo& info) override;
    void visitDetail(const GiftUpdateInfo& info) override;

    void setVisible(bool visible);
    // Shows the current page; the ranking page refreshes only when animating.
    void refresh(bool animate);
    void changePage(PageState page);

    // Null without a root.
    gui::Component* getRankingBtn() const;
    PageState getPageState() const { return m_pageState; }
    const std::shared_ptr<gui::Component>& getRoot() const { return m_pRoot; }
    const std::shared_ptr<CharacterDetailAvatarView>& getAvatarView() const { return m_pAvatarView; }
    const std::shared_ptr<CharacterDetailMainPage>& getMainPage() const { return m_pMainPage; }
    const std::shared_ptr<CharacterDetailStatusPage>& getStatusPage() const { return m_pStatusPage; }
    CharacterDetailRankingPage* getRankingPage() const { return m_pRankingPage.get(); }

protected:
    CharacterDetail() = default;

private:
    bool init(const std::shared_ptr<gui::Component>& pParent);
    bool createPages();
    bool initTabs();
    void createTelop();
    void showMainPage(bool animate);
    void showStatusPage(bool animate);
    void showRankingPage(bool animate);

    std::shared_ptr<gui::Component> m_pRoot;
    std::shared_ptr<CharacterDetailAvatarView> m_pAvatarView;
    std::shared_ptr<CharacterDetailMainPage> m_pMainPage;
    std::shared_ptr<CharacterDetailStatusPage> m_pStatusPage;
    engine::RefPtr<CharacterDetailRankingPage> m_pRankingPage;
    gui::TabBar* m_pSwitchTabBar = nullptr;
    gui::Group* m_pPageLayout = nullptr;
    engine::RefPtr<TabEventHandler> m_pTabEventHandler;
    PageState m_pageState = kPageState_Main;
};

} // namespace jqv
