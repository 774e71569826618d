#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

class l_KYTDlgMfcFileDialog;

/// The letter of a file box. Each display drives the system's file dialog, made for it and released after it.
class WEXLORN_API l_KYTDlgFile : public l_KYTDlgWindow {
 public:
  struct Change : l_KYTDlgWindow::Change {
    static constexpr std::uint64_t Texts = 0x800000;
    static constexpr std::uint64_t Sensitivities = 0x2000000;
    static constexpr std::uint64_t Directory = 0x4000000;
    static constexpr std::uint64_t FileName = 0x8000000;
  };

  /// The answers of the box: none or dismissed, confirmed, and waiting for a replayed answer.
  enum Response : int { Waiting = -1, Dismissed = 0, Confirmed = 1 };

  using Paths = std::vector<KYTUnicodeString>;

  /// Never set by this library: no folder chooser counts as one that holds the help key back.
  static bool sAFolderChooserIsDisplayed;
  static unsigned char IsAFolderChooserDisplayed() { return sAFolderChooserIsDisplayed; }

  l_KYTDlgFile(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  l_KYTDlgFile(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgFile() override;

  /// 1 when the user confirmed, else 0. The box is hidden when this returns.
  int DisplayBlocked();

  // What the application sets

  /// An empty text is ignored.
  void SetDirectorie(const KYTUnicodeString& directory);
  void GetDirectorie(KYTUnicodeString& directory) const { directory = _directory; }
  /// A name that holds any of \ / : * ? " < > | is stored empty.
  void SetFileName(const KYTUnicodeString& name);
  const KYTUnicodeString& GetFileName() const { return _fileName; }
  void SetFilterPattern(const KYTUnicodeString& pattern);
  void GetFilterPattern(KYTUnicodeString& pattern) const { pattern = _filterPattern; }
  /// Nothing without both arrays; the first filter becomes active.
  void SetFilterStrings(const KYTUnicodeString* names, const KYTString* patterns, int count);
  /// The number of filters; copies up to `max` pairs when both arrays are given.
  int GetFilterStrings(KYTUnicodeString* names, KYTString* patterns, int max) const;
  /// An index out of range makes the first filter active.
  void SetActiveFilterIndex(int index);
  int GetActiveFilterIndex() const { return _filterNames.empty() ? 0 : _activeFilter; }
  void SetReadOnlyState(int state) { _readOnly = state; }
  int GetReadOnlyState() const { return _readOnly; }
  void SetStdFile(unsigned char standard) { _standardFile = standard != 0; }
  void IgnoreSetDirectory(unsigned char ignore) { _ignoreSetDirectory = ignore != 0; }

  // What the user chose

  int GetSelectionCount() const;
  int GetSelection(KYTUnicodeString* paths, int max) const;
  void GetSelection(KYTUnicodeString& path) const;

  // Texts and sensitivities that the box only keeps

  enum class Text {
    OKTitle,
    APPLYTitle,
    CANCELTitle,
    HELPTitle,
    FILTERTitle,
    FilterLabel,
    DirectoriesLabel,
    FilesLabel,
    SelectionLabel
  };
  enum class Button { OK, APPLY, CANCEL, HELP, FILTER };
  /// `setter` names the public setter, for the catalog's precedence.
  void SetText(Text which, const char* setter, const KYTUnicodeString& text);
  KYTUnicodeString& GetText(Text which);
  void SetButtonSensitivity(Button which, unsigned long sensitivity);
  unsigned long GetButtonSensitivity(Button which) const;

  static auto* GetDlgFileSelectNotification() { return wexlorn::Pooled<KYTDlgFileSelectNotification>(); }
  static auto* GetDiaOKNotification() { return wexlorn::Pooled<KYTDlgDiaOKNotification>(); }
  static auto* GetDiaCANCELNotification() { return wexlorn::Pooled<KYTDlgDiaCANCELNotification>(); }
  static auto* GetDiaAPPLYNotification() { return wexlorn::Pooled<KYTDlgDiaAPPLYNotification>(); }
  static auto* GetDiaHELPNotification() { return wexlorn::Pooled<KYTDlgDiaHELPNotification>(); }

  // The display, and what the file dialog window calls back

  void AllocAndInitMfcFile();
  void DisplayFileSelectionBox();
  /// 0 lets the system dialog close; anything else holds it open.
  int OnFileNameOK();
  void ValidateFileName(const Paths& paths, bool isUrl);
  static unsigned char IsAvailableString(const KYTUnicodeString& text);
  /// Sends `notification`, saving it first into a running capture when the box is in its blocking display.
  void SpecialAdvise(KYTNotification* notification);

  void SetVisibility(unsigned long visibility) override;
  void Build() override {}
  void BuildWindow() override;
  void loadResources() override;
  CWnd* GetCWnd() const override;
  void HideCWnd() override;
  void DeleteCWnd() override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

  // Recorded file paths. A path under one of the roots CAP_PATH1, CAP_PATH2, ... is recorded as "$CAP_PATH" with the
  // root's number and the rest of the path; a replay puts REP_PATH with that number in its place.

  static void GetEnvArray(const char* prefix, Paths& values, bool upperCase, const char* tracePrefix);
  static void InitCapturePathList();
  static void InitReplayPathList();
  /// True, with the recorded form in `output`, when `input` lies under a capture root; `output` is untouched otherwise.
  static bool UpdateCapturePath(const KYTUnicodeString& input, KYTUnicodeString& output);
  /// 0 when the path was put under its replay root; 1 to 4 when it stays as it was recorded.
  static int UpdateReplayPath(KYTUnicodeString& path, const KYTString& className, const KYTString& objectName,
                              bool trace);
  /// Ends the process with code 6 unless `path` lies under a capture root.
  static void CheckRecordPath(const KYTUnicodeString& path);
  /// Reads the roots of the capture from "capture.env" beside the record, once.
  static void ReadCapturePath(bool standardBox);
  /// Maps a recorded folder and file to the replay's roots; the outputs are left as they are when that fails.
  static void ChangeReplayPath(const KYTUnicodeString& directory, const KYTUnicodeString& file,
                               KYTUnicodeString& outDirectory, KYTUnicodeString& outFile, bool standardBox,
                               const KYTString& objectName);
  /// The file box's record report. Only `exit` ends the process, with `code`.
  static void SortieFile(const char* message, const char* detail, int code, bool withAdvice = false, bool exit = false);

  struct RecordedState {
    KYTULONG64 style = 0;
    bool standardBox = false;
    int readOnly = 0;
    KYTString name;
    int response = 0;
    KYTUnicodeString directory;
    KYTUnicodeString selection;
    KYTUnicodeString pattern;
    KYTString extension;
    Paths files;
  };
  static int StaticSaveState(KYTNotification* notification, KYTMarshal& stream, const RecordedState& state);
  /// Reads into `state` (its style and standard-box flag are those of the live box); `recordedStyle` and
  /// `notificationOut` receive what the record holds. 3 when a record was read, 4 otherwise.
  static int StaticRestoreState(KYTNotification* notification, KYTMarshal& stream, RecordedState& state,
                                KYTULONG64& recordedStyle, KYTNotification*& notificationOut);
  /// The same for another box that keeps its state in fields of its own, one argument for each.
  static int StaticSaveState(KYTNotification* notification, KYTMarshal& stream, KYTULONG64 style, bool standardBox,
                             int readOnly, const KYTString& name, int response, const KYTUnicodeString& directory,
                             const KYTUnicodeString& selection, const KYTUnicodeString& pattern,
                             const KYTString& extension, const Paths& files);
  static int StaticRestoreState(KYTNotification* notification, KYTMarshal& stream, KYTULONG64 style, bool standardBox,
                                KYTULONG64& recordedStyle, int& readOnly, const KYTString& name,
                                KYTNotification*& notificationOut, int& response, KYTUnicodeString& directory,
                                KYTUnicodeString& selection, KYTUnicodeString& pattern, KYTString& extension,
                                Paths& files);

 protected:
  void update(std::uint64_t forced) override;

 private:
  void commonInit(KYTULONG64 style);
  bool IsFolderChooser() const { return HasStyle(KYTDlgFileFolderChoice); }
  bool IsSaveBox() const { return HasStyle(KYTDlgFileSaveMode); }
  bool HasSingleSelection() const;
  HWND ChooseDialogOwner() const;
  RecordedState StateForRecord() const;
  void WaitForReplayedAnswer();

  KYTUnicodeString _directory;
  KYTUnicodeString _filterPattern;
  KYTUnicodeString _selection;
  KYTUnicodeString _fileName;
  std::array<KYTUnicodeString, 9> _texts;
  std::array<bool, 5> _sensitive = {true, true, true, true, true};
  std::vector<KYTUnicodeString> _filterNames;
  std::vector<KYTString> _filterPatterns;
  int _activeFilter = 0;
  Paths _selectionList;
  int _readOnly = 0;
  int _response = Dismissed;
  bool _standardFile = false;
  bool _changedWhileDisplayed = false;
  bool _ignoreSetDirectory = false;
  std::unique_ptr<l_KYTDlgMfcFileDialog> _dialog;
  bool _dialogUp = false;
  const BlockingDisplay* _display = nullptr;  ///< Set while the system dialog is up.
  std::vector<unsigned> _extraCheckBoxes;
};
