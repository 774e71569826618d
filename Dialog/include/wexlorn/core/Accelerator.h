#pragma once

// An accelerator code is a key's X11 symbol, in the low 16 bits, with any of these modifiers.
inline constexpr unsigned long KYTDlgShift = 0x20000000;
inline constexpr unsigned long KYTDlgCtrl = 0x40000000;
inline constexpr unsigned long KYTDlgAlt = 0x80000000;

inline constexpr int KYTDlgKeyCount = 974;

namespace wexlorn {

/// The key of an accelerator code, and of a Windows-like one.
inline constexpr unsigned long kAcceleratorKey = 0xffff;

/// What a Windows-like code holds beside its virtual key.
struct WindowsLikeAccelerator {
  static constexpr unsigned long Shift = 0x10000000;
  static constexpr unsigned long Ctrl = 0x20000000;
  static constexpr unsigned long Alt = 0x40000000;
  static constexpr unsigned long Character = 0x80000000;  ///< The key is a character, and not a virtual key.
};

}  // namespace wexlorn
