#pragma once

#include "standin/java/DesktopBillingProcessor.h"
#include "standin/java/DesktopLocationContract.h"
#include "standin/java/DesktopPushContract.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaThread.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// The app's Java helpers on the desktop, behind the same Java caller a JVM would serve: the
// application's names, versions and directories, the launch URI, a keychain file, the mailer and
// the browser (which record, and open nothing), the system and process information, the font
// measurer, and the store, the location service and the push platform, which answer later on a
// Java thread of their own. Any thread.
class DesktopJavaSide : public FakeJavaCaller {
public:
    struct Settings {
        std::string packageName = "com.tornav.jqv";
        std::string storeVersion = "1.0.0";
        std::string serviceVersion = "1";
        // Each ends with "/" (added when missing); the directories are made, mode 0700.
        std::string dataDirectory;
        std::string cacheDirectory;
        std::string temporaryDirectory;
        std::optional<std::string> launchUri;
    };

    explicit DesktopJavaSide(Settings settings);
    ~DesktopJavaSide() override;

    // The store, the location service and the push platform, answering on the Java thread.
    DesktopBillingProcessor& billing() { return *m_pBilling; }
    DesktopLocationContract& location() { return *m_pLocation; }
    DesktopPushContract& push() { return *m_pPush; }
    // Returns once every answer posted so far has been delivered.
    void waitForAnswers() { m_pJavaThread->waitIdle(); }

    // The pages asked of the browser and of the action view, in order.
    std::vector<std::string> openedPages() const;
    // The sleep setting last asked (true, sleepable, until asked otherwise).
    bool isDeviceSleepable() const;
    bool isExitRequested() const;

private:
    void defineApplication();
    void defineIntent();
    void defineKeychain();
    void defineMailerAndBrowser();
    void defineSystemInformation();
    void defineFontUtility();
    std::string keychainPath() const;

    const Settings m_settings;
    mutable std::mutex m_stateMutex; // Guards m_openedPages, m_sleepable, m_exitRequested.
    std::vector<std::string> m_openedPages;
    bool m_sleepable = true;
    bool m_exitRequested = false;

    std::unique_ptr<JavaThread> m_pJavaThread = std::make_unique<JavaThread>();
    std::unique_ptr<DesktopBillingProcessor> m_pBilling;
    std::unique_ptr<DesktopLocationContract> m_pLocation;
    std::unique_ptr<DesktopPushContract> m_pPush;
};

} // namespace standin
