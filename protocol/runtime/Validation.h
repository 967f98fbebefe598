/*
 * Checks protocol values against the limits their types declare, copies records field by field,
 * and maps enum numbers to names and back. validate picks the rule by shape and passes inner
 * values to validateMember, which calls isValid on protocol types and accepts plain scalars as
 * they are. A broken limit is reported by ValidationErrorException, not by a return value.
 */
#pragma once

// Validation, validating assignment and the enum name tables.

#include "protocol/runtime/ProtocolExceptions.h"
#include "protocol/runtime/TypeSupport.h"

namespace GmClProto::runtime {

template <class Member> void validateMember(const Member& member)
{
    if constexpr (isProtocolType<Member>) {
        member.isValid();
    }
}

template <class T> void validate(const T& value)
{
    if constexpr (isRecord<T>) {
        forEachField<T>([&](const auto& field) { validateMember(value.*field.member); });
    } else if constexpr (isEnum<T>) {
        // The unsigned casts cover both ends in one test: -1 becomes 4294967295 and fails just as
        // kCount itself does, leaving 0 to kCount - 1.
        if (static_cast<unsigned int>(value.value) >= static_cast<unsigned int>(T::kCount)) {
            throw tavol::ValidationErrorException();
        }
    } else if constexpr (isList<T>) {
        for (const auto& element : value.get()) {
            validateMember(element);
        }
        // Checked after the elements, so a bad element throws first; exactly kMaxCount elements
        // pass.
        if (value.get().size() > T::kMaxCount) {
            throw tavol::ValidationErrorException();
        }
    } else {
        static_assert(isStringType<T>);
        if (value.get().size() > T::kMaxLength) {
            throw tavol::ValidationErrorException();
        }
    }
}

// Lists go through set and enums through setValue, so an over-long list or an
// unnamed value throws with the earlier fields already assigned.
template <class Member> void assignMember(Member& target, const Member& source)
{
    if constexpr (isList<Member>) {
        target.set(source.get());
    } else if constexpr (isEnum<Member>) {
        target.setValue(source.value);
    } else {
        target = source;
    }
}

template <class Record> void assignRecord(Record& target, const Record& source)
{
    forEachField<Record>(
        [&](const auto& field) { assignMember(target.*field.member, source.*field.member); });
}

template <class Enum> const char* enumName(int value)
{
    // Must come first, because value indexes kNames directly.
    if (static_cast<unsigned int>(value) >= static_cast<unsigned int>(Enum::kCount)) {
        throw tavol::ValidationErrorException();
    }
    return Enum::kNames[value];
}

template <class Enum> int enumValue(const tavol::string& name)
{
    for (int value = 0; value < Enum::kCount; ++value) {
        // The match is exact, and the lowest value wins if two names are equal.
        if (name == Enum::kNames[value]) {
            return value;
        }
    }
    throw tavol::ValidationErrorException();
}

} // namespace GmClProto::runtime
