/*
 * Names the flags that callers combine with `|` into one 64-bit style word and that widgets test
 * with `&`. Each constant is a single bit, so a combination loses nothing as long as its flags
 * come from groups meant for the same widget. A value means something only together with the
 * widget's class: 0x800000 is the save mode of a file box, but the Yes and No buttons of a message
 * box. Before giving a group a new bit, compare it with every other group that the same widget
 * uses.
 */
#pragma once

#include "platform/Types.h"

// The bits of a widget's style. Different widget classes give different meanings to the same bit.

// Every widget.
inline constexpr KYTULONG64 KYTDlgGridLayout = 0x1;
// Shown and hidden have a bit each, as have enabled and disabled, so a style can also say nothing
// about either. Shown and enabled together are 0x2 | 0x8 = 0xA.
inline constexpr KYTULONG64 KYTDlgShow = 0x2;
inline constexpr KYTULONG64 KYTDlgHide = 0x4;
inline constexpr KYTULONG64 KYTDlgEnable = 0x8;
inline constexpr KYTULONG64 KYTDlgDisable = 0x10;
inline constexpr KYTULONG64 KYTDlgUndefined = 0x20;
inline constexpr KYTULONG64 KYTDlgDataAdd = 0x40;
inline constexpr KYTULONG64 KYTDlgDataModify = 0x80;
inline constexpr KYTULONG64 KYTDlgPowerInputLink = 0x100;
// The literal does not fit a signed 32-bit integer, so it is unsigned and widens with the upper
// half zero. Passed through a signed 32-bit variable, it would turn negative and set the upper 32
// bits as well.
inline constexpr KYTULONG64 KYTDlgNoExternResource = 0x80000000;

// Check, radio and push buttons.
inline constexpr KYTULONG64 KYTDlgBtnNoIndicator = 0x100000;
// Both bits here are clear of those of the push and radio buttons further down: a push button with
// icon and text and no shadow is 0x200000 | 0x80000 = 0x280000.
inline constexpr KYTULONG64 KYTDlgBtnIconAndText = 0x200000;

// Combos.
inline constexpr KYTULONG64 KYTDlgCmbDouble = 0x20000;
inline constexpr KYTULONG64 KYTDlgCmbDropDown = 0x40000;
inline constexpr KYTULONG64 KYTDlgCmbUpSort = 0x80000;
inline constexpr KYTULONG64 KYTDlgCmbEntry = 0x100000;
inline constexpr KYTULONG64 KYTDlgCmbOptionStyle = 0x200000;
inline constexpr KYTULONG64 KYTDlgCmbColor = 0x400000;
inline constexpr KYTULONG64 KYTDlgCmbLineType = 0x800000;
inline constexpr KYTULONG64 KYTDlgCmbBitmap = 0x1000000;

// Contextual menus.
inline constexpr KYTULONG64 KYTDlgCtxEmpty = 0x20000;

// Dialog boxes.
inline constexpr KYTULONG64 KYTDlgWndSavePreferences = 0x80;  ///< No style set has a name for it.
inline constexpr KYTULONG64 KYTDlgWndModal = 0x200;
inline constexpr KYTULONG64 KYTDlgWndOK = 0x400;
inline constexpr KYTULONG64 KYTDlgWndCANCEL = 0x800;
inline constexpr KYTULONG64 KYTDlgWndHELP = 0x1000;
inline constexpr KYTULONG64 KYTDlgWndAPPLY = 0x2000;
inline constexpr KYTULONG64 KYTDlgWndNoButton = 0x4000;
inline constexpr KYTULONG64 KYTDlgWndSmallDecoration = 0x8000;
inline constexpr KYTULONG64 KYTDlgWndPREVIEW = 0x10000;
inline constexpr KYTULONG64 KYTDlgWndChildMDI = 0x20000;
inline constexpr KYTULONG64 KYTDlgWndNoResize = 0x40000;
inline constexpr KYTULONG64 KYTDlgWndBtnBottom = 0x80000;
inline constexpr KYTULONG64 KYTDlgWndNoDecoration = 0x100000;
inline constexpr KYTULONG64 KYTDlgWndPointerLocation = 0x200000;
inline constexpr KYTULONG64 KYTDlgWndAutoResize = 0x400000;
inline constexpr KYTULONG64 KYTDlgWndCLOSE = 0x800000;
inline constexpr KYTULONG64 KYTDlgWndTitleBarHelp = 0x1000000;
// A ready-made set of buttons is a bit of its own, not the sum of the single buttons: `KYTDlgWndOK
// | KYTDlgWndCANCEL` is 0xC00, while this is 0x2000000. A test for `KYTDlgWndOK` alone does not
// see it.
inline constexpr KYTULONG64 KYTDlgWndBtnOKCancel = 0x2000000;
inline constexpr KYTULONG64 KYTDlgWndBtnOKCancelPreview = 0x4000000;
inline constexpr KYTULONG64 KYTDlgWndBtnOKApplyClose = 0x8000000;
inline constexpr KYTULONG64 KYTDlgWndBtnClose = 0x10000000;
inline constexpr KYTULONG64 KYTDlgWndTopRight = 0x20000000;
inline constexpr KYTULONG64 KYTDlgWndKeepRatio = 0x40000000;
// Dialog boxes use every bit from 0x200 up to this one, so a further flag of theirs would have to
// start at 0x100000000, which a 32-bit variable cannot hold.
inline constexpr KYTULONG64 KYTDlgWndBtnWizard = 0x80000000;

// Message boxes: one icon, one set of buttons, or the easy warning, which shows no box.
inline constexpr KYTULONG64 KYTDlgNfyEasyWarning = 0x4000;
// Each set of buttons is one bit, and together they form the mask 0x1F80000. OK and Cancel with
// the warning icon make 0x200000 | 0x8000000 = 0x8200000.
inline constexpr KYTULONG64 KYTDlgNfyAbortRetryIgnore = 0x80000;
inline constexpr KYTULONG64 KYTDlgNfyOK = 0x100000;
inline constexpr KYTULONG64 KYTDlgNfyOKCancel = 0x200000;
inline constexpr KYTULONG64 KYTDlgNfyRetryCancel = 0x400000;
inline constexpr KYTULONG64 KYTDlgNfyYesNo = 0x800000;
inline constexpr KYTULONG64 KYTDlgNfyYesNoCancel = 0x1000000;
// The four icons form the mask 0x1E000000, which does not meet that of the buttons, so the two
// choices can be read apart.
inline constexpr KYTULONG64 KYTDlgNfyQuestion = 0x2000000;
inline constexpr KYTULONG64 KYTDlgNfyInformation = 0x4000000;
inline constexpr KYTULONG64 KYTDlgNfyWarning = 0x8000000;
inline constexpr KYTULONG64 KYTDlgNfyError = 0x10000000;

// File boxes.
inline constexpr KYTULONG64 KYTDlgFileSaveMode = 0x800000;
inline constexpr KYTULONG64 KYTDlgFileConfirmOverwrite = 0x1000000;
inline constexpr KYTULONG64 KYTDlgFileMultiSelection = 0x2000000;
inline constexpr KYTULONG64 KYTDlgFileFolderChoice = 0x10000000;

// The main window.
inline constexpr KYTULONG64 KYTDlgWndFrameMDI = 0x10000;

// Editors.
inline constexpr KYTULONG64 KYTDlgEdtPassword = 0x40000;
inline constexpr KYTULONG64 KYTDlgEdtMultiline = 0x80000;
inline constexpr KYTULONG64 KYTDlgEdtWrap = 0x100000;
inline constexpr KYTULONG64 KYTDlgEdtInteger = 0x200000;
inline constexpr KYTULONG64 KYTDlgEdtFloat = 0x400000;
inline constexpr KYTULONG64 KYTDlgEdtAlphabetical = 0x800000;
inline constexpr KYTULONG64 KYTDlgEdtNumerical = 0x1000000;
// A separate bit, not the union of the two before it, which would be 0x1800000.
inline constexpr KYTULONG64 KYTDlgEdtAlphanumerical = 0x2000000;
inline constexpr KYTULONG64 KYTDlgEdtReadOnly = 0x4000000;
inline constexpr KYTULONG64 KYTDlgEdtNoScrollBar = 0x8000000;
inline constexpr KYTULONG64 KYTDlgEdtStealFocus = 0x10000000;
inline constexpr KYTULONG64 KYTDlgEdtNoCR = 0x20000000;
inline constexpr KYTULONG64 KYTDlgEdtDouble = 0x20000;
inline constexpr KYTULONG64 KYTDlgEdtRichText = 0x40000000;
// This flag and `KYTDlgEdtDouble` stand out of numeric order. Editors take 0x4000 and every bit
// from 0x20000 to 0x40000000.
inline constexpr KYTULONG64 KYTDlgEdtNoHistoryKeys = 0x4000;

// Frames and tab containers.
inline constexpr KYTULONG64 KYTDlgFraNoTitle = 0x40000;
inline constexpr KYTULONG64 KYTDlgFraNoFrame = 0x80000;
inline constexpr KYTULONG64 KYTDlgFraNoMargin = 0x100000;

// Icon boxes.
inline constexpr KYTULONG64 KYTDlgIboxNoHandler = 0x800000;
inline constexpr KYTULONG64 KYTDlgIboxFullPopup = 0x1000000;

// Labels.
inline constexpr KYTULONG64 KYTDlgLabRight = 0x40000;
inline constexpr KYTULONG64 KYTDlgLabCenter = 0x80000;
// Left has its own bit, so a label that asks for it differs from one that names no alignment.
inline constexpr KYTULONG64 KYTDlgLabLeft = 0x100000;
inline constexpr KYTULONG64 KYTDlgLabFramed = 0x200000;

// Multi-column and selector lists.
inline constexpr KYTULONG64 KYTDlgLstMultisel = 0x40000;
inline constexpr KYTULONG64 KYTDlgLstAutoSort = 0x80000;
inline constexpr KYTULONG64 KYTDlgLstPerformance = 0x100000;

// Push buttons.
inline constexpr KYTULONG64 KYTDlgPusRepetitive = 0x40000;
inline constexpr KYTULONG64 KYTDlgPusNoShadow = 0x80000;

// Radio buttons.
inline constexpr KYTULONG64 KYTDlgLabLeftTEXT = 0x40000;

// Orientation of scroll bars, separators, sliders and windows.
inline constexpr KYTULONG64 KYTDlgCtrHorizontal = 0x40000;
// Shared by several widgets, whose own flags start above it: a vertical slider without its value
// is 0x80000 | 0x100000 = 0x180000.
inline constexpr KYTULONG64 KYTDlgCtrVertical = 0x80000;

// Sliders.
inline constexpr KYTULONG64 KYTDlgSldNoValue = 0x100000;

// Spinners.
inline constexpr KYTULONG64 KYTDlgSpnEntry = 0x40000;
inline constexpr KYTULONG64 KYTDlgSpnUserIncrement = 0x80000;
/// A double value shown in the control's unit. Only the constructor takes it: no style name carries it.
inline constexpr KYTULONG64 KYTDlgSpnDoublePrecision = 0x20000;

// Splitters.
inline constexpr KYTULONG64 KYTDlgSplResizeFirstPane = 0x100000;

// Submenus.
inline constexpr KYTULONG64 KYTDlgMnuHelp = 0x20000;
inline constexpr KYTULONG64 KYTDlgMnuPinnable = 0x40000;
inline constexpr KYTULONG64 KYTDlgMnuWorkBench = 0x80000;

// Toolbars.
inline constexpr KYTULONG64 KYTDlgTlbDockOnTop = 0x20000;
inline constexpr KYTULONG64 KYTDlgTlbDockOnBottom = 0x40000;
inline constexpr KYTULONG64 KYTDlgTlbDockOnLeft = 0x80000;
inline constexpr KYTULONG64 KYTDlgTlbDockOnRight = 0x100000;
// Lies outside the mask of the four docking sides, 0x1E0000.
inline constexpr KYTULONG64 KYTDlgTlbUnDock = 0x200000;
inline constexpr KYTULONG64 KYTDlgTlbIconBox = 0x400000;
inline constexpr KYTULONG64 KYTDlgTlbDockableFrame = 0x800000;
