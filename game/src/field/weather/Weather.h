#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"
#include "base/utility/MultiID.h"
#include "field/weather/WeatherInfoOne.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace GmClProto {
class weather_result;
class weather_table_t;
} // namespace GmClProto

namespace jqv {

class WeatherDecorator;

// The weather of the field: the table of every weather kind, synchronised from the server in pages,
// the current area and weather, and the event that tells listeners when the weather changed.
class Weather {
public:
    using WeatherChangedDelegate = event::Delegate<void(int areaId, const MultiID& weatherId)>;

    enum SyncState : int {
        kSyncState_Idle = 0,
        kSyncState_Synchronizing = 1,
        kSyncState_Synchronized = 2,
    };

    static constexpr std::uint32_t kPageSize = 100;

    // Nothing when there is an instance already.
    static void initialize();
    static void terminate();
    // The instance, or null outside initialize .. terminate.
    static Weather* getInstance();
    // Back to the state before any message, for a new login.
    static void reset();

    ~Weather();
    Weather(const Weather&) = delete;
    Weather& operator=(const Weather&) = delete;

    void receiveWeatherCount(unsigned count);
    void receiveWeatherDetail(unsigned requestId, const GmClProto::weather_result& result,
                              const GmClProto::weather_table_t& table);
    void receiveUpdateWeather(int areaId, unsigned weatherId);
    void requestWeatherDetail(unsigned requestId, unsigned begin, unsigned end);
    void onSuccessSync();
    void onFailedSync();
    void onUpdateWeather();
    void resetParam();

    std::shared_ptr<WeatherInfoOne> getWeatherInfo(const MultiID& weatherId) const;
    // The current weather's record when `areaId` is the current area, else null.
    std::shared_ptr<WeatherInfoOne> getWeatherInfo(int areaId) const;

    SyncState getSyncState() const { return m_syncState; }
    int getAreaID() const { return m_areaID; }
    const MultiID& getWeatherID() const { return m_weatherID; }
    bool isUpdatePending() const { return m_updatePending; }
    std::size_t getWeatherCount() const { return m_table.size(); }
    // Null when it could not be built; the model works without it.
    WeatherDecorator* getDecorator() const { return m_pDecorator.get(); }

private:
    struct SyncProgress {
        std::uint32_t totalCount = 0;
        std::uint32_t nextPage = 0;
        std::uint32_t pageCount = 0;
    };

    struct MultiIDHash {
        std::size_t operator()(const MultiID& id) const { return std::hash<std::uint32_t>()(id.getValue()); }
    };

    Weather();
    void requestNextPage();

    static std::unique_ptr<Weather> s_pInstance;

    WeatherChangedDelegate m_weatherChanged;

public:
    event::Event<WeatherChangedDelegate> event{m_weatherChanged};

private:
    SyncState m_syncState = kSyncState_Idle;
    std::shared_ptr<SyncProgress> m_pProgress;
    std::unordered_map<MultiID, std::shared_ptr<WeatherInfoOne>, MultiIDHash> m_table;
    int m_areaID = 0;
    MultiID m_weatherID;
    bool m_updatePending = false;
    engine::RefPtr<WeatherDecorator> m_pDecorator;
};

} // namespace jqv
