#pragma once

#include "hud/task/FieldEffectTask.h"
#include "platform/android/publisher_sdk/QZTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

// Collects the day's points of the player's monthly cards on arrival in the field: the publisher
// SDK redeems, the answer goes into the redeem records, the game server re-reads the points, the card
// list is refreshed and one notice per redeemed card follows, each opened by the previous one's button.
// Main thread: the publisher glue hands the SDK's answer to the main thread.
class MonthlyCardRedeemTask : public FieldEffectTask {
public:
    static constexpr TaskPriority kPriority = 0;
    // The SDK's answer is waited for this long before the queue moves on.
    static constexpr float kRedeemWaitSeconds = 15.0f;

    // Autoreleased.
    static MonthlyCardRedeemTask* create();

    void queldaRedeemCallback(const QZ::RedeemRet& answer);
    void onRequestQueldaRebateCardProductList(int status, const std::string& body);

    const std::vector<QZ::RedeemItem>& getRedeemItems() const { return m_items; }

protected:
    MonthlyCardRedeemTask() : FieldEffectTask(kPriority) {}
    ~MonthlyCardRedeemTask() override;

    bool begin() override;
    bool stop() override;

private:
    void endTask();
    void onRedeemWaitOver(float);
    void showNotice(const std::shared_ptr<std::vector<std::string>>& pTexts, std::size_t index);

    std::vector<QZ::RedeemItem> m_items;
    bool m_waitingForSdk = false;
    // The wait ran out: a late answer is still recorded, without notices.
    bool m_gaveUp = false;
};

} // namespace jqv
