/*
 * Prepares the game for tests of the quest windows that deal with enchants, payment points and
 * location bonuses. Two port doubles stand in for the player's points and the location service,
 * free functions build layouts and quest data, and the fixture puts them together. A test fills a
 * storage package and hands it to startEnchants, which adds the common files, starts the game,
 * loads the texts and opens the hosts for pop-ups. After that the pop-up helpers read and answer
 * what the windows show, while points() and bonus() steer the doubles.
 */
#pragma once

#include "QuestGuiFixture.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "gui/Window.h"
#include "hud/NotifyWindow.h"
#include "hud/port/OwnCharacterPort.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest_gui/port/LocationBonusPort.h"
#include "system/localize/LocalizeText.h"
#include "testing/files/SourcePath.h"

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace questgui {

// The player's payment points, with the listeners that hear their change.
class PointsPort : public jqv::OwnCharacterPort {
public:
    bool isEventFlag(int flag) const override { return flags.count(flag) != 0; }
    unsigned getPaymentPoint() const override { return paid; }
    unsigned getFreePaymentPoint() const override { return free; }
    void addPaymentPointListener(const void* pOwner, const std::function<void()>& listener) override
    {
        // Listeners are keyed by owner, so a second registration by the same owner replaces the
        // first.
        listeners[pOwner] = listener;
    }
    void removePaymentPointListener(const void* pOwner) override { listeners.erase(pOwner); }
    void change(unsigned newPaid)
    {
        // The new value is stored before the listeners run, so a listener that asks for the points
        // already gets it.
        paid = newPaid;
        // The loop walks a copy because a listener may add or remove listeners while it runs,
        // which could invalidate an iterator into the map. A listener removed during the round is
        // therefore still called once from the copy.
        const auto copy = listeners;
        for (const auto& entry : copy) {
            entry.second();
        }
    }

    std::set<int> flags;
    unsigned paid = 0;
    unsigned free = 0;
    std::map<const void*, std::function<void()>> listeners;
};

// One free enchant per nearby character, less those already used; the board finds `found`.
class BonusPort : public jqv::LocationBonusPort {
public:
    int getBonusNum(int kind, int characterCount, int alreadyUsed) const override
    {
        // With 3 characters and 1 enchant used, 2 are left. With 2 characters and 5 used the
        // difference is negative and is held at 0. Kinds other than kBonusQuestEnchant give 0.
        return kind == kBonusQuestEnchant ? std::max(0, characterCount - alreadyUsed) : 0;
    }
    // The board answers within the call: onClose has already run with `found` when this returns,
    // so a test must set `found` before the window opens the board.
    void openGpsBoard(const BoardCallback& onClose, int alreadyUsed) override
    {
        ++boardOpened;
        lastAlreadyUsed = alreadyUsed;
        onClose(found);
    }
    void requestGpsPlayerFriendListAdd(const Characters& characters) override
    {
        friendsAdded.push_back(characters);
    }
    bool isBonusRatesData(int /*kind*/) const override { return ratesKnown; }
    bool isBonusMax(int /*kind*/, int /*characterCount*/) const override { return atMaximum; }
    int getCharNum(int /*kind*/, int bonus) const override { return bonus; }
    // Answers at once with searchAnswer, so the caller's callback runs before this call returns.
    void requestSearchLocationBonus(int /*kind*/, const std::function<void(int)>& answer) override
    {
        answer(searchAnswer);
    }
    bool requestSubmitCharLocation(const std::function<void()>& answer) override
    {
        // The answer is kept instead of called, which lets a test look at the waiting state and
        // then call submitAnswer itself. A second request overwrites the first answer.
        submitAnswer = answer;
        return true;
    }

    Characters found;
    bool ratesKnown = false;
    bool atMaximum = false;
    int searchAnswer = 0;
    std::function<void()> submitAnswer;
    int boardOpened = 0;
    // Starts at -1, which no real count of used enchants equals, so a board that was not opened
    // differs from one opened with 0 used.
    int lastAlreadyUsed = -1;
    std::vector<Characters> friendsAdded;
};

// Makes distinct characters whose second id counts up from 100: nearby(3) gives 100, 101 and 102.
// A count of 0 or less gives an empty list.
inline BonusPort::Characters nearby(int count)
{
    BonusPort::Characters characters;
    for (int i = 0; i < count; ++i) {
        characters.emplace_back(0, static_cast<std::uint32_t>(100 + i));
    }
    return characters;
}

// The parts of the enchant choice, which startEnchants stores as guiQuestEnchant.lua.
inline std::string enchantLayout()
{
    return layout(root({group("groupBufEnchantNoticeRoot"), group("groupBufEnchantRoot"),
                        nineSlice("image9BufEnchant", 400, 100), group("groupBufEnchant"),
                        nineSlice("image9BufEnchantNotice", 400, 100), image("imageBufBalloon"),
                        image("imageBufBonusBalloon"), number("numBonusCount"), button("btnGPS")},
                       600, 160));
}

// Enchants of the given prices at indices 0, 1, ...; icon ids follow the indices.
inline void setEnchants(const std::vector<int>& prices)
{
    GmClProto::t_QuestEnchantSrcDataArray table;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        GmClProto::t_QuestEnchantSrcData enchant;
        enchant.index = static_cast<int>(i);
        // Icon ids start at 1, so the enchant at index 0 has icon 1 and the one at index 2 has
        // icon 3.
        enchant.iconid = static_cast<int>(i + 1);
        enchant.price = prices[i];
        table.add(enchant);
    }
    // The table is a singleton that outlives a test, so the fixture's destructor terminates it.
    jqv::QuestSrcEnchantTable::getInstance().setSrc(table);
}

// A quest that offers the enchants set in availableBits. A money of 0 adds no condition at all,
// which differs from a condition that asks for 0.
inline GmClProto::t_QuestSrcData enchantQuest(int id, int availableBits, int money = 0)
{
    GmClProto::t_QuestSrcData record = questtest::quest(id, 1);
    record.available_enchant_bit = availableBits;
    if (money != 0) {
        GmClProto::t_QuestConditionMinMax condition;
        condition.kind = 3;
        // Both bounds get the same value, so the condition names one exact amount.
        condition.condition_min = money;
        condition.condition_max = money;
        record.condition_min_max.add(condition);
    }
    return record;
}

// The texts the tests expect to see, as one JSON document; the raw literal keeps its quotes free
// of escapes. Placeholders such as %d must stay in number and order, as in "Cleared %d of %d
// times". startEnchants takes this document by default, and a test may pass another one instead.
constexpr const char* kQuestTexts = R"({
    "quest_accept_money_confirm": "Pay %d gold?",
    "quest_accept_clear_cnt": "Cleared %d times",
    "quest_accept_clear_cnt_upperlimit": "Cleared %d of %d times",
    "gps": {"everyone_power": "Use %d free enchants?"},
    "quest_roomselect_state": {"low": "low", "middle": "middle", "middlehigh": "crowded", "high": "full"},
    "quest_roomselect_limit_message": {"middlehigh": "Too crowded", "high": "Full"},
    "quest_retire_error": {"failure": "Retire failed"},
    "quest_result_exchange_title": {"equip_auxiliary": "Auxiliary weapon", "equip_auxiliary_protector":
        "Auxiliary protector", "equip_auxiliary_accessory": "Auxiliary accessory"},
    "quest_start_voyage_confirm": "Travel there?",
    "quest_start_voyage_money_confirm": "Travel for %d gold?",
    "quest_start_voyage_not_money": "Not enough gold",
    "quest_start_voyage_error": "Voyage failed",
    "quest_board_message": {"quest_name": "Try %s", "quest_chapter_name": "in %s"},
    "quest_chapter_record_param": {"bannerRecordWidth": 640, "bannerRecordHeight": 200,
                                   "bannerRecordNameViewWidth": 300, "normalRecordWidth": 600,
                                   "normalRecordHeight": 120, "normalRecordNameViewWidth": 400,
                                   "recordAttachLineHeight1": 30, "recordAttachLineHeight2": 50},
    "quest_retire": {"pvp_confirm_message_format": "Lose %d battle points?"},
    "quest_enchantbonus_reselect": {"aleadyFreeQuestBonusMax": "Free enchants at maximum",
                                    "aleadyQuestBonusMax": "Every enchant attached",
                                    "request_error": "Could not add"}
})";

// Reads a real HUD layout from the source tree, so the pop-ups in the tests have the same parts as
// those in the game. VARDEL_HUD_LAYOUT_DIR has to be defined by the build. A file that cannot be
// opened gives an empty string.
inline std::string hudLayout(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_HUD_LAYOUT_DIR) + "/" + name + ".lua");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One layout serves both confirmations, the one on acceptance and the one for adding enchants, so
// it has to hold the parts that either window looks up.
inline std::string confirmLayout()
{
    return layout(root({label("labelDescription"), label("labelCount"), group("groupIcon"),
                        group("groupBase"), button("btnYes"), button("btnNo"), group("groupCount"),
                        group("groupPriceGroup", ", children = { " + group("groupPriceText") + ", " +
                                                     group("groupPriceFreeText") + " }"),
                        button("Background")},
                       720, 1104));
}

// A vertical scroll area with a fixed content size of 400 by 300, for use as a child in the
// layouts below.
inline std::string scrollArea(const std::string& name)
{
    return "{ guiType = gui.kGUI_ScrollArea, name = \"" + name +
           "\", isEnabledContentSize = true, contentSize = {400, 300}, scrollDirection = "
           "gui.ScrollArea.kScrollVertical }";
}

// The parts of the accept window. Groups with isEnabledContentSize carry a size of their own:
// groupAccept is 680 by 1020, the same as image9BG.
inline std::string acceptLayout()
{
    return layout(root({button("btnRoom"),
                        button("btnGo"),
                        button("btnNo"),
                        group("groupDetail", ", children = { " + button("btnDetailNew") + " }"),
                        label("labelClearNum"),
                        label("labelScenario"),
                        group("groupAccept", ", isEnabledContentSize = true, contentSize = {680, 1020}"),
                        group("groupQuest"),
                        group("groupDifficulty"),
                        group("groupReward", ", isEnabledContentSize = true, contentSize = {600, 192}"),
                        group("groupEnchantBonus"),
                        group("groupNextStampRewardNoticeBase"),
                        group("groupScenario"),
                        group("groupSummary"),
                        group("groupSummaryText"),
                        scrollArea("scrollAreaList"),
                        scrollArea("scrollareaTopArea"),
                        grid("gridViewRewardItem", 585),
                        nineSlice("image9BG", 680, 1020),
                        nineSlice("imageConditionse", 400, 100),
                        button("btnRewardArea"),
                        image("imageStampRewardComplete")},
                       720, 1104));
}

inline std::string roomSelectLayout()
{
    return layout(root({button("btnReturn"), scrollArea("listRoomRecord"), group("groupRoomnumber"),
                        label("labelRoomnumber"), group("groupContents"), image("imageBGVerQuest"),
                        image("imageTitle")},
                       720, 1104));
}

inline std::string recordLayout()
{
    return layout(root({label("labelStateName"), button("btnRoom"), group("groupRoomNumber"),
                        image("imageFriend"), image("imageClan"), image("imageParty")},
                       600, 100));
}

// The enchant choice and its confirmations, with the pop-ups of the HUD.
class QuestEnchantFixture : public QuestGuiFixture {
protected:
    ~QuestEnchantFixture() override
    {
        // A destructor body runs before the members are destroyed, so the pop-ups and texts are
        // shut down while the host windows and the ports still exist.
        jqv::NotifyWindow::terminate();
        jqv::LocalizeText::terminate();
        jqv::QuestSrcEnchantTable::getInstance().terminate();
    }

    // Files given by the caller stay in the package, and the common ones are added to them.
    // Everything must be added before start(), which takes the package over; the texts are loaded
    // after it because their file is part of that package.
    void startEnchants(resourcetest::StorageContents package = resourcetest::StorageContents(),
                       const std::string& questTexts = kQuestTexts)
    {
        package.file("gui/quest/board/guiQuestEnchant.lua", enchantLayout())
            .file("gui/quest/board/guiQuestAcceptEnchantConfirm.lua", confirmLayout())
            .file("gui/quest/board/guiQuestAddEnchantConfirm.lua", confirmLayout())
            .file("gui/quest/board/guiQuestAccept.lua", acceptLayout())
            .file("gui/quest/board/guiQuestAcceptNextStampRewardNotice.lua",
                  layout(root({group("groupIconBase"), number("labelNumberCount"), image("imageStamp")}, 300,
                              120)));
        // The three button sets use the real HUD layouts, while the pictures for the pop-ups below
        // are generated.
        for (const char* set : {"BtnNone", "BtnOK", "BtnYesNo"}) {
            package.file(std::string("gui/notify/NotifyPopupWindow_") + set + ".lua",
                         hudLayout(std::string("NotifyPopupWindow_") + set));
        }
        package.file("gui/notify/frame.png", png(30, 30, engine::Color4B(30, 30, 50, 235)))
            .file("gui/notify/line.png", png(30, 6, engine::Color4B(120, 120, 160, 255)))
            .file("gui/notify/mark.png", png(50, 50, engine::Color4B(120, 120, 200, 60)))
            .file("gui/notify/button.png", png(150, 60, engine::Color4B(40, 150, 70, 255)))
            .file("gui/notify/touch.png", png(4, 4, engine::Color4B(0, 0, 0, 0)));
        package.file("json_resource/quest_texts.json", questTexts)
            .file("gui/quest/result/icon/icon_002.png", png(60, 60, engine::Color4B(200, 180, 40, 255)));
        start(std::move(package));
        jqv::LocalizeText::initialize({"./json_resource/quest_texts.json"});
        m_pNotifyHost = onStage(jqv::gui::Window::create());
        m_pSystemHost = onStage(jqv::gui::Window::create());
        // NotifyWindow gets raw pointers, so both hosts are created first and held by the fixture
        // until terminate() has run.
        jqv::NotifyWindow::initialize(m_pNotifyHost.get(), m_pSystemHost.get());
    }

    // Call this on the package before it goes to startEnchants; it adds files but starts nothing.
    void addRoomSelectFiles(resourcetest::StorageContents& package) const
    {
        package.file("gui/quest/roomselect/guiRoomSelect.lua", roomSelectLayout())
            .file("gui/quest/roomselect/guiRoomSelectRecord.lua", recordLayout());
        // One picture per digit, roomselect_number0.png to roomselect_number9.png.
        for (char digit = '0'; digit <= '9'; ++digit) {
            package.file(std::string("gui/quest/roomselect/roomselect_number") + digit + ".png",
                         png(20, 30, engine::Color4B(10, 10, 10, 255)));
        }
    }

    // The pop-ups open now, oldest first.
    static std::vector<jqv::gui::Component*> popUps()
    {
        std::vector<jqv::gui::Component*> open;
        // The layer may be missing or have no children, and then no pop-up counts as open.
        jqv::gui::Button* pLayer = jqv::NotifyWindow::getAddTargetLayer(0);
        if (pLayer && pLayer->getChildComponents()) {
            for (const auto& pChild : *pLayer->getChildComponents()) {
                // A child counts as a pop-up if it holds a label named LabelMsg, so other children
                // of the layer are left out.
                if (pChild->findChildComponentByName<jqv::gui::Label>("LabelMsg")) {
                    open.push_back(pChild.get());
                }
            }
        }
        return open;
    }

    // The message of the newest pop-up. An empty string can mean that none is open, so a test that
    // has to tell the two apart should look at popUps().
    static std::string popUpText()
    {
        const std::vector<jqv::gui::Component*> open = popUps();
        return open.empty() ? std::string()
                            : open.back()->findChildComponentByName<jqv::gui::Label>("LabelMsg")->getText();
    }

    // Taps a button of the newest pop-up; false without one.
    static bool answerPopUp(const char* button)
    {
        const std::vector<jqv::gui::Component*> open = popUps();
        if (open.empty()) {
            return false;
        }
        auto* pButton = open.back()->findChildComponentByName<jqv::gui::Button>(button);
        // A pop-up without the named button also gives false, as the button sets differ between
        // pop-ups.
        if (!pButton) {
            return false;
        }
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        return true;
    }

    std::shared_ptr<jqv::gui::Window> m_pNotifyHost;
    std::shared_ptr<jqv::gui::Window> m_pSystemHost;

    // The unchecked casts here and below hold because the two port members are created with
    // exactly these types.
    PointsPort& points() const { return static_cast<PointsPort&>(*m_pointsPort); }
    BonusPort& bonus() const { return static_cast<BonusPort&>(*m_bonusPort); }

    testkit::ScopedPort<jqv::OwnCharacterPort> m_pointsPort{std::make_unique<PointsPort>()};
    testkit::ScopedPort<jqv::LocationBonusPort> m_bonusPort{std::make_unique<BonusPort>()};
};

} // namespace questgui
