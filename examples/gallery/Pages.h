#pragma once

#include <wexlorn/Wexlorn.h>

#include <array>
#include <functional>

namespace gallery {

/// Where a label goes beside a one-line field: at the left of its cell, centred on the row.
inline constexpr unsigned kBesideField = KYTDlgGridLeft | KYTDlgGridTop | KYTDlgGridBottom | KYTDlgGridCstHeight;

/// One dialog box of the gallery.
struct Page {
  const char* name;
  KYTULONG64 style;
  void (*fill)(KYTDlgDialog& page);
};

void FillButtons(KYTDlgDialog& page);
void FillLayout(KYTDlgDialog& page);
void FillCursors(KYTDlgDialog& page);
void FillLabels(KYTDlgDialog& page);
void FillChoices(KYTDlgDialog& page);
void FillValues(KYTDlgDialog& page);
void FillSpinners(KYTDlgDialog& page);
void FillEditors(KYTDlgDialog& page);
void FillFrames(KYTDlgDialog& page);
void FillTabs(KYTDlgDialog& page);
void FillScrolling(KYTDlgDialog& page);
void FillSplitter(KYTDlgDialog& page);
void FillForeign(KYTDlgDialog& page);
void FillChoiceLists(KYTDlgDialog& page);
void FillMenus(KYTDlgDialog& page);
void FillBoxes(KYTDlgDialog& page);
void FillPowerInput(KYTDlgDialog& page);
/// Gives the main window its status bar, with the power-input field that the open page takes.
void AddStatusBar(KYTDlgDocument& main);
void FillLists(KYTDlgDialog& page);
void FillIconBoxes(KYTDlgDialog& page);
void FillComboLayouts(KYTDlgDialog& page);
/// Gives the main window its tool bars, which the tool-bar page moves.
void AddToolBars(KYTDlgDocument& main);
void FillToolBars(KYTDlgDialog& page);
/// Opens a main window of its own with tool bars on three sides and one floating, saves its pictures in `folder`
/// ("Tool bars, docked.png", and narrowed, "Tool bars, narrow.png") and closes it.
bool ShootToolBars(KYTInteractiveApplication& application, const KYTUnicodeString& folder);
/// Opens a main window of MDI form of its own, with three children that its Window menu tiles and cascades.
KYTDlgDocument* OpenMDIWindow(KYTInteractiveApplication& application);
/// Gives an MDI main window a tool bar of documents, docked on top.
KYTDlgToolBar* AddDocumentsBar(KYTDlgDocument& main);
/// Opens that window, saves its pictures in `folder` as it opens ("MDI.png"), tiled, tiled with its tool bar moved to
/// the bottom, and with a maximized child, and closes it.
bool ShootMDIWindow(KYTInteractiveApplication& application, const KYTUnicodeString& folder);

inline constexpr std::array kPages = {
    Page{"Buttons", KYTDlgGridLayout | KYTDlgWndBtnOKCancelPreview, FillButtons},
    Page{"Layout", KYTDlgGridLayout | KYTDlgWndBtnClose, FillLayout},
    Page{"Cursors", KYTDlgGridLayout | KYTDlgWndBtnClose, FillCursors},
    Page{"Labels", KYTDlgGridLayout | KYTDlgWndBtnClose, FillLabels},
    Page{"Choices", KYTDlgGridLayout | KYTDlgWndBtnOKCancel, FillChoices},
    Page{"Values", KYTDlgGridLayout | KYTDlgWndBtnClose, FillValues},
    Page{"Spinners", KYTDlgGridLayout | KYTDlgWndBtnClose, FillSpinners},
    Page{"Editors", KYTDlgGridLayout | KYTDlgWndBtnOKCancel, FillEditors},
    Page{"Frames", KYTDlgGridLayout | KYTDlgWndBtnClose, FillFrames},
    Page{"Tabs", KYTDlgGridLayout | KYTDlgWndBtnClose, FillTabs},
    Page{"Scrolling", KYTDlgGridLayout | KYTDlgWndBtnClose, FillScrolling},
    Page{"Splitter", KYTDlgGridLayout | KYTDlgWndBtnClose, FillSplitter},
    Page{"Foreign", KYTDlgGridLayout | KYTDlgWndBtnClose, FillForeign},
    Page{"Choice lists", KYTDlgGridLayout | KYTDlgWndBtnClose, FillChoiceLists},
    Page{"Menus", KYTDlgGridLayout | KYTDlgWndBtnClose, FillMenus},
    Page{"Boxes", KYTDlgGridLayout | KYTDlgWndBtnClose, FillBoxes},
    Page{"Power input", KYTDlgGridLayout | KYTDlgPowerInputLink | KYTDlgWndBtnOKCancel, FillPowerInput},
    Page{"Lists", KYTDlgGridLayout | KYTDlgWndBtnClose, FillLists},
    Page{"Icon boxes", KYTDlgGridLayout | KYTDlgWndBtnClose, FillIconBoxes},
    Page{"Combos", KYTDlgGridLayout | KYTDlgWndBtnClose, FillComboLayouts},
    Page{"Tool bars", KYTDlgGridLayout | KYTDlgWndBtnClose, FillToolBars},
};

/// So that the main window fits on the screen at 150 %.
inline constexpr int kPagesInARow = 9;

/// Gives the main window a button named after each page, in rows of kPagesInARow, with Ctrl and the page's number as
/// its accelerator; pressing it calls `open` with its page.
void AddPageButtons(KYTDlgDocument& main, const std::function<void(const Page&)>& open);

/// Adds a push button to one cell of a page or of the main window, which it fills.
inline KYTDlgPushButton* AddButton(KYTDialog& page, int row, int column, const KYTUnicodeString& title,
                                   KYTULONG64 style = 0) {
  auto* button = new KYTDlgPushButton(&page, "Button", style);
  button->SetTitle(title);
  button->SetGridConstraints(static_cast<short>(row), static_cast<short>(column), 1, 1, KYTDlgGrid4Sides);
  return button;
}

}  // namespace gallery
