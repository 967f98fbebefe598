/*
 * Draws the ability rows of one list item, with an icon, a label and a level badge per row, and
 * moves a line as far as the item's level reaches. The constructor looks up the named parts once;
 * a refresh resets them to the disabled look, fills the rows while summing the progress, and
 * passes that sum to the animations. Progress is counted in rows: 2.5 means two rows passed and
 * half of the next. The line's last step can run after the view is gone, so it shares a LineMotion
 * instead of reaching into the layout.
 */
#include "sixth_sense/ui/layout/AbilityViewLayout.h"

#include "sixth_sense/AbilityTable.h"
#include "sixth_sense/ListItem.h"
#include "sixth_sense/ListSharedData.h"
#include "sixth_sense/SrcItem.h"
#include "sixth_sense/ui/layout/ItemIcon.h"
#include "sixth_sense/ui/layout/LevelIcon.h"
#include "sixth_sense/ui/ui_common.h"

#include "base/logging/Log.h"
#include "flash/action/PauseAction.h"
#include "flash/action/PlayAction.h"
#include "flash/action/SeekAction.h"
#include "flash/action/SetTimeAction.h"
#include "flash/player/FlashPlayer.h"
#include "gui/Anchor.h"
#include "gui/FlashAnimation.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace jqv::sixth_sense {
namespace {

// Keeps the line just short of the next row's mark.
constexpr float kLineSeekMargin = 1.1920929e-7f;
constexpr float kCompleteSeekShortening = 1.5f;
constexpr float kLineEaseRate = 2.0f;
const engine::Color3B kWhite(255, 255, 255);

// The first icon with the id wins; without one the path is empty.
std::string findImpossiblePath(const std::vector<ui_common::ImpossibleIcon>& icons, std::int32_t id)
{
    for (const ui_common::ImpossibleIcon& icon : icons) {
        if (icon.id == id) {
            return icon.path;
        }
    }
    return {};
}

// The numbered parts "<prefix>0", "<prefix>1", ... of a group, up to the first missing one.
template <class T> std::vector<T*> numbered(const gui::Group* pGroup, const std::string& prefix)
{
    std::vector<T*> parts;
    // The number of parts found so far is also the next number to look for. A null group skips the
    // loop and gives an empty list.
    while (pGroup) {
        T* pPart = pGroup->findChildComponentByName<T>(prefix + std::to_string(parts.size()));
        if (!pPart) {
            break;
        }
        parts.push_back(pPart);
    }
    return parts;
}

void setColor(gui::Component* pComponent, const engine::Color3B& color)
{
    // A group can lack one of its named images, so null is passed over here rather than at the
    // calls.
    if (pComponent) {
        pComponent->setColor(color);
    }
}

} // namespace

AbilityViewLayout::AbilityViewLayout(const engine::RefPtr<gui::Group>& pGroup)
{
    // Without a group the lists stay empty and the component pointers null, which the other
    // methods test before they use them.
    if (!pGroup) {
        log::push(log::System, log::Critical, "Assert failed: %s", "group ability is null.");
        return;
    }
    findComponents(*pGroup);
}

AbilityViewLayout::~AbilityViewLayout() = default;

void AbilityViewLayout::findComponents(gui::Group& group)
{
    if (auto* pFrame = group.findChildComponentByName<gui::Group>("group_item_icon")) {
        m_pItemIcon = ItemIcon::create();
        if (m_pItemIcon) {
            m_pItemIcon->setAnchor(gui::Anchor::kCenter);
            pFrame->addChildComponent(m_pItemIcon.get());
        }
    }
    m_pEffectAnimation = group.findChildComponentByName<gui::FlashAnimation>("ability_effect_flash");
    m_pCompleteAnimation =
        group.findChildComponentByName<gui::FlashAnimation>("ability_effect_complete_flash");
    m_pLineAnimation = group.findChildComponentByName<gui::FlashAnimation>("ability_line_flash");
    for (gui::Group* pIconGroup : numbered<gui::Group>(
             group.findChildComponentByName<gui::Group>("group_ability_icon"), "group_ability_icon_")) {
        // These three lists grow together, so one index serves a row in all of them. A missing
        // image keeps its place as null; skipping it would shift the rows after it.
        m_iconGroups.emplace_back(pIconGroup);
        m_abilityImages.emplace_back(pIconGroup->findChildComponentByName<gui::Image>("image_ability"));
        m_baseImages.emplace_back(pIconGroup->findChildComponentByName<gui::Image>("image_base"));
    }
    // Labels and badges are numbered on their own and may be fewer than the icon groups, so
    // refreshRows checks a row against the size of the list it is about to use.
    for (gui::Label* pLabel : numbered<gui::Label>(
             group.findChildComponentByName<gui::Group>("group_ability_label"), "ability_label_")) {
        m_labels.emplace_back(pLabel);
    }
    for (gui::Group* pFrame :
         numbered<gui::Group>(group.findChildComponentByName<gui::Group>("group_ability_level_icon_frame"),
                              "ability_level_icon_frame_")) {
        engine::RefPtr<LevelIcon> pBadge(LevelIcon::create());
        if (pBadge) {
            pBadge->setAnchor(gui::Anchor::kCenter);
            pFrame->addChildComponent(pBadge.get());
            m_levelIcons.push_back(pBadge);
        }
    }
}

void AbilityViewLayout::refresh(const ListItem& item, const Workbench& /*workbench*/)
{
    // Runs before the test below, so that an item without data leaves the rows in the disabled
    // colour instead of the previous item's highlights.
    reset();
    // refreshIcon and refreshRows dereference both without testing them again.
    if (!item.item() || !item.getSrcItem()) {
        return;
    }
    refreshIcon(item);
    // Stays empty when the level reaches no row, which then also means no burst.
    std::optional<std::size_t> lastReached;
    const float sum = refreshRows(item, lastReached);
    runAnimations(item.getItemSet()->getLevel(), sum, lastReached);
}

void AbilityViewLayout::reset()
{
    // A line step still pending from the last redraw records into the old motion.
    m_pLineMotion = std::make_shared<LineMotion>();
    if (m_pEffectAnimation) {
        m_pEffectAnimation->setVisible(false);
    }
    // refreshRows only brightens the rows that are reached, so the others keep the colour set
    // here.
    const engine::Color3B& disabled = ui_common::getDisabledColor();
    for (std::size_t index = 0; index < m_iconGroups.size(); ++index) {
        setColor(m_abilityImages[index].get(), disabled);
        setColor(m_baseImages[index].get(), disabled);
    }
    for (const auto& pLabel : m_labels) {
        pLabel->setColor(disabled);
    }
    for (const auto& pBadge : m_levelIcons) {
        pBadge->setVisible(false);
    }
}

void AbilityViewLayout::refreshIcon(const ListItem& item)
{
    if (!m_pItemIcon) {
        return;
    }
    const Item& shown = item.item()->get();
    const SrcItem& source = *item.getSrcItem();
    const ListSharedData& shared = *item.getSharedData();
    const int state = item.equipable();
    const ui_common::ItemIconSetting& setting = ui_common::getItemIconSetting();
    // Only a rarity or element mismatch looks up an icon; in another state the path stays empty.
    std::string impossible;
    if (state == ListItem::kOtherRarity) {
        impossible = findImpossiblePath(setting.rarityImpossibleIcons, shared.rarity);
    } else if (state == ListItem::kOtherElement) {
        impossible = findImpossiblePath(setting.elementImpossibleIcons, shared.element);
    }
    std::optional<MultiID> material;
    // Only an item that is not equipable gets a material: the background of the associated item
    // for the list's rarity and element. It stays empty when none is found or its background id is
    // not valid.
    if (state != ListItem::kEquipable) {
        const auto associated = source.findAssociatedItem(shared.rarity, shared.element);
        if (associated && associated->backgroundId.isValid()) {
            material = associated->backgroundId;
        }
    }
    const EquipmentIconInfo iconInfo(
        EquipmentIconInfo::kSexMyself, shown.iconId, static_cast<item::category::ID>(shown.category),
        static_cast<ItemElementType>(shown.element), shown.rarity, 0, 0, 0, 0, {}, {});
    m_pItemIcon->refresh(item.getItemSet()->getLevel(), iconInfo, source.getIconId(), impossible, material);
    m_pItemIcon->setColor(state == ListItem::kEquipable ? kWhite : ui_common::getDisabledColor());
}

// Fills the rows and returns the progress in rows. The index at walks the abilities and row walks
// the display; they drift apart when abilities of one level share a label. Only neighbours are
// merged, so the order of the table matters: levels 1, 5, 5, 10 give three rows when none is a job
// ability and each row has a label.
float AbilityViewLayout::refreshRows(const ListItem& item, std::optional<std::size_t>& lastReached)
{
    const SrcItem& source = *item.getSrcItem();
    const AbilityTable::Abilities& abilities = source.getAbilityTable().getAbilities();
    const Level level = item.getItemSet()->getLevel();
    float sum = 0.0f;
    std::size_t row = 0;
    for (std::size_t at = 0; at < abilities.size(); ++at, ++row) {
        const Ability& ability = *abilities[at];
        const Level rowLevel = ability.getLevel();
        const bool reached = level >= rowLevel;
        // A row beyond the icon groups is not recorded, because runAnimations uses this value as
        // an index into m_iconGroups.
        if (reached && row < m_iconGroups.size()) {
            lastReached = row;
        }
        if (row < m_abilityImages.size() && m_abilityImages[row]) {
            const MultiID icon = ability.getIcon();
            const std::string path =
                ui_common::formatPath(ui_common::getAbilityIconSetting().format,
                                      {std::uint32_t{icon.getUpper()}, std::uint32_t{icon.getMiddle()},
                                       std::uint32_t{icon.getLower()}},
                                      "ability_icon_setting.format");
            // An empty path sets no sprite, so that the previous item's icon does not stay in the
            // row.
            m_abilityImages[row]->setSprite(path.empty() ? nullptr : Sprite::create(path));
            if (reached) {
                m_abilityImages[row]->setColor(kWhite);
            }
        }
        if (reached && row < m_baseImages.size()) {
            setColor(m_baseImages[row].get(), kWhite);
        }
        if (row < m_labels.size()) {
            gui::Label& label = *m_labels[row];
            if (reached) {
                label.setColor(kWhite);
            }
            std::string text;
            // A job ability shows the source item's statuses instead of its own name, and does not
            // draw the following abilities of its level into its row.
            if (ability.getType() == AbilityType::JobAbility) {
                text = jobAbilityText(source);
            } else {
                text = ability.getName();
                // Leaves at on the last merged ability, so that the loop goes on after it and the
                // look at the next level below finds the following row.
                while (at + 1 < abilities.size() && abilities[at + 1]->getLevel() == rowLevel) {
                    ++at;
                    text += "/" + abilities[at]->getName();
                }
            }
            label.setText(text);
            // Comes after setText, since the scale is worked out from the size of the new text.
            scaleLabel(label);
        }
        // The badge shows the level a row still needs; reached rows keep theirs hidden, as reset
        // left it.
        if (level < rowLevel && row < m_levelIcons.size()) {
            m_levelIcons[row]->setLevel(rowLevel);
            m_levelIcons[row]->refresh();
            m_levelIcons[row]->setVisible(true);
        }
        if (reached) {
            // Behind the last ability the first one's level stands in for the next, so a table
            // with a single ability meets the equal case below and counts as one full row.
            const Level next =
                at + 1 < abilities.size() ? abilities[at + 1]->getLevel() : abilities.front()->getLevel();
            // A next row at the same level would divide zero by zero: that row counts as passed.
            if (next == rowLevel) {
                sum += 1.0f;
            } else {
                // With rows at 1, 5 and 10 and level 7, the first gives 4 / 4, the second 2 / 5
                // and the third is not reached, so the sum is 1.4. For a reached last row, next is
                // the lower first level and the minimum picks it: both differences wrap to the
                // same unsigned value, and the quotient is 1.
                const std::uint32_t passed = std::min(level, next) - rowLevel;
                const std::uint32_t span = next - rowLevel;
                sum += static_cast<float>(passed) / static_cast<float>(span);
            }
        }
    }
    return sum;
}

std::string AbilityViewLayout::jobAbilityText(const SrcItem& source) const
{
    const auto& formats = ui_common::getAbilityStatusSetting();
    std::string text;
    for (const AbilityStatus& status : source.getAbilityStatuses()) {
        const std::string name = status.toString();
        const auto found = formats.find(name);
        if (found == formats.end()) {
            log::push(log::SixthSense, log::Error, "Not found ability status setting. %s", name.c_str());
            // Skipped before the separator is added, so a status without a format leaves no stray
            // slash.
            continue;
        }
        if (!text.empty()) {
            text += "/";
        }
        text += ui_common::formatLabel(found->second, {status.getValue()});
    }
    return text;
}

void AbilityViewLayout::scaleLabel(gui::Label& label) const
{
    const engine::Size& maximum = ui_common::getAbilityIconSetting().maxSize;
    const engine::Size& size = label.getContentSize();
    // A label without a width or height keeps its scale rather than dividing by zero.
    const float scaleX = maximum.width > 0.0f && size.width > 0.0f ? maximum.width / size.width : 1.0f;
    const float scaleY = maximum.height > 0.0f && size.height > 0.0f ? maximum.height / size.height : 1.0f;
    // The smaller factor makes both sides fit and keeps the proportions: a label of 100 by 40
    // within 200 by 20 has factors 2 and 0.5 and is scaled by 0.5. When both factors are above 1,
    // the label grows.
    label.setScale(std::min(scaleX, scaleY));
}

void AbilityViewLayout::runAnimations(Level level, float sum, std::optional<std::size_t> lastReached)
{
    // Stored before the test for a line, so the motion knows the sum even when nothing can be
    // animated.
    m_pLineMotion->sum = sum;
    if (!m_pLineAnimation) {
        return;
    }
    // The actions of the previous refresh are stopped before new ones are added; otherwise two
    // seeks would move the same line, and the old burst step would still run.
    m_pLineAnimation->stop();
    if (FlashPlayer* pPlayer = m_pLineAnimation->getPlayer()) {
        pPlayer->stopAllActions();
    }
    for (gui::FlashAnimation* pAnimation : {m_pEffectAnimation.get(), m_pCompleteAnimation.get()}) {
        if (pAnimation) {
            pAnimation->setVisible(false);
            pAnimation->stop();
        }
    }
    const bool complete = level >= ui_common::getMaxLevel();
    // playBurst reads this: at the maximum level it does nothing, which leaves the stage to the
    // complete animation.
    m_pLineMotion->complete = complete;
    FlashPlayer* pLine = m_pLineAnimation->getPlayer();
    const float length = pLine ? pLine->getLength() : 0.0f;
    // Each group takes an equal share of the line's length: with 4 groups, a length of 2 and a sum
    // of 1.4, the target is 0.7 less the margin.
    const std::size_t groups = m_iconGroups.size();
    // Without icon groups there is no row mark to reach: only the burst step runs.
    const float target = groups == 0 ? 0.0f : sum * length / static_cast<float>(groups) - kLineSeekMargin;
    float duration = target * ui_common::getAbilityEffectTimeScale(level);
    if (complete && m_pCompleteAnimation) {
        m_pCompleteAnimation->setVisible(true);
        m_pCompleteAnimation->play();
        m_pCompleteAnimation->seek(0.0f);
        FlashPlayer* pComplete = m_pCompleteAnimation->getPlayer();
        // The line now takes its time from the complete animation, not from the distance it has to
        // go, so that the two run side by side.
        duration = (pComplete ? pComplete->getLength() : 0.0f) - kCompleteSeekShortening;
    }
    // The duration can be negative here, from a sum of 0 less the margin or from a complete
    // animation shorter than the shortening.
    duration = std::max(duration, 0.0f);
    // With no distance to cover or no player there is no seek to wait for, so the burst runs at
    // once. An item exactly at the first row's level comes here when the next row is higher: its
    // sum is 0, yet row 0 is reached.
    if (target <= 0.0f || !pLine) {
        playBurst(m_pEffectAnimation.get(), lastReached ? m_iconGroups[*lastReached].get() : nullptr,
                  lastReached, *m_pLineMotion);
        return;
    }
    m_pLineMotion->seekTo = target;
    m_pLineMotion->seekDuration = duration;
    // A seek of no duration would scrub over the whole length: an instant move stands in for it.
    engine::FiniteTimeAction* pMove =
        duration > 0.0f ? static_cast<engine::FiniteTimeAction*>(engine::Ease::create(
                              engine::EaseKind::Out,
                              flash::play_action::SeekAction::create(duration, 0.0f, target), kLineEaseRate))
                        : flash::play_action::SetTimeAction::create(target);
    // The burst comes after the seek; the line's player may outlive this view, so the step holds what
    // it touches.
    engine::RefPtr<gui::FlashAnimation> pEffect = m_pEffectAnimation;
    engine::RefPtr<gui::Group> pGroup = lastReached ? m_iconGroups[*lastReached] : nullptr;
    const std::shared_ptr<LineMotion> pMotion = m_pLineMotion;
    // The order counts: the player has to run for the move, and the pause holds the line at the
    // target, where it would otherwise play on, before the burst starts.
    pLine->runAction(engine::Sequence::create(
        {flash::play_action::PlayAction::create(), pMove, flash::play_action::PauseAction::create(),
         engine::Call::create([pEffect, pGroup, pMotion, lastReached] {
             playBurst(pEffect.get(), pGroup.get(), lastReached, *pMotion);
         })}));
}

void AbilityViewLayout::playBurst(gui::FlashAnimation* pEffect, gui::Group* pGroup,
                                  std::optional<std::size_t> lastReached, LineMotion& motion)
{
    // A row must have been reached, and its group and the effect must exist. The method works only
    // on what it is given, because the line's step can call it after the layout is gone.
    if (!lastReached || !pEffect || !pGroup || motion.complete) {
        return;
    }
    motion.burstGroup = lastReached;
    // One effect animation serves all the rows, so it is first moved onto the group of the reached
    // one.
    pEffect->setAnchorRect(pGroup->getAnchorRect());
    pEffect->setVisible(true);
    pEffect->play();
    // Rewinds the effect, so that a repeated refresh shows the burst from its beginning.
    pEffect->seek(0.0f);
}

} // namespace jqv::sixth_sense
