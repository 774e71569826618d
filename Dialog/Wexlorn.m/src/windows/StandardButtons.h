#pragma once

// What is fixed about the standard buttons of a dialog box.

#include <array>
#include <optional>

#include "wexlorn/windows/l_KYTDlgDialog.h"

namespace wexlorn {

using ButtonRole = l_KYTDlgDialog::Role;

struct StandardButton {
  using Response = l_KYTDlgDialog::Response;
  using Text = KYTUnicodeString l_KYTDlgStatic::DialogTexts::*;

  KYTULONG64 bit;
  const wchar_t* windowName;
  const char* resourceKey;
  Text standardTitle;
  Response response;
};

/// The six places, in the order of the roles, which is the tab order.
inline constexpr std::array<StandardButton, 6> kStandardButtons = {{
    {KYTDlgWndOK, L"OKBtn", "BOK", &l_KYTDlgStatic::DialogTexts::ok, StandardButton::Response::OK},
    {KYTDlgWndAPPLY, L"APPLYBtn", "BApply", &l_KYTDlgStatic::DialogTexts::apply, StandardButton::Response::Apply},
    {KYTDlgWndCANCEL, L"CANCELBtn", "BCancel", &l_KYTDlgStatic::DialogTexts::cancel, StandardButton::Response::Cancel},
    {KYTDlgWndPREVIEW, L"PREVIEWBtn", "BPreview", &l_KYTDlgStatic::DialogTexts::preview,
     StandardButton::Response::Preview},
    {KYTDlgWndCLOSE, L"CLOSEBtn", "BClose", &l_KYTDlgStatic::DialogTexts::close, StandardButton::Response::Close},
    {KYTDlgWndHELP, L"HELPBtn", "BHelp", &l_KYTDlgStatic::DialogTexts::help, StandardButton::Response::Help},
}};

inline constexpr KYTULONG64 kButtonBits =
    KYTDlgWndOK | KYTDlgWndAPPLY | KYTDlgWndCANCEL | KYTDlgWndPREVIEW | KYTDlgWndCLOSE | KYTDlgWndHELP;

constexpr std::size_t PlaceOf(ButtonRole role) {
  switch (role) {
    case ButtonRole::Finish: return PlaceOf(ButtonRole::OK);
    case ButtonRole::Next: return PlaceOf(ButtonRole::Apply);
    case ButtonRole::Previous: return PlaceOf(ButtonRole::Preview);
    default: return static_cast<std::size_t>(role);
  }
}

/// The role, outside a wizard, of the button with that style bit.
constexpr std::optional<ButtonRole> RoleOf(KYTULONG64 bit) {
  for (std::size_t place = 0; place < kStandardButtons.size(); ++place) {
    if (kStandardButtons[place].bit == bit) return static_cast<ButtonRole>(place);
  }
  return std::nullopt;
}

}  // namespace wexlorn
