#pragma once

/// One of the six fonts of `l_KYTDialog`. Any other value stands for the dialog font.
enum DLG_FONT : int {
  DLG_FONT_DIALOG = 0,
  DLG_FONT_UNDERLINED = 1,
  DLG_FONT_MENU = 2,
  DLG_FONT_MENUBAR = 3,
  DLG_FONT_TOOLTIP = 4,
  DLG_FONT_FAT = 5,
};

/// Where a text lies in its rectangle, along one axis. Near is left or top.
enum DLG_TEXTALIGNMENT : int {
  DLG_TEXTALIGNMENT_NEAR = 0,
  DLG_TEXTALIGNMENT_CENTER = 1,
  DLG_TEXTALIGNMENT_FAR = 2,
};

/// What becomes of the "&" that marks a mnemonic.
enum DLG_PREFIXMODE : int {
  DLG_PREFIXMODE_NONE = 0,  ///< It is a character like any other.
  DLG_PREFIXMODE_HIDE = 1,  ///< It is dropped.
  DLG_PREFIXMODE_SHOW = 2,  ///< It is dropped, and the next character is underlined.
};
