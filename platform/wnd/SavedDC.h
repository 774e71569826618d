#pragma once

#include "platform/Win32.h"

namespace wexlorn {

/// Restores a device context's colours, modes, origin, clipping and selections at the end of a scope.
class SavedDC {
 public:
  explicit SavedDC(HDC dc) : _dc(dc), _state(::SaveDC(dc)) {}
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;
  ~SavedDC() {
    if (_state) ::RestoreDC(_dc, _state);
  }

 private:
  HDC _dc;
  int _state;
};

}  // namespace wexlorn
