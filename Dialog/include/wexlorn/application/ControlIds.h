#pragma once

#include <vector>

#include "wexlorn/Api.h"

class l_KYTDialog;

namespace wexlorn {

/// The ids, 1 to 65535, by which a command message finds its letter. The id given back last is served first.
class WEXLORN_API ControlIds {
 public:
  /// Gives `letter` an id, or 0 when none is left, and returns it.
  unsigned Serve(l_KYTDialog& letter);
  /// Frees an id that is in use, and sets its letter's to 0.
  void Free(unsigned id);
  l_KYTDialog* Find(unsigned id) const;

 private:
  std::vector<l_KYTDialog*> _letters;  ///< The letter of id 1 comes first.
  std::vector<unsigned> _free;
};

}  // namespace wexlorn
