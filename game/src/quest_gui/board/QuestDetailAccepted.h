#pragma once

#include "quest_gui/board/QuestDetail.h"

namespace jqv {

// The detail of the running quest, with a way to retire from it (asked first when PvP battle points
// are at stake) and one to add enchants to it.
class QuestDetailAccepted : public QuestDetail {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestDetailAccepted.lua";
    static constexpr float kButtonGap = 40.0f;

    // Autoreleased; null as for the plain detail, or with a button missing.
    static QuestDetailAccepted* create(const engine::Rect& rect, const std::shared_ptr<ViewInfo>& pViewInfo);

    void onEnter() override;
    void onExit() override;
    bool init(const engine::Rect& rect, const std::shared_ptr<ViewInfo>& pViewInfo) override;
    bool initCompnent() override;
    const char* getRootComponentFilePath() const override { return kLayoutFile; }
    void callbackPopUpClose() override;
    void setupView() override;
    void enableComponent(bool on) override;

    void onTapRetire(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapBonus(gui::Component* pSender, gui::EventArgs* pArgs);
    void retireQuest();

    gui::Button* getRetireButton() const { return m_pBtnRetire.get(); }
    gui::Button* getBonusButton() const { return m_pBtnBonus.get(); }

protected:
    QuestDetailAccepted() = default;
    ~QuestDetailAccepted() override;

private:
    engine::RefPtr<gui::Button> m_pBtnRetire;
    engine::RefPtr<gui::Button> m_pBtnBonus;
};

} // namespace jqv
