#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/GrowableList.h"

class KYTUnicodeString;

/// A list of 32-bit integers.
class l_KYTDlgListInt : public wexlorn::GrowableList<int, 8> {
 public:
  using GrowableList::GrowableList;

  /// Makes an element current; out of range, clears the cursor.
  void at(int index) { MoveCursor(index); }

  /// Removes up to `count` values from the cursor on, and moves the cursor back by one.
  void deleteCurrents(int count) { DeleteFromCursor(count); }

  /// Gives the text whose UTF-16 code units are the low 16 bits of the values.
  WEXLORN_API void getUnicodeString(KYTUnicodeString& text) const;
};
