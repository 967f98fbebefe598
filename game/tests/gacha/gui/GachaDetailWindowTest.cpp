/*
 * Opens the gacha's detail window on fixture layouts and checks what it offers, how it places its
 * parts and how it carries a draw from the tap to the result. A test starts the windows with
 * startDetail, sets the player's balance with own, describes a gacha through GachaSetup and gets
 * the finished window from open. The draw tests also log in to a scripted game server, compare the
 * request bytes it received and send the answers by hand. Balance and login usually come before
 * open, and the tests that change them later do so to watch the open window react.
 */
#include "../GachaWindowFixture.h"
#include "game/tests/item/equipment/EquipmentGuiFixture.h"

#include "base/object/CCCapsule.h"
#include "character/ObjectParam.h"
#include "character/OwnManager.h"
#include "gacha/gui/GachaDetailWindow.h"
#include "gacha/gui/GachaInfomationWebPageWindow.h"
#include "gacha/gui/GachaProductionWindow.h"
#include "gacha/gui/GachaResultWindow.h"
#include "gui/Anchor.h"
#include "gui/FlashAnimation.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "item/ItemImaginaryRequester.h"
#include "network/item/GetItems_Response.h"
#include "startup/adapters/item/ItemIconViews.h"

#include "protocol/login_social_field.h"
#include "protocol/shop_gift_avatar.h"
#include "sprite/Sprite.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

using jqv::GachaDetailWindow;
using jqv::gui::Button;

// Folder and file name both follow the image name "ban" that gacha() writes into its record.
constexpr const char* kBannerPath = "gui/gacha/banner/ban/ban.png";

// Appends one char at a time, so zeros stay in the string and values above 127, such as 0xba, keep
// their bit pattern.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// Copies the value as it lies in memory, which is little-endian order on a little-endian host: 7
// becomes 07 00 00 00.
std::string littleEndianWord(std::uint32_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

// The defaults describe a gacha paid with points, at 300 a draw, with no pickups and no
// information button. A test changes just the fields it is about.
struct GachaSetup {
    int pointType = jqv::GachaInfoOne::kPointTypePayment;
    int usePoint = 300;
    int maxLotCount = 10;
    int pickups = 0;
    std::string infoButton;
    std::string infoUrl;
    bool byBrowser = false;
    std::uint32_t saleEnd = 0;
};

class GachaDetailWindowTest : public GachaWindowFixture {
protected:
    GachaDetailWindowTest() { jqv::OwnManager::initialize(); }
    ~GachaDetailWindowTest() override
    {
        // Closed here and not left to the base class, whose destructor runs after this body: by
        // then OwnManager, from which the windows take the balance, would be gone.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::item::ItemImaginaryRequester::clear();
        jqv::OwnManager::terminate();
    }

    // The detail layouts (replaced when given), the digits, the banner and the information pictures.
    void startDetail(const std::string& vardel = layout("gacha_detail_vardel.lua"),
                     const std::string& poro = layout("gacha_detail_poro.lua"))
    {
        package()
            .file(GachaDetailWindow::kPaymentLayoutFile, vardel)
            .file(GachaDetailWindow::kMoneyLayoutFile, poro)
            .file(kBannerPath, png(560, 140, engine::Color4B(200, 60, 160, 255)))
            .file("gui/gacha/btn_info_a_gold_x.png", png(120, 50, engine::Color4B(240, 200, 40, 255)))
            .file("gui/gacha/btn_info_a_x.png", png(120, 50, engine::Color4B(240, 200, 40, 255)))
            .file("gui/gacha/desc.png", png(300, 60, engine::Color4B(60, 200, 240, 255)))
            .file("gui/gacha/gacha_effect/efc_gacha_button_efcgold.qxan", productionFlash());
        // One picture for each digit, with red at 25 * digit. The digit is the last character
        // before ".png", which is where digits() reads it.
        for (int digit = 0; digit <= 9; ++digit) {
            package().file("gui/gacha/gacha_button02_number/gacha_button02_number" + std::to_string(digit) +
                               ".png",
                           png(20, 30, engine::Color4B(25 * digit, 250, 250, 255)));
        }
        // Comes last because it starts the gacha; the detail files have to be in the package by
        // then.
        startWindows();
    }

    static std::shared_ptr<jqv::GachaInfoOne> gacha(const GachaSetup& setup, int gachaID = 7)
    {
        GmClProto::t_GachaList record;
        record.iGachaId = gachaID;
        record.eGachaPointType = setup.pointType;
        record.iUsePoint = setup.usePoint;
        record.iMaxLotCount = setup.maxLotCount;
        record.strGachaImageName = "ban";
        record.uEndTime = setup.saleEnd;
        for (int at = 0; at < setup.pickups; ++at) {
            GmClProto::t_GachaItemInfo item;
            item.iItemId = 0x01000010 + at;
            item.iItemIconId = 100 + at;
            // Rarities run from 1 to 5 and start over: seven pickups get 1, 2, 3, 4, 5, 1, 2. Item
            // and icon numbers keep counting, so pickup 1 is item 0x01000011 with icon 101.
            item.iRarelity = 1 + at % 5;
            record.arrPickupItemList.add(item);
        }
        record.strInformationButtonImage = setup.infoButton;
        record.strInformationURL = setup.infoUrl;
        // The description picture goes with the button: without a button name, the record names no
        // description either.
        record.strInformationDescriptionImage = setup.infoButton.empty() ? "" : "desc";
        record.openInformationByBrowser = setup.byBrowser;
        return std::make_shared<jqv::GachaInfoOne>(record);
    }

    // Replaces the whole balance: points, free points and money are all set, so a caller passes 0
    // for what the player shouldn't have. An open detail window can react during this call,
    // without a further step of the harness.
    static void own(std::uint32_t points, std::uint32_t freePoints, std::uint32_t money)
    {
        jqv::OwnManager& own = *jqv::OwnManager::getInstance();
        own.setPaymentPoint(points, freePoints);
        GmClProto::t_ObjectParamOne record;
        // The mask marks money as the field that this record carries; the others are left at their
        // defaults.
        record.ulMask = jqv::ObjectParam::kMask_Money;
        record.ulMoney = money;
        own.setPlayerParam(record);
    }

    // Creates the window and returns it once the creation has been answered. The result is null
    // when the window could not be built, which the tests with broken layouts rely on.
    std::shared_ptr<GachaDetailWindow> open(const std::shared_ptr<jqv::GachaInfoOne>& pGacha)
    {
        std::shared_ptr<GachaDetailWindow> pWindow;
        // Kept apart from pWindow because a failed creation also answers, with null. Waiting for a
        // non-null window would then run until the harness gives up.
        bool answered = false;
        EXPECT_TRUE(jqv::gui::WindowManager::createWindow<GachaDetailWindow>(
            [&](const std::shared_ptr<GachaDetailWindow>& pMade) {
                pWindow = pMade;
                answered = true;
            },
            pGacha, [pCloses = m_pCloses] { ++*pCloses; }));
        harness().runUntil([&] { return answered; });
        harness().runFor(0.1);
        return pWindow;
    }

    // Gives null when the layout has no such part or it has another type. The helpers below use
    // the result unchecked, so they need a name that exists.
    template <class T> static T* part(const GachaDetailWindow& window, const char* name)
    {
        return window.getLayout()->findChildComponentByName<T>(name);
    }

    static void tap(const GachaDetailWindow& window, const char* name)
    {
        // The event goes straight to the button's handlers. No touch position is involved, and a
        // button whose touches are switched off can still be triggered this way.
        part<Button>(window, name)->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    static std::string text(const GachaDetailWindow& window, const char* name)
    {
        return part<jqv::gui::LabelTTF>(window, name)->getText();
    }

    // A button counts as usable when it is visible, enabled and open to touches. A false answer
    // doesn't say which of the three is missing, so tests that care about visibility check it
    // separately.
    static bool usable(const GachaDetailWindow& window, const char* name)
    {
        const Button* pButton = part<Button>(window, name);
        return pButton->isVisible() && pButton->isEnabled() && pButton->isTouchEnabled();
    }

    std::string popUpText() const
    {
        // Without a pop-up there is no such label, and the answer is an empty text. That is how a
        // test checks that nothing was shown.
        auto* pLabel = m_pNotifyHost->findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg");
        return pLabel ? pLabel->getText() : std::string();
    }

    // The names of the digit pictures in the multi-draw group with their anchors.
    static std::vector<std::pair<std::string, int>> digits(const GachaDetailWindow& window)
    {
        std::vector<std::pair<std::string, int>> shown;
        if (const auto* pChildren =
                part<jqv::gui::Group>(window, "groupMultiDrawCount")->getChildComponents()) {
            for (const auto& pChild : *pChildren) {
                const auto* pImage = dynamic_cast<const jqv::gui::Image*>(pChild.get());
                const std::string path = pImage && pImage->getSprite() ? pImage->getSprite()->getPath() : "";
                // Takes the character five from the end: "gacha_button02_number7.png" ends in
                // "7.png" and gives "7". This needs a picture on each child, since an empty path
                // has no such position.
                shown.emplace_back(path.substr(path.size() - 5, 1), pChild->getAnchor().value());
            }
        }
        return shown;
    }

    // The window's close callback holds its own share of this counter, so it can still count when
    // a window closes late.
    std::shared_ptr<int> m_pCloses = std::make_shared<int>(0);
};

TEST_F(GachaDetailWindowTest, OffersTheDrawOrTheShopByThePaymentPointsAgainstThePrice)
{
    startDetail();
    struct Case {
        std::uint32_t points;
        std::uint32_t freePoints;
        int price;
        bool draw;
        const char* have;
    };
    // Having exactly the price is enough, as 300 against 300 shows, and the two kinds of points
    // are added before comparing. A price of 0 or below can always be paid, and -5 is shown as it
    // is.
    const Case cases[] = {
        {299, 0, 300, false, "299"},
        {300, 0, 300, true, "300"},
        {200, 100, 300, true, "300"},
        {0, 0, 0, true, "0"},
        {0, 0, -5, true, "0"},
        // The two parts add up beyond 32 bits.
        {4000000000u, 4000000000u, 2147483647, true, "8000000000"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.have + std::string(" against ") + std::to_string(one.price));
        // Set before the window opens, because the labels and buttons checked below come from the
        // balance at that time.
        own(one.points, one.freePoints, 0);
        GachaSetup setup;
        setup.usePoint = one.price;
        const auto pWindow = open(gacha(setup));
        ASSERT_NE(pWindow, nullptr);
        // For the last case this label is the telling check. In unsigned 32 bits the sum would
        // wrap to 3,705,032,704, which still covers the price of 2,147,483,647, so the draw button
        // alone would not reveal it.
        EXPECT_EQ(text(*pWindow, "labelHaveCost"), one.have);
        EXPECT_EQ(text(*pWindow, "labelCost"), std::to_string(one.price));
        EXPECT_EQ(usable(*pWindow, "buttonDraw"), one.draw);
        EXPECT_EQ(part<Button>(*pWindow, "buttonDraw")->isVisible(), one.draw);
        EXPECT_EQ(usable(*pWindow, "buttonBuyMagicStone"), !one.draw);
        EXPECT_EQ(part<Button>(*pWindow, "buttonBuyMagicStone")->isVisible(), !one.draw);
        // The window is closed and given time to go, so that each case starts with its own window.
        pWindow->close();
        harness().runFor(0.1);
    }
}

TEST_F(GachaDetailWindowTest, OffersAsManyDrawsAsTheMoneyPaysForUpToTheMaximumWithTheirDigits)
{
    startDetail();
    const int kLeftMiddle =
        static_cast<int>(jqv::gui::Anchor::kLeft) | static_cast<int>(jqv::gui::Anchor::kVerticalCenter);
    const int kRightMiddle =
        static_cast<int>(jqv::gui::Anchor::kRight) | static_cast<int>(jqv::gui::Anchor::kVerticalCenter);
    const int kCentre = static_cast<int>(jqv::gui::Anchor::kCenter);
    using Digits = std::vector<std::pair<std::string, int>>;
    struct Case {
        std::uint32_t money;
        int price;
        int maxDraws;
        unsigned count;
        bool drawEnabled;
        int drawAnchor;
        bool multi;
        Digits shown;
    };
    // The count is the smaller of money / price, rounded down, and the maximum. 9500 / 1000 gives
    // 9, or 5 under a maximum of 5; 25000 / 1000 gives 25, cut to 12; 999 / 1000 gives 0. The
    // multi-draw button appears from two draws up, and the single draw then moves from the centre
    // to the left.
    const Case cases[] = {
        {9500, 1000, 10, 9, true, kLeftMiddle, true, {{"9", kCentre}}},
        {9500, 1000, 5, 5, true, kLeftMiddle, true, {{"5", kCentre}}},
        {25000, 1000, 12, 12, true, kLeftMiddle, true, {{"1", kLeftMiddle}, {"2", kRightMiddle}}},
        {1000, 1000, 10, 1, true, kCentre, false, {}},
        {999, 1000, 10, 0, false, kCentre, false, {}},
        {50000, 1000, 0, 0, false, kCentre, false, {}},
        // A price of 0 limits nothing: the maximum is offered.
        {0, 0, 10, 10, true, kLeftMiddle, true, {{"1", kLeftMiddle}, {"0", kRightMiddle}}},
        // A hundred draws and more show no digits.
        {4000000000u, 1, 150, 150, true, kLeftMiddle, true, {}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::to_string(one.money) + " for " + std::to_string(one.price) + " up to " +
                     std::to_string(one.maxDraws));
        // The points stay at 0, so what the window offers can come from the money alone.
        own(0, 0, one.money);
        GachaSetup setup;
        setup.pointType = jqv::GachaInfoOne::kPointTypeMoney;
        setup.usePoint = one.price;
        setup.maxLotCount = one.maxDraws;
        const auto pWindow = open(gacha(setup));
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(text(*pWindow, "labelHaveCost"), std::to_string(one.money));
        EXPECT_EQ(pWindow->getMultiDrawCount(), one.count);
        EXPECT_EQ(usable(*pWindow, "buttonDraw"), one.drawEnabled);
        EXPECT_EQ(part<Button>(*pWindow, "buttonDraw")->getAnchor().value(), one.drawAnchor);
        EXPECT_EQ(part<Button>(*pWindow, "buttonDrawMulti")->isVisible(), one.multi);
        // Compares order and anchors as well as the digits: 12 must be "1" on the left followed by
        // "2" on the right, while a single digit stands in the centre.
        EXPECT_EQ(digits(*pWindow), one.shown);
        pWindow->close();
        harness().runFor(0.1);
    }
}

TEST_F(GachaDetailWindowTest, PlacesFiveIconsThreeOnTopAndTwoAtThirdsAndAnyOtherCountInSixSlots)
{
    startDetail();
    // Where an icon should stand. An anchor of 0 marks a slot placed by its x position; for the
    // other slots the anchor decides and x isn't checked.
    struct Slot {
        float anchorX;
        float anchorY;
        int anchor;
        float x;
    };
    // The row's width in the fixture layout. It puts the two lower icons of the five-icon
    // arrangement at 540 / 3 = 180 and 540 * 2 / 3 = 360.
    const float width = 540.0f;
    const std::vector<Slot> five = {{0.0f, 1.0f, 5, 0.0f},
                                    {0.5f, 1.0f, 20, 0.0f},
                                    {1.0f, 1.0f, 6, 0.0f},
                                    {0.5f, 0.0f, 0, width / 3.0f},
                                    {0.5f, 0.0f, 0, width * 2.0f / 3.0f}};
    const std::vector<Slot> six = {{0.0f, 1.0f, 5, 0.0f}, {0.5f, 1.0f, 20, 0.0f}, {1.0f, 1.0f, 6, 0.0f},
                                   {0.0f, 0.0f, 9, 0.0f}, {0.5f, 0.0f, 24, 0.0f}, {1.0f, 0.0f, 10, 0.0f}};
    struct Case {
        int pickups;
        std::vector<Slot> slots;
    };
    // Seven pickups fill the six slots and the seventh gets no icon. Four pickups take the first
    // four slots, so the fourth stands at the lower left and isn't centred.
    const Case cases[] = {{5, five}, {7, six}, {4, {six.begin(), six.begin() + 4}}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.pickups);
        GachaSetup setup;
        setup.pickups = one.pickups;
        const auto pWindow = open(gacha(setup));
        ASSERT_NE(pWindow, nullptr);
        ASSERT_EQ(pWindow->getPickupIcons().size(), one.slots.size());
        for (std::size_t at = 0; at < one.slots.size(); ++at) {
            const jqv::gui::Component& icon = *pWindow->getPickupIcons()[at];
            EXPECT_EQ(icon.getAnchorPoint(), engine::Vec2(one.slots[at].anchorX, one.slots[at].anchorY))
                << at;
            EXPECT_EQ(icon.getAnchor().value(), one.slots[at].anchor) << at;
            if (one.slots[at].anchor == 0) {
                EXPECT_FLOAT_EQ(icon.getPositionX(), one.slots[at].x) << at;
            }
            // The recorded icons pile up over the cases, so this window's icons are the last ones.
            // In the second case 5 + 6 = 11 are recorded, and 11 - 6 = 5 is the index of its first
            // icon.
            EXPECT_EQ(m_pView->icons[m_pView->icons.size() - one.slots.size() + at].info.getIconID(),
                      static_cast<int>(100 + at));
        }
        pWindow->close();
        harness().runFor(0.1);
    }
}

TEST_F(GachaDetailWindowTest, PopsThePickupIconsInOneAfterAnotherAfterTheTitleAndTheDetail)
{
    startDetail();
    GachaSetup setup;
    setup.pickups = 3;
    std::shared_ptr<GachaDetailWindow> pWindow;
    // Not made through open(), which runs a further 0.1 s after the answer. The times below are
    // counted from the moment the window is handed over.
    ASSERT_TRUE(jqv::gui::WindowManager::createWindow<GachaDetailWindow>(
        [&](const std::shared_ptr<GachaDetailWindow>& pMade) { pWindow = pMade; }, gacha(setup), nullptr));
    ASSERT_TRUE(harness().runUntil([&] { return pWindow != nullptr; }));
    const auto shown = [&] {
        std::vector<bool> visible;
        for (const auto& pIcon : pWindow->getPickupIcons()) {
            visible.push_back(pIcon->isVisible());
        }
        return visible;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    // The detail fades in over 0.18 s, then icon k shows after 0.16 + 0.04 k s.
    harness().runFor(GachaDetailWindow::kDetailFadeSeconds + 0.16 + 0.02);
    // 0.18 + 0.16 + 0.02 = 0.36 s have passed. Icon 0 was due at 0.34 s and icon 1 follows at 0.38
    // s, so the check sits 0.02 s from either change.
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // Leads to 0.40 s, midway between icon 1 at 0.38 s and icon 2 at 0.42 s; the next step, to
    // 0.44 s, is past the last one.
    harness().runFor(0.04);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    harness().runFor(0.04);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(GachaDetailWindowTest, ShowsTheInformationEffectAndDescriptionOnlyForAFivePartButtonName)
{
    startDetail();
    struct Case {
        const char* button;
        bool effect;
        const char* logged;
    };
    // Split at the underscores, the first name has five parts, and its fourth, "gold", selects
    // efc_gacha_button_efcgold.qxan. The second name has four parts. The third has five again, but
    // its fourth part is "../../x", which would lead out of the effect folder.
    const Case cases[] = {
        {"btn_info_a_gold_x", true, nullptr},
        {"btn_info_a_x", false,
         "[GachaDetailWindow][setLayoutForGachaInfomation] gachaBtnImage not the right format."},
        // The fourth part is one path segment or nothing is loaded.
        {"btn_info_a_../../x_x", false, "refused"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.button);
        // Cleared for each case, so that a message from the case before can't satisfy the check.
        log().clear();
        GachaSetup setup;
        setup.infoButton = one.button;
        setup.infoUrl = "https://example.com/gacha";
        const auto pWindow = open(gacha(setup));
        ASSERT_NE(pWindow, nullptr);
        harness().runFor(0.2);
        const Button* pInfo = part<Button>(*pWindow, "buttonGachaInfo");
        const auto* pNormal = dynamic_cast<const jqv::gui::Image*>(pInfo->getNormalComponent());
        ASSERT_NE(pNormal, nullptr);
        // A refused name leaves the layout's picture.
        const std::string picture = one.effect || one.logged[0] == '['
                                        ? std::string("gui/gacha/") + one.button + ".png"
                                        : std::string("gui/gacha/button.png");
        // The four-part name still gets its own picture, although the button stays hidden. The
        // expected path tests effect first because logged is null in that case and must not be
        // indexed.
        ASSERT_NE(pNormal->getSprite(), nullptr);
        EXPECT_EQ(pNormal->getSprite()->getPath(), picture);
        EXPECT_EQ(pInfo->isVisible(), one.effect);
        EXPECT_EQ(part<jqv::gui::Group>(*pWindow, "infoDescriptionGroup")->isVisible(), one.effect);
        const auto* pFlashGroup = part<jqv::gui::Group>(*pWindow, "infoDescriptionFlash");
        EXPECT_EQ(pFlashGroup->isVisible(), one.effect);
        // The group may hold other children, so the effect is recognised by its type and not by
        // the number of children.
        bool flashAdded = false;
        if (const auto* pChildren = pFlashGroup->getChildComponents()) {
            for (const auto& pChild : *pChildren) {
                flashAdded =
                    flashAdded || dynamic_cast<const jqv::gui::FlashAnimation*>(pChild.get()) != nullptr;
            }
        }
        EXPECT_EQ(flashAdded, one.effect);
        if (one.logged != nullptr) {
            EXPECT_TRUE(log().contains(one.logged));
        }
        pWindow->close();
        harness().runFor(0.1);
    }
}

TEST_F(GachaDetailWindowTest, OpensOnlyAnHttpOrHttpsInformationUrlInTheWebPageOrTheBrowser)
{
    startDetail();
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {{"https://example.com/gacha", true},
                          {"http://example.com/", true},
                          {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},
                          {"https://", false}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.url);
        GachaSetup setup;
        // The five-part name is what makes the information button appear; a shorter one would
        // leave it hidden.
        setup.infoButton = "btn_info_a_gold_x";
        setup.infoUrl = one.url;
        const auto pWindow = open(gacha(setup));
        ASSERT_NE(pWindow, nullptr);
        tap(*pWindow, "buttonGachaInfo");
        harness().runFor(0.4);
        // One check serves both outcomes. GachaSetup leaves byBrowser false, so an accepted
        // address shows itself as the web page window.
        EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GachaInfomationWebPageWindow>() != nullptr,
                  one.opened);
        // Closes the web page together with the detail window under it; a page left open would
        // make the next case look accepted.
        jqv::gui::WindowManager::terminateAllWindowSync();
    }
}

// One layout with one part taken away. pointType chooses which of the two layouts is broken, and a
// null logged means that the window itself must write no message.
struct MissingPart {
    int pointType;
    const char* removed;
    const char* logged;
};

class GachaDetailWindowMissingPartTest : public GachaDetailWindowTest,
                                         public ::testing::WithParamInterface<MissingPart> {};

TEST_P(GachaDetailWindowMissingPartTest, FailsWithoutAPartItsGachaKindNeeds)
{
    const MissingPart& missing = GetParam();
    const bool payment = missing.pointType == jqv::GachaInfoOne::kPointTypePayment;
    std::string broken = layout(payment ? "gacha_detail_vardel.lua" : "gacha_detail_poro.lua");
    // The quotes limit the match to the whole name: "buttonDraw" would not be found inside
    // "buttonDrawMulti".
    const std::string quoted = std::string("\"") + missing.removed + "\"";
    // Renames the part instead of cutting it out, so the rest of the layout stays valid. If the
    // name isn't in the layout, replace throws and the test fails instead of passing for the wrong
    // reason.
    broken.replace(broken.find(quoted), quoted.size(), std::string("\"") + missing.removed + "Gone\"");
    if (payment) {
        startDetail(broken);
    } else {
        startDetail(layout("gacha_detail_vardel.lua"), broken);
    }
    // Emptied after the start, so that the checks below see just what opening the window writes.
    log().clear();
    GachaSetup setup;
    setup.pointType = missing.pointType;
    EXPECT_EQ(open(gacha(setup)), nullptr);
    if (missing.logged != nullptr) {
        EXPECT_TRUE(log().contains(missing.logged));
    } else {
        EXPECT_FALSE(log().contains("[GachaDetailWindow]"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, GachaDetailWindowMissingPartTest,
    ::testing::Values(MissingPart{jqv::GachaInfoOne::kPointTypePayment, "buttonBuyMagicStone",
                                  "[GachaDetailWindow][init] can't find buttonBuyMagicStone from "
                                  "gui/gacha/gacha_detail_vardel.lua"},
                      MissingPart{jqv::GachaInfoOne::kPointTypePayment, "labelCost", nullptr},
                      MissingPart{jqv::GachaInfoOne::kPointTypeMoney, "groupMultiDrawCount", nullptr},
                      MissingPart{jqv::GachaInfoOne::kPointTypeMoney, "buttonDrawMulti", nullptr}));

TEST_F(GachaDetailWindowTest, LogsALayoutThatCannotBeBuilt)
{
    // Replaces the layout for points, which is the one that a default GachaSetup opens; the money
    // layout stays intact.
    startDetail("not a layout");
    log().clear();
    EXPECT_EQ(open(gacha(GachaSetup())), nullptr);
    EXPECT_TRUE(
        log().contains("Failed to load [gacha detail window] file. gui/gacha/gacha_detail_vardel.lua"));
}

// The draw through the scripted game server, from the tap to the result window and back.
class GachaDetailDrawTest : public GachaDetailWindowTest {
protected:
    // The server's answer to a draw. Code 0 brings the prizes; the refusal tests pass 1 with a
    // message and no prizes. The answer carries the gacha's number but nothing that says which
    // request it belongs to.
    static std::string lotResultProcedure(int gachaID, const std::vector<GmClProto::gacha_result>& results,
                                          int code = 0, const char* message = "")
    {
        GmClProto::gacha_result_list list;
        for (const auto& result : results) {
            list.add(result);
        }
        return procedure(kLotResultId, GmClProto::e_GmClGachaLotResult(code), tavol::string(message),
                         GmClProto::gacha_requested_for(0), gachaID, 1, list, GmClProto::gacha_result_list());
    }

    static std::string drawRequest(int gachaID, int count)
    {
        // After the four leading bytes come the gacha's number and the count. The last twelve
        // bytes are an open id of length 0, the client type 2 and an access token of length 0,
        // since these tests have no publisher login. drawRequest(7, 3) is 24 bytes long.
        return bytesOf({0x25, 0x22, 0xba, 0x2f}) + littleEndianWord(static_cast<std::uint32_t>(gachaID)) +
               littleEndianWord(static_cast<std::uint32_t>(count)) +
               bytesOf({0, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0, 0});
    }

    std::shared_ptr<GachaDetailWindow> openMoneyGacha()
    {
        startDetail();
        logIn();
        // 3500 at 1000 a draw pays for three draws, fewer than the default maximum of ten, so both
        // draw buttons are offered.
        own(0, 0, 3500);
        GachaSetup setup;
        setup.pointType = jqv::GachaInfoOne::kPointTypeMoney;
        setup.usePoint = 1000;
        return open(gacha(setup));
    }

    template <class T> static bool isOpen() { return jqv::gui::WindowManager::searchWindow<T>() != nullptr; }

    // Looks at the touch flag alone: during a draw the buttons may stay visible and still count as
    // off.
    bool allButtonsOff(const GachaDetailWindow& window) const
    {
        for (const char* name : {"buttonDraw", "buttonDrawMulti", "buttonBack"}) {
            if (part<Button>(window, name)->isTouchEnabled()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(GachaDetailDrawTest, SendsOneDrawPlaysItsProductionShowsTheResultAndRefreshesTheCost)
{
    const auto pWindow = openMoneyGacha();
    ASSERT_NE(pWindow, nullptr);
    ASSERT_EQ(pWindow->getMultiDrawCount(), 3u);
    tap(*pWindow, "buttonDrawMulti");
    // A second tap while the draw is on its way sends nothing.
    pWindow->onSelectGachaDraw(nullptr, nullptr);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    // Gives a second request time to arrive; without the wait, the count of one would hold simply
    // because it was checked too early.
    harness().runFor(0.2);
    ASSERT_EQ(received(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ).size(), 1u);
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ)[0], drawRequest(7, 3));
    EXPECT_TRUE(pWindow->isRequestPending());
    EXPECT_TRUE(allButtonsOff(*pWindow));
    EXPECT_EQ(part<jqv::gui::Group>(*pWindow, "groupMultiDrawCount")->getColor(),
              engine::Color3B(130, 130, 130));

    // What is left after three draws: 3500 - 3 * 1000. The window shows it once the result has
    // been closed.
    own(0, 0, 500);
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {drawn(0, 3), drawn(0, 2), drawn(0, 1)}));
    ASSERT_TRUE(harness().runUntil([&] { return isOpen<jqv::GachaProductionWindow>(); }));
    // The answer ends the request but doesn't free the window: its buttons stay off through the
    // production and the result, until the result closes.
    EXPECT_FALSE(pWindow->isRequestPending());
    EXPECT_TRUE(allButtonsOff(*pWindow));
    // The larger bounds leave room for the whole production, which has to finish before the result
    // opens.
    ASSERT_TRUE(harness().runUntil([&] { return isOpen<jqv::GachaResultWindow>(); }, 100000,
                                   std::chrono::milliseconds(10000)));
    EXPECT_FALSE(isOpen<jqv::GachaProductionWindow>());
    const auto pResult = jqv::gui::WindowManager::searchWindow<jqv::GachaResultWindow>();
    EXPECT_EQ(pResult->getIcons().size(), 3u);
    EXPECT_TRUE(allButtonsOff(*pWindow));

    pResult->close();
    ASSERT_TRUE(harness().runUntil([&] { return !isOpen<jqv::GachaResultWindow>(); }));
    EXPECT_TRUE(usable(*pWindow, "buttonBack"));
    EXPECT_EQ(text(*pWindow, "labelHaveCost"), "500");
    // 500 is less than the price of 1000, so the draw stays off although the window itself is free
    // again, as the Back button shows.
    EXPECT_FALSE(usable(*pWindow, "buttonDraw"));
    EXPECT_EQ(part<jqv::gui::Group>(*pWindow, "groupMultiDrawCount")->getColor(),
              engine::Color3B(255, 255, 255));
}

// The draw with the start-up's equipment icons in place of the recorded ones.
class GachaDetailDrawIconTest : public GachaDetailDrawTest {
protected:
    GachaDetailDrawIconTest()
    {
        // The icon files go into the package during construction, ahead of startDetail, which
        // starts the gacha.
        equipmenttest::addIconFiles(package(), [](int width, int height, const engine::Color4B& color) {
            return png(width, height, color);
        });
    }
    ~GachaDetailDrawIconTest() override { equipmenttest::terminateIconTables(); }

    static jqv::gui::Image* mark(const jqv::gui::Component& icon, const char* name)
    {
        return icon.findChildComponentByName<jqv::gui::Image>(name);
    }

    // As a member of this class it takes the port after the base constructor has installed the
    // recording view, and lets go of it before the base destructor clears the port.
    testkit::ScopedPort<jqv::EquipmentViewPort> m_iconViews{std::make_unique<jqv::ItemIconViews>()};
};

TEST_F(GachaDetailDrawIconTest, APrizeSentToTheGiftBoxShowsTheGiftMarkAndARarePrizeItsRarityMark)
{
    const auto pWindow = openMoneyGacha();
    ASSERT_NE(pWindow, nullptr);
    equipmenttest::loadIconTables();
    // The marks depend on the loaded tables, so the draw waits until the colour file is in the
    // cache.
    ASSERT_TRUE(harness().runUntil([] { return jqv::ResourceManager::isCached(equipmenttest::kColorFile); }));
    tap(*pWindow, "buttonDrawMulti");
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    GmClProto::gacha_result gift = drawn(0, 1);
    gift.was_sent_to_gift = true;
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {gift, drawn(0, 3), drawn(0, 6)}));
    ASSERT_TRUE(harness().runUntil([&] { return isOpen<jqv::GachaResultWindow>(); }, 100000,
                                   std::chrono::milliseconds(10000)));
    const auto pResult = jqv::gui::WindowManager::searchWindow<jqv::GachaResultWindow>();
    ASSERT_EQ(pResult->getIcons().size(), 3u);

    // In the order of the prizes sent: the gift has rarity 1 and no rarity mark, rarity 3 has the
    // picture ending in 06 and rarity 6 the one ending in 07.
    const struct {
        bool gift;
        const char* rarityMark;
    } shown[] = {{true, nullptr}, {false, "result03_parts06.png"}, {false, "result03_parts07.png"}};
    for (std::size_t at = 0; at < 3; ++at) {
        SCOPED_TRACE(at);
        const jqv::gui::Component& icon = *pResult->getIcons()[at];
        // The recording view's icons have no part of this name, so finding it shows that the
        // start-up's icons are in use.
        ASSERT_NE(mark(icon, "GiftIcon"), nullptr) << "a real equipment icon";
        EXPECT_EQ(mark(icon, "GiftIcon")->isVisible(), shown[at].gift);
        const jqv::gui::Image* pRarity = mark(icon, "SpecialRareIcon");
        EXPECT_EQ(pRarity->isVisible(), shown[at].rarityMark != nullptr);
        if (shown[at].rarityMark != nullptr) {
            ASSERT_TRUE(pRarity->getSprite());
            EXPECT_NE(pRarity->getSprite()->getPath().find(shown[at].rarityMark), std::string::npos);
        }
    }
}

TEST_F(GachaDetailDrawTest, SendsTheDrawWithoutPublisherLoginThroughItsOwnForm)
{
    const auto pWindow = openMoneyGacha();
    ASSERT_NE(pWindow, nullptr);
    // Called directly, the request goes out under a different function id from the one that the
    // draw buttons use. The second call is turned down because the first still waits for its
    // answer.
    ASSERT_TRUE(pWindow->requestDrawGacha(7, 2));
    EXPECT_FALSE(pWindow->requestDrawGacha(7, 2));
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_GACHA_BUY_REQ, 1));
    harness().runFor(0.2);
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_GACHA_BUY_REQ).size(), 1u);
    EXPECT_TRUE(pWindow->isRequestPending());
    EXPECT_FALSE(pWindow->requestDrawGacha(GachaDetailWindow::kNoGachaID, 1));
}

TEST_F(GachaDetailDrawTest, ShowsTheServersRefusalAndIsUsableAgainWithoutAProduction)
{
    const auto pWindow = openMoneyGacha();
    ASSERT_NE(pWindow, nullptr);
    tap(*pWindow, "buttonDraw");
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ)[0], drawRequest(7, 1));
    // Code 1 makes this a refusal: its message appears in the pop-up, no production starts and no
    // result is kept.
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {}, 1, "Sold out"));
    ASSERT_TRUE(harness().runUntil([&] { return !pWindow->isRequestPending(); }));
    harness().runFor(0.5);
    EXPECT_EQ(popUpText(), "Sold out");
    EXPECT_FALSE(isOpen<jqv::GachaProductionWindow>());
    EXPECT_TRUE(usable(*pWindow, "buttonDraw"));
    EXPECT_EQ(pWindow->getKeptResult(), nullptr);
}

TEST_F(GachaDetailDrawTest, FreesItselfAfterFifteenSecondsWithoutAnswerAndIgnoresTheLateOne)
{
    const auto pWindow = openMoneyGacha();
    ASSERT_NE(pWindow, nullptr);
    tap(*pWindow, "buttonDraw");
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    // One second short of the 15 s bound the window still waits; the 1.5 s below bring the total
    // to 15.5 s, just past it.
    harness().runFor(GachaDetailWindow::kDrawAnswerBoundSeconds - 1.0);
    EXPECT_TRUE(pWindow->isRequestPending());
    log().clear();
    harness().runFor(1.5);
    EXPECT_FALSE(pWindow->isRequestPending());
    EXPECT_TRUE(usable(*pWindow, "buttonDraw"));
    EXPECT_EQ(popUpText(), "");
    EXPECT_TRUE(log().contains("no draw answer after 15 s"));

    // The next draw goes out; the late answer of the first is consumed and ignored, the second's is taken.
    tap(*pWindow, "buttonDraw");
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 2));
    // Both answers sent in this test are identical, so their order alone assigns them. This one
    // counts as the answer to draw 1, which the window has given up, and the window goes on
    // waiting for draw 2.
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {drawn(0, 3)}));
    ASSERT_TRUE(harness().runUntil([&] { return log().contains("answer of draw 1 ignored"); }));
    EXPECT_TRUE(pWindow->isRequestPending());
    EXPECT_FALSE(isOpen<jqv::GachaProductionWindow>());
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {drawn(0, 3)}));
    ASSERT_TRUE(harness().runUntil([&] { return isOpen<jqv::GachaProductionWindow>(); }));
    EXPECT_FALSE(pWindow->isRequestPending());
}

TEST_F(GachaDetailDrawTest, RecoversByTheBoundWhenARelogDropsTheWaitingDraw)
{
    const auto pWindow = openMoneyGacha();
    ASSERT_NE(pWindow, nullptr);
    tap(*pWindow, "buttonDraw");
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    // Forgets the waiting draw on the operation's side while the window still believes in it. The
    // answer sent next finds no one waiting, so the window's own time limit has to free it.
    operation().reset();
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {drawn(0, 3)}));
    harness().runFor(1.0);
    EXPECT_FALSE(isOpen<jqv::GachaProductionWindow>());
    EXPECT_TRUE(pWindow->isRequestPending());
    // With the second above this makes 16 s since the draw, beyond the bound of 15 s.
    harness().runFor(GachaDetailWindow::kDrawAnswerBoundSeconds);
    EXPECT_TRUE(usable(*pWindow, "buttonDraw"));
}

TEST_F(GachaDetailDrawTest, StaysUsableWhenNoDrawCanBeSentAndIgnoresAnAnswerAfterItLeft)
{
    startDetail();
    own(0, 0, 3500);
    GachaSetup setup;
    setup.pointType = jqv::GachaInfoOne::kPointTypeMoney;
    setup.usePoint = 1000;
    auto pWindow = open(gacha(setup));
    ASSERT_NE(pWindow, nullptr);
    // There is no login yet, so the request can't be sent; the window must notice at once and not
    // wait for the time limit.
    tap(*pWindow, "buttonDraw");
    EXPECT_FALSE(pWindow->isRequestPending());
    EXPECT_TRUE(usable(*pWindow, "buttonDraw"));

    logIn();
    tap(*pWindow, "buttonDraw");
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    // Touches on Back are off while a draw is waiting, but tap notifies the handler directly, so
    // the window can leave with its request still open.
    tap(*pWindow, "buttonBack");
    ASSERT_TRUE(harness().runUntil([&] { return *m_pCloses == 1; }));
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {drawn(0, 3)}));
    // The operation still takes the answer off its waiting list after the window has left, so a
    // later draw would not be matched with it.
    ASSERT_TRUE(harness().runUntil([&] { return operation().getWaitingDrawCount() == 0; }));
    harness().runFor(0.5);
    EXPECT_FALSE(isOpen<jqv::GachaProductionWindow>());
}

TEST_F(GachaDetailDrawTest, FollowsAPaymentPointUpdateOnlyWhileNoDrawIsOnItsWay)
{
    startDetail();
    logIn();
    own(100, 0, 0);
    GachaSetup setup;
    setup.usePoint = 300;
    const auto pWindow = open(gacha(setup));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(usable(*pWindow, "buttonBuyMagicStone"));
    // The open window follows at once: 300 + 50 = 350 covers the price of 300, and the shop button
    // gives way to the draw.
    own(300, 50, 0);
    EXPECT_EQ(text(*pWindow, "labelHaveCost"), "350");
    EXPECT_TRUE(usable(*pWindow, "buttonDraw"));

    tap(*pWindow, "buttonDraw");
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    // With a draw on its way the label keeps 350. The 50 shows after the answer, and since it is
    // below the price the shop button returns.
    own(50, 0, 0);
    EXPECT_EQ(text(*pWindow, "labelHaveCost"), "350");
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {}, 1, "Busy"));
    ASSERT_TRUE(harness().runUntil([&] { return !pWindow->isRequestPending(); }));
    EXPECT_EQ(text(*pWindow, "labelHaveCost"), "50");
    EXPECT_TRUE(usable(*pWindow, "buttonBuyMagicStone"));

    // The shop page is asked for over the window, which stays open (the fixture has no shop layout).
    log().clear();
    tap(*pWindow, "buttonBuyMagicStone");
    ASSERT_TRUE(harness().runUntil([&] { return log().contains("Shop init"); }));
    EXPECT_TRUE(isOpen<GachaDetailWindow>());
}

TEST_F(GachaDetailDrawTest, FetchesAPickupItemOnceAndOpensItsCopyOnTheNextTap)
{
    startDetail();
    logIn();
    GachaSetup setup;
    setup.pickups = 2;
    const auto pWindow = open(gacha(setup));
    ASSERT_NE(pWindow, nullptr);
    const auto tapIcon = [&](std::size_t at) {
        m_pView->getTouchButton(*pWindow->getPickupIcons()[at])
            ->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    };
    // The item's data isn't there yet, so the first tap sends a request and opens nothing. Pickup
    // 1 is item 0x01000011, the number the answer below uses.
    tapIcon(1);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_GET_IMAGINARY_ITEMS, 1));
    EXPECT_TRUE(m_pView->details.empty());

    jqv::GetItems_Response* pAnswer = jqv::GetItems_Response::create();
    GmClProto::imaginary_item_with_result entry;
    entry.item.id = 0x01000011;
    pAnswer->items.add(entry);
    jqv::item::ItemImaginaryRequester::clear();
    // The answer is handed to the window directly and not through the server. The tap that asked
    // for the item is still remembered, so its detail opens now without another tap.
    pWindow->onRecvGetItemsResponse(pAnswer);
    ASSERT_EQ(m_pView->details.size(), 1u);
    EXPECT_EQ(m_pView->details[0].calculator, jqv::EquipmentDetailCalculator::kGrow);
    EXPECT_EQ(m_pView->details[0].buttonViewFlags, 0u);
    EXPECT_EQ(m_pView->details[0].viewMode, 1);

    // Opens from the copy kept since the answer: there are now two details, while the count below
    // must still be one request.
    tapIcon(1);
    EXPECT_EQ(m_pView->details.size(), 2u);
    harness().runFor(0.2);
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_GET_IMAGINARY_ITEMS).size(), 1u);
}

} // namespace
} // namespace gachatest
