#pragma once

#include "base/utility/MultiID.h"
#include "item/ItemSkillDetail.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace GmClProto {
class t_SkillDetail;
} // namespace GmClProto

namespace jqv {

// The skill details of the process, fetched once per skill from the game server and kept until the
// process ends; every party that asks is answered when the detail arrives. A request in flight for
// 15 s is given up: its listeners get a failure and the next request sends again.
class ItemSkillDetailTable {
public:
    static constexpr float kAnswerBoundSeconds = 15.0F;

    struct Result {
        bool success = false;
        std::shared_ptr<ItemSkillDetail> detail;
    };
    using Callback = std::function<void(const Result&)>;

    class Listener {
    public:
        Listener(void* pOwner, Callback callback) : pOwner(pOwner), callback(std::move(callback)) {}
        virtual ~Listener() = default;

        void* pOwner;
        Callback callback;
    };

    class DetailData {
    public:
        virtual ~DetailData() = default;

        std::vector<Listener> listeners;
        bool success = false;
        bool answered = false;
        bool requestInFlight = false;
        std::shared_ptr<ItemSkillDetail> detail;
    };

    // The game server's side of the table.
    class Session {
    public:
        // true when the request went to the game server, false without a game-server contract.
        static bool requestSkillDetail(int requestId, int skillId);
        static void receiveSkillDetailResponse(int requestId, int skillId, bool success,
                                               const GmClProto::t_SkillDetail& detail);
    };

    ItemSkillDetailTable(const ItemSkillDetailTable&) = delete;
    ItemSkillDetailTable& operator=(const ItemSkillDetailTable&) = delete;
    ~ItemSkillDetailTable();

    static void initialize();
    static void terminate();
    static ItemSkillDetailTable& instance();
    static bool isInitialized() { return s_pInstance != nullptr; }

    // Nothing for skill 0 or a null owner. An answered skill calls back before this returns.
    void request(MultiID skill, void* pOwner, const Callback& callback);
    void dispatch(MultiID skill);
    // Drops the owner's waiting listeners: a later answer calls nothing for it.
    void cancel(const void* pOwner);
    // The data of a skill asked for; null for one never asked.
    const DetailData* find(MultiID skill) const;

private:
    ItemSkillDetailTable() = default;

    void receive(MultiID skill, bool success, const GmClProto::t_SkillDetail& detail);
    void startBound(std::uint32_t skill);
    void onAnswerBound(std::uint32_t skill);

    std::unordered_map<std::uint32_t, std::shared_ptr<DetailData>> m_details;

    static std::unique_ptr<ItemSkillDetailTable> s_pInstance;
};

} // namespace jqv
