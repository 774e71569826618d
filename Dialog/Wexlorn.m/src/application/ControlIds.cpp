#include "wexlorn/application/ControlIds.h"

#include <cstdint>
#include <limits>

#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn {

unsigned ControlIds::Serve(l_KYTDialog& letter) {
  unsigned id = 0;
  if (!_free.empty()) {
    id = _free.back();
    _free.pop_back();
    _letters[id - 1] = &letter;
  } else if (_letters.size() < std::numeric_limits<std::uint16_t>::max()) {
    _letters.push_back(&letter);
    id = static_cast<unsigned>(_letters.size());
  }
  letter.SetID(id);
  return id;
}

void ControlIds::Free(unsigned id) {
  l_KYTDialog* letter = Find(id);
  if (!letter) return;
  letter->SetID(0);
  _letters[id - 1] = nullptr;
  _free.push_back(id);
}

l_KYTDialog* ControlIds::Find(unsigned id) const {
  return id >= 1 && id <= _letters.size() ? _letters[id - 1] : nullptr;
}

}  // namespace wexlorn
