/*
 * Keeps the standard texts in one list macro, from which the class declares a static member for
 * each entry. An entry carries the type, the member's name and the English, so any expansion of
 * the list can pick the parts it needs, and a new text is added in one place. The members are
 * public, writable and shared by the whole process: what is read before `Initialize` is the
 * English, so a caption set earlier does not follow the translation. A member's name is also its
 * catalog key, so renaming one cuts it off from its translation.
 */
#pragma once

#include "platform/text/KYTUnicodeChar.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

/// Every standard text with its English. Its key in the catalog is its name, with "." for each "_".
#define WEXLORN_STANDARD_TEXTS(X)                                                                            \
  X(KYTUnicodeString, KYTDlgDialog_OKButton, "OK")                                                           \
  X(KYTUnicodeString, KYTDlgDialog_CancelButton, "Cancel")                                                   \
  X(KYTUnicodeString, KYTDlgDialog_PreviewButton, "Preview")                                                 \
  X(KYTUnicodeString, KYTDlgDialog_ApplyButton, "Apply")                                                     \
  X(KYTUnicodeString, KYTDlgDialog_ResetButton, "Reset")                                                     \
  X(KYTUnicodeString, KYTDlgDialog_CloseButton, "Close")                                                     \
  X(KYTUnicodeString, KYTDlgDialog_HelpButton, "Help")                                                       \
  X(KYTUnicodeString, KYTDlgDialog_PreviousButton, "Previous")                                               \
  X(KYTUnicodeString, KYTDlgDialog_NextButton, "Next")                                                       \
  X(KYTUnicodeString, KYTDlgDialog_FinishButton, "Finish")                                                   \
  X(KYTUnicodeString, KYTDialog_LongHelpMoreInfo, "More info...")                                            \
  X(KYTUnicodeString, KYTDlgFile_OKButton, "OK")                                                             \
  X(KYTUnicodeString, KYTDlgFile_ApplyButton, "Apply")                                                       \
  X(KYTUnicodeString, KYTDlgFile_FilterButton, "Filter")                                                     \
  X(KYTUnicodeString, KYTDlgFile_CancelButton, "Cancel")                                                     \
  X(KYTUnicodeString, KYTDlgFile_HelpButton, "Help")                                                         \
  X(KYTUnicodeString, KYTDlgFile_FilterLabel, "Filter")                                                      \
  X(KYTUnicodeString, KYTDlgFile_DirectoryLabel, "Directories")                                              \
  X(KYTUnicodeString, KYTDlgFile_FileLabel, "Files")                                                         \
  X(KYTUnicodeString, KYTDlgFile_SelectionLabel, "Selection")                                                \
  X(KYTUnicodeString, KYTDlgNotify_AbortButton, "Abort")                                                     \
  X(KYTUnicodeString, KYTDlgNotify_RetryButton, "Retry")                                                     \
  X(KYTUnicodeString, KYTDlgNotify_IgnoreButton, "Ignore")                                                   \
  X(KYTUnicodeString, KYTDlgNotify_OKButton, "OK")                                                           \
  X(KYTUnicodeString, KYTDlgNotify_CancelButton, "Cancel")                                                   \
  X(KYTUnicodeString, KYTDlgNotify_YesButton, "Yes")                                                         \
  X(KYTUnicodeString, KYTDlgNotify_NoButton, "No")                                                           \
  X(KYTUnicodeString, KYTDlgDialog_RestoreItem_Title, "Restore")                                             \
  X(KYTUnicodeChar, KYTDlgDialog_RestoreItem_Mnemonic, 'R')                                                  \
  X(KYTUnicodeString, KYTDlgDialog_MoveItem_Title, "Move")                                                   \
  X(KYTUnicodeChar, KYTDlgDialog_MoveItem_Mnemonic, 'M')                                                     \
  X(KYTUnicodeString, KYTDlgDialog_SizeItem_Title, "Size")                                                   \
  X(KYTUnicodeChar, KYTDlgDialog_SizeItem_Mnemonic, 'S')                                                     \
  X(KYTUnicodeString, KYTDlgDialog_MinimizeItem_Title, "Minimize")                                           \
  X(KYTUnicodeChar, KYTDlgDialog_MinimizeItem_Mnemonic, 'n')                                                 \
  X(KYTUnicodeString, KYTDlgDialog_MaximizeItem_Title, "Maximize")                                           \
  X(KYTUnicodeChar, KYTDlgDialog_MaximizeItem_Mnemonic, 'x')                                                 \
  X(KYTUnicodeString, KYTDlgDialog_CloseItem_Title, "Close")                                                 \
  X(KYTUnicodeChar, KYTDlgDialog_CloseItem_Mnemonic, 'C')                                                    \
  X(KYTUnicodeString, KYTDlgDialog_NextItem_Title, "Next")                                                   \
  X(KYTUnicodeChar, KYTDlgDialog_NextItem_Mnemonic, 't')                                                     \
  X(KYTUnicodeString, KYTDlgDocument_SizeHelp, "Change the window size")                                     \
  X(KYTUnicodeString, KYTDlgDocument_MoveHelp, "Change the window position")                                 \
  X(KYTUnicodeString, KYTDlgDocument_MinimizeHelp, "Reduce the window to an icon")                           \
  X(KYTUnicodeString, KYTDlgDocument_MaximizeHelp, "Enlarge the window to full size")                        \
  X(KYTUnicodeString, KYTDlgDocument_NextWindowHelp, "Switch to the next document window")                   \
  X(KYTUnicodeString, KYTDlgDocument_PrevWindowHelp, "Switch to the previous document window")               \
  X(KYTUnicodeString, KYTDlgDocument_CloseHelp, "Close the active window and prompts to save the documents") \
  X(KYTUnicodeString, KYTDlgDocument_RestoreHelp, "Restore the window to normal size")                       \
  X(KYTUnicodeString, KYTDlgDocument_TaskListHelp, "Activate Task List")

/// The texts of the standard buttons and of the system menu, for the host and its modules.
class WEXLORN_API l_KYTDlgStaticNLSTexts {
 public:
  // The catalog in which the translations are looked up. It is not the "Dialog2" of `l_KYTDlgRsc`,
  // which holds colours and lengths. The key of `KYTDlgDialog_MoveItem_Title`, for example, is
  // "KYTDlgDialog.MoveItem.Title".
  static constexpr const char* kCatalogName = "Dialog";

  // There is no state outside the static members, so an instance would have nothing to hold.
  l_KYTDlgStaticNLSTexts() = delete;

  /// Replaces each text by its translation, where the catalog has one. Until then all are in English.
  static void Initialize();

// Uses the first two arguments and drops the English: the first entry becomes `static
// KYTUnicodeString KYTDlgDialog_OKButton;`. This only declares the member, so each one also needs
// exactly one definition in a source file, and that is where an initial value belongs. The type
// has to be an argument because the list mixes strings with the single characters of the
// mnemonics.
#define WEXLORN_DECLARE_TEXT(Type, name, english) static Type name;
  // Expands to one declaration per entry, each with its own semicolon, so none follows here. A
  // name listed twice would not compile, but the same English may recur: "OK" appears under three
  // names, which gives it three keys and lets each be translated apart. A menu title and its
  // mnemonic are separate entries too, so their translations have to be kept in step. In English
  // each mnemonic is a letter of its title and the seven differ even when case is ignored: 'M'
  // serves Move, so Minimize has 'n' and Maximize 'x', and Next has 't'.
  WEXLORN_STANDARD_TEXTS(WEXLORN_DECLARE_TEXT)
#undef WEXLORN_DECLARE_TEXT
};
