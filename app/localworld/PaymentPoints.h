#pragma once

#include "testing/login/LocalLoginWorld.h"

#include <atomic>
#include <memory>
#include <string>

namespace vardel::localworld {

// The character's payment points (stones) as the game server keeps them: told to the client each time
// it asks for them again (after the login, from the main menu, after a payment), spent by a payment
// gacha's draw and raised by a purchase the publisher has taken payment for.
class PaymentPoints {
public:
    static constexpr int kStartingPoints = 300;

    // Starts the account with its stones and answers every request to read them again.
    static std::shared_ptr<PaymentPoints> serve(testkit::LocalLoginWorld& world);

    int points() const { return m_points; }
    // False, leaving the points as they are, when there are fewer than asked.
    bool spend(int points);
    // A payment under way for these points: the next read adds them, as the server finds the payment
    // at the publisher then.
    void expectPayment(int points);
    // The S_GMCL_PAYMENT_POINT procedure with the points held now.
    std::string procedure() const;

private:
    // Adds the points of a payment under way.
    void takePayment();

    std::atomic<int> m_points{kStartingPoints};
    std::atomic<int> m_paymentPoints{0};
};

} // namespace vardel::localworld
