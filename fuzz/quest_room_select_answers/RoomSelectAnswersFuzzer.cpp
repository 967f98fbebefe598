// Arbitrary bytes as the community web API's answer about which rooms of a quest's field hold the
// player's friends, clan or party, to the room selection window that asks for it once the field's
// rooms have arrived. The first byte picks the status (its low half) and how many of the four rooms
// are occupied (bits 4 and 5), the rest is the body. The window keeps one row for each room it shows
// and stays open and usable.
#include "../../game/tests/hud/LocalBaseUrls.h"
#include "../../game/tests/quest_gui/QuestEnchantFixture.h"

#include "character/OwnManager.h"
#include "network/field/QuestFieldInfo.h"
#include "quest/QuestManager.h"
#include "quest_gui/roomselect/QuestRoomSelect.h"
#include "quest_gui/roomselect/QuestRoomSelectRecord.h"

#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/AnsweredWeb.h"
#include "fuzz/support/QuietLog.h"
#include "fuzz/support/ScriptGarbage.h"
#include "game/testing/port/ScopedPort.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using jqv::QuestRoomSelect;
using jqv::gui::WindowManager;

constexpr int kQuest = 41;
constexpr int kField = 3001;
constexpr std::uint32_t kFirstRoom = 9000;
constexpr int kRooms = 4;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The quest windows tests' stage, kept for the run, with the room selection's layouts, the logged-in
// own character and the quest with its enchantments.
class RoomSelectStage : public questgui::QuestEnchantFixture {
public:
    RoomSelectStage()
    {
        resourcetest::StorageContents package;
        addRoomSelectFiles(package);
        startEnchants(std::move(package));
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(101);
        questgui::setEnchants({30});
        addQuests({questgui::enchantQuest(kQuest, 0x1)});
        // The quest model, whose field answers the window hears, is made first, so that it is still
        // there when the stage's end terminates it.
        jqv::QuestManager::getInstance();
        fuzzsupport::quietLog();
    }
    ~RoomSelectStage() override { jqv::OwnManager::terminate(); }
    void TestBody() override {}

    RoomSelectStage(const RoomSelectStage&) = delete;
    RoomSelectStage& operator=(const RoomSelectStage&) = delete;

    using QuestEnchantFixture::harness;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<LocalBaseUrls>("http://web.test/")};
};

RoomSelectStage& stage()
{
    static RoomSelectStage* const s_pStage = [] {
        auto* pStage = new RoomSelectStage();
        // The stage goes before the engine's registries it was built on.
        std::atexit([] { delete s_pStage; });
        return pStage;
    }();
    return *s_pStage;
}

// The field's rooms as the game server gives them: the first `occupied` with a player each.
void answerField(int occupied)
{
    jqv::QuestFieldInfo* pInfo = jqv::QuestFieldInfo::create();
    pInfo->fieldID = kField;
    pInfo->comfortCount = 10;
    for (int room = 0; room < kRooms; ++room) {
        GmClProto::MapChannelInfo channel;
        channel.fieldUID.low = kFirstRoom + static_cast<std::uint32_t>(room);
        channel.enterCount = room < occupied ? 1 : 0;
        channel.enterLimit = 20;
        channel.chNumber = room + 1;
        pInfo->channelInfoArray.add(channel);
    }
    jqv::QuestManager::getInstance().recvQuestFieldInfo_Response(pInfo);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    RoomSelectStage& shared = stage();
    fuzzsupport::answerEveryRequest(fuzzsupport::answerStatus(pData[0] & 0x0F),
                                    std::string(reinterpret_cast<const char*>(pData) + 1, size - 1));
    WindowManager::createWindow<QuestRoomSelect>(
        nullptr, QuestRoomSelect::kRoomSelectType_Quest, engine::Rect(0, 0, 720, 1104), kField, 0U, 0U,
        kQuest, std::uint64_t{55}, jqv::MercenaryListBody(), QuestRoomSelect::Characters());
    shared.harness().step();
    const std::shared_ptr<QuestRoomSelect> pWindow = WindowManager::searchWindow<QuestRoomSelect>();
    require(pWindow != nullptr);
    answerField((pData[0] >> 4) % kRooms);
    const std::size_t rows = pWindow->getRecords().size();
    shared.harness().step(4);
    require(pWindow->getRecords().size() == rows && rows > 0);
    require(WindowManager::searchWindow<QuestRoomSelect>() == pWindow);
    WindowManager::terminateAllWindowSync();
    fuzzsupport::answerEveryRequest(404, std::string());
    shared.harness().step();
    engine::AutoreleasePool::getInstance().clear();
    fuzzsupport::collectScriptGarbage();
    return 0;
}
