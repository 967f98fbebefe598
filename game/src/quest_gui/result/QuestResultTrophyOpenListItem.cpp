/*
 * Builds and plays one trophy row group of the opening list. init binds the layout, lays the
 * pieces out as icons in rows of five, writes name and mark, and last derives the height from the
 * number of rows. openTrophy then drives the icons: each opened piece's icon carries a notice that
 * calls openTrophy again, so one icon follows another until none is left to wait for. At that
 * point m_done is set and the completion passed to create runs, once.
 */
#include "quest_gui/result/QuestResultTrophyOpenListItem.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "quest/port/ItemModelPort.h"
#include "quest/port/ItemSummary.h"
#include "quest/port/QuestOwnerPort.h"
#include "quest_gui/icon/QuestItemIcon.h"
#include "sprite/Sprite.h"

#include <cstdint>
#include <cstdio>

namespace jqv {

namespace {

constexpr int kHorizontalCentre = static_cast<int>(gui::Anchor::kHorizontalCenter);
constexpr int kSixthSenseElement = 7;

// Makes an empty horizontal row of fixed size, centred in its parent. Null on failure, which
// setupItemList turns into a failed init.
gui::Group* createRow()
{
    gui::Group* pRow = gui::Group::create();
    if (!pRow) {
        return nullptr;
    }
    pRow->setAlign(gui::Group::kAlignHorizontal);
    pRow->setGap(QuestResultTrophyOpenListItem::kRowGap);
    pRow->setContentSize(
        engine::Size(QuestResultTrophyOpenListItem::kRowWidth, QuestResultTrophyOpenListItem::kRowHeight));
    pRow->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    pRow->setAnchor(kHorizontalCentre);
    return pRow;
}

// A component may have no child list at all; that counts as zero children.
std::size_t childCount(const gui::Component& component)
{
    const gui::Component::ComponentList* pChildren = component.getChildComponents();
    return pChildren ? pChildren->size() : 0;
}

// Joins the two halves: high 1 and low 2 give 4294967298. Each half goes through uint32 first,
// because widening a negative signed half directly would set all the upper bits.
std::uint64_t itemUID(const GmClProto::t_ItemUID& uid)
{
    return static_cast<std::uint32_t>(uid.low) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(uid.high)) << 32U);
}

} // namespace

QuestResultTrophyOpenListItem* QuestResultTrophyOpenListItem::create(const QuestTrophyOpenData& trophy,
                                                                     std::function<void()> callback)
{
    auto* pItem = new QuestResultTrophyOpenListItem(trophy, std::move(callback));
    return engine::finishCreate(pItem, pItem->init());
}

QuestResultTrophyOpenListItem::QuestResultTrophyOpenListItem(const QuestTrophyOpenData& trophy,
                                                             std::function<void()> callback)
    : m_callback(std::move(callback)), m_trophy(trophy)
{
}

QuestResultTrophyOpenListItem::~QuestResultTrophyOpenListItem()
{
    // The icons are held by shared pointers and can outlive this item, while their notice captures
    // a raw this; unbinding keeps a late notice from reaching a destroyed item.
    for (const std::shared_ptr<QuestItemIcon>& pIcon : m_icons) {
        pIcon->unbindCallbacks();
    }
}

bool QuestResultTrophyOpenListItem::init()
{
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    m_pGroupItem = m_pRoot->findChildComponentByName<gui::Group>("groupItem");
    m_pLabelName = m_pRoot->findChildComponentByName<gui::LabelTTF>("labelName");
    m_pImageMark = m_pRoot->findChildComponentByName<gui::Image>("imageMark");
    m_pImage9BG = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9BG");
    if (!m_pGroupItem || !m_pLabelName || !m_pImageMark || !m_pImage9BG) {
        return false;
    }
    // Must come before setupComponentHeight, which counts the rows made here.
    if (!setupItemList()) {
        return false;
    }
    setupTrophy();
    return setupComponentHeight();
}

// Icons of unopened pieces get an empty notice, so they do not call openTrophy when they finish.
std::shared_ptr<QuestItemIcon> QuestResultTrophyOpenListItem::createIcon(int type, bool opened)
{
    std::function<void()> nextNotice;
    if (opened) {
        // Not a strong reference: the item owns its icons and unbinds them when it goes.
        nextNotice = [this] { openTrophy(); };
    }
    return cc_make_shared(QuestItemIcon::create(QuestItemIcon::CreateParam(
        static_cast<QuestItemIcon::ItemIconDisplayType>(type), nextNotice, nullptr, nullptr, nullptr)));
}

bool QuestResultTrophyOpenListItem::setupItemList()
{
    m_pGroupItem->removeAllChildComponents();
    m_icons.clear();
    const QuestTrophyBaseItem& base = m_trophy.base;
    // Counts from the server are summed wide, so that no total overflows; a negative rest shows no
    // unopened piece.
    std::int64_t opened = 0;
    for (const auto& item : m_trophy.openItems) {
        opened += item.item_cnt;
    }
    // With itemCount 7 and two entries of counts 1 and 2, opened is 3 and unopened is 4. With
    // itemCount 2 and opened 5, the rest of -3 becomes 0.
    const std::int64_t unopened =
        std::max<std::int64_t>(static_cast<std::int64_t>(base.itemCount) - opened, 0);
    // Each opened entry takes one icon whatever its count, so the example above gives 4 + 2 = 6
    // icons, in rows of 5 and 1.
    const std::int64_t total = unopened + static_cast<std::int64_t>(m_trophy.openItems.size());
    if (total > kIconMax) {
        log::push(log::Quest, log::Warning,
                  "QuestResultTrophyOpenListItem: trophy %d has %lld pieces; %d shown", base.itemID,
                  static_cast<long long>(total), kIconMax);
    }
    gui::Group* pRow = nullptr;
    const bool sixthSense = base.kind == kKindSixthSense;
    for (std::int64_t i = 0; i < std::min<std::int64_t>(total, kIconMax); ++i) {
        // Starts a row at 0, 5, 10 and so on. With a total of 0 no row is made, and
        // setupComponentHeight then fails init.
        if (i % kIconsPerRow == 0) {
            pRow = createRow();
            if (!pRow) {
                return false;
            }
            m_pGroupItem->addChildComponent(pRow);
        }
        // Unopened pieces take the first indices. With 4 of them, i = 4 is entry 0 of openItems
        // and i = 5 is entry 1; past kIconMax it is the end of this sequence that gets no icon.
        const bool isOpened = i >= unopened;
        const auto* pOpen = isOpened ? &m_trophy.openItems[static_cast<std::size_t>(i - unopened)] : nullptr;
        int type = QuestItemIcon::kDisplayTrophyImpossible;
        // The full flag selects the gift variant of the display type, for both kinds of trophy.
        if (pOpen) {
            const bool full = pOpen->add_space_is_full != 0;
            type =
                sixthSense
                    ? (full ? QuestItemIcon::kDisplaySixthSenseGift : QuestItemIcon::kDisplaySixthSenseOpen)
                    : (full ? QuestItemIcon::kDisplayTrophyGift : QuestItemIcon::kDisplayTrophyOpen);
        }
        const std::shared_ptr<QuestItemIcon> pIcon = createIcon(type, isOpened);
        if (!pIcon) {
            continue;
        }
        if (!pOpen) {
            pIcon->setupTrophyIcon(static_cast<int>(base.rarity), base.iconID);
        } else if (sixthSense) {
            const EquipmentIconInfo info(FeaturePorts::get<QuestOwnerPort>().getSex(), pOpen->icon_id, 0,
                                         static_cast<ItemElementType>(kSixthSenseElement), 0, 0, 0, 0, 0, {},
                                         {});
            pIcon->setupIcon(info, 0, MultiID(static_cast<std::uint32_t>(base.itemID)));
        } else {
            // Only an entry that went into the inventory can be looked up there. If the lookup
            // finds nothing, the icon still gets its trophy picture below.
            if (pOpen->add_space_is_full == 0) {
                if (const auto pItem =
                        FeaturePorts::get<ItemModelPort>().findInventoryItem(itemUID(pOpen->item_uid))) {
                    pIcon->setupIcon(*pItem);
                }
            }
            pIcon->setupTrophyIcon(static_cast<int>(base.rarity), base.iconID);
        }
        pRow->addChildComponent(pIcon.get());
        // openTrophy follows the order of this list, so the icons open in the order they are laid
        // out.
        m_icons.push_back(pIcon);
    }
    return true;
}

void QuestResultTrophyOpenListItem::setupTrophy()
{
    char text[512];
    // snprintf cuts a name that is too long at 511 characters and still terminates it.
    std::snprintf(text, sizeof(text), "%s x %d", m_trophy.base.itemName.c_str(), m_trophy.base.itemCount);
    m_pLabelName->setText(text);
    const float width = m_pLabelName->getContentSize().width;
    // A label 400 wide is scaled by 300 / 400 = 0.75 to fit; a narrower one keeps its scale.
    if (width > kNameWidthMax) {
        m_pLabelName->setScale(kNameWidthMax / width);
    }
    const std::string mark = FeaturePorts::get<ItemModelPort>().createLotItemResourcePathSubject(
        static_cast<int>(m_trophy.base.rarity), m_trophy.base.iconID);
    // Without a path or a loadable sprite, the picture from the layout stays.
    if (Sprite* pSprite = mark.empty() ? nullptr : Sprite::create(mark)) {
        m_pImageMark->setSprite(pSprite);
    }
}

bool QuestResultTrophyOpenListItem::setupComponentHeight()
{
    const std::size_t rows = childCount(*m_pGroupItem);
    if (rows == 0) {
        return false;
    }
    // With the group at 40, a gap of 5 and two rows, the height is 40 + (5 + 90) * 2 + 8 = 238.
    // The background then gets that height less its own top offset.
    const float height = m_pGroupItem->getAnchorRect().top +
                         (m_pGroupItem->getGap() + kRowHeight) * static_cast<float>(rows) + kBottomMargin;
    const float width = m_pRoot->getContentSize().width;
    m_pRoot->setContentSize(engine::Size(width, height));
    m_pImage9BG->set9SliceScaleSize(engine::Size(width, height - m_pImage9BG->getAnchorRect().top));
    return true;
}

void QuestResultTrophyOpenListItem::openTrophy()
{
    // Starts the first icon not yet opened and waits for its notice, unless everything opens at
    // once or this icon needs no waiting, in which case the next one starts in the same call.
    for (const std::shared_ptr<QuestItemIcon>& pIcon : m_icons) {
        if (pIcon->isOpened()) {
            continue;
        }
        pIcon->startOpenAction(true);
        if (!m_openAtOnce && !pIcon->isOpneEffectAtOnce()) {
            return;
        }
    }
    // All icons have been started, but one still running holds the completion back.
    for (const std::shared_ptr<QuestItemIcon>& pIcon : m_icons) {
        if (!pIcon->isOpened() && pIcon->isOpenActionRunning()) {
            return;
        }
    }
    if (m_done) {
        return;
    }
    // Set before the callback, because the window's walk runs inside it and checks isDone; with
    // the flag still false it would open this same item again.
    m_done = true;
    if (m_callback) {
        m_callback();
    }
}

} // namespace jqv
