#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/windows/KYTDlgWindow.h"

class KYTInteractiveApplication;
class KYTDlgStdFile;
class l_KYTDlgFile;

/// A file box: the system's dialog for opening one or several files, for a name to save under, or for a folder.
///
/// `DisplayBlocked` shows it and returns 1 when the user confirmed a choice, 0 otherwise. Shown with `SetVisibility`,
/// it comes up at a later deferred update and reports with `KYTDlgDiaOKNotification` or `KYTDlgDiaCANCELNotification`;
/// its system dialog then stays up after OK until a callback hides the box or gives it a new file name or pattern.
/// A confirmed choice makes its folder the process's current directory, unless `KYTDlgFileProtected` says otherwise.
/// Check buttons placed in a frame of the box show in the system dialog.
class WEXLORN_API KYTDlgFile : public KYTDlgWindow {
  WEXLORN_DECLARE_WIDGET(KYTDlgFile);

  /// `style` takes `KYTDlgFileSaveMode`, `KYTDlgFileConfirmOverwrite` (save mode only), `KYTDlgFileMultiSelection`
  /// (open mode only) and `KYTDlgFileFolderChoice`.
  KYTDlgFile(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  KYTDlgFile(KYTInteractiveApplication* application, const KYTString& name, KYTULONG64 style = 0);
  ~KYTDlgFile() override;

  /// 1 when the user confirmed, 0 otherwise; E_FAIL without a letter.
  int DisplayBlocked();

  /// The folder the box opens in; after a confirmed choice, that of the (first) chosen path.
  void SetDirectory(const KYTUnicodeString& directory);
  void GetDirectory(KYTUnicodeString& directory);
  /// The name proposed in the dialog's name field. A name with \ / : * ? " < > | is stored empty.
  void SetFileName(const KYTUnicodeString& name);
  /// Kept and recorded only.
  void SetFilterPattern(const KYTUnicodeString& pattern);
  void GetFilterPattern(KYTUnicodeString& pattern);
  /// Patterns are "*." and an extension, several joined by ";". The first filter becomes active.
  void SetFilterStrings(KYTUnicodeString* names, KYTString* patterns, int count);
  int GetFilterStrings(KYTUnicodeString* names, KYTString* patterns, int max);
  /// 0-based; an index out of range makes the first filter active.
  void SetActiveFilterIndex(int index);
  int GetActiveFilterIndex();
  void SetReadOnlyState(int state);
  int GetReadOnlyState();

  /// 1 for a box with a single selection.
  int GetSelectionCount();
  /// Copies up to `max` chosen paths, and returns how many there are.
  int GetSelection(KYTUnicodeString* paths, int max);
  void GetSelection(KYTUnicodeString& path);

  // Titles, labels and sensitivities that the box keeps for its getters; the system dialog shows its own.

  void SetOKTitle(const KYTUnicodeString& title);
  void SetAPPLYTitle(const KYTUnicodeString& title);
  void SetCANCELTitle(const KYTUnicodeString& title);
  void SetHELPTitle(const KYTUnicodeString& title);
  void SetFILTERTitle(const KYTUnicodeString& title);
  KYTUnicodeString& GetOKTitle();
  KYTUnicodeString& GetAPPLYTitle();
  KYTUnicodeString& GetCANCELTitle();
  KYTUnicodeString& GetHELPTitle();
  KYTUnicodeString& GetFILTERTitle();
  void SetFilterLabel(const KYTUnicodeString& label);
  void SetDirectoriesLabel(const KYTUnicodeString& label);
  void SetFilesLabel(const KYTUnicodeString& label);
  void SetSelectionLabel(const KYTUnicodeString& label);
  KYTUnicodeString& GetFilterLabel();
  KYTUnicodeString& GetDirectoriesLabel();
  KYTUnicodeString& GetFilesLabel();
  KYTUnicodeString& GetSelectionLabel();
  void SetOKSensitivity(unsigned long sensitivity);
  void SetAPPLYSensitivity(unsigned long sensitivity);
  void SetCANCELSensitivity(unsigned long sensitivity);
  void SetHELPSensitivity(unsigned long sensitivity);
  void SetFILTERSensitivity(unsigned long sensitivity);
  unsigned long GetOKSensitivity();
  unsigned long GetAPPLYSensitivity();
  unsigned long GetCANCELSensitivity();
  unsigned long GetHELPSensitivity();
  unsigned long GetFILTERSensitivity();

  KYTDlgFileSelectNotification* GetDlgFileSelectNotification() const;
  KYTDlgDiaOKNotification* GetDiaOKNotification() const;
  KYTDlgDiaCANCELNotification* GetDiaCANCELNotification() const;
  KYTDlgDiaAPPLYNotification* GetDiaAPPLYNotification() const;
  KYTDlgDiaHELPNotification* GetDiaHELPNotification() const;
};

/// Operations on file boxes for privileged callers.
class WEXLORN_API KYTDlgFileProtected {
 public:
  /// A non-zero `ignore` keeps a confirmed choice from changing the process's current directory.
  static void IgnoreSetDirectory(KYTDlgFile* box, unsigned char ignore);
};
