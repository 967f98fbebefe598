#pragma once

#include "gui/Component.h"
#include "quest/QuestSrcEnchant.h"
#include "quest_gui/port/LocationBonusPort.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv::gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
class Image;
class Image9Slice;
} // namespace jqv::gui

namespace jqv {

class QuestAcceptEnchantIcon;

// The enchant choice of the accept window: one toggle per offered enchant, split into paid ones and
// ones the nearby players' location bonus pays for, checked against the player's payment points.
class QuestEnchantBonus : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestEnchant.lua";

    struct CreateParam {
        std::int32_t questID = 0;
    };

    using Characters = LocationBonusPort::Characters;

    // Autoreleased; null when the layout or one of its parts is missing.
    static QuestEnchantBonus* create(const CreateParam& param);

    using gui::Component::init;
    virtual bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;
    virtual void onPaymentPoint();
    // 0 without icons; else the enchants whose toggle is on.
    virtual int getBufEnchantFlg() const;
    virtual void onTapBufEnchantIcon(QuestAcceptEnchantIcon* pIcon);
    virtual void addEnchantIcons();
    virtual void remove();
    virtual void onGpsBoardCloseCallback(const Characters& characters);
    // true when the icon counts neither in the price nor against the free enchants.
    virtual bool isUpdateBufEnchantClearContinue(QuestAcceptEnchantIcon* pIcon) const;
    virtual QuestAcceptEnchantIcon* createQuestAcceptEnchantIcon(const QuestSrcEnchant& enchant);
    virtual void onTapGPS(gui::Component* pSender, gui::EventArgs* pArgs);
    virtual const char* getRootComponentFilePath() const { return kLayoutFile; }

    // Shows another quest with an empty choice.
    void updateInfo(const CreateParam& param);
    // The free enchants the nearby players give beyond those the running quest already uses.
    int getFreeEnchantCount() const;
    // Free enchants the current choice leaves; negative when more are chosen than are free.
    int getBonusRestCount() const;
    void enableBtnComponent(bool enable);

    int getPaidEnchantFlg() const { return m_paidEnchantFlg; }
    int getFreeEnchantFlg() const { return m_freeEnchantFlg; }
    const Characters& getNearbyCharacters() const { return m_nearbyCharacters; }
    const std::vector<std::shared_ptr<QuestAcceptEnchantIcon>>& getIcons() const { return m_icons; }
    gui::Component* getLayoutRoot() const { return m_pRoot.get(); }
    std::int32_t getQuestID() const { return m_questID; }

protected:
    QuestEnchantBonus() = default;
    ~QuestEnchantBonus() override;

    static long long getPaymentPoints();
    void updateBufEnchant(bool animate);
    void clearChoice();

    Characters m_nearbyCharacters;
    std::int32_t m_questID = 0;
    int m_paidEnchantFlg = 0;
    int m_freeEnchantFlg = 0;
    std::vector<std::shared_ptr<QuestAcceptEnchantIcon>> m_icons;
    std::shared_ptr<gui::Component> m_pRoot;

private:
    bool fetchParts();
    void setupBufEnchant();
    void updateBufBalloon(bool animate);
    void updateBufBonusCount();
    static int getAlreadyBonusNum();

    engine::RefPtr<gui::Group> m_pNoticeRoot;
    engine::RefPtr<gui::Group> m_pEnchantRoot;
    engine::RefPtr<gui::Image9Slice> m_pImage9BufEnchant;
    engine::RefPtr<gui::Group> m_pGroupBufEnchant;
    engine::RefPtr<gui::Image9Slice> m_pImage9BufEnchantNotice;
    engine::RefPtr<gui::Image> m_pBalloon;
    engine::RefPtr<gui::Image> m_pBonusBalloon;
    engine::RefPtr<gui::BMFontLabelNumber> m_pBonusCount;
    engine::RefPtr<gui::Button> m_pBtnGPS;
};

} // namespace jqv
