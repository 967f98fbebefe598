/*
 * Checks how the receipt notification switch is kept in the account's local storage. The fixture
 * loads an account over a temporary directory, and the test then alternates between the port and
 * direct reads of the storage, so both the answer and the stored text are checked.
 */
#include "platform_hud/sns/port/ReceiptNotifyPort.h"

#include "../../../system/LogCapture.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::LocalStorageUserAccessor;
using jqv::sns::ReceiptNotifyPort;

// Without the back HUD the switch is still read from and stored in the account's local storage.
class ReceiptNotifyPortTest : public ::testing::Test {
protected:
    ReceiptNotifyPortTest()
    {
        // The path and name are configured first, then the storage is initialized, and the account
        // is loaded last.
        LocalStorageUserAccessor::configure(m_data.path(), "1");
        LocalStorageUserAccessor::initialize();
        LocalStorageUserAccessor::loadAccount("A");
    }
    // Runs while the temporary directory still exists, because members are destroyed after this
    // body.
    ~ReceiptNotifyPortTest() override { LocalStorageUserAccessor::clear(); }

    testkit::TemporaryDirectory m_data{"receipt-notify"};
    LogCapture m_log;
    ReceiptNotifyPort m_port;
};

TEST_F(ReceiptNotifyPortTest, NoValueOrOneIsEnabledAndTheSwitchStoresOneOrZero)
{
    // Nothing is stored yet, so this is the default: the switch counts as on.
    EXPECT_TRUE(m_port.loadReceiptNotifyEnabled());
    m_port.saveReceiptNotifyEnabled(false);
    std::string stored;
    ASSERT_TRUE(LocalStorageUserAccessor::get(jqv::kAccountReceiptNotify, {"receipt_notify"}, stored));
    EXPECT_EQ(stored, "0");
    EXPECT_FALSE(m_port.loadReceiptNotifyEnabled());
    m_port.saveReceiptNotifyEnabled(true);
    ASSERT_TRUE(LocalStorageUserAccessor::get(jqv::kAccountReceiptNotify, {"receipt_notify"}, stored));
    EXPECT_EQ(stored, "1");
    EXPECT_TRUE(m_port.loadReceiptNotifyEnabled());
}

} // namespace
