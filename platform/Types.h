#pragma once

#include <cstdint>

/// A style value: 64 flag bits.
using KYTULONG64 = std::uint64_t;
