/*
 * Shows the option names of one item or two, the level text for the next option, and a release
 * button or seal button in place of the names when the state calls for it. The owner calls
 * PrefixInfo::updateParam() for each side and sets the public flags, then calls refresh(). That
 * order matters, because refresh() reads the results of updateParam() and may hide frames that
 * only updateParam() makes visible again. The scroll area is fitted after the texts are set, since
 * its height follows from them.
 */
#include "item_gui/detail/PrefixPanel.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "item/ItemOne.h"
#include "item/ItemPrefixName.h"
#include "item/ItemText.h"
#include "item/port/FusionRarity.h"
#include "item_gui/detail/EquipmentDetailDisplay.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr const char* kTexts = "equipment_texts";
constexpr unsigned kScrollBarHidden = 0;
constexpr unsigned kScrollBarShown = 2;

// The localised text serves as the format string, so it goes through the checked formatter rather
// than printf. A text that is refused is logged, and the formatter's result text is still
// returned.
std::string formatReleaseLevel(unsigned level)
{
    const std::string format = item::getLocalizedText(kTexts, "equipment_texts.option.releaseLevel");
    const checked_format::Result result = checked_format::formatInteger(format, static_cast<int>(level));
    if (!result.accepted) {
        log::push(log::Item, log::Error, "[EquipmentDetail] release level text is not an integer format: %s",
                  format.c_str());
    }
    return result.text;
}

void showPart(gui::Component* pPart, bool visible)
{
    if (pPart) {
        pPart->setVisible(visible);
    }
}

void showButton(gui::Button* pButton)
{
    pButton->setVisible(true);
    pButton->setEnabled(true);
    pButton->setTouchEnabled(true);
}

} // namespace

void PrefixPanel::PrefixInfo::updateParam(const std::shared_ptr<ItemOne>& pItem)
{
    // Reset first, so that a null item leaves no flags or level text from the item shown before.
    prefixName = item::getEmptyCoreText();
    isNearRelease = false;
    hasOptions = false;
    hasOptionTable = false;
    isReleaseFuture = false;
    releaseLevelText.clear();
    showPart(frame, false);
    if (!pItem) {
        return;
    }
    showPart(frame, true);
    // An item without source data is treated as one with an empty option table.
    std::vector<PotentialPower> table =
        pItem->src ? pItem->src->potentialPowerTable : std::vector<PotentialPower>();
    prefixName = item::createPrefixName(pItem->getCoreDetails(), table);
    commonName = item::createPrefixCommonName(pItem->getCoreDetails());
    specialName = item::createPrefixSpecialName(pItem->getCoreDetails(), pItem->coreInfo);
    hasOptions = !pItem->getCoreDetails().empty();
    hasOptionTable = !table.empty();
    isReleaseFuture =
        fusion::isOptionReleaseFuture(pItem->getRarity(), static_cast<int>(pItem->getLevelCap()));
    if (isReleaseFuture) {
        // Provisional: it stays when the table is empty or when no near level is found below;
        // otherwise a later step replaces it.
        releaseLevelText = item::getLocalizedText(kTexts, "equipment_texts.option.no_releaseLevel");
    }
    if (table.empty()) {
        return;
    }
    // A negative level is raised to 0 first; cast directly, it would become a huge unsigned number
    // and every option would count as opened.
    const unsigned level = static_cast<unsigned>(std::max(pItem->getLevel(), 0));
    // With options at levels 20 and 40, an item at level 30 has one opened, since 20 is not above
    // 30.
    const bool someOpened = std::any_of(
        table.begin(), table.end(), [level](const PotentialPower& power) { return power.level <= level; });
    // The item has reached an option level but carries no options yet. The near level is then
    // shown instead of the next one, and isNearRelease makes refresh() offer the release button.
    if (!hasOptions && someOpened) {
        const unsigned near = item::getNearReleaseOptionLevel(level, table);
        if (near != 0) {
            releaseLevelText = formatReleaseLevel(near);
            isNearRelease = true;
        }
        return;
    }
    const unsigned next = item::getNextReleaseOptionLevel(level, table);
    // A next level of 0 means that no further option is to come, and a fixed text takes the place
    // of the number.
    releaseLevelText = next != 0
                           ? formatReleaseLevel(next)
                           : item::getLocalizedText(kTexts, "equipment_texts.option.next_no_releaseLevel");
}

void PrefixPanel::PrefixInfo::refresh()
{
    if (frame == nullptr) {
        return;
    }
    if (auto* pName = getComponentInChildren<gui::Label>(frame, "PrefixName")) {
        pName->setText(prefixName);
    }
    auto* pCommon = frame->findChildComponentByName<gui::Label>("PrefixCommonName");
    auto* pSpecial = frame->findChildComponentByName<gui::Label>("PrefixSpecialName");
    // The two labels are handled as a pair; a layout with only one of them is left untouched. An
    // empty name hides its label so that it takes no part in the display.
    if (pCommon && pSpecial) {
        pCommon->setText(commonName);
        pCommon->setVisible(!commonName.empty());
        pSpecial->setText(specialName);
        pSpecial->setVisible(!specialName.empty());
        refreshGroupAlign(dynamic_cast<gui::Group*>(pSpecial->getParentComponent()));
    }
    // Comes last, after the texts and the inner group have taken their new sizes.
    frame->setupAlign();
}

PrefixPanel* PrefixPanel::create(gui::Group* pRoot)
{
    auto* pPanel = new PrefixPanel();
    return engine::finishCreate(pPanel, pPanel->init(pRoot));
}

bool PrefixPanel::init(gui::Group* pRoot)
{
    if (pRoot == nullptr) {
        debug::logAssertFailure("It is necessary to set up a parent node.");
        return false;
    }
    m_pRoot = pRoot;
    m_beforeInfo.frame = getComponentInChildren<gui::Group>(pRoot, "PrefixFrame_01");
    // From here each lookup runs only if the one before succeeded, so a null at any step passes
    // down to m_pScrollArea and the single test below covers all six parts.
    m_afterInfo.frame =
        m_beforeInfo.frame ? getComponentInChildren<gui::Group>(pRoot, "PrefixFrame_02") : nullptr;
    m_pReleaseLevel =
        m_afterInfo.frame ? getComponentInChildren<gui::Label>(pRoot, "PrefixReleaseLevel") : nullptr;
    m_pRelease = m_pReleaseLevel ? getComponentInChildren<gui::Button>(pRoot, "PrefixRelease") : nullptr;
    m_pReleaseSeal = m_pRelease ? getComponentInChildren<gui::Button>(pRoot, "PrefixReleaseSeal") : nullptr;
    m_pScrollArea =
        m_pReleaseSeal ? getComponentInChildren<gui::ScrollArea>(pRoot, "PrefixScrollArea") : nullptr;
    if (m_pScrollArea == nullptr) {
        return false;
    }
    // Must be read before the first refresh, because fitScrollArea() shrinks the area; read later,
    // the limit could be a shrunken height and the area could not grow back.
    m_scrollAreaMaxHeight = m_pScrollArea->getContentSize().height;
    return true;
}

void PrefixPanel::refresh(EquipmentDetailWindow::ViewMode mode)
{
    // Both buttons start hidden, and only the single-item branch below can show one of them.
    m_pRelease->setVisible(false);
    m_pReleaseSeal->setVisible(false);
    auto* pArrow = m_pRoot->findChildComponentByName<gui::Image>("PrefixArrow");
    showPart(pArrow, m_isCompare);
    if (mode == EquipmentDetailWindow::kViewMode_Compare ||
        mode == EquipmentDetailWindow::kViewMode_CompareLevelCap) {
        // When comparing, the panel decides for itself whether it is shown: one side with options
        // is enough. In single mode m_isShown keeps the value set by the owner.
        m_isShown = m_beforeInfo.hasOptions || m_afterInfo.hasOptions;
        if (m_isShown) {
            for (PrefixInfo* pInfo : {&m_beforeInfo, &m_afterInfo}) {
                // Overwrites the stored name, so the unknown text returns only with the next
                // updateParam().
                if (pInfo->prefixName == item::getUnknownCoreText()) {
                    pInfo->prefixName = item::getEmptyCoreText();
                }
            }
        }
    } else if (mode == EquipmentDetailWindow::kViewMode_Single && m_isShown &&
               (m_canReleaseOption || m_canReleaseOptionSecondary)) {
        // The button replaces both names and the arrow. A near release takes precedence over seal
        // mode when both hold.
        if (m_beforeInfo.isNearRelease || m_isSealMode) {
            showPart(m_beforeInfo.frame, false);
            showPart(m_afterInfo.frame, false);
            showPart(pArrow, false);
            if (m_beforeInfo.isNearRelease) {
                showButton(m_pRelease);
            } else {
                m_pReleaseSeal->setVisible(true);
            }
        }
    }
    m_pRoot->setVisible(m_isShown);
    // The level text describes one item, so it is left out of comparisons and always comes from
    // the before side.
    m_pReleaseLevel->setVisible(!m_isCompare &&
                                (m_beforeInfo.hasOptionTable || m_beforeInfo.isReleaseFuture));
    m_pReleaseLevel->setText(m_beforeInfo.releaseLevelText);
    m_beforeInfo.refresh();
    m_afterInfo.refresh();
    refreshScrollArea();
    m_pRoot->setupAlign();
}

void PrefixPanel::refreshScrollArea()
{
    fitScrollArea(*m_pScrollArea, m_scrollAreaMaxHeight);
}

// With a limit of 200, content of 120 gives height 120 without a bar, and content of 260 gives
// height 200 with one. Content of exactly 200 also gets the bar. Without a group the height is 0.
void fitScrollArea(gui::ScrollArea& scrollArea, float maxHeight)
{
    // Aligned first so that the group's height is up to date when measured, and again at the end
    // because the area around it has been resized.
    scrollArea.setGroupAlign(gui::Group::kAlignVertical);
    const float contentHeight = scrollArea.getGroup() ? scrollArea.getGroup()->getContentSize().height : 0.0F;
    const float height = std::min(maxHeight, contentHeight);
    scrollArea.setContentSize(engine::Size(scrollArea.getContentSize().width, height));
    scrollArea.setScrollBarType(height >= maxHeight ? kScrollBarShown : kScrollBarHidden);
    scrollArea.setGroupAlign(gui::Group::kAlignVertical);
}

} // namespace jqv
