/*
 * Keeps a row of icon slots in a group and shows one per item category. Setting the categories
 * stores them in the slots and switches visibility, adding slots when there are too few. A later
 * refresh loads the sprites of the visible slots and aligns the group, so it has to follow each
 * change of categories before the new icons appear.
 */
#include "item_select/EquipmentCategoryIconList.h"

#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "item/ItemPaths.h"
#include "sprite/Sprite.h"

namespace jqv {

std::shared_ptr<EquipmentCategoryIconList::Record>
EquipmentCategoryIconList::Record::create(const std::shared_ptr<gui::Component>& pParent)
{
    if (!pParent) {
        return nullptr;
    }
    auto pRecord = std::make_shared<Record>();
    pRecord->image = cc_make_shared(gui::Image::create());
    if (!pRecord->image) {
        return nullptr;
    }
    pRecord->image->setAnchor(static_cast<int>(gui::Anchor::kVerticalCenter));
    // The image is anchored at the middle of its left edge.
    pRecord->image->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    pParent->addChildComponent(pRecord->image.get());
    return pRecord;
}

EquipmentCategoryIconList::Record::~Record()
{
    if (image) {
        // The group holds the image as a child, so dropping the slot alone would not take the icon
        // out of the row.
        image->removeFromParent();
    }
}

std::shared_ptr<EquipmentCategoryIconList>
EquipmentCategoryIconList::create(const std::shared_ptr<gui::Group>& pGroup, unsigned int count)
{
    auto pList = std::make_shared<EquipmentCategoryIconList>();
    return pList->init(pGroup, count) ? pList : nullptr;
}

EquipmentCategoryIconList::~EquipmentCategoryIconList() = default;

bool EquipmentCategoryIconList::init(const std::shared_ptr<gui::Group>& pGroup, unsigned int count)
{
    if (!pGroup) {
        return false;
    }
    m_pGroup = pGroup;
    resizeRecord(count);
    return true;
}

void EquipmentCategoryIconList::resizeRecord(unsigned int count)
{
    // Growing adds null slots, which the loop fills. Shrinking drops slots from the end. A slot
    // whose creation failed stays null and is tried again at the next resize, which is why the
    // other methods check for null.
    m_records.resize(count);
    for (auto& pRecord : m_records) {
        if (!pRecord) {
            pRecord = Record::create(m_pGroup);
        }
    }
}

void EquipmentCategoryIconList::setupDisplayCategories(const std::vector<item::category::ID>& categories)
{
    if (categories.empty()) {
        for (const auto& pRecord : m_records) {
            if (pRecord) {
                pRecord->image->setVisible(false);
            }
        }
        return;
    }
    if (m_records.size() < categories.size()) {
        resizeRecord(static_cast<unsigned int>(categories.size()));
    }
    std::size_t index = 0;
    for (; index < categories.size() && index < m_records.size(); ++index) {
        const auto& pRecord = m_records[index];
        if (!pRecord) {
            break;
        }
        pRecord->category = categories[index];
        pRecord->image->setVisible(true);
    }
    // The slots after the last one filled are hidden: with 5 slots and 3 categories, slots 0 to 2
    // show and 3 and 4 are hidden.
    for (; index < m_records.size(); ++index) {
        if (const auto& pRecord = m_records[index]) {
            pRecord->image->setVisible(false);
        }
    }
}

void EquipmentCategoryIconList::refresh()
{
    for (const auto& pRecord : m_records) {
        if (pRecord && pRecord->image->isVisible()) {
            pRecord->image->setSprite(Sprite::create(item::generatePathFromItemCategory(pRecord->category)));
        }
    }
    // Alignment comes last, once the visible icons have their new sprites.
    m_pGroup->setupAlign();
}

} // namespace jqv
