#pragma once

#include "network/port/FeaturePorts.h"

#include "engine/math/Rect.h"

namespace engine {
class Ref;
}

namespace jqv {

// The windows of the features above the HUD that the front HUD opens in its target rectangle.
enum class FeatureWindow {
    CommunityBoard,
    QuestTrophyBox,
    QuestBoard,
    QuestChapter,
    QuestDetail,
    QuestDetailAccepted,
    CharacterStatusWindow,
    CommunityJoin,
    SelectEquipment,
    EquipmentEntryWindow,
    FusionMenu,
    FusionGrowBaseSelect,
    GachaListWindow,
    ShopSelectMenu,
    OtherPageWindow,
    BlackList,
    QuestEnchantAddSelectBonus,
    HunterSearch,
    HunterNameSearch,
    GiftPageWindow
};

// Opens, closes and finds those windows, each through the window manager's queued requests.
// Without the features no such window exists: a create request is only logged and answers false,
// none is ever stacked, a close does nothing, an open record of theirs is never recognised.
class FeatureWindowsPort {
public:
    static constexpr const char* kName = "FeatureWindowsPort";

    virtual ~FeatureWindowsPort() = default;

    // Queues the creation of the window with its open record (null for those without one);
    // false when it is not queued.
    virtual bool createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool closeWindow(FeatureWindow window)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool isStacked(FeatureWindow window) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Whether the object is the open record the window takes.
    virtual bool isOpenArgument(FeatureWindow window, engine::Ref* pArgument) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // The quest board's `closeUI` when one is stacked.
    virtual void closeQuestBoardUI() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
