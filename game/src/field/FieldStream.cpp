/*
 * Runs one map load as a state machine stepped by the scheduler. loadField stores the request and
 * schedules update, which acts on m_phase; each answer goes through advancePhase, which picks the
 * next phase or kPhaseFailed. While an answer is outstanding the phase is kPhaseWaiting and update
 * does nothing, so only a resource callback can move the stream on. With every file cached it
 * takes four updates: map, chips, structures, then the handler. Both endings unschedule the stream
 * before they tell the requester through the LoadEvent.
 */
#include "field/FieldStream.h"

#include "base/logging/Log.h"
#include "field/FieldConstant.h"
#include "field/resource/MapTerrainResource.h"
#include "field/terrain/FieldTerrain.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/loop/Director.h"

namespace jqv::field {

namespace {

// These three must equal the matching FieldConstant::ResourceKind values, since getResourceName
// picks the suffix by them.
constexpr int kMapFileKind = 0;
constexpr int kChipSheetKind = 4;
constexpr int kStructureSheetKind = 7;

} // namespace

FieldStream::LoadEvent* FieldStream::LoadEvent::create(Handler handler)
{
    return engine::finishCreate(new LoadEvent(std::move(handler)), true);
}

FieldStream* FieldStream::create()
{
    return engine::finishCreate(new FieldStream, true);
}

FieldStream::~FieldStream()
{
    unscheduleStep();
}

void FieldStream::unscheduleStep()
{
    // The destructor comes here too, so the director is asked for only if one exists.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    }
}

bool FieldStream::loadField(std::int32_t areaID, const MultiID& mapFileID, LoadEvent* pEvent)
{
    // A refused call changes nothing, so a load already running keeps its event and map.
    if (m_loading || !pEvent) {
        return false;
    }
    log::push(log::Field, log::Information, "FieldStream::loadField areaID:%d mapFileID:%s", areaID,
              mapFileID.toString().c_str());
    m_pEvent = pEvent;
    m_areaID = areaID;
    m_mapFileID = mapFileID;
    m_loading = true;
    m_phase = kPhaseMapTerrain;
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, 0, false);
    return true;
}

void FieldStream::update(float /*dt*/)
{
    switch (m_phase) {
    case kPhaseMapTerrain:
        loadMapTerrain();
        break;
    case kPhaseBlockTexture:
        loadBlockTexture();
        break;
    case kPhaseStructureTexture:
        loadStructureTexture();
        break;
    case kPhaseComplete:
        onLoadComplete();
        break;
    case kPhaseFailed:
        onLoadFailure();
        break;
    // kPhaseIdle and kPhaseWaiting end here: the stream stays scheduled but takes no step.
    default:
        break;
    }
}

void FieldStream::requestSheetsAhead()
{
    requestSheetAhead(kChipSheetKind, m_chipSheet);
    requestSheetAhead(kStructureSheetKind, m_structureSheet);
}

void FieldStream::requestSheetAhead(int kind, SheetRequest& request)
{
    const std::string name = FieldConstant::getResourceName(kind, m_mapFileID);
    // A cached sheet is left unrequested; its phase then finds `requested` false and fetches it
    // with loadBlockWait.
    if (ResourceManager::isCached(name)) {
        return;
    }
    request.requested = true;
    // The callback holds a reference to the stream, which also keeps `pRequest` valid, as it
    // points at a member of that stream.
    const engine::RefPtr<FieldStream> pSelf(this);
    SheetRequest* pRequest = &request;
    const bool started = ResourceManager::load<TextureResource>(
        name, [pSelf, pRequest](const std::shared_ptr<Resource>& pResource) {
            pSelf->onSheetAnswered(*pRequest, pResource);
        });
    if (!started) {
        // With no answer to come, the phase fails when the stream comes to it.
        request.answered = true;
    }
}

// An answer that comes before its phase is only stored, and takeSheetRequestedAhead picks it up
// later. If the stream already waits for this very sheet, the phase completes here. While the map
// file is awaited m_pAwaitedSheet is null, so an early sheet cannot skip the map phase.
void FieldStream::onSheetAnswered(SheetRequest& request, const std::shared_ptr<Resource>& pResource)
{
    request.answered = true;
    request.pResource = pResource;
    if (m_pAwaitedSheet == &request && m_phase == kPhaseWaiting) {
        // Cleared first, so that the pointer is set only while a sheet phase is waiting.
        m_pAwaitedSheet = nullptr;
        completeSheetPhase(request);
    }
}

bool FieldStream::takeSheetRequestedAhead(SheetRequest& request)
{
    if (!request.requested) {
        return false;
    }
    if (request.answered) {
        completeSheetPhase(request);
    } else {
        m_pAwaitedSheet = &request;
        m_phase = kPhaseWaiting;
    }
    return true;
}

// A request that never started or brought nothing has a null pResource, which leads to
// kPhaseFailed by the same path as a failed load. The address of `request` tells which of the two
// sheets it is.
void FieldStream::completeSheetPhase(SheetRequest& request)
{
    // The stream keeps the chip sheet only; the structure node loads its sheet again by name.
    const std::shared_ptr<Resource> pResource = std::move(request.pResource);
    if (&request == &m_chipSheet) {
        onLoadCompleteBlockTexture(pResource);
    } else {
        onLoadCompleteStructureTexture(pResource);
    }
}

void FieldStream::loadMapTerrain()
{
    // Asked for before the map file, and even when that file is cached, so the sheets can load
    // while the map phase runs.
    requestSheetsAhead();
    const std::string name = FieldConstant::getResourceName(kMapFileKind, m_mapFileID);
    if (ResourceManager::isCached(name)) {
        onLoadCompleteMapTerrain(ResourceManager::loadBlockWait<MapTerrainResource>(name, m_mapFileID));
        return;
    }
    // Waiting before the request, in case its answer comes at once.
    m_phase = kPhaseWaiting;
    const engine::RefPtr<FieldStream> pSelf(this);
    const bool started = ResourceManager::load<MapTerrainResource>(
        name, m_mapFileID,
        [pSelf](const std::shared_ptr<Resource>& pResource) { pSelf->onLoadCompleteMapTerrain(pResource); });
    // The current m_phase is passed on purpose: if the callback already ran inside load, it holds
    // the phase that callback chose, and otherwise kPhaseWaiting. Naming kPhaseWaiting here would
    // overwrite an early answer and leave the stream waiting for good.
    advancePhase(started, m_phase);
}

void FieldStream::loadBlockTexture()
{
    // What follows serves a sheet that was cached when the load began. It is looked up again
    // because it may have left the cache since, and is then loaded asynchronously.
    if (takeSheetRequestedAhead(m_chipSheet)) {
        return;
    }
    const std::string name = FieldConstant::getResourceName(kChipSheetKind, m_mapFileID);
    if (ResourceManager::isCached(name)) {
        onLoadCompleteBlockTexture(ResourceManager::loadBlockWait<TextureResource>(name));
        return;
    }
    m_phase = kPhaseWaiting;
    const engine::RefPtr<FieldStream> pSelf(this);
    const bool started =
        ResourceManager::load<TextureResource>(name, [pSelf](const std::shared_ptr<Resource>& pResource) {
            pSelf->onLoadCompleteBlockTexture(pResource);
        });
    advancePhase(started, m_phase);
}

void FieldStream::loadStructureTexture()
{
    if (takeSheetRequestedAhead(m_structureSheet)) {
        return;
    }
    const std::string name = FieldConstant::getResourceName(kStructureSheetKind, m_mapFileID);
    if (ResourceManager::isCached(name)) {
        onLoadCompleteStructureTexture(ResourceManager::loadBlockWait<TextureResource>(name));
        return;
    }
    m_phase = kPhaseWaiting;
    const engine::RefPtr<FieldStream> pSelf(this);
    const bool started =
        ResourceManager::load<TextureResource>(name, [pSelf](const std::shared_ptr<Resource>& pResource) {
            pSelf->onLoadCompleteStructureTexture(pResource);
        });
    advancePhase(started, m_phase);
}

void FieldStream::onLoadCompleteMapTerrain(const std::shared_ptr<Resource>& pResource)
{
    m_pMapTerrain = resourceCast<MapTerrainResource>(pResource);
    // A resource without a terrain counts as a failure, which lets onLoadComplete use getTerrain()
    // without a check.
    advancePhase(m_pMapTerrain && m_pMapTerrain->getTerrain(), kPhaseBlockTexture);
}

void FieldStream::onLoadCompleteBlockTexture(const std::shared_ptr<Resource>& pResource)
{
    m_pChipTexture = resourceCast<TextureResource>(pResource);
    advancePhase(m_pChipTexture != nullptr, kPhaseStructureTexture);
}

void FieldStream::onLoadCompleteStructureTexture(const std::shared_ptr<Resource>& pResource)
{
    advancePhase(resourceCast<TextureResource>(pResource) != nullptr, kPhaseComplete);
}

void FieldStream::onLoadComplete()
{
    log::push(log::Field, log::Information, "FieldStream::onLoadComplete");
    unscheduleStep();
    m_loading = false;
    // After releaseLoadEvent the load still runs to its end, but nobody is told.
    if (!m_pEvent) {
        return;
    }
    // The local reference keeps the event alive if the handler calls releaseLoadEvent.
    const engine::RefPtr<LoadEvent> pEvent = m_pEvent;
    pEvent->success = true;
    pEvent->mapFileID = m_mapFileID;
    pEvent->pTerrain = m_pMapTerrain->getTerrain();
    pEvent->pTerrain->setAreaID(m_areaID);
    // Called through a copy, so the function being run survives even if the event's own handler is
    // replaced meanwhile.
    const LoadEvent::Handler handler = pEvent->handler;
    if (handler) {
        handler(pEvent.get());
    }
}

void FieldStream::onLoadFailure()
{
    log::push(log::Field, log::Error, "FieldStream::onLoadFailure areaID:%d mapFileID:%s", m_areaID,
              m_mapFileID.toString().c_str());
    unscheduleStep();
    if (m_pEvent) {
        const engine::RefPtr<LoadEvent> pEvent = m_pEvent;
        pEvent->success = false;
        // The map id and terrain are reset so that the handler sees no result beside success =
        // false.
        pEvent->mapFileID = MultiID();
        pEvent->pTerrain = nullptr;
        const LoadEvent::Handler handler = pEvent->handler;
        if (handler) {
            handler(pEvent.get());
        }
    }
    // Cleared only after the handler, so a loadField call on this stream from inside it returns
    // false; onLoadComplete clears the flag before its handler.
    m_loading = false;
}

} // namespace jqv::field
