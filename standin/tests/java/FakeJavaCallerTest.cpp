#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JObject.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/JniSignature.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using standin::FakeJavaCaller;
using standin::JavaStatus;
using standin::JValue;

TEST(JniSignature, ReadsParametersAndResultAndRefusesMalformedTexts)
{
    const auto parsed = standin::JniSignature::parse("(Ljava/lang/String;I[JZ[Ljava/lang/String;)Z");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->parameters(),
              (std::vector<std::string>{"Ljava/lang/String;", "I", "[J", "Z", "[Ljava/lang/String;"}));
    EXPECT_EQ(parsed->result(), "Z");
    for (const char* bad :
         {"", "()", "(V)V", "(L;)V", "(Ljava/lang/String)V", "(I)", "(I)VV", "I)V", "(Q)V"}) {
        EXPECT_FALSE(standin::JniSignature::parse(bad)) << bad;
    }
}

TEST(FakeJavaCaller, AnswersWhatItsHandlersAnswerAndRecordsTheCall)
{
    FakeJavaCaller java;
    java.define("a/B", "twice", "(I)I",
                [](const auto& arguments) { return JValue::integer(arguments[0].asInt() * 2); });
    const auto result = java.callStatic("a/B", "twice", "(I)I", {JValue::integer(21)});
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.value.asInt(), 42);
    ASSERT_EQ(java.calls().size(), 1u);
    EXPECT_EQ(java.calls()[0].thread, std::this_thread::get_id());
    EXPECT_TRUE(java.mismatches().empty());
}

TEST(FakeJavaCaller, ForgottenCallsAreNoLongerListedButLaterOnesAre)
{
    FakeJavaCaller java;
    java.define("a/B", "m", "(I)V", [](const auto&) { return JValue(); });
    java.callStatic("a/B", "m", "(I)V", {JValue::integer(1)});
    java.forgetCalls();
    java.callStatic("a/B", "m", "(I)V", {JValue::integer(2)});
    ASSERT_EQ(java.calls().size(), 1u);
    EXPECT_EQ(java.calls()[0].arguments[0].asInt(), 2);
    EXPECT_EQ(java.callsOf("m").size(), 1u);
}

TEST(FakeJavaCaller, MissingClassesAndMethodsAndThrowingMethodsGiveTheirStatus)
{
    FakeJavaCaller java;
    java.defineClass("a/B");
    java.defineThrowing("a/B", "fails", "()V");
    EXPECT_EQ(java.callStatic("x/Y", "m", "()V", {}).status, JavaStatus::ClassMissing);
    EXPECT_EQ(java.callStatic("a/B", "m", "()V", {}).status, JavaStatus::MethodMissing);
    EXPECT_EQ(java.callStatic("a/B", "fails", "()V", {}).status, JavaStatus::JavaException);
}

TEST(FakeJavaCaller, ACallThatDoesNotFitItsSignatureIsAMismatch)
{
    FakeJavaCaller java;
    java.define("a/B", "m", "(Ljava/lang/String;Z)Ljava/lang/String;",
                [](const auto&) { return JValue::integer(1); });
    const struct {
        std::vector<JValue> arguments;
        const char* what;
    } cases[] = {
        {{JValue::string("x")}, "takes 2 arguments, given 1"},
        {{JValue::integer(1), JValue::boolean(true)}, "argument 0 is I:1, not Ljava/lang/String;"},
        {{JValue::null(), JValue::boolean(true)}, "answers I:1, not Ljava/lang/String;"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(
            java.callStatic("a/B", "m", "(Ljava/lang/String;Z)Ljava/lang/String;", c.arguments).ok());
        ASSERT_FALSE(java.mismatches().empty());
        EXPECT_NE(java.mismatches().back().find(c.what), std::string::npos) << java.mismatches().back();
    }
    EXPECT_FALSE(java.callStatic("a/B", "m", "(Ljava/lang/String)V", {}).ok());
    EXPECT_EQ(java.mismatches().size(), 4u);
}

TEST(JavaCallers, WithNoneInstalledEveryCallEndsWithNoVm)
{
    standin::JavaCallers::install(nullptr);
    EXPECT_EQ(standin::JavaCallers::callStatic("a/B", "m", "()V").status, JavaStatus::NoVm);
    auto pJava = std::make_shared<FakeJavaCaller>();
    pJava->define("a/B", "m", "()V", [](const auto&) { return JValue(); });
    standin::JavaCallers::install(pJava);
    EXPECT_TRUE(standin::JavaCallers::callStatic("a/B", "m", "()V").ok());
    standin::JavaCallers::install(nullptr);
}

TEST(FakeJavaCaller, ASingletonCallNeedsTheClassItsGetInstanceAndAnInstance)
{
    FakeJavaCaller java;
    const standin::JavaCall call{"a/S", "size", "()I", {}, true, 10};
    EXPECT_EQ(java.call(call).status, JavaStatus::ClassMissing);
    java.define("a/S", "size", "()I", [](const auto&) { return JValue::integer(3); });
    EXPECT_EQ(java.call(call).status, JavaStatus::MethodMissing);
    java.defineSingleton("a/S", false);
    EXPECT_EQ(java.call(call).status, JavaStatus::InstanceMissing);
    java.defineSingleton("a/S");
    EXPECT_EQ(java.call(call).value.asInt(), 3);
    ASSERT_EQ(java.calls().size(), 1u);
    EXPECT_TRUE(java.calls()[0].onSingleton);
    EXPECT_EQ(java.calls()[0].localFrame, 10);
}

TEST(FakeJavaCaller, AStringArrayAnswerFitsOnlyAStringArrayResult)
{
    FakeJavaCaller java;
    java.define("a/B", "list", "()[Ljava/lang/String;", [](const auto&) {
        return JValue::stringArray({"x", "y"});
    });
    java.define("a/B", "text", "()Ljava/lang/String;",
                [](const auto&) { return JValue::stringArray({"x"}); });
    EXPECT_EQ(java.callStatic("a/B", "list", "()[Ljava/lang/String;", {}).value.asStringArray(),
              (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(java.callStatic("a/B", "text", "()Ljava/lang/String;", {}).ok());
    EXPECT_EQ(java.mismatches().size(), 1u);
}

TEST(JniSignature, TheReferenceKindsStandForTheirOwnTypesOrNull)
{
    using standin::JniSignature;
    auto pRecord = std::make_shared<standin::JObject>("com/zamvoly/sdk/ndk/LoginRet");
    const struct {
        const char* type;
        JValue value;
        bool accepted;
    } cases[] = {
        {"[B", JValue::bytes("ab"), true},
        {"[J", JValue::longArray({1}), true},
        {"Ljava/util/Map;", JValue::stringMap({{"k", "v"}}), true},
        {"Ljava/util/Vector;", JValue::list({}), true},
        {"Lcom/zamvoly/sdk/ndk/LoginRet;", JValue::object(pRecord), true},
        {"Lcom/zamvoly/sdk/ndk/TokenRet;", JValue::object(pRecord), false},
        {"[B", JValue::string("ab"), false},
        {"Ljava/util/Map;", JValue::null(), true},
        {"Ljava/lang/String;", JValue::bytes("ab"), false},
        {"[Ljava/lang/String;", JValue::stringArray({"a"}), true},
        {"[Ljava/lang/String;", JValue::null(), true},
        {"[Ljava/lang/String;", JValue::list({JValue::string("a")}), false},
        {"Ljava/util/List;", JValue::stringArray({"a"}), false},
        {"[J", JValue::stringArray({}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JniSignature::accepts(c.type, c.value), c.accepted) << c.type << " " << c.value.describe();
    }
}

TEST(FakeJavaCaller, RecordsTheRuntimeExceptionsRaisedAndKnowsItsClasses)
{
    FakeJavaCaller java;
    java.defineClass("a/B");
    EXPECT_TRUE(java.hasClass("a/B"));
    EXPECT_FALSE(java.hasClass("a/C"));
    java.throwRuntimeException("Observer cannot be NULL");
    EXPECT_EQ(java.runtimeExceptions(), std::vector<std::string>{"Observer cannot be NULL"});
}

} // namespace
