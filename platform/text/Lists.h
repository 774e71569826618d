#pragma once

#include "platform/text/KYTListVal.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"

using KYTListValKYTString = KYTListVal<KYTString>;
using KYTListValKYTUnicodeString = KYTListVal<KYTUnicodeString>;
using KYTRawCollint = KYTListVal<int>;

/// Pointers that the list does not own.
using KYTRawCollPV = KYTListVal<void*>;
