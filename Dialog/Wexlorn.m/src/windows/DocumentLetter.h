#pragma once

// The way from a public main window to its letter, for the files that define its methods.

#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace wexlorn {

/// Null for null, and for an object whose letter is no main window.
inline l_KYTDlgDocument* DocumentLetterOf(const KYTDialog* document) {
  l_KYTDialog* letter = LetterOf(document);
  return letter && letter->IsAKindOf(Kind::Document) ? static_cast<l_KYTDlgDocument*>(letter) : nullptr;
}

}  // namespace wexlorn
