/*
 * Fills in the standard texts of dialogs and the look of short help. LoadStandardTexts runs
 * l_KYTDlgRsc::Init first, then takes each text from the message catalog, with an English fallback
 * for all but the Reset label, and at last sets the global colours and fonts. The overloads of
 * Load for whole structures go through the one for a single text, which holds the fallback rule.
 */
#include "wexlorn/graphics/StandardTexts.h"

#include "platform/system/KYTMsgCatalog.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/core/l_KYTDlgStatic.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/graphics/l_KYTDlgStaticNLSTexts.h"

// Zero is black, so until LoadStandardTexts has run, foreground and background are the same colour
// and both fonts are null.
COLORREF KYTDialogShortHelpBackground = 0;
COLORREF KYTDialogShortHelpForeground = 0;
HFONT KYTDialogShortHelpFontList = nullptr;
HFONT KYTDialogShortHelpUnderlinedFont = nullptr;

namespace {

constexpr COLORREF kPaleYellow = RGB(255, 255, 225);
constexpr COLORREF kBlack = RGB(0, 0, 0);

/// A message with parameters is of no use here. Without `english`, the text stays as it is when the catalog has none.
void Load(const KYTMsgCatalog& catalog, KYTUnicodeString& text, const char* key, const char* english = nullptr) {
  const KYTMsg message = catalog.GetCatalogMsg(key);
  // A message with parameters is treated like a missing one, so it gives way to the English text
  // too.
  if (!message.IsEmpty() && message.GetNbParameters() == 0) {
    text = message.BuildMessage();
  } else if (english) {
    text = english;
  }
}

// Nothing is reported when the catalog has no message for a key: a mistyped key shows up only as
// English text in a translated dialog.
void Load(const KYTMsgCatalog& catalog, l_KYTDlgStatic::SystemMenuHelp& help) {
  Load(catalog, help.size, "KYTDlgDocument.SizeHelp", "Change the window size");
  Load(catalog, help.move, "KYTDlgDocument.MoveHelp", "Change the window position");
  Load(catalog, help.minimize, "KYTDlgDocument.MinimizeHelp", "Reduce the window to an icon");
  Load(catalog, help.maximize, "KYTDlgDocument.MaximizeHelp", "Enlarge the window to full size");
  Load(catalog, help.nextWindow, "KYTDlgDocument.NextWindowHelp", "Switch to the next document window");
  Load(catalog, help.previousWindow, "KYTDlgDocument.PrevWindowHelp", "Switch to the previous document window");
  Load(catalog, help.close, "KYTDlgDocument.CloseHelp", "Close the active window and prompts to save the documents");
  Load(catalog, help.restore, "KYTDlgDocument.RestoreHelp", "Restore the window to normal size");
  Load(catalog, help.taskList, "KYTDlgDocument.TaskListHelp", "Activate Task List");
}

void Load(const KYTMsgCatalog& catalog, l_KYTDlgStatic::DialogTexts& texts) {
  Load(catalog, texts.ok, "KYTDlgDialog.OKButton", "OK");
  Load(catalog, texts.apply, "KYTDlgDialog.ApplyButton", "Apply");
  // Without a fallback, this label keeps whatever it held before when the catalog has no message
  // for it.
  Load(catalog, texts.reset, "KYTDlgDialog.ResetButton");
  Load(catalog, texts.preview, "KYTDlgDialog.PreviewButton", "Preview");
  Load(catalog, texts.cancel, "KYTDlgDialog.CancelButton", "Cancel");
  Load(catalog, texts.close, "KYTDlgDialog.CloseButton", "Close");
  Load(catalog, texts.help, "KYTDlgDialog.HelpButton", "Help");
  Load(catalog, texts.longHelpMoreInfo, "KYTDialog.LongHelpMoreInfo", "More info...");
  Load(catalog, texts.previous, "KYTDlgDialog.PreviousButton", "Previous");
  Load(catalog, texts.next, "KYTDlgDialog.NextButton", "Next");
  Load(catalog, texts.finish, "KYTDlgDialog.FinishButton", "Finish");
}

}  // namespace

void LoadStandardTexts() {
  l_KYTDlgRsc::Init();
  // The texts need Static to live in; the colours and fonts below are set even when it is null.
  if (Static) {
    KYTMsgCatalog catalog;
    catalog.LoadMsgCatalog(l_KYTDlgStaticNLSTexts::kCatalogName);
    Load(catalog, Static->systemMenuHelp);
    Load(catalog, Static->dialogTexts);
  }
  KYTDialogShortHelpBackground = kPaleYellow;
  KYTDialogShortHelpForeground = kBlack;
  // These are copies of l_KYTDialog's handles as they stand now, not fonts of their own. A font
  // that l_KYTDialog changes later appears here only after another call.
  KYTDialogShortHelpFontList = l_KYTDialog::hFont;
  KYTDialogShortHelpUnderlinedFont = l_KYTDialog::hUnderlinedFont;
}
