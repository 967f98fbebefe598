#pragma once

#include "gui/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
class Image;
} // namespace gui

class BoxGachaGroupIconInfo;
class BoxGachaItemGroupList;

// One category of a box gacha other than the pickup prizes: its picture, its remaining and total
// counts, grey with the all-acquired mark once the category is empty. A touch opens the category's
// group item list.
class BoxGachaGroupIcon : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/gacha/box_gacha_group_icon.lua";

    static BoxGachaGroupIcon* create(const BoxGachaGroupIconInfo& info,
                                     std::shared_ptr<BoxGachaItemGroupList> pList);

    using gui::Component::init;
    bool init(const BoxGachaGroupIconInfo& info, std::shared_ptr<BoxGachaItemGroupList> pList);
    void onEnter() override;
    void onExit() override;

    void updateView();
    void setupIconImage();
    void onSelectButtonIcon(gui::Component* pSender, gui::EventArgs* pArgs);

    std::uint32_t getCategory() const { return m_category; }
    const std::string& getIconImagePath() const { return m_iconImagePath; }
    gui::Component* getLayout() const { return m_pLayout; }

protected:
    BoxGachaGroupIcon() = default;
    ~BoxGachaGroupIcon() override;

private:
    gui::Component* m_pLayout = nullptr;
    gui::Button* m_pButtonIcon = nullptr;
    gui::BMFontLabelNumber* m_pLabelRemain = nullptr;
    gui::BMFontLabelNumber* m_pLabelMax = nullptr;
    gui::Group* m_pGroupContent = nullptr;
    gui::Group* m_pGroupCountInfo = nullptr;
    gui::Image* m_pImageAllAcquired = nullptr;
    std::uint32_t m_category = 0;
    std::shared_ptr<BoxGachaItemGroupList> m_pList;
    std::string m_iconImagePath;
};

} // namespace jqv
