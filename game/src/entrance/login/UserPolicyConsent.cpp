/*
 * Stores the consent as decimal text under one key of the common user storage and reads it back
 * strictly, so that a missing or damaged entry counts as no consent.
 */
#include "entrance/login/UserPolicyConsent.h"

#include "system/storage/ISerializable.h"
#include "system/storage/LocalStorageUserAccessor.h"
#include "system/storage/LocalStorageUserDataCategory.h"

#include <charconv>
#include <string>

namespace jqv::login {

namespace {

constexpr const char* kConsentKey = "UserPolicyConsent";

// The state as its plain decimal text in the file.
class DecimalText final : public ISerializable {
public:
    DecimalText() = default;
    explicit DecimalText(int value) : m_text(std::to_string(value)) {}
    std::string serialize() const override { return m_text; }
    void deserialize(const std::string& text) override { m_text = text; }
    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
};

} // namespace

void SaveUserPolicyConsent(ConsentState state)
{
    LocalStorageUserAccessor::set(kCommonUserPolicyConsent, {kConsentKey}, DecimalText(state));
    LocalStorageUserAccessor::save();
}

ConsentState LoadUserPolicyConsent()
{
    // The common file is loaded before the lookup, as the entry lives there.
    LocalStorageUserAccessor::loadCommon();
    DecimalText stored;
    if (!LocalStorageUserAccessor::get(kCommonUserPolicyConsent, {kConsentKey}, stored)) {
        return kConsentStateNotConsented;
    }
    const std::string& text = stored.getText();
    int value = 0;
    const char* const pEnd = text.data() + text.size();
    const auto [pStop, error] = std::from_chars(text.data(), pEnd, value);
    // The whole text has to be a number: "1" passes, while "1x" stops before the end and "x" gives
    // an error. "2" parses but still reads as not consented.
    const bool whole = error == std::errc() && pStop == pEnd;
    return whole && value == kConsentStateConsented ? kConsentStateConsented : kConsentStateNotConsented;
}

} // namespace jqv::login
