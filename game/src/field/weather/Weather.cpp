/*
 * Keeps the table of weather kinds in step with the server and drives the decorator from the
 * current weather. A sync starts with receiveWeatherCount, which empties the table and asks for
 * the first page; each good answer in receiveWeatherDetail adds its records and asks for the next
 * page, until onSuccessSync ends the sync. A weather update that arrives meanwhile is stored and
 * announced after success, since its record may not be in the table yet.
 */
#include "field/weather/Weather.h"

#include "base/logging/Log.h"
#include "field/weather/WeatherDecorator.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include "protocol/login_social_field/weather_result.h"
#include "protocol/login_social_field/weather_table_t.h"

namespace jqv {

std::unique_ptr<Weather> Weather::s_pInstance;

Weather::Weather() : m_pDecorator(WeatherDecorator::create())
{
    m_table.max_load_factor(1.0f);
}

Weather::~Weather() = default;

void Weather::initialize()
{
    if (s_pInstance) {
        return;
    }
    s_pInstance.reset(new Weather);
    log::push(log::Field, log::Information, "[ weather ] initialize.");
}

void Weather::terminate()
{
    s_pInstance.reset();
    log::push(log::Field, log::Information, "[ weather ] terminate.");
}

Weather* Weather::getInstance()
{
    return s_pInstance.get();
}

void Weather::reset()
{
    if (s_pInstance) {
        s_pInstance->resetParam();
    }
}

void Weather::receiveWeatherCount(unsigned count)
{
    log::push(log::Field, log::Debug, "[ weather ] receive weather count. count:%u", count);
    m_table.clear();
    // Rounds up without adding to count, which could overflow: 250 gives 2 + 1 = 3 pages, 200
    // gives 2 and 0 gives none.
    const std::uint32_t pageCount = count / kPageSize + (count % kPageSize != 0 ? 1u : 0u);
    m_pProgress = std::make_shared<SyncProgress>(SyncProgress{count, 0, pageCount});
    m_syncState = kSyncState_Synchronizing;
    requestNextPage();
}

void Weather::requestNextPage()
{
    SyncProgress& progress = *m_pProgress;
    // Reached only when the count was 0, as receiveWeatherDetail calls this method only while
    // pages are left. The empty range is still requested, because it is the answer that ends the
    // sync.
    if (progress.nextPage >= progress.pageCount) {
        requestWeatherDetail(0, 0, 0);
        return;
    }
    const std::uint32_t page = progress.nextPage++;
    const std::uint32_t begin = page * kPageSize;
    // The last page is cut at the total: 250 records are asked for as 0 to 100, 100 to 200 and 200
    // to 250. Comparing what remains, rather than begin + kPageSize, cannot overflow, since begin
    // is below the total here.
    const std::uint32_t end =
        progress.totalCount - begin <= kPageSize ? progress.totalCount : begin + kPageSize;
    requestWeatherDetail(page, begin, end);
}

void Weather::receiveWeatherDetail(unsigned /*requestId*/, const GmClProto::weather_result& result,
                                   const GmClProto::weather_table_t& table)
{
    // No sync is running, so an answer that comes after a reset, a failure or a finished sync must
    // not fill the table.
    if (!m_pProgress) {
        return;
    }
    if (result.value != GmClProto::weather_result::OK) {
        log::push(log::Field, log::Error, "[ weather ] receive weather detail. %s",
                  result.toString().c_str());
        onFailedSync();
        return;
    }
    for (const GmClProto::weather_t& record : table.get()) {
        auto pInfo = std::make_shared<WeatherInfoOne>(record);
        // When an ID occurs twice, emplace keeps the record that came first.
        m_table.emplace(pInfo->getWeatherID(), std::move(pInfo));
    }
    // nextPage moved on when the request was sent, so once it equals pageCount the answer just
    // handled was the last one.
    if (m_pProgress->nextPage < m_pProgress->pageCount) {
        requestNextPage();
        return;
    }
    log::push(log::Field, log::Debug, "[ weather ] receive weather detail complete. weather count:%u",
              static_cast<unsigned>(m_table.size()));
    onSuccessSync();
}

void Weather::receiveUpdateWeather(int areaId, unsigned weatherId)
{
    const MultiID newWeather(weatherId);
    log::push(log::Field, log::Debug, "[ weather ] update areaID:%d -> %d weather:%s -> %s.", m_areaID,
              areaId, m_weatherID.toString().c_str(), newWeather.toString().c_str());
    m_areaID = areaId;
    m_weatherID = newWeather;
    // A second update during the sync overwrites the first, so listeners hear once, of the latest
    // weather.
    if (m_syncState == kSyncState_Synchronizing) {
        m_updatePending = true;
        return;
    }
    onUpdateWeather();
}

void Weather::requestWeatherDetail(unsigned requestId, unsigned begin, unsigned end)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return;
    }
    pContract->C_GMCL_WEATHER_DETAIL(requestId, begin, end);
}

void Weather::onSuccessSync()
{
    // The state is settled before the held update goes out, so a listener asking for it already
    // sees the finished sync.
    m_syncState = kSyncState_Synchronized;
    m_pProgress.reset();
    if (m_updatePending) {
        m_updatePending = false;
        onUpdateWeather();
    }
}

void Weather::onFailedSync()
{
    // Pages already received are thrown away, so a failed sync leaves an empty table and not a
    // partial one.
    m_table.clear();
    m_syncState = kSyncState_Idle;
    m_pProgress.reset();
    m_updatePending = false;
}

void Weather::onUpdateWeather()
{
    // Listeners are told even when the table has no record of the weather; the decorator then gets
    // null and wipes the current effect.
    m_weatherChanged(m_areaID, m_weatherID);
    const std::shared_ptr<WeatherInfoOne> pInfo = getWeatherInfo(m_weatherID);
    if (m_pDecorator) {
        m_pDecorator->setSceneMode(WeatherDecorator::kSceneMode_Field);
        m_pDecorator->decorateWeatherLayer(pInfo.get(), true, 1.0f);
    }
}

void Weather::resetParam()
{
    m_areaID = 0;
    m_weatherID = MultiID();
    m_table.clear();
    m_pProgress.reset();
    m_syncState = kSyncState_Idle;
    m_updatePending = false;
}

std::shared_ptr<WeatherInfoOne> Weather::getWeatherInfo(const MultiID& weatherId) const
{
    const auto found = m_table.find(weatherId);
    return found != m_table.end() ? found->second : nullptr;
}

std::shared_ptr<WeatherInfoOne> Weather::getWeatherInfo(int areaId) const
{
    return areaId == m_areaID ? getWeatherInfo(m_weatherID) : nullptr;
}

} // namespace jqv
