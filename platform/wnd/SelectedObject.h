#pragma once

#include "platform/Win32.h"

namespace wexlorn {

/// Keeps a font, pen, brush or bitmap selected in a device context for a scope. A null object changes nothing.
/// Declare it after the object's owner: GDI cannot delete what is still selected.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : _dc(dc), _previous(object ? ::SelectObject(dc, object) : nullptr) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() {
    if (_previous) ::SelectObject(_dc, _previous);
  }

 private:
  HDC _dc;
  HGDIOBJ _previous;
};

}  // namespace wexlorn
