#pragma once

#include "entrance/ReleaseScene_Entrance.h"
#include "entrance/SceneTouchListener.h"
#include "network/hostentry/ServiceState.h"
#include "platform/android/version/ClientVersion.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace engine {
class GradientLayer;
}

namespace jqv {

namespace gui {
class Image;
class Image9Slice;
class WebView;
} // namespace gui

// Checks the client version and the service state before the player goes on; when all is well it
// chooses the account login or the world selector unseen, otherwise it shows the maintenance
// banner and the news page until a touch asks again or returns to the title.
class ReleaseScene_Maintenance : public ReleaseScene_Entrance {
public:
    enum State : int {
        kStateStart = 0,
        kStateVersionNotify = 1,
        kStateRequesting = 2,
        kStateKnown = 3,
        kStateChanging = 4,
        kStateChosen = 5,
    };

    // Autoreleased.
    static ReleaseScene_Maintenance* create();

    void onInitializeEnd(const std::shared_ptr<Scene>& pPrevious) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void requestMaintenanceState();
    void onReceiveServiceStateResponse(int status, const std::string& body);
    void checkCusapiState();
    void changeServiceState(const ServiceState& state);
    void createWebView();
    void setupWebViewFadeIn(gui::Image9Slice* pFrame, gui::Image* pPlate);
    void onWebViewPreparedVisible();
    void changeToNextScene();
    void onNextSceneSelected() { m_state = kStateChosen; }
    void onCloseUpdateNotify() { requestMaintenanceState(); }

    int getState() const { return m_state; }
    bool isMaintenance() const { return m_maintenance; }
    gui::Image* getBanner() const { return m_pBanner.get(); }
    gui::Image9Slice* getFrame() const { return m_pFrame.get(); }
    gui::WebView* getWebView() const { return m_pWebView.get(); }
    engine::GradientLayer* getBackdrop() const { return m_pBackdrop.get(); }

protected:
    ReleaseScene_Maintenance() = default;
    ~ReleaseScene_Maintenance() override = default;

private:
    void buildBanner();
    void decorateFrame();
    void onWorldNumber(bool registered, int worldNumber);
    void onWorldNumberError();
    // Switches to the host and opens the scene; the account login may be absent, and the scene stays.
    void openWorld(const std::string& hostName, bool accountLogin);
    static void returnToTitle();

    int m_state = kStateStart;
    ServiceState m_serviceState;
    client_version::VersionCheckResult m_versionResult = client_version::kUpToDate;
    engine::RefPtr<engine::Node> m_pRoot;
    engine::RefPtr<engine::GradientLayer> m_pBackdrop;
    engine::RefPtr<gui::WebView> m_pWebView;
    engine::RefPtr<gui::Image> m_pBanner;
    engine::RefPtr<gui::Image9Slice> m_pFrame;
    bool m_maintenance = false;
    SceneTouchListener m_touchListener;
};

} // namespace jqv
