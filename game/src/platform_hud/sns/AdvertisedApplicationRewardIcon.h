#pragma once

#include "gui/Component.h"
#include "platform_hud/sns/AdvertisedApplicationRewardIconInfo.h"

#include <string>

namespace jqv::gui {
class Group;
class Image;
} // namespace jqv::gui

namespace jqv::sns {

// One invitation reward drawn as gift money, a gem, a sixth-sense item or an equipment item, darkened
// and marked once acquired.
class AdvertisedApplicationRewardIcon : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/invitation/share_message_reward_icon.lua";
    static constexpr const char* kMoneyNumberSheet = "gui/HUD/poro_number/poro_number.bss";
    static constexpr int kSixthSenseCategoryID = 10005;

    // Null, logged, when the layout or one of its parts is missing.
    static AdvertisedApplicationRewardIcon* create(const AdvertisedApplicationRewardIconInfo& info);

    using gui::Component::init;
    bool init(const AdvertisedApplicationRewardIconInfo& info);
    // Rebuilds the content unless the info equals the shown one.
    void updateInfo(const AdvertisedApplicationRewardIconInfo& info);
    void setAcquired(bool acquired);
    void setVisibleShadow(bool visible);

    // The gift picture "gui/gift/<id as MultiID>.png"; null when it cannot be made.
    static gui::Component* createGiftIconImage(int id);

    const AdvertisedApplicationRewardIconInfo& getInfo() const { return m_info; }
    gui::Group* getContentGroup() const { return m_pGroupContent; }

private:
    AdvertisedApplicationRewardIcon() = default;

    // The content from the first rule the info meets: money, gem, sixth sense, equipment.
    void buildContent();
    void setupMoneyIcon();
    void setupGemIcon();
    void setupSixthSenseIcon();
    void setupItemIcon();
    // The reward's gift picture, centred in the content group; false when it cannot be made.
    bool addGiftIconImage();

    AdvertisedApplicationRewardIconInfo m_info;
    // Children of the layout this icon holds.
    gui::Component* m_pLayoutRoot = nullptr;
    gui::Group* m_pGroupContent = nullptr;
    gui::Image* m_pImageAcquired = nullptr;
    gui::Image* m_pImageShadow = nullptr;
};

} // namespace jqv::sns
