#pragma once

#include "base/utility/MultiID.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace jqv {
class MapTerrainResource;
class Resource;
class TextureResource;
} // namespace jqv

namespace jqv::field {

class FieldTerrain;

// Loads the terrain of one map in phases spread over frames: the map file, the chip sheet, then
// the structure sheet. Cached files load at once, others asynchronously; the sheets that are not
// cached are requested together with the map file, so that their reads and downloads follow each
// other on the loader thread, and each phase takes its sheet's answer when it comes to it.
class FieldStream final : public engine::Ref {
public:
    enum LoadPhase : std::int32_t {
        kPhaseIdle = 0,
        kPhaseMapTerrain = 1,
        kPhaseBlockTexture = 2,
        kPhaseStructureTexture = 3,
        kPhaseWaiting = 4,
        kPhaseComplete = 5,
        kPhaseFailed = 6,
    };

    // What the requester is told when the stream ends.
    class LoadEvent final : public engine::Ref {
    public:
        using Handler = std::function<void(engine::Ref*)>;

        static LoadEvent* create(Handler handler);

        bool success = false;
        MultiID mapFileID;
        std::shared_ptr<FieldTerrain> pTerrain;
        Handler handler;

    private:
        explicit LoadEvent(Handler eventHandler) : handler(std::move(eventHandler)) {}
        ~LoadEvent() override = default;
    };

    static FieldStream* create();

    // False when already loading or without an event.
    bool loadField(std::int32_t areaID, const MultiID& mapFileID, LoadEvent* pEvent);
    void update(float dt);
    bool isLoading() const { return m_loading; }
    const MultiID& getMapFileID() const { return m_mapFileID; }
    LoadPhase getPhase() const { return m_phase; }
    void advancePhase(bool ok, LoadPhase next) { m_phase = ok ? next : kPhaseFailed; }
    void releaseLoadEvent() { m_pEvent = nullptr; }

private:
    // A sheet requested ahead of its phase: whether its answer came, and the texture it brought.
    struct SheetRequest {
        bool requested = false;
        bool answered = false;
        std::shared_ptr<Resource> pResource;
    };

    FieldStream() = default;
    ~FieldStream() override;

    void requestSheetsAhead();
    void requestSheetAhead(int kind, SheetRequest& request);
    void onSheetAnswered(SheetRequest& request, const std::shared_ptr<Resource>& pResource);
    // True when the phase's sheet was requested ahead; it then completes or waits for its answer.
    bool takeSheetRequestedAhead(SheetRequest& request);
    void completeSheetPhase(SheetRequest& request);

    void loadMapTerrain();
    void loadBlockTexture();
    void loadStructureTexture();
    void onLoadCompleteMapTerrain(const std::shared_ptr<Resource>& pResource);
    void onLoadCompleteBlockTexture(const std::shared_ptr<Resource>& pResource);
    void onLoadCompleteStructureTexture(const std::shared_ptr<Resource>& pResource);
    void onLoadComplete();
    void onLoadFailure();
    void unscheduleStep();

    bool m_loading = false;
    MultiID m_mapFileID;
    std::int32_t m_areaID = 0;
    engine::RefPtr<LoadEvent> m_pEvent;
    LoadPhase m_phase = kPhaseIdle;
    std::shared_ptr<MapTerrainResource> m_pMapTerrain;
    std::shared_ptr<TextureResource> m_pChipTexture;
    SheetRequest m_chipSheet;
    SheetRequest m_structureSheet;
    // The sheet whose answer the waiting phase needs; null while no such phase waits.
    SheetRequest* m_pAwaitedSheet = nullptr;
};

} // namespace jqv::field
