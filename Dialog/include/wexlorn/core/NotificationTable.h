#pragma once

// Every notification class of the library, as ROW(class, the data that it carries).
// clang-format off

/// The classes of which the pool holds the one instance that every widget sends.
#define WEXLORN_POOLED_NOTIFICATIONS(ROW) \
  ROW(KYTDlgVisibilityNotification, NoData) \
  ROW(KYTDlgCreateNotification, NoData) \
  ROW(KYTDlgResizeNotification, NoData) \
  ROW(KYTDlgHelpNotification, NoData) \
  ROW(KYTDlgDragEnterNotification, DragData) \
  ROW(KYTDlgDragOverNotification, DragData) \
  ROW(KYTDlgDragLeaveNotification, DragData) \
  ROW(KYTDlgDropNotification, DragData) \
  ROW(KYTDlgEndDropNotification, DragData) \
  ROW(KYTDlgStartDragNotification, DragData) \
  ROW(KYTDlgCancelDragNotification, DragData) \
  ROW(KYTDlgDragButtonNotification, DragData) \
  ROW(KYTDlgChkBModifyNotification, NoData) \
  ROW(KYTDlgChkBDoubleClickNotification, NoData) \
  ROW(KYTDlgChkIModifyNotification, NoData) \
  ROW(KYTDlgComboSelectNotification, NoData) \
  ROW(KYTDlgComboModifyNotification, NoData) \
  ROW(KYTDlgComboModifyExtNotification, NoData) \
  ROW(KYTDlgComboDropNotification, NoData) \
  ROW(KYTDlgComboCloseUpNotification, NoData) \
  ROW(KYTDlgComboSingleClickNotification, NoData) \
  ROW(KYTDlgEditModifyNotification, NoData) \
  ROW(KYTDlgEditModifyExtNotification, NoData) \
  ROW(KYTDlgEditFocusInNotification, NoData) \
  ROW(KYTDlgEditFocusOutNotification, NoData) \
  ROW(KYTDlgDiaOKNotification, NoData) \
  ROW(KYTDlgDiaCANCELNotification, NoData) \
  ROW(KYTDlgDiaPREVIEWNotification, NoData) \
  ROW(KYTDlgDiaAPPLYNotification, NoData) \
  ROW(KYTDlgDiaCLOSENotification, NoData) \
  ROW(KYTDlgDiaHELPNotification, NoData) \
  ROW(KYTDlgDiaPREVIOUSNotification, NoData) \
  ROW(KYTDlgDiaNEXTNotification, NoData) \
  ROW(KYTDlgDiaFINISHNotification, NoData) \
  ROW(KYTDlgMDIRestoreNotification, NoData) \
  ROW(KYTDlgMDIMinimizeNotification, NoData) \
  ROW(KYTDlgMDIMaximizeNotification, NoData) \
  ROW(KYTDlgMDICloseNotification, NoData) \
  ROW(KYTDlgMDINextNotification, NoData) \
  ROW(KYTDlgMDIPreviousNotification, NoData) \
  ROW(KYTDlgMDIActivateNotification, NoData) \
  ROW(KYTDlgDroppedFileNotification, DroppedFileData) \
  ROW(KYTDlgQZLogoNotification, NoData) \
  ROW(KYTDlgEscapeNotification, NoData) \
  ROW(KYTDlgSelectionChangeNotification, NoData) \
  ROW(KYTDlgIconBoxSelectNotification, NoData) \
  ROW(KYTDlgIconBoxModifyNotification, NoData) \
  ROW(KYTDlgFileSelectNotification, NoData) \
  ROW(KYTDlgListSelectNotification, NoData) \
  ROW(KYTDlgListSingleClickNotification, NoData) \
  ROW(KYTDlgListActivateNotification, NoData) \
  ROW(KYTDlgListColumnActivateNotification, NoData) \
  ROW(KYTDlgListCellModifyNotification, NoData) \
  ROW(KYTDlgListContextualLineNotification, NoData) \
  ROW(KYTDlgListDropNotification, ListDropData) \
  ROW(KYTDlgNfyAbortNotification, NoData) \
  ROW(KYTDlgNfyRetryNotification, NoData) \
  ROW(KYTDlgNfyIgnoreNotification, NoData) \
  ROW(KYTDlgNfyOKNotification, NoData) \
  ROW(KYTDlgNfyCancelNotification, NoData) \
  ROW(KYTDlgNfyYesNotification, NoData) \
  ROW(KYTDlgNfyNoNotification, NoData) \
  ROW(KYTDlgPushBActivateNotification, NoData) \
  ROW(KYTDlgPushBRepetitiveNotification, NoData) \
  ROW(KYTDlgMenuIActivateNotification, NoData) \
  ROW(KYTDlgRadBModifyNotification, NoData) \
  ROW(KYTDlgRadIModifyNotification, NoData) \
  ROW(KYTDlgScrollBarModifyNotification, NoData) \
  ROW(KYTDlgScrollBarDragNotification, NoData) \
  ROW(KYTDlgSliderModifyNotification, NoData) \
  ROW(KYTDlgSliderDragNotification, NoData) \
  ROW(KYTDlgSpinnerModifyNotification, NoData) \
  ROW(KYTDlgSpinnerBtnDownNotification, NoData) \
  ROW(KYTDlgSpinnerBtnUpNotification, NoData) \
  ROW(KYTDlgTabSelectNotification, NoData) \
  ROW(KYTDlgWindDockNotification, NoData) \
  ROW(KYTDlgToolBarMButtonNotification, NoData) \
  ROW(KYTDlgWindSizeNotification, NoData) \
  ROW(KYTDlgWindCloseNotification, NoData) \
  ROW(KYTDlgWindMoveNotification, NoData) \
  ROW(KYTDlgWindMaximizeNotification, NoData) \
  ROW(KYTDlgWindMinimizeNotification, NoData) \
  ROW(KYTDlgWindRestoreNotification, NoData) \
  ROW(KYTDlgSessionNotification, NoData) \
  ROW(KYTDlgDocToolbarConfigChangedNotification, NoData) \
  ROW(KYTDlgHtmlViewDownloadBeginNotification, NoData) \
  ROW(KYTDlgHtmlViewDownloadCompleteNotification, NoData) \
  ROW(KYTDlgHtmlViewNavigationErrorNotification, NoData) \
  ROW(KYTDlgCursorDefinitionChangedNotification, NoData) \
  ROW(KYTDlgKeyboardEarlyNotification, NoData) \
  ROW(KYTDlgKeyboardCtrlFNotification, NoData) \
  ROW(KYTDlgKeyboardCtrlGNotification, NoData) \
  ROW(KYTDlgKeyboardCtrlHNotification, NoData) \
  ROW(KYTDlgKeyboardCtrlYNotification, NoData) \
  ROW(KYTDlgKeyboardCtrlZNotification, NoData) \
  ROW(KYTDlgHtmlViewCloseNotification, NoData) \
  ROW(KYTDlgCreateNewTabGroupCapabilityChangedNotification, NoData) \
  ROW(KYTDlgTitleChangedNotification, NoData) \
  ROW(KYTDiaActivateNotification, NoData) \
  ROW(KYTDiaDeactivateNotification, NoData) \
  ROW(KYTDlgDocClientAreaSizeNotification, NoData) \
  ROW(KYTDlgActivateNotification, NoData)

/// The classes made for each event, by the drag loop or by sibling modules.
#define WEXLORN_UNPOOLED_NOTIFICATIONS(ROW) \
  ROW(KYTDlgDragGiveFeedbackNotification, GiveFeedbackData) \
  ROW(KYTDlgQueryContinueDragNotification, QueryContinueDragData) \
  ROW(KYTDlgHtmlViewBeforeNavigateNotification, UrlData) \
  ROW(KYTDlgHtmlViewNavigationCompleteNotification, UrlData) \
  ROW(KYTDlgHtmlViewJavaScriptNotification, JavaScriptData) \
  ROW(KYTDlgHtmlViewPopupOpenNotification, PopupOpenData) \
  ROW(KYTDlgHtmlViewStateChangeNotification, StateChangeData) \
  ROW(KYTDialogBoxCatcherCommandNotification, NoData) \
  ROW(KYTDialogBoxCheckerNotification, NoData) \
  ROW(KYTDialogBoxCheckerAutoNotification, NoData) \
  ROW(KYTCustomDialogBoxCheckerNotification, CheckerData)

#define WEXLORN_NOTIFICATIONS(ROW) WEXLORN_POOLED_NOTIFICATIONS(ROW) WEXLORN_UNPOOLED_NOTIFICATIONS(ROW)

// clang-format on
