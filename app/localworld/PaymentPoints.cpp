/*
 * Keeps a points balance that the request handler and the caller of serve share through one
 * object. An update request books the expected payment before the reply is built, so the reply
 * already counts it. Both numbers are atomic, which lets the two sides work from different
 * threads.
 */
#include "localworld/PaymentPoints.h"

#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/Procedure.h"
#include "testing/peer/GameProcedureReader.h"

#include <cstdint>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

} // namespace

std::shared_ptr<PaymentPoints> PaymentPoints::serve(testkit::LocalLoginWorld& world)
{
    auto pPoints = std::make_shared<PaymentPoints>();
    world.addGameAnswers(
        testkit::answersOf([pPoints](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
            if (testkit::GameProcedureReader(unit.payload).procedureId() ==
                Ids::FUNCTION_ID_C_GMCL_TW_PAYMENT_POINT_UPDATE) {
                pPoints->takePayment();
                peer.sendGameProcedure(pPoints->procedure());
            }
        }));
    return pPoints;
}

bool PaymentPoints::spend(int points)
{
    int held = m_points;
    // A failed exchange reloads held, so the check runs again on the current balance. Otherwise
    // two spends of 200 could both pass against 300.
    do {
        if (held < points) {
            return false;
        }
    } while (!m_points.compare_exchange_weak(held, held - points));
    return true;
}

void PaymentPoints::expectPayment(int points)
{
    m_paymentPoints = points;
}

void PaymentPoints::takePayment()
{
    // Reading and clearing in one step keeps a payment from being added twice.
    m_points += m_paymentPoints.exchange(0);
}

std::string PaymentPoints::procedure() const
{
    const auto held = static_cast<std::uint32_t>(m_points.load());
    return localworld::procedure(Ids::FUNCTION_ID_S_GMCL_PAYMENT_POINT, held, 0u, 0u);
}

} // namespace vardel::localworld
