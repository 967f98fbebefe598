/*
 * Fixed numeric values for the events that authentication can report.
 */
#pragma once

namespace jqv::authentication {

enum class EventType : int {
    Complete = 0,
    RequireAgreement = 1,
    Error = 2,
    QueldaAccountSuccess = 3,
    QueldaAccountError = 4,
};

} // namespace jqv::authentication
