/*
 * Has Java measure a text and turns its single int answer into a size.
 */
#include "base/platform/FontUtility.h"

#include "base/logging/Log.h"
#include "base/platform/JavaCall.h"

#include <cmath>

namespace jqv::font_utility {

namespace {

// The place the error line names, as the Android build reports it.
constexpr const char* kSourcePath = "jni/../../../platform/android/jni/FontUtility";
constexpr int kSourceLine = 20;

} // namespace

engine::Size MeasureText(const std::string& text, const std::string& fontName, int fontSize,
                         const engine::Size& dimensions, float extraWidth, float extraHeight)
{
    // The limits lose their fractions here: 99.9 goes out as 99.
    const std::optional<jni::JValue> answer = jni::callStatic(
        "com/tornav/jqv/FontUtility", "MeasureText", "(Ljava/lang/String;Ljava/lang/String;III)I",
        {jni::JValue::string(text), jni::JValue::string(fontName), jni::JValue::integer(fontSize),
         jni::JValue::integer(static_cast<int>(dimensions.width)),
         jni::JValue::integer(static_cast<int>(dimensions.height))});
    if (!answer) {
        log::push(log::Platform, log::Error, "%s %d: error to get methodInfo", kSourcePath, kSourceLine);
        return engine::Size(0.0f, 0.0f);
    }
    // Width sits in the upper 16 bits and height in the lower: 0x00780020 means 120 by 32. Going
    // unsigned first keeps a width of 32768 or more from turning negative in the shift.
    const auto packed = static_cast<std::uint32_t>(answer->asInt());
    const float width = static_cast<float>(packed >> 16);
    const float height = static_cast<float>(packed & 0xffffu);
    // A negative extra grows the size too: 120 with -2 gives 122.
    return engine::Size(width + std::fabs(extraWidth), height + std::fabs(extraHeight));
}

} // namespace jqv::font_utility
