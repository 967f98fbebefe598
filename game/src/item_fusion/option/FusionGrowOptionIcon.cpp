/*
 * Shows an equipment icon centred in a square component and reports the end of its animation once.
 * The plain icon has nothing to play, so its start and its skip both go straight to actionEnd.
 * That method is virtual, as are the other two, so a variant can put an animation in between.
 */
#include "item_fusion/option/FusionGrowOptionIcon.h"

#include "gui/Anchor.h"
#include "item/FusionItemOne.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item_fusion/option/FusionGrowOptionIconAttach.h"

namespace jqv {

FusionGrowOptionIcon* FusionGrowOptionIcon::createIcon(std::function<void()> endCallback,
                                                       const FusionItemOne& /*before*/,
                                                       const FusionItemOne& after)
{
    // Only the item after the change is drawn; the one before is accepted but not used.
    return FusionGrowOptionIconAttach::create(std::move(endCallback),
                                              EquipmentIconInfo(EquipmentIconInfo::kSexMyself, after));
}

FusionGrowOptionIcon* FusionGrowOptionIcon::create(std::function<void()> endCallback,
                                                   const EquipmentIconInfo& info)
{
    auto* pIcon = new FusionGrowOptionIcon();
    return engine::finishCreate(pIcon, pIcon->init(std::move(endCallback), info));
}

FusionGrowOptionIcon::~FusionGrowOptionIcon() = default;

bool FusionGrowOptionIcon::init(std::function<void()> endCallback, const EquipmentIconInfo& info)
{
    if (!Component::init()) {
        return false;
    }
    m_pContainer = gui::Component::create();
    if (!m_pContainer) {
        return false;
    }
    // The frame's own size and anchor point come first because the container copies both.
    setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    setContentSize(engine::Size(kSize, kSize));
    m_pContainer->setContentSize(getContentSize());
    m_pContainer->setAnchorPoint(getAnchorPoint());
    m_pContainer->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    addChildComponent(m_pContainer.get());
    // The icon is built into the container, which must therefore exist by now.
    m_pIcon = EquipmentIcon::create(m_pContainer.get());
    if (!m_pIcon) {
        return false;
    }
    m_pIcon->setupIcon(info);
    m_pIcon->setLocked(false);
    m_pIcon->setEnabledLevel(true);
    m_endCallback = std::move(endCallback);
    return true;
}

void FusionGrowOptionIcon::actionStart()
{
    actionEnd();
}

void FusionGrowOptionIcon::actionSkip()
{
    actionEnd();
}

void FusionGrowOptionIcon::actionEnd()
{
    // A skip after a start, or a second start, ends here without another report.
    if (m_finished) {
        return;
    }
    m_finished = true;
    if (m_endCallback) {
        m_endCallback();
    }
}

} // namespace jqv
