#pragma once

#include "quest_gui/board/QuestEnchantBonus.h"

#include <functional>

namespace jqv {

// The enchant choice of a running quest: the enchants it already carries show as chosen but are
// not new, and every change of the choice is told to the owner.
class QuestEnchantBonusAdd : public QuestEnchantBonus {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestEnchantAdd.lua";

    struct CreateParam {
        std::int32_t questID = 0;
        std::function<void()> onIconUpdate;
    };

    // Autoreleased; null when the layout or one of its parts is missing.
    static QuestEnchantBonusAdd* create(const CreateParam& param);

    using QuestEnchantBonus::init;
    bool init(const CreateParam& param);
    void onPaymentPoint() override;
    // The newly chosen enchants: the base choice without those the quest carries.
    int getBufEnchantFlg() const override;
    void onTapBufEnchantIcon(QuestAcceptEnchantIcon* pIcon) override;
    void remove() override;
    void onGpsBoardCloseCallback(const Characters& characters) override;
    bool isUpdateBufEnchantClearContinue(QuestAcceptEnchantIcon* pIcon) const override;
    QuestAcceptEnchantIcon* createQuestAcceptEnchantIcon(const QuestSrcEnchant& enchant) override;
    void onTapGPS(gui::Component* pSender, gui::EventArgs* pArgs) override;
    const char* getRootComponentFilePath() const override { return kLayoutFile; }

    void openGPS();
    void recvGpsSearchLocationBonus(int bonusKind);
    void recvGpsSubmitCharLocation();

    bool isGpsVisible() const { return m_isGpsVisible; }

protected:
    QuestEnchantBonusAdd() = default;
    ~QuestEnchantBonusAdd() override;

private:
    void notifyIconUpdate() const;

    std::function<void()> m_onIconUpdate;
    bool m_isGpsVisible = false;
};

} // namespace jqv
