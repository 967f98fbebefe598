#pragma once

#include "network/port/BattleProtocolPort.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <vector>

namespace jqv {

class BoutSequencer;
class BoutSystem;

// Turns the server's battle procedures into calls on the right bout, and holds every bout of the
// running battle. A procedure whose bout or open sequence matches no bout is dropped silently. The
// battle singleton lends it to the registry as the battle's protocol port while the battle runs.
class BattleProtocolProcessor : public engine::Ref, public BattleProtocolPort {
public:
    static BattleProtocolProcessor* create();

    // Nothing for null.
    void addBoutSystem(BoutSystem* pBout);
    BoutSystem* getBoutSystemByUID(std::uint64_t boutUid) const;
    // The first bout whose sequencer has the sequence open.
    BoutSystem* getBoutSystemBySequence(std::uint64_t sequenceUid) const;
    // The most recently registered bout, or null.
    BoutSystem* getLastBoutSystem() const;
    // Drops this bout's entry, never another bout's of the same uid still waiting for its end.
    void deleteBoutSystem(const BoutSystem& bout);
    std::size_t getBoutCount() const { return m_bouts.size(); }
    // Terminates and drops every bout still held.
    void terminate();

#define GMCLPROTO_PORT_OPERATION(name, parameters) void name parameters override;
#include "protocol/ports/BattleProtocolPort.def"
#undef GMCLPROTO_PORT_OPERATION

protected:
    BattleProtocolProcessor() = default;
    ~BattleProtocolProcessor() override = default;

private:
    // The sequencer of the bout that has the header's sequence open, or null.
    BoutSequencer* sequencerFor(const GmClProto::t_BoutEventHeader& header) const;
    // Builds the kind on the header's bout and hands it to the open sequence.
    template <class Event, class... Args>
    void collectEvent(const GmClProto::t_BoutEventHeader& header, Args&&... args) const;

    std::vector<engine::RefPtr<BoutSystem>> m_bouts;
};

} // namespace jqv
