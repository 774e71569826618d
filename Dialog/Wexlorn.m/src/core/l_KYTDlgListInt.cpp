/*
 * Turns the integer list into text, one wide character per entry.
 */
#include "wexlorn/core/l_KYTDlgListInt.h"

#include <string>

#include "platform/text/KYTUnicodeString.h"

void l_KYTDlgListInt::getUnicodeString(KYTUnicodeString& text) const {
  text = std::wstring(begin(), end());
}
