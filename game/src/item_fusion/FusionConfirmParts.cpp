/*
 * Small stateless helpers that work on widgets and items passed in by the caller. The arrow
 * functions start and stop endless scale actions, setupMoney fills two labels and tells whether
 * the price is covered, and openDetail fills a window parameter, then adjusts the buttons in a
 * callback once the window is handed over.
 */
#include "item_fusion/FusionConfirmParts.h"

#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "sprite/Sprite.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/gfx/BlendFunc.h"

#include <string>

namespace jqv::fusion::confirm {
namespace {

constexpr float kArrowRestX = 0.9F;
constexpr float kArrowRestY = 0.6F;
constexpr float kArrowGrowSeconds = 0.35F;
constexpr float kArrowShrinkSeconds = 0.3F;
constexpr float kArrowPeakY = 1.1F;
constexpr float kArrowFrontPeakY = 1.2F;
constexpr int kDetailDisabledButtons = 2;

// Earlier actions are stopped first, since a second call would otherwise leave two endless pulses
// scaling the same image. One cycle takes 0.65 s: 0.35 s up to (1.0, peakY), then 0.3 s back to
// the rest scale. Because it ends where it began, the repeat shows no jump.
void pulse(gui::Image& arrow, float peakY)
{
    arrow.stopAllActions();
    arrow.setScaleX(kArrowRestX);
    arrow.setScaleY(kArrowRestY);
    arrow.runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(kArrowGrowSeconds, 1.0F, peakY),
                                  engine::ScaleTo::create(kArrowShrinkSeconds, kArrowRestX, kArrowRestY)})));
}

} // namespace

void startArrows(gui::Image& arrow, gui::Image& arrowFront)
{
    pulse(arrow, kArrowPeakY);
    pulse(arrowFront, kArrowFrontPeakY);
    // Factors One and One add the arrow's colour to what lies beneath it. Without a sprite the
    // arrow still pulses, with its blending unchanged.
    if (Sprite* pSprite = arrowFront.getSprite()) {
        pSprite->setBlendFunc(
            engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    }
}

// The images keep whatever scale the pulse had reached; the next startArrows sets them back to the
// rest scale.
void stopArrows(gui::Image& arrow, gui::Image& arrowFront)
{
    arrow.stopAllActions();
    arrowFront.stopAllActions();
}

// With no initialized OwnManager the money counts as 0, so only a price of 0 is covered. With 100
// money and a price of 250 the second label shows -150 and the result is false; unsigned 32-bit
// subtraction would show 4294967146.
bool setupMoney(gui::Label& before, gui::Label& after, std::uint32_t price)
{
    const std::uint32_t money =
        OwnManager::isInitialized() ? OwnManager::getInstance()->getPlayerParam().getMoney() : 0;
    before.setText(std::to_string(money));
    after.setText(std::to_string(static_cast<std::int64_t>(money) - static_cast<std::int64_t>(price)));
    return money >= price;
}

void setButton(gui::Button& button, bool enabled)
{
    button.setEnabled(enabled);
    button.setTouchEnabled(enabled);
}

void openDetail(const std::shared_ptr<ItemOne>& pItem, const std::shared_ptr<ItemOne>& pAfter)
{
    if (!pItem) {
        return;
    }
    EquipmentDetailWindow::Parameter parameter;
    parameter.before = EquipmentDetailWindow::ItemData(pItem);
    parameter.calculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    parameter.iconSex = EquipmentIconInfo::kSexMyself;
    parameter.viewMode = EquipmentDetailWindow::kViewMode_Single;
    const bool beforeAndAfter = pAfter != nullptr;
    if (beforeAndAfter) {
        parameter.after = EquipmentDetailWindow::ItemData(pAfter);
        parameter.viewMode = EquipmentDetailWindow::kViewMode_CompareLevelCap;
    }
    // The lambda captures just the flag by value, so it stays valid even if it runs after this
    // function has returned.
    EquipmentDetailWindow::createOrOpen(
        false, cc_make_shared(EquipmentDetailWindow::Event::create()), parameter,
        [beforeAndAfter](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
            if (!pWindow) {
                return;
            }
            pWindow->setButtonViewFlg(0);
            if (!beforeAndAfter) {
                pWindow->setButtonDisabledFlg(kDetailDisabledButtons);
            }
        });
}

} // namespace jqv::fusion::confirm
