#pragma once

#include <mutex>

/// A lock that its holder may take again; use it with std::scoped_lock.
using CCriticalSection = std::recursive_mutex;
