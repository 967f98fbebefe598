/*
 * Makes quest reward icons from promised rewards through QuestRewardIconBoard and from granted
 * ones through QuestRewardIconResult, and checks which parts each kind shows, which display type
 * it gets and when its opening plays. The helpers promised() and granted() supply the input, and
 * the Inventory port answers the item lookups and builds the lot item paths. SetUp stores the
 * pictures those paths lead to, so the rarities and icon ids in the helpers have to agree with the
 * file names there.
 */
#include "../QuestGuiFixture.h"

#include "quest_gui/icon/QuestRewardIcon.h"
#include "quest_gui/icon/QuestRewardIconBoard.h"
#include "quest_gui/icon/QuestRewardIconResult.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "quest/QuestRewardRecord.h"
#include "quest/QuestRewardSrcBase.h"
#include "quest/port/ItemModelPort.h"
#include "quest/port/ItemSummary.h"

#include <map>

namespace {

using jqv::QuestItemIcon;
using jqv::QuestRewardIcon;
using jqv::QuestRewardIconBoard;
using jqv::QuestRewardIconResult;

constexpr const char* kKind2Picture = "gui/quest/result/icon/icon_002.png";
constexpr const char* kKind9Picture = "gui/quest/result/icon/icon_009.png";

// The inventory and the lot item pictures of the item model.
class Inventory : public jqv::ItemModelPort {
public:
    // A uid that is not in the map gives null, so an empty map stands for an inventory holding
    // none of the granted items.
    std::shared_ptr<jqv::ItemSummary> findInventoryItem(std::uint64_t uid) const override
    {
        const auto found = items.find(uid);
        return found == items.end() ? nullptr : found->second;
    }
    // Rarity comes before the icon id: rarity 6 with icon 44 gives "lotitem/6_44.png", one of the
    // files SetUp stores.
    std::string createLotItemResourcePathIcon(int rarity, int iconID) const override
    {
        return "lotitem/" + std::to_string(rarity) + "_" + std::to_string(iconID) + ".png";
    }

    // Keyed by item uid. Tests fill it through m_pInventory before they make an icon or its
    // parameters.
    std::map<std::uint64_t, std::shared_ptr<jqv::ItemSummary>> items;
};

// The item is filled in for every kind, so where no item icon is expected it is the kind that
// rules it out and not a lack of item data.
jqv::QuestRewardSrcBase promised(int kind, int param = 0)
{
    jqv::QuestRewardSrcBase source;
    source.kind = kind;
    source.param = param;
    source.item.itemID = 777;
    source.item.iconID = 12;
    source.item.rarity = 3;
    return source;
}

jqv::QuestRewardRecord granted(int kind, bool sentToGift)
{
    jqv::QuestRewardRecord record;
    record.kind = kind;
    record.param = 1;
    record.item.itemID = 777;
    // The uid needs more than 32 bits on purpose: cut to 32 bits it would be 2 and miss the
    // inventory entry the tests store.
    record.item.uidItemUID = 0x100000002ULL;
    record.item.sendGift = sentToGift ? 1 : 0;
    record.item.iconID = 12;
    record.item.rarity = 3;
    // The lot item the reward came in has its own rarity and icon id, different from the 3 and 12
    // above, so a picture path tells which of the two was used.
    record.item.fromItemRarity = 6;
    record.item.fromItemIconID = 44;
    return record;
}

class QuestRewardIconTest : public questgui::QuestGuiFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        for (const char* pPath : {"gui/quest/result/icon/icon_001.png", kKind2Picture, kKind9Picture,
                                  "lotitem/6_44.png", "lotitem/3_12.png"}) {
            package.file(pPath, png(8, 8, engine::Color4B(200, 100, 0, 255)));
        }
        start(package);
    }

    // The raw pointer stays here so tests can fill the map, while the unique_ptr below takes
    // ownership. It has to be declared first, because members are initialised in order and
    // m_inventory reads it.
    Inventory* m_pInventory = new Inventory();
    testkit::ScopedPort<jqv::ItemModelPort> m_inventory{std::unique_ptr<jqv::ItemModelPort>(m_pInventory)};
};

TEST_F(QuestRewardIconTest, AnIconCanBeMadeForTheItemKindsAndForKindsWithAPicture)
{
    // Kinds 1, 2 and 9 have a picture in the package. Kinds 4, 5 and 17 have none there and are
    // still accepted, since they show an item instead; 0 and 3 are refused.
    const std::map<int, bool> cases = {{0, false}, {1, true}, {2, true}, {3, false},
                                       {4, true},  {5, true}, {9, true}, {17, true}};
    for (const auto& [kind, expected] : cases) {
        EXPECT_EQ(expected, QuestRewardIcon::canCreateIcon(kind)) << kind;
    }
}

TEST_F(QuestRewardIconTest, APromisedRewardShowsItsKindPictureItsCountOrItsItem)
{
    // The count depends on kind and param together: kind 2 hides it at 0 and shows it at 150,
    // while kind 9 hides it even at 150. The type column is compared only in rows that show an
    // item.
    const struct {
        int kind;
        int param;
        bool picture;
        bool count;
        bool item;
        QuestItemIcon::ItemIconDisplayType type;
    } cases[] = {
        {1, 3, true, true, false, QuestItemIcon::kDisplayEquipment},
        {2, 0, true, false, false, QuestItemIcon::kDisplayEquipment},
        {2, 150, true, true, false, QuestItemIcon::kDisplayEquipment},
        {9, 150, true, false, false, QuestItemIcon::kDisplayEquipment},
        {4, 0, false, false, true, QuestItemIcon::kDisplayEquipment},
        {5, 0, false, false, true, QuestItemIcon::kDisplayTrophy},
        {17, 0, false, false, true, QuestItemIcon::kDisplaySixthSense},
    };
    for (const auto& c : cases) {
        const auto pIcon =
            jqv::cc_make_shared(QuestRewardIconBoard::create(promised(c.kind, c.param), nullptr));
        ASSERT_NE(nullptr, pIcon) << c.kind;
        EXPECT_EQ(c.picture, pIcon->getImageBG()->isVisible()) << c.kind;
        EXPECT_EQ(c.count, pIcon->getLabelNumber()->isVisible()) << c.kind;
        if (c.count) {
            EXPECT_EQ(c.param, pIcon->getLabelNumber()->getNumber()) << c.kind;
        }
        EXPECT_EQ(c.item, pIcon->getGroupIconBase()->isVisible()) << c.kind;
        EXPECT_EQ(c.item, pIcon->getItemIcon() != nullptr) << c.kind;
        if (c.item) {
            EXPECT_EQ(c.type, pIcon->getItemIcon()->getDisplayType()) << c.kind;
            EXPECT_TRUE(pIcon->getItemIcon()->isOpened()) << c.kind;
        }
    }
    EXPECT_EQ(kKind2Picture, jqv::cc_make_shared(QuestRewardIconBoard::create(promised(2), nullptr))
                                 ->getImageBG()
                                 ->getResourcePath());
}

TEST_F(QuestRewardIconTest, KindZeroAndAKindWithoutPictureMakeNoIconAndFailASetup)
{
    EXPECT_EQ(nullptr, QuestRewardIconBoard::create(promised(0), nullptr));
    EXPECT_EQ(nullptr, QuestRewardIconBoard::create(promised(3), nullptr));

    // A refused setup returns false but leaves the icon usable: after kind 3 fails, the same icon
    // accepts kind 1 with param 8 and shows 8.
    const auto pIcon = jqv::cc_make_shared(QuestRewardIconBoard::create(promised(2, 5), nullptr));
    ASSERT_NE(nullptr, pIcon);
    EXPECT_FALSE(pIcon->setup(QuestRewardIconBoard::createParam(promised(3), nullptr)));
    EXPECT_TRUE(pIcon->setup(QuestRewardIconBoard::createParam(promised(1, 8), nullptr)));
    EXPECT_EQ(8, pIcon->getLabelNumber()->getNumber());
}

TEST_F(QuestRewardIconTest, AGrantedRewardTakesItsDisplayTypeFromItsKindAndTheGiftBox)
{
    // Only kinds 5 and 17 that were not sent to the gift box begin closed, as they wait for
    // startAction. Sent to the gift box they are open from the start, and kind 4 is open either
    // way.
    const struct {
        int kind;
        bool sent;
        QuestItemIcon::ItemIconDisplayType type;
        bool opened;
    } cases[] = {
        {4, false, QuestItemIcon::kDisplayEquipment, true},
        {4, true, QuestItemIcon::kDisplayEquipmentGift, true},
        {5, false, QuestItemIcon::kDisplayTrophyOpen, false},
        {5, true, QuestItemIcon::kDisplayTrophyGift, true},
        {17, false, QuestItemIcon::kDisplaySixthSenseOpen, false},
        {17, true, QuestItemIcon::kDisplaySixthSenseGift, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type, QuestRewardIconResult::createParam(granted(c.kind, c.sent)).displayType) << c.kind;
        const auto pIcon = jqv::cc_make_shared(QuestRewardIconResult::create(granted(c.kind, c.sent)));
        ASSERT_NE(nullptr, pIcon) << c.kind;
        EXPECT_EQ(c.opened, pIcon->getItemIcon()->isOpened()) << c.kind << c.sent;
        // Kind 17 gets a gift display type when sent, yet its gift picture stays hidden; only
        // kinds 4 and 5 show one.
        EXPECT_EQ(c.sent && c.kind != 17, pIcon->getItemIcon()->getImageGift()->isVisible()) << c.kind;
    }
    // Kind 2 shows no item, so the sent flag does not turn its display type into a gift one.
    EXPECT_EQ(QuestItemIcon::kDisplayEquipment,
              QuestRewardIconResult::createParam(granted(2, true)).displayType);
}

TEST_F(QuestRewardIconTest, AGrantedTrophyShowsTheLotItemItCameInAndOpensOnStartAction)
{
    auto pOwned = std::make_shared<jqv::ItemSummary>();
    pOwned->level = 35;
    // Rarity 7 differs from both rarities in the record, so the path "lotitem/6_44.png" below can
    // only come from the record's own lot item fields and not from the owned item.
    pOwned->rarity = 7;
    m_pInventory->items[0x100000002ULL] = pOwned;

    const auto pIcon = onStage(QuestRewardIconResult::create(granted(5, false)));
    ASSERT_NE(nullptr, pIcon);
    EXPECT_EQ(35, QuestRewardIconResult::createParam(granted(5, false)).iconInfo.getLevel());
    QuestItemIcon* pItem = pIcon->getItemIcon();
    EXPECT_TRUE(pItem->getImageTrophyIcon()->isVisible());
    EXPECT_EQ("lotitem/6_44.png", pItem->getImageTrophyIcon()->getResourcePath());

    pIcon->startAction();
    EXPECT_TRUE(pItem->isOpenActionRunning());
    // The icon is raised while it opens and drops back to 0 when the action ends, which happens
    // within the half second run here.
    EXPECT_EQ(QuestRewardIcon::kOpeningZOrder, pIcon->getLocalZOrder());
    harness().runFor(0.5);
    EXPECT_TRUE(pIcon->isActionEnd());
    EXPECT_EQ(0, pIcon->getLocalZOrder());
}

TEST_F(QuestRewardIconTest, AGrantedRewardInTheGiftBoxNeverLooksAtTheInventoryAndDoesNotOpen)
{
    auto pOwned = std::make_shared<jqv::ItemSummary>();
    pOwned->level = 35;
    m_pInventory->items[0x100000002ULL] = pOwned;
    // The entry is in the inventory in both lines. The sent reward still gets level 0, and the
    // kept one gets 35, which proves that the entry could be found.
    EXPECT_EQ(0, QuestRewardIconResult::createParam(granted(5, true)).iconInfo.getLevel());
    EXPECT_EQ(35, QuestRewardIconResult::createParam(granted(4, false)).iconInfo.getLevel());

    for (const int kind : {4, 5, 17}) {
        // Kind 4 is kept and kinds 5 and 17 are sent, the three combinations that are already
        // open. With nothing to open, startAction starts no action and isActionEnd stays false
        // right after it, so it cannot serve as a finished signal for these icons.
        const auto pIcon = jqv::cc_make_shared(QuestRewardIconResult::create(granted(kind, kind != 4)));
        ASSERT_NE(nullptr, pIcon) << kind;
        pIcon->startAction();
        EXPECT_FALSE(pIcon->getItemIcon()->isOpenActionRunning()) << kind;
        EXPECT_FALSE(pIcon->isActionEnd()) << kind;
    }
}

TEST_F(QuestRewardIconTest, AGrantedSixthSensePlaysItsGetAnimationOnStartAction)
{
    const auto pIcon = jqv::cc_make_shared(QuestRewardIconResult::create(granted(17, false)));
    ASSERT_NE(nullptr, pIcon);
    EXPECT_FALSE(pIcon->getItemIcon()->isOpened());
    ASSERT_NE(nullptr, pIcon->getItemIcon()->getSixthSenseIcon());

    // Without the sixth sense its animation ends at once.
    pIcon->startAction();
    // No frame is run in between: the icon is open and its action over as soon as startAction
    // returns.
    EXPECT_TRUE(pIcon->getItemIcon()->isOpened());
    EXPECT_TRUE(pIcon->isActionEnd());
}

TEST_F(QuestRewardIconTest, ALayoutWithoutOneOfItsPartsMakesNoIcon)
{
    for (const char* pPart : {"imageBG", "bmfontLabelNum", "groupFrame", "groupIconBase"}) {
        defineLayout(QuestRewardIcon::kLayoutFile, questgui::without(QuestRewardIcon::kLayoutFile, pPart));
        // Kind 2 gets an icon from the full layout, so null comes from the missing part. Even
        // groupIconBase is required, although kind 2 never shows an item in it.
        EXPECT_EQ(nullptr, QuestRewardIconBoard::create(promised(2), nullptr)) << pPart;
    }
}

} // namespace
