#pragma once

#include "base/utility/MultiID.h"
#include "gui/Component.h"
#include "hud/deposit/DepositBonusTable.h"

#include <string>

namespace jqv::gui {
class Group;
class Image;
class TiledImage;
} // namespace jqv::gui

namespace jqv {

// One deposit bonus tier: the icon fills from grey to full colour as the payment points approach
// the tier's border, with the border under it until it is reached.
class DepositBonusIcon : public gui::Component {
public:
    static constexpr const char* kIconDirectory = "gui/common_base/icon/enchant/";
    static constexpr const char* kLabelBackground = "gui/common_base/buff_parts01.png";

    static DepositBonusIcon* create(const DepositBonusTable::DepositBonus& row);

    using gui::Component::init;
    bool init(const DepositBonusTable::DepositBonus& row);
    std::string getIconPath() const;
    // 1 once the points reach the border; may be negative below the tier before it.
    float getRatio() const;
    bool setupIcon();
    bool setupLabel();
    // The glow over the icon.
    void startAction();
    void updateDisplay(bool play);

    int getBorderPoint() const { return m_borderPoint; }
    gui::Image* getBaseImage() const { return m_pBase; }
    gui::TiledImage* getFillImage() const { return m_pFill; }
    gui::Image* getOverlayImage() const { return m_pOverlay; }
    gui::Group* getLabelGroup() const { return m_pLabelGroup; }
    gui::Image* getGlowImage() const { return m_pGlow; }

protected:
    DepositBonusIcon() = default;
    ~DepositBonusIcon() override = default;

private:
    static float ownPoints();

    int m_borderPoint = 0;
    int m_iconId = 0;
    std::string m_explainText;
    MultiID m_multiID;
    gui::Group* m_pLabelGroup = nullptr;
    gui::Image* m_pBase = nullptr;
    gui::TiledImage* m_pFill = nullptr;
    gui::Image* m_pOverlay = nullptr;
    gui::Image* m_pGlow = nullptr;
};

} // namespace jqv
