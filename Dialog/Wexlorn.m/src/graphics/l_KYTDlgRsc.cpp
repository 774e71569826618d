#include "wexlorn/graphics/l_KYTDlgRsc.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/GdiPlus.h"
#include "platform/system/KYTRscCatalog.h"
#include "platform/text/KYTUnicodeString.h"

const KYTString l_KYTDlgRsc::CatalogName = "Dialog2";

COLORREF l_KYTDlgRsc::MenuBarBackgroundColor = 0;
COLORREF l_KYTDlgRsc::MenuBarTextColor = 0;
COLORREF l_KYTDlgRsc::SubMenuTextColor = 0;
COLORREF l_KYTDlgRsc::StatusBarBackgroundColor = 0;
COLORREF l_KYTDlgRsc::BorderColor = 0;
COLORREF l_KYTDlgRsc::SpecialPushButtonFrameColor = 0;
COLORREF l_KYTDlgRsc::RegularPushButtonFrameColor = 0;
COLORREF l_KYTDlgRsc::RegularPushButtonColor = 0;
COLORREF l_KYTDlgRsc::PushButtonDownColor = 0;
COLORREF l_KYTDlgRsc::RegularPushButtonTextColor = 0;
COLORREF l_KYTDlgRsc::InactivePushButtonTextColor = 0;
COLORREF l_KYTDlgRsc::PowerInputEditorColor = 0;
COLORREF l_KYTDlgRsc::PowerInputTextColor = 0;
COLORREF l_KYTDlgRsc::ToolBarHandleColor = 0;
COLORREF l_KYTDlgRsc::DialogBoxBackgroundTopColor = 0;
COLORREF l_KYTDlgRsc::DialogBoxBackgroundBottomColor = 0;
COLORREF l_KYTDlgRsc::MDIChildWindowDefaultBackgroundColor = 0;
COLORREF l_KYTDlgRsc::SDIMainWindowBackgroundColor = 0;
COLORREF l_KYTDlgRsc::MDITabBackgroundColor = 0;
COLORREF l_KYTDlgRsc::MDITabColor = 0;
COLORREF l_KYTDlgRsc::MDITabActiveColor = 0;
COLORREF l_KYTDlgRsc::MDITabTextColor = 0;

int l_KYTDlgRsc::PowerInputEditorWidth = 0;
int l_KYTDlgRsc::PowerInputEditorHeightMargin = 0;
int l_KYTDlgRsc::PowerInputEditorRightMargin = 0;
int l_KYTDlgRsc::PowerInputEditorBottomMargin = 0;
int l_KYTDlgRsc::StatusBarTextMinLength = 0;
int l_KYTDlgRsc::StatusBarLeftOffset = 0;
int l_KYTDlgRsc::ToolBarHandleThickness = 3;
int l_KYTDlgRsc::DockBarSeparatorThickness = 6;
int l_KYTDlgRsc::DockBarBackgroundTopOrLeftColorGradientThickness = 10;
int l_KYTDlgRsc::DockBarBackgroundBottomOrRightColorGradientThickness = 10;
int l_KYTDlgRsc::DockBarBackgroundTopOrLeftColorGradientForSmallIconsOptionThickness = 10;
int l_KYTDlgRsc::DockBarBackgroundBottomOrRightColorGradientForSmallIconsOptionThickness = 10;
int l_KYTDlgRsc::PushButtonCornerSize = 6;

void l_KYTDlgRsc::Init() {
  const auto colour = [](const char* key) { return GetRGBRsc(key, 0, 0, 0); };
  MenuBarBackgroundColor = colour("MenuBarBackground.color");
  MenuBarTextColor = colour("MenuBarText.color");
  SubMenuTextColor = colour("SubMenuText.color");
  StatusBarBackgroundColor = colour("StatusBarBackground.color");
  BorderColor = colour("BorderColor.color");
  SpecialPushButtonFrameColor = colour("SpecialPushButtonFrame.color");
  RegularPushButtonFrameColor = colour("RegularPushButtonFrame.color");
  RegularPushButtonColor = colour("RegularPushButton.color");
  PushButtonDownColor = colour("PushButtonDown.color");
  RegularPushButtonTextColor = colour("RegularPushButtonText.color");
  InactivePushButtonTextColor = colour("InactivePushButtonText.color");
  PowerInputEditorColor = colour("PowerInputEditor.color");
  PowerInputTextColor = colour("PowerInputText.color");
  ToolBarHandleColor = colour("ToolBarHandle.color");
  DialogBoxBackgroundTopColor = colour("DialogBoxBackgroundTop.color");
  DialogBoxBackgroundBottomColor = colour("DialogBoxBackgroundBottom.color");
  MDIChildWindowDefaultBackgroundColor = colour("MDIChildWindowDefaultBackground.color");
  SDIMainWindowBackgroundColor = colour("SDIMainWindowBackground.color");
  MDITabBackgroundColor = colour("MDITabBackground.color");
  MDITabColor = colour("MDITab.color");
  MDITabActiveColor = colour("MDITabActive.color");
  MDITabTextColor = colour("MDITabText.color");

  const auto length = [](const char* key) { return GetInt(key, 0); };
  PowerInputEditorWidth = length("PowerInputEditor.width");
  PowerInputEditorHeightMargin = length("PowerInputEditor.heightmargin");
  PowerInputEditorRightMargin = length("PowerInputEditor.rightmargin");
  PowerInputEditorBottomMargin = length("PowerInputEditor.bottommargin");
  StatusBarTextMinLength = length("StatusBarText.minlength");
  StatusBarLeftOffset = length("StatusBar.leftoffset");
  ToolBarHandleThickness = length("ToolBarHandle.thickness");
  DockBarSeparatorThickness = length("DockBarSeparator.thickness");
  DockBarBackgroundTopOrLeftColorGradientThickness = length("DockBarBackgroundTopOrLeftColorGradient.thickness");
  DockBarBackgroundBottomOrRightColorGradientThickness =
      length("DockBarBackgroundBottomOrRightColorGradient.thickness");
  DockBarBackgroundTopOrLeftColorGradientForSmallIconsOptionThickness =
      length("DockBarBackgroundTopOrLeftColorGradientForSmallIconsOption.thickness");
  DockBarBackgroundBottomOrRightColorGradientForSmallIconsOptionThickness =
      length("DockBarBackgroundBottomOrRightColorGradientForSmallIconsOption.thickness");
  PushButtonCornerSize = length("PushButtonCorner.size");
}

KYTString l_KYTDlgRsc::GetString(const KYTString& key, const KYTString& defaultValue) {
  KYTString value;
  return KYTRscCatalog::BuildResource(CatalogName, key, value) ? value : defaultValue;
}

int l_KYTDlgRsc::GetInt(const KYTString& key, const int& defaultValue) {
  int value = 0;
  return KYTUnicodeString(GetString(key, {})).ConvertToNum(&value) ? value : defaultValue;
}

COLORREF l_KYTDlgRsc::GetRGBRsc(const KYTString& key, int defaultRed, int defaultBlue, int defaultGreen) {
  return RGB(GetInt(key + ".R", defaultRed), GetInt(key + ".G", defaultGreen), GetInt(key + ".B", defaultBlue));
}

int l_KYTDlgRsc::GetRGBColor(const KYTString& key, std::uint32_t& argb) {
  constexpr int kComponents = 3;
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  if (std::sscanf(GetString(key + ".RGB", {}).c_str(), "%u,%u,%u", &red, &green, &blue) != kComponents) return 0;
  if (std::max({red, green, blue}) > UCHAR_MAX) return 0;
  argb = Gdiplus::Color(red, green, blue).GetValue();
  return 1;
}
