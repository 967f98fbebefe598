#pragma once

#include "base/platform/Application.h"

#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"

#include <memory>
#include <string>
#include <utility>

namespace testkit {

// The application's names and directories as a test needs them: for its scope a Java side answers
// the application helper with these and the application record is read from it; afterwards the Java
// side before it is back and the record is read again.
class ScopedApplication {
public:
    struct Values {
        std::string cacheDirectory;
        std::string dataDirectory;
        std::string temporaryDirectory;
        std::string serviceVersion = "1";
        std::string storeVersion = "1.0.0";
        std::string packageName = "com.tornav.jqv";
    };

    explicit ScopedApplication(Values values)
        : m_pPrevious(standin::JavaCallers::current()), m_pJava(std::make_shared<standin::FakeJavaCaller>())
    {
        const std::pair<const char*, std::string> answers[] = {
            {"getPackageName", values.packageName},       {"getStoreVersion", values.storeVersion},
            {"getServiceVersion", values.serviceVersion}, {"getDataDirectory", values.dataDirectory},
            {"getCacheDirectory", values.cacheDirectory}, {"getTmpDirectory", values.temporaryDirectory},
        };
        for (const auto& [method, answer] : answers) {
            m_pJava->define("com/tornav/jqv/application/ApplicationUtility", method, "()Ljava/lang/String;",
                            [answer = answer](const auto&) { return standin::JValue::string(answer); });
        }
        standin::JavaCallers::install(m_pJava);
        jqv::application::Initialize();
    }

    static Values withCacheDirectory(const std::string& cacheDirectory)
    {
        Values values;
        values.cacheDirectory = cacheDirectory;
        return values;
    }

    ~ScopedApplication()
    {
        standin::JavaCallers::install(m_pPrevious);
        jqv::application::Initialize();
    }

    ScopedApplication(ScopedApplication&&) = delete;
    ScopedApplication(const ScopedApplication&) = delete;
    ScopedApplication& operator=(const ScopedApplication&) = delete;
    ScopedApplication& operator=(ScopedApplication&&) = delete;

    standin::FakeJavaCaller& java() { return *m_pJava; }

private:
    std::shared_ptr<standin::JavaCaller> m_pPrevious;
    std::shared_ptr<standin::FakeJavaCaller> m_pJava;
};

} // namespace testkit
