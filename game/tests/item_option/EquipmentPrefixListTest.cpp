/*
 * Opens the candidate-name list window against a scripted game peer, reads the request it sends,
 * answers in pages and checks the labels and the visibility that result. The request number ties
 * these steps together: pages carry it back, and the window sets it to 0 once the request has
 * ended. Names are collected per kind while pages arrive and are shown only after that end. The
 * last suite leaves parts out of the layout and expects no window.
 */
#include "item_option/EquipmentPrefixList.h"

#include "OptionWindowFixture.h"

#include "../item/ItemProcedures.h"

#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"

#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jqv {
namespace {

using PrefixListWindow = EquipmentPrefixList;

class EquipmentPrefixListTest : public optiontest::OptionSessionFixture {
protected:
    EquipmentPrefixListTest() { startOption(); }

    // The window is taken from the stack after settling, so opening it twice and comparing the
    // pointers shows whether the same instance was reused.
    std::shared_ptr<PrefixListWindow> open(std::uint32_t itemId)
    {
        PrefixListWindow::createOrOpen(PrefixListWindow::Parameter{itemId});
        settle();
        return stacked<PrefixListWindow>();
    }

    // The (request number, item id) of every candidate request read.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> asked() const
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
        for (testkit::GameProcedureReader reader : requests(Ids::FUNCTION_ID_C_GMCL_GET_CORE_CANDIDATES)) {
            // The number is read in its own statement because the evaluation order of function
            // arguments is unspecified, and the two reads must follow the order of the message.
            const std::uint32_t number = reader.u32();
            found.emplace_back(number, reader.u32());
            EXPECT_TRUE(reader.atEnd());
        }
        return found;
    }

    // Sends one page of an answer. `index` counts from 0 and `max` is the number of pages, so of
    // four pages the one with index 3 is the last.
    void page(std::uint32_t number, std::uint32_t index, std::uint32_t max, int kind,
              const std::vector<std::string>& names, int result = GmClProto::item_result::OK)
    {
        GmClProto::core_names list;
        for (const std::string& name : names) {
            list.add(GmClProto::core_name(name.c_str()));
        }
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_CORE_CANDIDATES_Response, number, index, max,
                                GmClProto::item_result(result), GmClProto::lotcore_table_t(kind), list));
    }

    static std::vector<std::string> shown(const PrefixListWindow& window)
    {
        std::vector<std::string> texts;
        const auto* pList = static_cast<gui::ScrollArea*>(window.getPart("ScrollPrefixNameList"));
        const gui::Component::ComponentList* pChildren = pList->getGroup()->getChildComponents();
        // The conditional gives a temporary copy, empty when there is no child list, and the
        // range-for keeps it alive for the whole loop.
        for (const auto& pChild : pChildren ? *pChildren : gui::Component::ComponentList()) {
            const auto* pLabel = dynamic_cast<const gui::LabelTTF*>(pChild.get());
            EXPECT_TRUE(pLabel);
            // EXPECT_TRUE records a failure but carries on, so the null check is still needed.
            if (pLabel != nullptr) {
                EXPECT_EQ(pLabel->getContentSize(), engine::Size(400.0F, 30.0F));
                texts.push_back(pLabel->getText());
            }
        }
        return texts;
    }

    // Reads the parent of the "Window" part, which stays hidden while a request is out.
    static bool rootShown(const PrefixListWindow& window)
    {
        return window.getPart("Window")->getParentComponent()->isVisible();
    }
};

TEST_F(EquipmentPrefixListTest, PagesAddUpAndTheLastOneShowsTheGroupsInKindOrder)
{
    login();
    const std::shared_ptr<PrefixListWindow> pWindow = open(1002003);
    ASSERT_TRUE(pWindow);
    ASSERT_TRUE(waitForRequests(Ids::FUNCTION_ID_C_GMCL_GET_CORE_CANDIDATES, 1));
    const auto request = asked().front();
    EXPECT_EQ(request.second, 1002003U);
    EXPECT_EQ(request.first, pWindow->getRequestNumber());
    EXPECT_FALSE(rootShown(*pWindow));
    // This page claims to be the only one of its answer. If its wrong number were accepted, the
    // request would end here and "Stray" would be shown.
    page(request.first + 1, 0, 1, 0, {"Stray"});
    // Kinds arrive as 2, 1, 0, 1 but must be listed as 0, 1, 2, so plain arrival order cannot
    // pass.
    page(request.first, 0, 4, 2, {"Single A", "Single B"});
    page(request.first, 1, 4, 1, {"Failed"}, GmClProto::item_result::NOT_FOUND);
    page(request.first, 2, 4, 0, {"Primary"});
    // The two entries are kinds 2 and 0. The failed page of kind 1 adds no entry and does not end
    // the request.
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getNameTable().size() == 2; }, 600));
    harness().step(5);
    EXPECT_FALSE(rootShown(*pWindow));
    EXPECT_NE(pWindow->getRequestNumber(), 0U);
    page(request.first, 3, 4, 1, {"Secondary"});
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getRequestNumber() == 0; }, 600));
    EXPECT_TRUE(rootShown(*pWindow));
    EXPECT_EQ(shown(*pWindow), (std::vector<std::string>{"Primary", "Secondary", "Single A", "Single B"}));

    // Reopening for the held item asks nothing; another item asks again.
    harness().runFor(0.5);
    EXPECT_EQ(open(1002003), pWindow);
    // These frames give a wrongly sent request time to reach the peer before the count is checked.
    harness().step(5);
    EXPECT_EQ(asked().size(), 1U);
    open(1002004);
    ASSERT_TRUE(waitForRequests(Ids::FUNCTION_ID_C_GMCL_GET_CORE_CANDIDATES, 2));
    EXPECT_EQ(asked().back().second, 1002004U);
    // No answer has been sent for the second item, so the old names must go when the new request
    // starts.
    EXPECT_TRUE(pWindow->getNameTable().empty());
}

TEST_F(EquipmentPrefixListTest, ALostLastPageEndsTheRequestAfterFifteenSeconds)
{
    login();
    const std::shared_ptr<PrefixListWindow> pWindow = open(1002003);
    ASSERT_TRUE(pWindow);
    ASSERT_TRUE(waitForRequests(Ids::FUNCTION_ID_C_GMCL_GET_CORE_CANDIDATES, 1));
    const std::uint32_t number = asked().front().first;
    // With a page count of 0, index 0 does not count as the last page: the name is stored, but the
    // request stays open until the time limit.
    page(number, 0, 0, 0, {"Lonely"});
    ASSERT_TRUE(harness().runUntil([&] { return !pWindow->getNameTable().empty(); }, 600));
    // A second opening while the request is out does nothing.
    EXPECT_FALSE(pWindow->request(PrefixListWindow::Parameter{1002004}));
    harness().runFor(15.0);
    EXPECT_EQ(pWindow->getRequestNumber(), 0U);
    EXPECT_TRUE(rootShown(*pWindow));
    EXPECT_EQ(shown(*pWindow), (std::vector<std::string>{"Lonely"}));
    EXPECT_TRUE(log().contains("no last page in 15 s"));
    EXPECT_TRUE(pWindow->request(PrefixListWindow::Parameter{1002004}));
}

TEST_F(EquipmentPrefixListTest, NamesStopAtTheBoundOfAKind)
{
    login();
    const std::shared_ptr<PrefixListWindow> pWindow = open(1002003);
    ASSERT_TRUE(pWindow);
    ASSERT_TRUE(waitForRequests(Ids::FUNCTION_ID_C_GMCL_GET_CORE_CANDIDATES, 1));
    const std::uint32_t number = asked().front().first;
    // Eleven pages of 100 names run from N0 to N1099. The last name kept is N999, so the page with
    // index 10 adds nothing, yet it still ends the request.
    const std::uint32_t pages = 11;
    for (std::uint32_t index = 0; index < pages; ++index) {
        std::vector<std::string> names;
        names.reserve(100);
        for (int at = 0; at < 100; ++at) {
            names.push_back("N" + std::to_string(index * 100 + static_cast<std::uint32_t>(at)));
        }
        page(number, index, pages, 2, names);
    }
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getRequestNumber() == 0; }, 600));
    ASSERT_EQ(pWindow->getNameTable().at(2).size(), PrefixListWindow::kMaxCoreCandidateNames);
    EXPECT_EQ(pWindow->getNameTable().at(2).back(), "N999");
}

TEST_F(EquipmentPrefixListTest, WithoutAConnectionNothingIsAskedAndTheListOpens)
{
    const std::shared_ptr<PrefixListWindow> pWindow = open(1002003);
    ASSERT_TRUE(pWindow);
    // Nothing is out to wait for, so the window is visible at once with an empty list.
    EXPECT_EQ(pWindow->getRequestNumber(), 0U);
    EXPECT_TRUE(rootShown(*pWindow));
    EXPECT_TRUE(shown(*pWindow).empty());
    EXPECT_TRUE(log().contains("no game-server connection; item 1002003 not asked"));
}

// Uses the fixture without a session, since only creation is tested and no request is ever sent.
class EquipmentPrefixListLayoutTest : public optiontest::OptionWindowFixture,
                                      public ::testing::WithParamInterface<const char*> {};

TEST_P(EquipmentPrefixListLayoutTest, AMissingPartMakesNoWindow)
{
    optiontest::OptionWindowFixture::Layouts layouts;
    layouts.list = optiontest::listLayout(detailtest::Layout(GetParam()));
    startOption(layouts);
    EXPECT_EQ(PrefixListWindow::create({}), nullptr);
    EXPECT_TRUE(log().contains("Failed to initialize EquipmentPrefixList."));
}

// A part that the window starts to require is covered only once its name is added here.
INSTANTIATE_TEST_SUITE_P(EveryPart, EquipmentPrefixListLayoutTest,
                         ::testing::Values("CloseButton", "ScrollPrefixNameList", "Window", "Background"));

} // namespace
} // namespace jqv
