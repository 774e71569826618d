#pragma once

/// The state of a check or radio button, and of a check or radio item of a menu. A setter stores any other value as
/// `KYTDlgUncheck`.
inline constexpr unsigned KYTDlgCheck = 0x40000;
inline constexpr unsigned KYTDlgUncheck = 0x80000;
