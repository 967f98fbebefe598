/*
 * Checks how the character detail's six equipment icons are filled, animated and tapped. The own
 * character's items come from the local item boxes and show as soon as refresh() returns, while
 * another character's are asked for over a scripted web server and arrive some frames later. A
 * typical test sets up the boxes or the server's answer, names the target through visitDetail(),
 * calls refresh() and then reads the icons' item UIDs, where 0 stands for an empty slot. For
 * another character the harness must be stepped until the answer has been applied, which
 * refreshAnswered() does.
 */
#include "DetailViewsFixture.h"

#include "community/character/detail/CharacterDetailEquipmentIcon.h"
#include "community_model/CommunityCharInfo.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "network/webapi/WebApi.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using detailviewstest::answered;
using detailviewstest::equipmentAnswer;
using detailviewstest::kOwnCUID;
using detailviewstest::webItem;
using equipmenttest::item;
using jqv::CharacterDetailEquipmentIcon;
using jqv::EquipmentIcon;

// Item ids whose slots the expectations below fix: kSword shows in slot 0, kUpper in 1, kLower in
// 2 and kHead in 3, while kNoSlot belongs to none.
constexpr int kUpper = 201;
constexpr int kLower = 202;
constexpr int kHead = 301;
constexpr int kSword = 101;
constexpr int kNoSlot = 950;

// Holds the answers of a path until it is opened.
class Gate {
public:
    void open()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate covers both a wake-up without a notification and a gate opened before the
        // wait began; in the latter case no notification would come any more.
        m_opened.wait(lock, [this] { return m_open; });
    }

private:
    // Guards m_open.
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

class CharacterDetailEquipmentIconTest : public detailviewstest::DetailViewsFixture {
protected:
    void SetUp() override
    {
        startViews();
        m_pView = CharacterDetailEquipmentIcon::create(m_pParent, false);
        ASSERT_TRUE(m_pView);
    }

    void TearDown() override
    {
        // A test that ends early on a failed ASSERT may leave an answer waiting at the gate, so it
        // is released here; opening it twice does no harm.
        if (m_pGate) {
            m_pGate->open();
        }
    }

    void showOwn()
    {
        jqv::ICharacterDetailVisitor::CharacterUpdateInfo info;
        info.cuid = kOwnCUID;
        info.shape.setShapeInfo(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0F);
        m_pView->visitDetail(info);
    }

    void showOther(std::uint64_t cuid)
    {
        jqv::CommunityCharInfo record;
        record.m_bodyInfo.m_cuid = cuid;
        m_pView->visitDetail(record);
    }

    // Refreshes for another character and waits for its request, then until `applied` holds.
    void refreshAnswered(std::uint64_t cuid, const testkit::HttpAnswer& answer,
                         const std::function<bool()>& applied = nullptr)
    {
        m_web.answer(itemPath(cuid), answer);
        // The count is taken before the refresh, since the same character can be asked for
        // repeatedly: with one earlier request the wait below ends at the second one, not at once.
        const std::size_t before = requestsTo(itemPath(cuid)).size();
        showOther(cuid);
        m_pView->refresh();
        ASSERT_TRUE(runUntil([&] { return requestsTo(itemPath(cuid)).size() > before; }));
        if (applied) {
            ASSERT_TRUE(runUntil(applied));
        }
        // Without `applied` nothing tells when the answer has been handled, so these frames give
        // it time to arrive before the caller looks at the icons.
        harness().step(3);
    }

    bool itemsReceived() const { return !m_pView->getReceivedItems().empty(); }

    EquipmentIcon& icon(std::size_t slot) const { return *m_pView->getIcon(slot); }

    std::array<jqv::uidItemUID, CharacterDetailEquipmentIcon::kSlotCount> shown() const
    {
        std::array<jqv::uidItemUID, CharacterDetailEquipmentIcon::kSlotCount> uids{};
        for (std::size_t slot = 0; slot < uids.size(); ++slot) {
            uids[slot] = icon(slot).getShownItemUID();
        }
        return uids;
    }

    void tap(std::size_t slot) const
    {
        icon(slot).getTouchButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    std::shared_ptr<jqv::EquipmentDetailWindow> detailWindow()
    {
        harness().step(3);
        return jqv::gui::WindowManager::searchWindow<jqv::EquipmentDetailWindow>();
    }

    std::shared_ptr<CharacterDetailEquipmentIcon> m_pView;
    std::shared_ptr<Gate> m_pGate;
};

using Uids = std::array<jqv::uidItemUID, CharacterDetailEquipmentIcon::kSlotCount>;

TEST_F(CharacterDetailEquipmentIconTest, SixEmptyIconsSitOnTheParentsEdgesWithTheSlotsPictures)
{
    struct Row {
        float anchorX;
        float anchorY;
        int flags;
        const char* picture;
    };
    // The rows follow the slot order: 0 to 2 stand on the left edge from top to bottom, 3 to 5 on
    // the right. The flags follow the anchors: 1 goes with x 0 and 2 with x 1, combined with 4 for
    // y 1, 32 for y 0.5 and 8 for y 0, so slot 4 has 2 + 32 = 34.
    const Row rows[] = {
        {0, 1, 5, "gui/Equipment/soubi_parts04.png"},     {0, 0.5F, 33, "gui/Equipment/soubi_parts05.png"},
        {0, 0, 9, "gui/Equipment/soubi_parts06.png"},     {1, 1, 6, "gui/Equipment/soubi_parts07.png"},
        {1, 0.5F, 34, "gui/Equipment/soubi_parts08.png"}, {1, 0, 10, "gui/Equipment/soubi_parts09.png"}};
    for (std::size_t slot = 0; slot < CharacterDetailEquipmentIcon::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const jqv::gui::Component* pRoot = icon(slot).getView();
        EXPECT_EQ(pRoot->getParent(), m_pParent.get());
        EXPECT_EQ(pRoot->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(pRoot->getAnchorPoint(), engine::Vec2(rows[slot].anchorX, rows[slot].anchorY));
        EXPECT_EQ(static_cast<int>(pRoot->getAnchor().value()), rows[slot].flags);
        EXPECT_EQ(icon(slot).getEmptyIcon()->getResourcePath(), rows[slot].picture);
        EXPECT_TRUE(icon(slot).isEmpty());
        EXPECT_FALSE(icon(slot).isLocked());
        EXPECT_FALSE(icon(slot).getTouchButton()->isEnabled());
    }
}

TEST_F(CharacterDetailEquipmentIconTest, NoTargetOrAHiddenViewRefreshesNothing)
{
    m_pView->refresh();
    showOther(kOtherCUID);
    m_pView->setVisible(false);
    m_pView->refresh();
    harness().step(5);
    EXPECT_TRUE(m_web.requests().empty());
    EXPECT_FALSE(icon(0).getView()->isVisible());
}

TEST_F(CharacterDetailEquipmentIconTest, TheOwnCharacterShowsItsFirstHeldWeaponAndItsProtectorBoxBySlot)
{
    // The weapon order names an id of 0 and one the box does not hold before the held ones.
    ownBoxes({item(11, kSword, 1), item(12, kSword, 2)}, {0, 999, 11, 12},
             {item(21, kUpper, 3), item(22, kLower, 4), item(31, kHead, 5), item(23, kUpper, 6),
              item(40, kNoSlot, 7)});
    showOwn();
    // No frame runs between this call and the reads below, as own items need no server. Slot 0
    // takes 11, the first ordered weapon that the box holds; slot 1 gets 23 in place of 21, and 40
    // has no slot to fill.
    m_pView->refresh();
    // Of two items of one slot the later in box order shows.
    EXPECT_EQ(shown(), (Uids{11, 23, 22, 31, 0, 0}));
    EXPECT_TRUE(icon(0).getTouchButton()->isEnabled());
    EXPECT_FALSE(icon(4).getTouchButton()->isEnabled());
    EXPECT_EQ(m_pView->getWearerSex(), 1);
    harness().step(3);
    EXPECT_TRUE(m_web.requests().empty());

    // An empty weapon order leaves the weapon slot empty.
    jqv::ItemBoxManager::receiveLoadWeaponOrder({});
    m_pView->refresh();
    EXPECT_EQ(shown()[0], 0U);
    EXPECT_FALSE(icon(0).getTouchButton()->isEnabled());
}

TEST_F(CharacterDetailEquipmentIconTest, AnotherCharacterIsAskedForOnEveryRefreshWithTheTwoQueries)
{
    const std::string answer =
        equipmentAnswer({webItem(51, kSword)}, {webItem(61, kUpper), webItem(62, kNoSlot)});
    refreshAnswered(kOtherCUID, answered(200, answer), [this] { return itemsReceived(); });
    const std::vector<testkit::HttpRecordedRequest> sent = requestsTo(itemPath(kOtherCUID));
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].method, "POST");
    // Both queries travel in one request as a URL-encoded JSON array in the form field x; the
    // first list given to equipmentAnswer() fills the weapon slot and the second the protector
    // slots.
    EXPECT_EQ(sent[0].body,
              "x=" + jqv::webapi::UrlEncode(
                         R"([{"x":"w","a":"","t":"","o":""},{"x":"c","b":"20101","a":"","t":""}])"));
    EXPECT_EQ(shown(), (Uids{51, 61, 0, 0, 0, 0}));
    // Items without a slot are not kept.
    EXPECT_EQ(m_pView->getReceivedItems().size(), 2U);

    refreshAnswered(kOtherCUID, answered(200, answer));
    EXPECT_EQ(requestsTo(itemPath(kOtherCUID)).size(), 2U);
}

TEST_F(CharacterDetailEquipmentIconTest, AFailedOrMalformedAnswerLeavesTheIconsEmpty)
{
    struct Case {
        int status;
        std::string body;
        std::string logged;
    };
    // The 404 carries a well-formed body, so its status alone must discard it. An answer of three
    // parts and one that is a bare object both end in the size assertion. The last case has the
    // right number of parts but an item with an unreadable uid, which shows nothing.
    const Case cases[] = {
        {404, equipmentAnswer({webItem(51, kSword)}, {}), ""},
        {200, "{not json",
         "[CharacterDetailEquipmentIcon][receiveEquipmentInfo] Failed to itemInfo apply from json."},
        {200, R"([{"body":[]},{"body":[]},{"body":[]}])",
         "Assert failed: CharacterDetailEquipmentIcon response data size error!"},
        {200, R"({"body":[]})", "Assert failed: CharacterDetailEquipmentIcon response data size error!"},
        {200, equipmentAnswer({}, {R"({"uid": "bad"})"}), ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.body);
        // Two cases expect the same message, so one left over from the case before would end the
        // wait too early.
        log().clear();
        const std::function<bool()> logged = [this, &one] { return log().contains(one.logged); };
        refreshAnswered(kOtherCUID, answered(one.status, one.body),
                        one.logged.empty() ? std::function<bool()>() : logged);
        EXPECT_EQ(shown(), (Uids{0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(CharacterDetailEquipmentIconTest, AnAnswerForAnEarlierTargetIsDropped)
{
    constexpr std::uint64_t kFirst = 0x0000000900000011ull;
    // The first target's answer fills a slot that the second's leaves alone.
    m_web.answer(itemPath(kFirst), answered(200, equipmentAnswer({}, {webItem(72, kUpper)})));
    showOther(kFirst);
    // No frame is run between this refresh and the change of target, so the first answer meets a
    // view that has already moved on.
    m_pView->refresh();
    refreshAnswered(kOtherCUID, answered(200, equipmentAnswer({webItem(81, kSword)}, {})),
                    [this] { return icon(0).getShownItemUID() == 81; });
    // Without a request to the first target the test would pass with nothing to drop.
    ASSERT_FALSE(requestsTo(itemPath(kFirst)).empty());
    harness().step(10);
    EXPECT_EQ(shown(), (Uids{81, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m_pView->getReceivedItems().size(), 1U);
}

TEST_F(CharacterDetailEquipmentIconTest, TheIconsPopInFromAFifthOfASecondOneAfterAnother)
{
    ownBoxes({item(11, kSword, 1)}, {11}, {});
    showOwn();
    m_pView->refresh();
    m_pView->startAnimation();
    // Slot i's frame shows from 0.20 + 0.04 i s.
    std::array<float, CharacterDetailEquipmentIcon::kSlotCount> shownAt{};
    // -1 marks a frame not seen yet; a slot that stays hidden keeps it and fails the comparison
    // below. The loop's 0.6 s leave room for the last slot, due at 0.20 + 0.04 * 5 = 0.40 s.
    shownAt.fill(-1.0F);
    const auto interval = static_cast<float>(harness().frameInterval());
    float now = 0.0F;
    while (now < 0.6F) {
        harness().step();
        now += interval;
        for (std::size_t slot = 0; slot < shownAt.size(); ++slot) {
            if (shownAt[slot] < 0.0F && icon(slot).getIconFrame()->isVisible()) {
                shownAt[slot] = now;
            }
        }
    }
    for (std::size_t slot = 0; slot < shownAt.size(); ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_NEAR(shownAt[slot], 0.20F + 0.04F * static_cast<float>(slot), interval);
    }
}

TEST_F(CharacterDetailEquipmentIconTest, TheMasterMarkOfAnAccomplishedItemPopsInWithItsIcon)
{
    // At its level cap, above rarity 3 and with a skill, an item is accomplished.
    std::shared_ptr<jqv::ItemOne> pWeapon = item(11, kSword, 1, 4);
    pWeapon->level = 50;
    pWeapon->skills.emplace_back();
    ownBoxes({pWeapon}, {11}, {});
    showOwn();
    m_pView->refresh();
    jqv::gui::Component* pMaster = icon(0).getView()->findChildComponentByName("MasterIcon");
    ASSERT_TRUE(icon(0).getInfo().isAccomplished());
    m_pView->startAnimation();
    EXPECT_FALSE(pMaster->isVisible());
    // Slot 0 is due at 0.20 s: the mark is still hidden at 0.18 s and shown at 0.23 s.
    harness().runFor(0.18);
    EXPECT_FALSE(pMaster->isVisible());
    harness().runFor(0.05);
    EXPECT_TRUE(pMaster->isVisible());
}

TEST_F(CharacterDetailEquipmentIconTest, ATapOpensTheDetailWindowOfTheShownItemAndAnEmptySlotNothing)
{
    ownBoxes({item(11, kSword, 1)}, {11}, {item(21, kUpper, 3)});
    showOwn();
    m_pView->refresh();
    tap(4);
    EXPECT_FALSE(detailWindow());
    tap(1);
    std::shared_ptr<jqv::EquipmentDetailWindow> pWindow = detailWindow();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getItemData().item->getItemUID(), 21U);

    refreshAnswered(kOtherCUID, answered(200, equipmentAnswer({webItem(51, kSword)}, {})),
                    [this] { return itemsReceived(); });
    tap(0);
    pWindow = detailWindow();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getItemData().item->getItemUID(), 51U);
}

TEST_F(CharacterDetailEquipmentIconTest, ATapAfterANewRequestFindsTheIconsEmptyAndALateAnswerMeetsNoView)
{
    refreshAnswered(kOtherCUID, answered(200, equipmentAnswer({webItem(51, kSword)}, {})),
                    [this] { return itemsReceived(); });
    m_pGate = std::make_shared<Gate>();
    // The handler holds its own reference to the gate, so the gate outlasts the fixture's pointer
    // while an answer still waits in it.
    std::shared_ptr<Gate> pGate = m_pGate;
    const testkit::HttpAnswer late = answered(200, equipmentAnswer({webItem(52, kSword)}, {}));
    m_web.answerWith(itemPath(kOtherCUID), [pGate, late](const testkit::HttpRecordedRequest&) {
        pGate->wait();
        testkit::HttpAnswer answer = late;
        return answer;
    });
    // Sending the new request empties slot 0, which showed 51, so the tap finds no item while the
    // answer is held back.
    m_pView->refresh();
    tap(0);
    EXPECT_FALSE(detailWindow());
    // The view goes before its answer is let through; the frames after the gate opens must then
    // run without the answer touching it.
    m_pView.reset();
    m_pGate->open();
    harness().step(30);
}

} // namespace
