/*
 * Shows the name and status values of an option, each value beside its signed share, or a single
 * label when the name is the empty-core text. Creation puts both the layout root and that label
 * into the caller's group, and a refresh decides which of them is visible. Values and widgets are
 * matched by position alone: one index selects the status field, the name prefix and the
 * component, so these tables must keep the same order. New parameters are only stored and reach
 * the screen with the next refresh.
 */
#include "item_option/EquipmentPrefixStatusArea.h"

#include "base/logging/Log.h"
#include "gui/Anchor.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/Rect.h"
#include "gui/WindowFactory.h"
#include "item/ItemPrefixName.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include <algorithm>

namespace jqv {
namespace {

using common::gmcl::BasicStatus;

// The field each component shows, in the components' order.
constexpr std::array<std::int32_t BasicStatus::*, EquipmentPrefixStatusArea::kComponentCount> kFields = {
    &BasicStatus::hitPoint,    &BasicStatus::attack,       &BasicStatus::defense,
    &BasicStatus::magicAttack, &BasicStatus::magicDefense, &BasicStatus::hitRate,
    &BasicStatus::avoidRate,   &BasicStatus::criticalRate, &BasicStatus::lightAttack,
    &BasicStatus::darkAttack,  &BasicStatus::fireAttack,   &BasicStatus::waterAttack,
    &BasicStatus::windAttack,  &BasicStatus::earthAttack};

// Gives null both for a missing part and for one of another type, so callers need a single check.
template <class T> T* partOf(const gui::Component& root, const std::string& name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

} // namespace

// Prefixes for the part names in the layout, in the order of the field table: index 6 pairs
// "Avoidance" with avoidRate. Inserting or moving an entry here alone would show values under the
// wrong heading.
const std::array<const char*, EquipmentPrefixStatusArea::kComponentCount>&
EquipmentPrefixStatusArea::componentNames()
{
    static const std::array<const char*, kComponentCount> kNames = {
        "HitPoint", "Attack", "Defense", "MagicAttack", "MagicDefense", "HitRate", "Avoidance",
        "Critical", "Light",  "Dark",    "Fire",        "Water",        "Wind",    "Earth"};
    return kNames;
}

// Looks up four parts by suffix, for "Attack" these are AttackValue, AttackDiffValue, AttackFrame
// and AttackDiffFrame. The members are set only once all four are found, so a failed call leaves
// them as they were.
bool EquipmentPrefixStatusArea::StatusComponent::attach(const gui::Component& root, const std::string& name)
{
    auto* pValue = partOf<gui::LabelTTF>(root, name + "Value");
    auto* pDiffValue = partOf<gui::LabelTTF>(root, name + "DiffValue");
    auto* pFrame = partOf<gui::Group>(root, name + "Frame");
    auto* pDiffFrame = partOf<gui::Group>(root, name + "DiffFrame");
    if (!pValue || !pDiffValue || !pFrame || !pDiffFrame) {
        return false;
    }
    m_pValue = pValue;
    m_pDiffValue = pDiffValue;
    m_pFrame = pFrame;
    m_pDiffFrame = pDiffFrame;
    return true;
}

// The share is shown with its sign and a matching colour: 5 becomes "+5", -5 becomes "-5" and 0 a
// bare "-". The minus is written by hand before the magnitude, so -2147483648 prints 2147483648
// after it, which 32 bits could not hold.
void EquipmentPrefixStatusArea::StatusComponent::refresh(std::int32_t value, std::int32_t share)
{
    m_pValue->setText(std::to_string(value));
    if (share == 0) {
        m_pDiffValue->setText("-");
        m_pDiffValue->setFontFillColor(EquipmentDetailWindow::s_normalTextColor);
    } else if (share > 0) {
        m_pDiffValue->setText("+" + std::to_string(share));
        m_pDiffValue->setFontFillColor(EquipmentDetailWindow::s_diffGreaterColor);
    } else {
        // Widened, so that the magnitude of the lowest value fits.
        m_pDiffValue->setText("-" + std::to_string(-std::int64_t{share}));
        m_pDiffValue->setFontFillColor(EquipmentDetailWindow::s_diffLessColor);
    }
    // Aligned last, because the new texts can differ in length from the old ones.
    m_pFrame->setupAlign();
    m_pDiffFrame->setupAlign();
}

EquipmentPrefixStatusArea* EquipmentPrefixStatusArea::create(gui::Group* pGroup)
{
    auto* pArea = new EquipmentPrefixStatusArea();
    return engine::finishCreate(pArea, pArea->init(pGroup));
}

bool EquipmentPrefixStatusArea::init(gui::Group* pGroup)
{
    if (pGroup == nullptr) {
        return false;
    }
    m_pBaseGroup = pGroup;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    m_pEmptyLabel = gui::LabelTTF::create(item::getEmptyCoreText(), "", kEmptyFontSize);
    if (!m_pRoot || !m_pEmptyLabel) {
        log::push(log::Item, log::Error, "Failed to initialize EquipmentPrefixStatusArea. %s", kLayoutFile);
        return false;
    }
    m_pBaseGroup->addChildComponent(m_pRoot.get());
    m_pEmptyLabel->setAnchorPoint(engine::Vec2(0.0F, 1.0F));
    m_pEmptyLabel->setAnchor(static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kTop));
    m_pEmptyLabel->setAnchorRect(gui::Rect(0.0F, 0.0F, 0.0F, 0.0F));
    m_pEmptyLabel->setFontFillColor(engine::Color3B(0, 0, 0));
    m_pBaseGroup->addChildComponent(m_pEmptyLabel.get());
    if (!attachComponent()) {
        log::push(log::Item, log::Error, "Failed to attach EquipmentPrefixStatusArea. %s", kLayoutFile);
        return false;
    }
    return true;
}

// Needs the root and the empty label, so it runs after both exist. It stops at the first component
// with a missing part, and the creation fails with it.
bool EquipmentPrefixStatusArea::attachComponent()
{
    m_pPrefixName = partOf<gui::LabelTTF>(*m_pRoot, "PrefixName");
    if (m_pPrefixName == nullptr) {
        return false;
    }
    m_pEmptyLabel->setText(item::getEmptyCoreText());
    for (std::size_t at = 0; at < kComponentCount; ++at) {
        if (!m_components[at].attach(*m_pRoot, componentNames()[at])) {
            return false;
        }
    }
    return true;
}

void EquipmentPrefixStatusArea::updateParams(const std::string& name, const common::gmcl::BasicStatus& status,
                                             const common::gmcl::BasicStatus& share)
{
    m_name = name;
    m_status = status;
    m_share = share;
}

void EquipmentPrefixStatusArea::refresh()
{
    // The name alone picks the view: the empty-core text shows the label, another name shows the
    // layout, and a name of no characters hides the whole group.
    const bool empty = m_name == item::getEmptyCoreText();
    m_pEmptyLabel->setVisible(empty);
    m_pRoot->setVisible(!empty);
    // The group takes the size of whichever child is shown, so the hidden one does not claim room.
    m_pBaseGroup->setContentSize(empty ? m_pEmptyLabel->getContentSize() : m_pRoot->getContentSize());
    m_pBaseGroup->setVisible(!m_name.empty());
    m_pPrefixName->setText(m_name);
    for (std::size_t at = 0; at < kComponentCount; ++at) {
        m_components[at].refresh(m_status.*kFields[at], m_share.*kFields[at]);
    }
}

// Takes the bare prefix, such as "Dark", without a suffix. Its position in the name table, here 9,
// is also the component's index; an unknown name gives null. The pointer leads into this area and
// must not outlive it.
const EquipmentPrefixStatusArea::StatusComponent*
EquipmentPrefixStatusArea::findComponent(const std::string& name) const
{
    const auto& names = componentNames();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? nullptr : &m_components[static_cast<std::size_t>(found - names.begin())];
}

} // namespace jqv
