#pragma once

#include "base/utility/MultiID.h"
#include "gui/Component.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "quest_gui/icon/QuestItemIcon.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <string>

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class Group;
class Image;
} // namespace gui

// One quest reward, promised or granted: the picture of its kind with the count of the counted
// kinds, or, for the item kinds, a quest item icon showing the item itself.
class QuestRewardIcon : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/quest/guiQuestRewardIcon.lua";
    static constexpr const char* kKindPicture = "gui/quest/result/icon/icon_%03d.png";
    static constexpr int kKindNone = 0;
    static constexpr int kKindEquipment = 4;
    static constexpr int kKindTrophy = 5;
    static constexpr int kKindSixthSense = 17;
    static constexpr int kOpeningZOrder = 20;

    struct CreateParam {
        QuestItemIcon::ItemIconDisplayType displayType = QuestItemIcon::kDisplayEquipment;
        int kind = 0;
        int count = 0;
        std::function<void()> tapCallback;
        EquipmentIconInfo iconInfo;
        std::uint64_t uidItemUID = 0;
        MultiID itemID;
        int trophyRarity = 0;
        int trophyIconID = 0;
    };

    // True for the item kinds; for any other kind exactly when its picture exists.
    static bool canCreateIcon(int kind);
    static std::string kindPicturePath(int kind);
    static QuestRewardIcon* create(const CreateParam& param);

    using gui::Component::init;
    bool init(const CreateParam& param);
    // Replaces everything the icon shows; false for kind 0, a kind picture that cannot be loaded, or
    // an item icon that cannot be made.
    bool setup(const CreateParam& param);
    gui::Group* getFrame() const { return m_pGroupFrame; }
    virtual void startAction();
    bool isActionEnd() const;
    void actionExit();

    int getKind() const { return m_kind; }
    int getCount() const { return m_count; }
    QuestItemIcon* getItemIcon() const { return m_pItemIcon.get(); }
    gui::Image* getImageBG() const { return m_pImageBG; }
    gui::BMFontLabelNumber* getLabelNumber() const { return m_pBmfontLabelNum; }
    gui::Group* getGroupIconBase() const { return m_pGroupIconBase; }

protected:
    QuestRewardIcon() = default;
    ~QuestRewardIcon() override;

    bool isSentToGift() const { return m_sentToGift; }
    void setSentToGift(bool sent) { m_sentToGift = sent; }

private:
    bool setupBG();
    void setupNumber();
    bool setupItemIcon();
    void setItemIconOpenActionStart();
    void setItemIconOpenActionEnd();

    int m_kind = 0;
    int m_count = 0;
    std::function<void()> m_tapCallback;
    QuestItemIcon::ItemIconDisplayType m_displayType = QuestItemIcon::kDisplayEquipment;
    EquipmentIconInfo m_iconInfo;
    std::uint64_t m_uidItemUID = 0;
    MultiID m_itemID;
    int m_trophyRarity = 0;
    int m_trophyIconID = 0;
    engine::RefPtr<QuestItemIcon> m_pItemIcon;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Image* m_pImageBG = nullptr;
    gui::BMFontLabelNumber* m_pBmfontLabelNum = nullptr;
    gui::Group* m_pGroupFrame = nullptr;
    gui::Group* m_pGroupIconBase = nullptr;
    bool m_sentToGift = false;
};

} // namespace jqv
