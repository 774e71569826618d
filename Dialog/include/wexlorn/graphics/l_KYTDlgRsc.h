#pragma once

#include <cstdint>

#include "platform/Win32.h"
#include "platform/text/KYTString.h"
#include "wexlorn/Api.h"

/// The colours and lengths of the look, from the resource catalog "Dialog2".
class WEXLORN_API l_KYTDlgRsc {
 public:
  l_KYTDlgRsc() = delete;

  /// Reads every member below; what the catalog lacks becomes black or 0. Start-up calls it.
  static void Init();

  // Any other key, read afresh. A missing or malformed value gives the default.

  static KYTString GetString(const KYTString& key, const KYTString& defaultValue);
  static int GetInt(const KYTString& key, const int& defaultValue);
  /// The colour of "<key>.R", "<key>.G" and "<key>.B". Mind the order of the defaults: blue comes before green.
  static COLORREF GetRGBRsc(const KYTString& key, int defaultRed, int defaultBlue, int defaultGreen);
  /// Reads "<key>.RGB", written "red,green,blue", as an opaque ARGB value. 1 on success; else 0, with `argb` untouched.
  static int GetRGBColor(const KYTString& key, std::uint32_t& argb);

  static const KYTString CatalogName;

  static COLORREF MenuBarBackgroundColor;
  static COLORREF MenuBarTextColor;
  static COLORREF SubMenuTextColor;
  static COLORREF StatusBarBackgroundColor;
  static COLORREF BorderColor;
  static COLORREF SpecialPushButtonFrameColor;
  static COLORREF RegularPushButtonFrameColor;
  static COLORREF RegularPushButtonColor;
  static COLORREF PushButtonDownColor;
  static COLORREF RegularPushButtonTextColor;
  static COLORREF InactivePushButtonTextColor;
  static COLORREF PowerInputEditorColor;
  static COLORREF PowerInputTextColor;
  static COLORREF ToolBarHandleColor;
  static COLORREF DialogBoxBackgroundTopColor;
  static COLORREF DialogBoxBackgroundBottomColor;
  static COLORREF MDIChildWindowDefaultBackgroundColor;
  static COLORREF SDIMainWindowBackgroundColor;
  static COLORREF MDITabBackgroundColor;
  static COLORREF MDITabColor;
  static COLORREF MDITabActiveColor;
  static COLORREF MDITabTextColor;

  // In pixels.

  static int PowerInputEditorWidth;
  static int PowerInputEditorHeightMargin;
  static int PowerInputEditorRightMargin;
  static int PowerInputEditorBottomMargin;
  static int StatusBarTextMinLength;
  static int StatusBarLeftOffset;
  static int ToolBarHandleThickness;
  static int DockBarSeparatorThickness;
  static int DockBarBackgroundTopOrLeftColorGradientThickness;
  static int DockBarBackgroundBottomOrRightColorGradientThickness;
  static int DockBarBackgroundTopOrLeftColorGradientForSmallIconsOptionThickness;
  static int DockBarBackgroundBottomOrRightColorGradientForSmallIconsOptionThickness;
  static int PushButtonCornerSize;
};
