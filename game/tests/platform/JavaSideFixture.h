#pragma once

#include "../system/LogCapture.h"

#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"

#include <gtest/gtest.h>

#include <memory>

// A fake Java side installed for one test, with the game log captured; every call the bridges make
// must fit its JNI signature.
class JavaSideFixture : public ::testing::Test {
protected:
    JavaSideFixture() { standin::JavaCallers::install(m_pJava); }
    ~JavaSideFixture() override
    {
        EXPECT_TRUE(m_pJava->mismatches().empty()) << m_pJava->mismatches().front();
        standin::JavaCallers::install(nullptr);
    }

    standin::FakeJavaCaller& java() { return *m_pJava; }

    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    LogCapture m_log;
};
