#pragma once

// The generic forms that the generated definitions instantiate.

#include "protocol/runtime/BinaryForm.h"
#include "protocol/runtime/JsonForm.h"
#include "protocol/runtime/PackForm.h"
#include "protocol/runtime/TextForm.h"
#include "protocol/runtime/Validation.h"
