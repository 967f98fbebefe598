#pragma once

namespace jqv::login {

// The player's consent to the user policy, kept in the common files of the device.
enum ConsentState : int {
    kConsentStateNotConsented = 0,
    kConsentStateConsented = 1,
};

// Writes the state's decimal text to the common file at once.
void SaveUserPolicyConsent(ConsentState state);
// The stored state; anything but a stored 0 or 1 reads as not consented.
ConsentState LoadUserPolicyConsent();

} // namespace jqv::login
