/*
 * Keeps the settings of a file or folder selection box in the object, while the system dialog
 * exists only for the length of a display. Setters store values and mark pending changes; update()
 * finds a pending display, builds the dialog from the stored fields, runs it and destroys it. On
 * confirmation OnFileNameOK copies the results back and sends the OK notification while the dialog
 * still exists, whereas another ending sends the cancel notification after it. DisplayBlocked
 * wraps this between a show and a hide and turns the stored response into 1 or 0. During replay no
 * dialog opens and the answer is taken from the record.
 */
#include "wexlorn/windows/l_KYTDlgFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/record/KYTRecord.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgCheckButton.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/KYTDlgNotify.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/RecordReport.h"
#include "windows/l_KYTDlgMfcFileDialog.h"
// After windows.h.
#include <shlobj.h>

using namespace wexlorn;

namespace {

constexpr int kNoResponseCode = 1;
// Style bits that survive construction. Both modes keep 0x10003200; save mode adds 0x01800000 and
// open mode 0x02000000, so a bit that belongs to the other mode is dropped silently.
constexpr KYTULONG64 kKeptInSaveMode = 0x11803200;
constexpr KYTULONG64 kKeptInOpenMode = 0x12003200;
// A warning, as its title says; records keep this style word and check it at replay.
constexpr KYTULONG64 kInvalidFilesStyle = KYTDlgNfyWarning | KYTDlgNfyOK;

/// Only the first file box of the process starts in the default folder.
bool defaultFolderTaken = false;

// Gives an empty string when the shell cannot supply the folder.
KYTUnicodeString DocumentsFolder() {
  PWSTR path = nullptr;
  KYTUnicodeString folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)) && path) folder = path;
  // The shell allocates the path and leaves the caller to free it, even after a failure; freeing
  // null does nothing.
  CoTaskMemFree(path);
  return folder;
}

KYTUnicodeString CatalogText(const char* key, const char* fallback) {
  KYTUnicodeString text;
  return l_KYTDialog::getCatalogResourceValue("Dialog", key, text, nullptr) ? text : KYTUnicodeString(fallback);
}

// Removes every trailing backslash, so "C:\parts\\" becomes "C:\parts" and a root such as "C:\"
// becomes "C:", which MakeCurrent completes again.
KYTUnicodeString WithoutTrailingSeparators(KYTUnicodeString path) {
  std::wstring text(path.View());
  while (!text.empty() && text.back() == L'\\') text.pop_back();
  return text;
}

/// The folder of a chosen path: the path up to its last separator, or the whole path without one.
KYTUnicodeString FolderOf(const KYTUnicodeString& path) {
  const std::wstring_view text = path.View();
  // The separator itself is cut off too: "C:\parts\a.model" gives "C:\parts", and "C:\a.model"
  // gives "C:".
  const std::size_t separator = text.rfind(L'\\');
  return separator == std::wstring_view::npos ? path : KYTUnicodeString(text.substr(0, separator));
}

/// "C:" names the current folder of drive C, and not its root.
void MakeCurrent(const KYTUnicodeString& folder) {
  std::wstring path(folder.View());
  if (path.size() == 2 && path[1] == L':') path += L'\\';
  // The current directory belongs to the whole process, so relative paths used elsewhere resolve
  // against the new folder as well. A failed call leaves the old one in place.
  SetCurrentDirectoryW(path.c_str());
}

}  // namespace

bool l_KYTDlgFile::sAFolderChooserIsDisplayed = false;

l_KYTDlgFile::l_KYTDlgFile(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgWindow(father, name, object, style, Kind::File) {
  commonInit(style);
}

l_KYTDlgFile::l_KYTDlgFile(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object,
                           KYTULONG64 style)
    : l_KYTDlgWindow(application, name, object, style, Kind::File) {
  commonInit(style);
}

// Defaulted here, where the dialog class is a complete type, as the owning pointer in _dialog
// needs in order to delete it.
l_KYTDlgFile::~l_KYTDlgFile() = default;

// Shared by both constructors. The box starts hidden, and SetVisibility with KYTDlgShow is what
// asks for a display.
void l_KYTDlgFile::commonInit(KYTULONG64 style) {
  const KYTULONG64 kept = style & ((style & KYTDlgFileSaveMode) ? kKeptInSaveMode : kKeptInOpenMode);
  ReplaceStyle(kept | kVisibilityBits, kept | KYTDlgHide);
  // The two lists run in parallel: an index, such as _activeFilter, picks the name from one and
  // its pattern from the other.
  _filterNames = {"Zelka Model Files (*.model)", "ZGW Files (*.zgw)", "All files"};
  _filterPatterns = {"*.model", "*.zgw", "*.*"};

  // Being a folder chooser wins over save mode, both for the resource key and for the built-in
  // title used when the resource is absent.
  const char* key = IsFolderChooser() ? "Browser" : (IsSaveBox() ? "Save" : "Open");
  KYTUnicodeString title;
  if (!getResourceValue(key, title)) {
    title = IsFolderChooser() ? "Directory Browse" : (IsSaveBox() ? "Save As" : "File Selection");
  }
  SetTitle(title);

  // The exchange returns the old value, so the first box sees false and enters, and later ones see
  // true and leave _directory alone. An empty switch value counts as unset.
  if (!std::exchange(defaultFolderTaken, true)) {
    const std::optional<KYTUnicodeString>& folder = SwitchValue<"KYTDlgFileDefaultFolder">();
    if (folder && !folder->IsEmpty()) {
      _directory = *folder;
    } else {
      _directory = DocumentsFolder();
      SetUpdateStateFlag(Change::Directory);
    }
  }
  SetUpdateStateFlag(Change::Texts);
  SetDefaultOrientation(Orientation(0));
}

void l_KYTDlgFile::loadResources() {
  if (!HasResource(Resource::Loaded)) l_KYTDlgWindow::loadResources();
}

// Creates no window: building means giving the box an id and its resources, once. The update that
// follows may show the dialog, and it returns at once if the box kept quiet and was not built.
void l_KYTDlgFile::BuildWindow() {
  if (!IsBuilt() && !GetKeepQuiet()) {
    // The id is needed before a display, because it also identifies the read-only check button
    // inside the dialog.
    SetID(idServer(this));
    EnsureResources();
    SetBuilt(true);
  }
  update(0);
}

void l_KYTDlgFile::SetVisibility(unsigned long visibility) {
  l_KYTDlgWindow::SetVisibility(visibility);
  // Only marks the request; update() does the display. While a display is running, showing again
  // asks for nothing.
  if ((visibility & KYTDlgShow) && !_display) RequestChange(Change::BuildWindow);
}

// Applies pending changes. When a display is pending and due, the call blocks until the dialog has
// closed.
void l_KYTDlgFile::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  // These two need no work here, since AllocAndInitMfcFile reads the stored folder and file name
  // each time it builds a dialog.
  ClearUpdateStateFlag(Change::Directory | Change::FileName);
  std::uint64_t waiting = 0;
  if (CheckUpdateStateFlag(Change::BuildWindow)) {
    // With _showRequested at 1, this update counts down to 0 and registers another one, which then
    // displays the box.
    if (_showRequested > 0) {
      // The display waits for the update after the one that follows the request.
      --_showRequested;
      registerDifferUpdate();
      waiting = Change::BuildWindow;
    } else {
      // Cleared before the display, so that a flag found afterwards is a new request made while
      // the dialog was up.
      ClearUpdateStateFlag(Change::BuildWindow);
      if (GetApplication()) GetApplication()->ExplicitCleanUp();
      // The test of _display stops a nested display when a callback reaches update() again.
      if (GetAPIObject() && !IsReplay() && IsShown() && !_display) {
        const BlockingDisplay display(*this);
        // Points at a local object, so it must be null again before that object's scope ends.
        // OnFileNameOK asks it whether destruction was requested.
        _display = &display;
        _changedWhileDisplayed = false;
        DisplayFileSelectionBox();
        _display = nullptr;
      }
    }
  }
  // A callback may have asked for another display meanwhile.
  const std::uint64_t kept = waiting | (GetUpdateState() & Change::BuildWindow);
  // The saved display request is put back last, so that neither the reset nor the base update
  // drops it.
  ResetUpdateState();
  l_KYTDlgWindow::update(forced);
  SetUpdateStateFlag(kept);
}

// Tells whether the answer lies in _selection or in _selectionList. A standard box under replay
// uses the list even without the multi-selection style, because the restore code fills the list
// for it.
bool l_KYTDlgFile::HasSingleSelection() const {
  const bool replayedStandard = _standardFile && GetAPIObject() && IsReplay();
  return !HasStyle(KYTDlgFileMultiSelection) && !replayedStandard;
}

// Prefers the top-level window above the father's frame, then the document's frame. Null means a
// dialog without an owner.
HWND l_KYTDlgFile::ChooseDialogOwner() const {
  if (const l_KYTDlgWindow* window = GetParent() ? GetParent()->GetWindowFather() : nullptr) {
    if (const HWND frame = window->GetFrameHwnd()) return GetAncestor(frame, GA_ROOT);
  }
  if (const l_KYTDlgWindow* document = GetDocumentWindow()) return document->GetFrameHwnd();
  return nullptr;
}

// Builds a fresh dialog from the stored fields. A folder chooser gets only options, title and
// folder: no filters, file name or check buttons.
void l_KYTDlgFile::AllocAndInitMfcFile() {
  _dialog = std::make_unique<l_KYTDlgMfcFileDialog>(this, !IsSaveBox());
  l_KYTDlgMfcFileDialog& dialog = *_dialog;
  DWORD options = dialog.GetOptions();
  if (HasStyle(KYTDlgFileMultiSelection)) options |= FOS_ALLOWMULTISELECT;
  if (!HasStyle(KYTDlgFileConfirmOverwrite)) options &= ~FOS_OVERWRITEPROMPT;
  if (IsFolderChooser()) {
    // FOS_FORCEFILESYSTEM limits the choice to items that have a file system path, which the
    // results are stored as.
    dialog.SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM);
  } else {
    if (!IsSaveBox()) {
      dialog.AddCheckButton(GetID(), CatalogText("KYTDlgFile.ReadOnlyLabel", "Open as read-only"), _readOnly);
      // Without this option the dialog accepts a typed name whose file does not exist.
      options &= ~FOS_FILEMUSTEXIST;
    }
    dialog.SetOptions(options);
    if (!_filterNames.empty()) {
      dialog.SetFileTypes(_filterNames, _filterPatterns);
      dialog.SetFileTypeIndex(_activeFilter);
    }
    if (!_fileName.IsEmpty()) dialog.SetFileName(_fileName);
    _extraCheckBoxes.clear();
    // Looks exactly two levels down: a check button inside a container child is added to the
    // dialog, one that is a direct child is not.
    for (l_KYTDialog* child : GetChildren()) {
      for (l_KYTDialog* grandChild : child->GetChildren()) {
        if (!grandChild->IsAKindOf(Kind::CheckButton)) continue;
        auto* check = static_cast<l_KYTDlgCheckButton*>(grandChild);
        check->Build();
        dialog.AddCheckButton(check->GetID(), check->GetTitle(), check->GetState() == KYTDlgCheck);
        // Ids are kept rather than pointers, so OnFileNameOK can look each button up again and
        // skip one that has gone.
        _extraCheckBoxes.push_back(check->GetID());
      }
    }
  }
  dialog.SetTitle(GetTitle());
  dialog.SetFolder(_directory);
}

// Runs the dialog modally and tears it down. The replay watcher gets the first chance to answer,
// and the real dialog is shown only when it declines.
void l_KYTDlgFile::DisplayFileSelectionBox() {
  AllocAndInitMfcFile();
  if (!_dialog) return;
  _dialogUp = true;
  l_KYTInteractiveApplication* application = GetApplication();
  if (application) application->GetMfcApplication().DoWaitCursor(-1);
  ModalManagement(true);
  int answer = KYTDlgR5MWatcherObject::DisplayBlocked(this);
  // The dialog is tested again because the watcher ran in between. Without one the answer is 2,
  // and anything other than 1 counts as a cancel.
  if (answer == KYTDlgR5MWatcherObject::kNotHandled) answer = _dialog ? _dialog->ShowModal(ChooseDialogOwner()) : 2;
  _dialogUp = false;
  // A confirmed choice has already been notified through ValidateFileName, so only the cancel is
  // left to send.
  if (answer != 1) SpecialAdvise(GetDiaCANCELNotification());
  ModalManagement(false);
  DeleteCWnd();
}

// Follows the convention of MFC's handler of the same name: 0 lets the dialog close, 1 keeps it
// open for another choice.
int l_KYTDlgFile::OnFileNameOK() {
  if (!_dialog) return 0;
  const Paths paths = _dialog->GetResults();
  if (paths.empty()) {
    auto* warning = new KYTDlgNotify(GetAPIObject(), "InvalidFiles", kInvalidFilesStyle);
    warning->DisplayBlocked(CatalogText("KYTDlgFile.InvalidFiles.Message", "Selected files are not supported."),
                            CatalogText("KYTDlgFile.InvalidFiles.Title", "Warning"));
    warning->RequestDelayedDestruction();
    return 1;
  }
  std::wstring typed(_dialog->GetFileName().View());
  // For a name made only of blanks the search returns npos, which erases the whole text.
  typed.erase(0, typed.find_first_not_of(L" \t"));
  // A URL changes one thing only: ValidateFileName skips the display refresh.
  const bool isUrl = typed.size() >= 7 && typed.starts_with(L"file://");

  // Set before the notification goes out, because a capture made on the way stores this value as
  // the response.
  _response = Confirmed;
  // A negative index from the dialog falls back to the first filter.
  if (!IsFolderChooser()) _activeFilter = std::max(_dialog->GetFileTypeIndex(), 0);
  if (!IsSaveBox()) _readOnly = _dialog->GetCheckButtonState(GetID());
  for (const unsigned id : _extraCheckBoxes) {
    l_KYTDialog* letter = GetObjectFromId(id);
    if (!letter || !letter->IsAKindOf(Kind::CheckButton)) continue;
    // Dialog and button are checked afresh on each turn, in case an earlier SetState made them go
    // away.
    const bool checked = _dialog && _dialog->GetCheckButtonState(id) != 0;
    static_cast<l_KYTDlgCheckButton*>(letter)->SetState(checked ? KYTDlgCheck : KYTDlgUncheck, true);
  }
  // The OK callback may ask for the end of this box, and members are still read after it.
  const Hold hold(this);
  ValidateFileName(paths, isUrl);
  // A blocking display ends with its first confirmation; the rest concerns a box that may stay
  // open after one.
  if (IsDisplayBlocked()) return 0;

  const bool stillShown = IsShown() && !GetKeepQuiet();
  if (stillShown && GetApplication()) {
    GetApplication()->UpdateDisplay();
    GetApplication()->SetBusyCursor();
  }
  // A name or pattern set during the display is not pushed into the open dialog. It closes
  // instead, and the display requested here builds a new one from the changed values.
  if (_changedWhileDisplayed) RequestChange(Change::BuildWindow);
  const bool destructionRequested = !_display || _display->IsDestructionRequested();
  return stillShown && !destructionRequested && !_changedWhileDisplayed ? 1 : 0;
}

// Stores the results, derives the folder and sends the OK notification. With multi-selection the
// paths must not be empty, since the first is read unchecked; OnFileNameOK returns earlier in that
// case.
void l_KYTDlgFile::ValidateFileName(const Paths& paths, bool isUrl) {
  if (HasStyle(KYTDlgFileMultiSelection)) {
    _selectionList = paths;
  } else {
    _selection = paths.empty() ? KYTUnicodeString() : paths.front();
  }
  const KYTUnicodeString first =
      WithoutTrailingSeparators(HasStyle(KYTDlgFileMultiSelection) ? paths.front() : _selection);
  if (!HasStyle(KYTDlgFileMultiSelection)) _selection = first;
  // A chooser result "C:\parts" is itself the folder, while the file "C:\parts\a.model" yields the
  // same folder through FolderOf. For several files, the first one decides.
  _directory = IsFolderChooser() ? first : FolderOf(first);
  if (!_ignoreSetDirectory) MakeCurrent(_directory);
  if (GetApplication()) {
    if (!isUrl) GetApplication()->UpdateDisplay();
    GetApplication()->SetBusyCursor();
  }
  // Comes last, so that callbacks already read the new selection and folder.
  SpecialAdvise(GetDiaOKNotification());
}

// Tests for a bare file name: a full path fails because of its separators, and an empty text
// passes.
unsigned char l_KYTDlgFile::IsAvailableString(const KYTUnicodeString& text) {
  return text.View().find_first_of(L"\\/:*?\"<>|") == std::wstring_view::npos;
}

void l_KYTDlgFile::SpecialAdvise(KYTNotification* notification) {
  if (IsDisplayBlocked() && GetAPIObject() && IsCapture()) {
    DisplayBlockedStatus(1);
    // The state is recorded before Advise, so the record holds what the user chose and not what a
    // callback made of it.
    if (KYTRecord* record = KYTRecord::GetMain()) record->SaveState(GetAPIObject(), notification);
    DisplayBlockedStatus(0);
  }
  Advise(notification);
}

// Shows the box, waits for its answer and returns 1 for a confirmation, 0 for anything else.
int l_KYTDlgFile::DisplayBlocked() {
  // A callback may delete the box while it is up: the guard keeps the letter until this returns.
  const BlockingDisplay guard(*this);
  SetDisplayBlocked(true);
  if (GetApplication())
    GetApplication()->PublishEvent(KYTInteractiveApplicationProtected::DLGNOTIFYDISPLAYBLOCKEDENTER());
  // Forgets an earlier answer, so that a display that never happens gives 0.
  _response = Dismissed;
  SetVisibility(KYTDlgShow);

  if (GetAPIObject() && !IsReplay()) {
    // Either branch reaches update(), where the dialog is shown.
    IsBuilt() ? update(0) : BuildWindow();
    if (GetApplication()) {
      GetApplication()->UpdateDisplay();
      GetApplication()->SetBusyCursor();
    }
  } else if (int level = 0;
             KYTRecord::GetMain() &&
             (KYTRecord::GetMain()->GetSoftwareRecordLevel("KYTDLGADVANCEDTOOLBARPOSITIONING", &level), level != 0)) {
    WaitForReplayedAnswer();
  }

  SetVisibility(KYTDlgHide);
  const int result = std::exchange(_response, Dismissed) == Confirmed ? 1 : 0;
  SetDisplayBlocked(false);
  return result;
}

// Waits, without a window, until RestoreState replaces Waiting by the recorded response or the box
// is asked to keep quiet.
void l_KYTDlgFile::WaitForReplayedAnswer() {
  _response = Waiting;
  KYTUnicodeString text = "  DisplayBlocked was called for the following object.\r\n";
  text += KYTUnicodeString("  Object Type: KYTDlgFile\r\n");
  text += KYTUnicodeString("  Object Name: ") + KYTUnicodeString(GetName()) + "\r\n";
  text += KYTUnicodeString("  Title: ") + GetTitle() + "\r\n";
  SetDisplayBlockedMessage(text);
  TraceRecord(1, "/REPLAY/ KYTDlgFile:DisplayBlocked         Before loop Windows\n%s\n", text.ConvertToChar());

  const int passes = PumpForReplayedAnswer([this] { return !GetKeepQuiet() && _response == Waiting; });
  if (passes > 1) {
    Print(
        "/REPLAY/ RestoreState WARNING : KYTDlgFile::DisplayBlocked. More than one notification read from record "
        "file\n%s\n",
        text.ConvertToChar());
  }
  TraceRecord(1, "/REPLAY/ KYTDlgFile::DisplayBlocked         After loop Windows\n");
  // A box that is asked to go away lives on until its display returns, and the request is what ends the wait.
  if (GetKeepQuiet()) {
    SortieFile("KYTDlgFile::DisplayBlocked No appropriate response retrieved", "", kNoResponseCode, false, true);
  }
  // Resumes the replay that RestoreState suspends while a display is blocked.
  if (IsReplay()) ReplayRestart();
}

// An empty folder is ignored, so it cannot clear the current one. An open file dialog moves at
// once; a folder chooser uses the value at its next display.
void l_KYTDlgFile::SetDirectorie(const KYTUnicodeString& directory) {
  if (directory.IsEmpty()) return;
  _directory = directory;
  SetUpdateStateFlag(Change::Directory);
  if (!IsFolderChooser() && _dialog) _dialog->SetFolder(directory);
}

void l_KYTDlgFile::SetFileName(const KYTUnicodeString& name) {
  // An unsuitable name clears the stored one: "C:\a.model" leaves it empty rather than keeping the
  // previous name.
  _fileName = IsAvailableString(name) ? name : KYTUnicodeString();
  SetUpdateStateFlag(Change::FileName);
  if (_display) _changedWhileDisplayed = true;
}

void l_KYTDlgFile::SetFilterPattern(const KYTUnicodeString& pattern) {
  _filterPattern = pattern;
  SetUpdateStateFlag(Change::FileName);
  if (_display) _changedWhileDisplayed = true;
}

// A count of zero or less empties both lists, while a null array changes nothing. The active
// filter returns to 0, as its old index may lie outside the new lists.
void l_KYTDlgFile::SetFilterStrings(const KYTUnicodeString* names, const KYTString* patterns, int count) {
  if (!names || !patterns) return;
  const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
  _filterNames.assign(names, names + size);
  _filterPatterns.assign(patterns, patterns + size);
  _activeFilter = 0;
}

// Returns the number of filters, not of copies: with three filters and a max of 2, two are copied
// and 3 is returned. Null arrays serve to ask for the size.
int l_KYTDlgFile::GetFilterStrings(KYTUnicodeString* names, KYTString* patterns, int max) const {
  const int count = static_cast<int>(_filterNames.size());
  if (!names || !patterns) return count;
  for (int index = 0; index < std::min(max, count); ++index) {
    names[index] = _filterNames[index];
    patterns[index] = _filterPatterns[index];
  }
  return count;
}

void l_KYTDlgFile::SetActiveFilterIndex(int index) {
  // With three filters the valid indexes are 0 to 2; others, and any index into an empty list,
  // become 0.
  _activeFilter = index < 0 || index >= static_cast<int>(_filterNames.size()) ? 0 : index;
  if (_dialog) _dialog->SetFileTypeIndex(_activeFilter);
}

// A single-selection box answers 1 even before a choice was made.
int l_KYTDlgFile::GetSelectionCount() const {
  return HasSingleSelection() ? 1 : static_cast<int>(_selectionList.size());
}

int l_KYTDlgFile::GetSelection(KYTUnicodeString* paths, int max) const {
  if (!paths || max < 1) return 0;
  if (HasSingleSelection()) {
    paths[0] = _selection;
    return 1;
  }
  const std::size_t copied = std::min(static_cast<std::size_t>(max), _selectionList.size());
  std::copy_n(_selectionList.begin(), copied, paths);
  // The total is returned even if max was smaller, so a caller can tell that paths were left out.
  return static_cast<int>(_selectionList.size());
}

void l_KYTDlgFile::GetSelection(KYTUnicodeString& path) const {
  if (HasSingleSelection()) {
    path = _selection;
  } else {
    path = _selectionList.empty() ? KYTUnicodeString() : _selectionList.front();
  }
}

void l_KYTDlgFile::SetText(Text which, const char* setter, const KYTUnicodeString& text) {
  if (IsIgnored("KYTDlgFile", setter, Resource::ButtonTitle)) return;
  _texts[static_cast<std::size_t>(which)] = text;
  RequestChange(Change::Texts);
}

KYTUnicodeString& l_KYTDlgFile::GetText(Text which) {
  // Resources load first, so their texts are there to read. Writing through the returned reference
  // skips the update request that SetText makes.
  EnsureResources();
  return _texts[static_cast<std::size_t>(which)];
}

void l_KYTDlgFile::SetButtonSensitivity(Button which, unsigned long sensitivity) {
  // Only the exact value KYTDlgEnable enables the button.
  _sensitive[static_cast<std::size_t>(which)] = sensitivity == KYTDlgEnable;
  RequestChange(Change::Sensitivities);
}

unsigned long l_KYTDlgFile::GetButtonSensitivity(Button which) const {
  return _sensitive[static_cast<std::size_t>(which)] ? KYTDlgEnable : KYTDlgDisable;
}

CWnd* l_KYTDlgFile::GetCWnd() const {
  const HWND window = _dialog ? _dialog->GetDialogHandle() : nullptr;
  return window ? CWnd::FromHandle(window) : nullptr;
}

// Changes only the recorded state; the dialog object stays until DeleteCWnd.
void l_KYTDlgFile::HideCWnd() {
  if (_dialog) _dialogUp = false;
  ReplaceStyle(kVisibilityBits, KYTDlgHide);
}

// May be called repeatedly, and while a display is running, which is why other methods test
// _dialog before using it.
void l_KYTDlgFile::DeleteCWnd() {
  if (!_dialog) return;
  _dialogUp = false;
  _dialog.reset();
}
