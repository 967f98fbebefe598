#include "startup/HudItemTables.h"

#include "hud/OnOpenMainMenu.h"
#include "item/category/CategoryTable.h"

#include "engine/testing/Harness.h"
#include "testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct CountedPage {
    static bool isStacked() { return false; }
    static void create(const engine::Rect&) { ++s_created; }
    static int s_created;
};
int CountedPage::s_created = 0;

TEST(HudItemTablesTest, TheMainMenuWaitsForTheCategoryTable)
{
    engine::testing::Harness harness;
    testkit::ScopedPort<jqv::ItemTablesPort> tables{std::make_unique<jqv::HudItemTables>()};
    namespace category = jqv::item::category;
    category::touch();
    auto open = jqv::OnOpenMainMenu<CountedPage>(jqv::kCloseAllMainMenuPage, engine::Rect(0, 0, 720, 1104));
    open(nullptr);
    EXPECT_EQ(CountedPage::s_created, 0);
    category::CategoryTable::disposeCallbacks(category::Failed);
    EXPECT_EQ(CountedPage::s_created, 0);
    open(nullptr);
    category::CategoryTable::disposeCallbacks(category::Ready);
    // The count is 1, not 2: the failure dropped the first waiting open, so only the second was
    // left to run.
    EXPECT_EQ(CountedPage::s_created, 1);
    open(nullptr);
    // With the table ready, an open creates the page at once.
    EXPECT_EQ(CountedPage::s_created, 2);
    category::CategoryTable::terminate();
}

} // namespace
