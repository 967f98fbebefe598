/*
 * Builds a trophy row whose height follows the number of icons in it. init collects the layout's
 * parts, addIcons fills the vertical group with horizontal groups of icons, and getItemLineNum
 * then counts those groups to set the height, so the icons must come before the sizing. A row that
 * ends up without an icon makes init fail, and create gives null. The title picture is optional:
 * without one the layout's own stays.
 */
#include "quest_gui/trophy/QuestTrophyItemOpen.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "network/port/FeaturePorts.h"
#include "quest/QuestRewardSrcBase.h"
#include "quest/port/ItemModelPort.h"
#include "quest_gui/icon/QuestRewardIconBoard.h"
#include "sprite/Sprite.h"

namespace jqv {

namespace {

constexpr float kRowGap = 5.0F;
const engine::Size kRowSize(470, 90);
constexpr float kBaseHeight = 80.0F;
constexpr float kRowHeight = 95.0F;

// Shared by all rows, so the warning about capped icons is logged once per run of the program.
bool s_capLogged = false;

} // namespace

QuestTrophyItemOpen* QuestTrophyItemOpen::create(const QuestTrophyBaseItem& item)
{
    auto* pRow = new QuestTrophyItemOpen(item);
    return engine::finishCreate(pRow, pRow->init());
}

bool QuestTrophyItemOpen::isAcceptedRarity(unsigned rarity)
{
    // 0xFFFFFFFF is -1 held in an unsigned, the value the trophy box sorts last.
    return rarity <= 2 || rarity == 0xFFFFFFFFU;
}

int QuestTrophyItemOpen::getItemLineNum() const
{
    // Counts the horizontal groups, not the icons: 12 icons make 3 lines.
    return m_pGroupItem ? static_cast<int>(m_pGroupItem->getChildren().size()) : 0;
}

bool QuestTrophyItemOpen::init()
{
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath));
    if (!m_pRoot) {
        return false;
    }
    m_pGroupItem = m_pRoot->findChildComponentByName<gui::Group>("vgroupItem");
    m_pLabelTrophyName = m_pRoot->findChildComponentByName<gui::Label>("labelTrophyName");
    m_pImageTrophyTitle = m_pRoot->findChildComponentByName<gui::Image>("imageTrophyTitle");
    if (!m_pGroupItem || !m_pLabelTrophyName || !m_pImageTrophyTitle || !isAcceptedRarity(m_item.rarity)) {
        return false;
    }
    addIcons();
    m_pLabelTrophyName->setText(m_item.itemName + " x " + std::to_string(m_item.itemCount));
    const float width = m_pLabelTrophyName->getContentSize().width;
    // Only names that are too wide are scaled: at a width of 400 the scale is 300 / 400 = 0.75,
    // which brings the label to 300.
    if (width > kMaxNameWidth) {
        m_pLabelTrophyName->setScale(kMaxNameWidth / width);
    }
    setupTitle();
    const int rows = getItemLineNum();
    // Reached when the count is 0 or less, or when no icon could be created.
    if (rows == 0) {
        return false;
    }
    // 95 is a line's height of 90 plus the gap of 5, and the last line has no gap after it. One
    // line gives 80 + 95 - 5 = 170, three give 80 + 285 - 5 = 360.
    m_pRoot->setContentSize(engine::Size(m_pRoot->getContentSize().width,
                                         kBaseHeight + kRowHeight * static_cast<float>(rows) - kRowGap));
    return true;
}

void QuestTrophyItemOpen::addIcons()
{
    m_pGroupItem->removeAllChildComponents();
    if (m_item.itemCount > kMaxIcons && !s_capLogged) {
        s_capLogged = true;
        log::push(log::Quest, log::Warning, "QuestTrophyItemOpen: a trophy of %d shows %d icons",
                  m_item.itemCount, kMaxIcons);
    }
    // All icons are made from this one source, which carries the trophy's full count, not 1 per
    // icon.
    QuestRewardSrcBase source;
    source.kind = m_item.kind;
    source.item.itemID = m_item.itemID;
    source.item.count = m_item.itemCount;
    source.item.rarity = static_cast<int>(m_item.rarity);
    source.item.iconID = m_item.iconID;
    // A count of 250 gives 100 icons, which is 20 lines of five.
    const int icons = std::min(m_item.itemCount, kMaxIcons);
    gui::Group* pRow = nullptr;
    for (int i = 0; i < icons; ++i) {
        QuestRewardIconBoard* pIcon = QuestRewardIconBoard::create(source, nullptr);
        if (!pIcon) {
            continue;
        }
        pIcon->setAnchorPoint(engine::Vec2(0, 1));
        // A new line starts at icons 0, 5, 10 and so on. The test for a null pRow covers a failed
        // icon 0: the first icon that is made still gets a line. As the group is created only once
        // an icon exists, getItemLineNum does not count empty lines.
        if (i % kIconsPerRow == 0 || !pRow) {
            pRow = gui::Group::create();
            pRow->setAlign(gui::Group::kAlignHorizontal);
            pRow->setGap(kRowGap);
            pRow->setContentSize(kRowSize);
            pRow->setAnchorPoint(engine::Vec2(0.5F, 0));
            m_pGroupItem->addChildComponent(pRow);
        }
        pRow->addChildComponent(pIcon);
    }
}

void QuestTrophyItemOpen::setupTitle()
{
    const std::string path = FeaturePorts::get<ItemModelPort>().createLotItemResourcePathSubject(
        static_cast<int>(m_item.rarity), m_item.iconID);
    if (path.empty()) {
        return;
    }
    if (Sprite* pPicture = Sprite::create(path)) {
        m_pImageTrophyTitle->setSprite(pPicture);
    }
}

} // namespace jqv
