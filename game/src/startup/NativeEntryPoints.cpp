#include "startup/NativeEntryPoints.h"

#include "base/logging/Log.h"
#include "base/platform/NativeIntent.h"
#include "base/schedule/Synchronizer.h"
#include "platform/android/billing/BillingProcessor.h"
#include "platform/android/location/LocationManager.h"
#include "platform/android/publisher_sdk/QZPlatformSupport.h"
#include "platform/android/push_notification/IPushNotificationContract.h"
#include "startup/AppDelegate.h"
#include "startup/GameInformation.h"
#include "startup/StartupAndShutdown.h"
#include "system/command/InterProcessCommand.h"

#include "engine/loop/Director.h"
#include "engine/loop/View.h"
#include "engine/platform/TextInputDialog.h"
#include "standin/android/AndroidLog.h"
#include "standin/java/NativeEntries.h"

#include <csignal>
#include <memory>

namespace jqv {

namespace {

struct Started {
    std::unique_ptr<AppDelegate> pApplication;
    bool launched = false;
};

// GL thread only: the renderer's entries are its own.
Started& started()
{
    static Started s_started;
    return s_started;
}

void startApplication(int width, int height)
{
    engine::Director& director = engine::Director::getInstance();
    director.setView(
        engine::View::create("jqv", engine::Size(static_cast<float>(width), static_cast<float>(height))));
    standin::androidLogWrite(standin::kAndroidLogDebug, "main", "application initialise");
    std::signal(SIGPIPE, SIG_IGN);
    started().pApplication = std::make_unique<AppDelegate>();
    StartupAndShutdown::startup();
    InterProcessCommand::setURI(intent::getCurrentUri());
    started().launched = started().pApplication->launch();
}

} // namespace

void NativeEntryPoints::install()
{
    auto pEntries = std::make_unique<standin::NativeEntries>();
    pEntries->rendererInit = &NativeEntryPoints::rendererInit;
    pEntries->rendererResize = &NativeEntryPoints::rendererResize;
    pEntries->trimMemory = &NativeEntryPoints::trimMemory;
    pEntries->isJQVCnt = &NativeEntryPoints::isJQVCnt;
    pEntries->openUri = &NativeEntryPoints::openUri;
    // The store's, the location service's and the push platform's reports, queued for the main thread.
    pEntries->billingEvent = &billing::onDispatchEvent;
    pEntries->locationResult = &location::LocationManager::onPlatformLocation;
    pEntries->locationDisabled = &location::LocationManager::onPlatformDisabled;
    pEntries->locationMock = &location::LocationManager::onPlatformMock;
    pEntries->pushRegistered = [](int result, const std::optional<std::string>& deviceId) {
        push_notification::onPlatformRegistered(result, deviceId.value_or(std::string()));
    };
    // The publisher SDK's reports.
    pEntries->publisher = [](standin::PublisherCallback callback, const standin::JValue& result) {
        QZ::QZPlatformSupport::dispatch(callback, result);
    };
    // The dialog is made here, on the main thread: its dismiss report arrives on the device's thread.
    engine::platform::TextInputDialog::getInstance();
    pEntries->editBoxDismiss = [] { engine::platform::TextInputDialog::getInstance().dismiss(); };
    standin::NativeEntries::install(std::move(pEntries));
}

void NativeEntryPoints::rendererInit(int width, int height)
{
    if (!started().pApplication) {
        startApplication(width, height);
        return;
    }
    // The GL context was lost and made again: the engine restores its state, reloads the volatile
    // textures, runs the game's reload and dispatches the renderer-recreated event.
    engine::Director::getInstance().simulateContextLoss();
}

void NativeEntryPoints::rendererResize(int width, int height)
{
    if (engine::Application* pApplication = engine::Application::getInstance()) {
        pApplication->changeScreenSize(width, height);
    }
}

int NativeEntryPoints::trimMemory()
{
    log::push(log::System, log::Information, "Java_com_tornav_jqv_JQVActivity_nativeOnTrimMemory");
    schedule::Synchronizer::call(&GameInformation::onTrimMemory);
    return 1;
}

bool NativeEntryPoints::isJQVCnt()
{
    return true;
}

void NativeEntryPoints::openUri(const std::optional<std::string>& uri)
{
    // The parser and its listeners are main-thread only.
    schedule::Synchronizer::call([text = uri.value_or(std::string())] { InterProcessCommand::setURI(text); });
}

bool NativeEntryPoints::isLaunched()
{
    return started().launched;
}

void NativeEntryPoints::terminate()
{
    started().pApplication.reset();
    started().launched = false;
}

} // namespace jqv
