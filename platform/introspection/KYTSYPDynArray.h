#pragma once

#include "platform/text/KYTListVal.h"

/// The introspection layer's name for a list of values. Positions run from 1.
template <class Value>
using KYTSYPDynArray = KYTListVal<Value>;
