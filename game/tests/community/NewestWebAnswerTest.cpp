#include "community/NewestWebAnswer.h"

#include "community_model/CommunityLimits.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Answers = std::vector<std::pair<int, std::string>>;

// Stands in for a screen that asks again: keeps every answer it is handed.
class WebAsker : public engine::Ref {
public:
    static WebAsker* create() { return engine::finishCreate(new WebAsker(), true); }
    void receive(int status, const std::string& body) { answers.emplace_back(status, body); }

    Answers answers;
    jqv::NewestWebAnswer timed{"[Asker] no detail"};
    jqv::NewestWebAnswer untimed;

protected:
    WebAsker() = default;
    ~WebAsker() override = default;
};

class NewestWebAnswerTest : public ::testing::Test {
protected:
    jqv::webapi::Callback ask(jqv::NewestWebAnswer WebAsker::*answer)
    {
        return (pAsker.get()->*answer).next(pAsker.get(), &WebAsker::receive);
    }

    engine::testing::Harness harness;
    engine::RefPtr<WebAsker> pAsker{WebAsker::create()};
};

TEST_F(NewestWebAnswerTest, OnlyTheNewestRequestsAnswerIsHandedOnWithOrWithoutADeadline)
{
    for (jqv::NewestWebAnswer WebAsker::*answer : {&WebAsker::timed, &WebAsker::untimed}) {
        pAsker->answers.clear();
        const auto older = ask(answer);
        const auto newer = ask(answer);
        newer(200, "new");
        older(200, "old");
        EXPECT_EQ(pAsker->answers, (Answers{{200, "new"}}));
    }
}

TEST_F(NewestWebAnswerTest, TheDeadlineHandsOnAFailureOnceAndDropsTheLateAnswer)
{
    const auto late = ask(&WebAsker::timed);
    harness.runFor(jqv::community::kAnswerDeadlineSeconds - 0.5);
    EXPECT_TRUE(pAsker->answers.empty());
    harness.runFor(1.0);
    late(200, "late");
    harness.runFor(jqv::community::kAnswerDeadlineSeconds);
    EXPECT_EQ(pAsker->answers, (Answers{{0, ""}}));
}

TEST_F(NewestWebAnswerTest, TheCallbackKeepsItsAskerUntilItHasRun)
{
    auto pending = ask(&WebAsker::untimed);
    WebAsker* pAsked = pAsker.get();
    pAsker = nullptr;
    harness.runFor(1.0);
    pending(200, "kept");
    EXPECT_EQ(pAsked->answers, (Answers{{200, "kept"}}));
}

} // namespace
