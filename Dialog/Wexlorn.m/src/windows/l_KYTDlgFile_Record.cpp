// Capture and replay of how a file box was closed.
#include <algorithm>

#include "platform/record/KYTRecord.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/l_KYTDlgFile.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

// Exit code for an OK record whose first item after the response is neither a text nor an integer.
constexpr int kUnreadableCode = 8;

// Groups the notifications recorded with a response alone. OK is left out because it also carries
// the selection.
bool IsButton(const KYTNotification* notification) {
  return IsOneOf<KYTDlgDiaCANCELNotification, KYTDlgDiaAPPLYNotification, KYTDlgDiaHELPNotification>(notification);
}

/// The shared notification of a recorded class, or null.
KYTNotification* SharedOf(const KYTNotification* notification) {
  // The recorded object serves only to identify the class; the notification sent at replay is the
  // shared one returned here.
  if (IsOneOf<KYTDlgDiaOKNotification>(notification)) return l_KYTDlgFile::GetDiaOKNotification();
  if (IsOneOf<KYTDlgDiaCANCELNotification>(notification)) return l_KYTDlgFile::GetDiaCANCELNotification();
  if (IsOneOf<KYTDlgDiaAPPLYNotification>(notification)) return l_KYTDlgFile::GetDiaAPPLYNotification();
  if (IsOneOf<KYTDlgDiaHELPNotification>(notification)) return l_KYTDlgFile::GetDiaHELPNotification();
  if (IsOneOf<KYTDlgWindCloseNotification>(notification)) return l_KYTDlgWindow::GetWindCloseNotification();
  return nullptr;
}

const char* BubbleOf(const KYTNotification* notification) {
  if (IsOneOf<KYTDlgDiaOKNotification>(notification)) return "OK";
  if (IsOneOf<KYTDlgDiaCANCELNotification>(notification)) return "Cancel";
  if (IsOneOf<KYTDlgDiaAPPLYNotification>(notification)) return "Apply";
  if (IsOneOf<KYTDlgDiaHELPNotification>(notification)) return "Help";
  if (IsOneOf<KYTDlgWindCloseNotification>(notification)) return "Close window";
  return "";
}

// Works on its own copy, since the call changes the text in place and the state being saved must
// stay as it is.
KYTUnicodeString WithCaptureStrings(KYTUnicodeString text) {
  l_KYTDlgControl::ChangeCaptureString(text);
  return text;
}

// Lower record levels hold no extension. Reading one there would take the next item instead and
// shift everything after it.
bool HasExtensionItem() {
  return l_KYTDialog::GetIADRecordLevel() >= kStyleRecordLevel;
}

}  // namespace

// Writes the style, then what the notification needs: a zero for a close, the response for a
// button, the response and the selection for OK. StaticRestoreState reads the items in this same
// order, so the two must change together.
int l_KYTDlgFile::StaticSaveState(KYTNotification* notification, KYTMarshal& stream, const RecordedState& state) {
  const bool isOK = IsOneOf<KYTDlgDiaOKNotification>(notification);
  const bool closes = IsOneOf<KYTDlgWindCloseNotification>(notification);
  // Leaves before anything is written, so an unsupported notification adds nothing to the stream.
  if (!isOK && !closes && !IsButton(notification)) return KYTRecord::kNotSaved;
  SaveStyle(stream, state.standardBox ? "KYTDlgStdfile" : "KYTDlgFile", state.style);
  if (closes) {
    // A filler without meaning, which the restore reads and discards.
    SaveValues(stream, 0);
  } else if (!isOK) {
    SaveValues(stream, state.response);
  } else {
    // A folder outside the authorized roots ends the capture here.
    CheckRecordPath(state.directory);
    SaveValues(stream, state.response);
    if (state.style & KYTDlgFileMultiSelection) {
      // The flag is stored inverted: a read-only choice of 1 is written as 0, and the restore
      // turns 0 back into 1. The number of files comes last, just ahead of the files it counts.
      SaveValues(stream, state.readOnly ? 0 : 1, state.pattern, state.extension, state.directory,
                 static_cast<int>(state.files.size()));
      for (const KYTUnicodeString& file : state.files) SaveValues(stream, WithCaptureStrings(file));
    } else {
      // This layout begins with a text and the multiple one with an integer, which is how the
      // restore tells them apart.
      SaveValues(stream, WithCaptureStrings(state.selection), state.directory, state.pattern, state.extension);
    }
  }
  return KYTRecord::kSaved;
}

// Reads back what StaticSaveState wrote, maps recorded paths to those of the replay and traces the
// result. A null or unknown notification returns before the stream is touched.
int l_KYTDlgFile::StaticRestoreState(KYTNotification* notification, KYTMarshal& stream, RecordedState& state,
                                     KYTULONG64& recordedStyle, KYTNotification*& notificationOut) {
  // Only the multiple layout carries this flag, so after any other record it stays 0.
  state.readOnly = 0;
  notificationOut = nullptr;
  if (!notification) return KYTRecord::kNotRestored;
  notificationOut = SharedOf(notification);
  if (!notificationOut) return KYTRecord::kNotRestored;
  recordedStyle = RestoreStyle(stream);
  // Emptied so that a record without an extension is recognizable: RestoreState then leaves the
  // active filter alone.
  state.extension = KYTString();

  const bool isOK = IsOneOf<KYTDlgDiaOKNotification>(notification);
  // Taken from the box being replayed, not from the recorded style. The two may differ, so the
  // type of the next item decides which layout is read.
  const bool many = (state.style & KYTDlgFileMultiSelection) || state.standardBox;
  if (isOK) {
    RestoreValues(stream, state.response);
    KYTUnicodeString directory;
    if (!many) {
      KYTUnicodeString selection;
      RestoreValues(stream, selection, directory);
      // The recorded folder and path go in, and those valid for this replay come out in the state.
      ChangeReplayPath(directory, selection, state.directory, state.selection, state.standardBox, state.name);
      RestoreValues(stream, state.pattern);
      if (HasExtensionItem()) RestoreValues(stream, state.extension);
    } else if (stream.ReadNextLength(), stream.MshLastDataType() == KYTMarshal::kText) {
      KYTUnicodeString selection;
      RestoreValues(stream, selection, directory);
      ChangeReplayPath(directory, selection, state.directory, state.selection, state.standardBox, state.name);
      RestoreValues(stream, state.pattern);
      if (HasExtensionItem()) RestoreValues(stream, state.extension);
      // The record holds one path, but this box answers from its list, so the path is put there as
      // well.
      state.files = {state.selection};
    } else if (stream.MshLastDataType() == KYTMarshal::kInt) {
      state.readOnly = Restored<int>(stream) == 0 ? 1 : 0;
      RestoreValues(stream, state.pattern);
      if (HasExtensionItem()) RestoreValues(stream, state.extension);
      // Here the folder follows the pattern and extension, whereas the single layout has it right
      // after the selection.
      RestoreValues(stream, directory);
      const int count = Restored<int>(stream);
      state.files.clear();
      KYTUnicodeString mappedDirectory;
      // The count comes from the record: a damaged one ends with the stream's items.
      for (int index = 0; index < count && !stream.HasFailed(); ++index) {
        const KYTUnicodeString file = Restored<KYTUnicodeString>(stream);
        // The entry is added first so that the mapped path is written straight into it. Each file
        // maps the same recorded folder again.
        state.files.emplace_back();
        ChangeReplayPath(directory, file, mappedDirectory, state.files.back(), state.standardBox, state.name);
      }
      // Without files the loop maps nothing, so the folder is mapped here with an empty path and
      // the result for the file is dropped.
      if (count <= 0) {
        KYTUnicodeString none;
        ChangeReplayPath(directory, KYTUnicodeString(), mappedDirectory, none, state.standardBox, state.name);
      }
      state.directory = mappedDirectory;
    } else {
      SortieFile("/KYTRecordReplay/ Error in reading DlgFile data", "", kUnreadableCode, true);
    }
  } else if (IsButton(notification)) {
    RestoreValues(stream, state.response);
  } else {
    // The filler of a close must be consumed, or the next read would start on it.
    static_cast<void>(Restored<int>(stream));
  }

  TraceRecord(1,
              state.standardBox ? "/REPLAY/ RestoreState KYTDlgStdFile        /Command Name/ %s /Notification/ %s\n"
                                : "/REPLAY/ RestoreState KYTDlgFile           /Command Name/ %s /Notification/ %s\n",
              state.name.c_str(), notification->IsA());
  if (isOK || IsButton(notification)) TraceRestoreDetail("response  = %d\n", state.response);
  if (isOK && many) {
    TraceRestoreDetail("MULTISEL ------------------------------------------------\n");
    TraceRestoreDetail("selectedCount= %d\n", static_cast<int>(state.files.size()));
    for (const KYTUnicodeString& file : state.files) TraceRestoreDetail("selectedFiles= %s\n", file.ConvertToChar());
  } else if (isOK) {
    TraceRestoreDetail("selection = %s\n", state.selection.ConvertToChar());
  }
  if (isOK) {
    TraceRestoreDetail("directorie= %s\n", state.directory.ConvertToChar());
    TraceRestoreDetail("pattern   = %s\n", state.pattern.ConvertToChar());
    TraceRestoreDetail("ext       = %s\n", state.extension.c_str());
  }
  return KYTRecord::kRestoredByFileBox;
}

int l_KYTDlgFile::StaticSaveState(KYTNotification* notification, KYTMarshal& stream, KYTULONG64 style, bool standardBox,
                                  int readOnly, const KYTString& name, int response, const KYTUnicodeString& directory,
                                  const KYTUnicodeString& selection, const KYTUnicodeString& pattern,
                                  const KYTString& extension, const Paths& files) {
  // The values are matched by position, so their order must follow the members of RecordedState.
  return StaticSaveState(
      notification, stream,
      {style, standardBox, readOnly, name, response, directory, selection, pattern, extension, files});
}

// Runs the restore on a state built from the arguments, then copies the results back. If nothing
// is restored the arguments get their own values again, except readOnly, which becomes 0.
int l_KYTDlgFile::StaticRestoreState(KYTNotification* notification, KYTMarshal& stream, KYTULONG64 style,
                                     bool standardBox, KYTULONG64& recordedStyle, int& readOnly, const KYTString& name,
                                     KYTNotification*& notificationOut, int& response, KYTUnicodeString& directory,
                                     KYTUnicodeString& selection, KYTUnicodeString& pattern, KYTString& extension,
                                     Paths& files) {
  RecordedState state{style, standardBox, readOnly, name, response, directory, selection, pattern, extension, files};
  const int result = StaticRestoreState(notification, stream, state, recordedStyle, notificationOut);
  readOnly = state.readOnly;
  response = state.response;
  directory = state.directory;
  selection = state.selection;
  pattern = state.pattern;
  extension = state.extension;
  files = state.files;
  return result;
}

l_KYTDlgFile::RecordedState l_KYTDlgFile::StateForRecord() const {
  RecordedState state;
  state.style = GetStyle();
  state.standardBox = _standardFile;
  state.readOnly = _readOnly;
  state.name = GetName();
  state.response = _response;
  state.directory = _directory;
  state.selection = _selection;
  state.pattern = _filterPattern;
  // With an empty filter list no index is valid, and an empty extension is recorded.
  const bool inRange = _activeFilter >= 0 && _activeFilter < static_cast<int>(_filterPatterns.size());
  state.extension = inRange ? _filterPatterns[static_cast<std::size_t>(_activeFilter)] : KYTString();
  state.files = _selectionList;
  return state;
}

int l_KYTDlgFile::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (IsNoSaveState()) return KYTRecord::kNotSaved;
  return StaticSaveState(notification, stream, StateForRecord());
}

// Starts from the current state, so items that a record lacks mostly keep their present values,
// then stores the result and notifies as if the user had answered.
int l_KYTDlgFile::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  // The notification sent below may ask for the end of the box, which is still used afterwards.
  const Hold hold(this);
  RecordedState state = StateForRecord();
  KYTULONG64 recordedStyle = 0;
  KYTNotification* replayed = nullptr;
  const int result = StaticRestoreState(notification, stream, state, recordedStyle, replayed);
  _readOnly = state.readOnly;
  if (KYTBubbleDebug::IsVisualDebug() && replayed) {
    // A replayed box opens no window, so the bubbles point at the main window.
    const HWND mainWindow = CWnd::HandleOf(AfxGetMainWnd());
    const KYTUnicodeString click = KYTUnicodeString("Click on ") + GetTitle() + " : ";
    for (const KYTUnicodeString& file : state.files) ShowReplayBubble(mainWindow, file);
    ShowReplayBubble(mainWindow, click + BubbleOf(replayed));
  }
  if (result == KYTRecord::kRestoredByFileBox) {
    // Storing the response is what lets the loop in WaitForReplayedAnswer finish.
    _response = state.response;
    _directory = state.directory;
    _selection = state.selection;
    _filterPattern = state.pattern;
    _selectionList = state.files;
    if (!state.extension.IsEmpty()) {
      // With the default filters, a recorded "*.zgw" makes index 1 active. A pattern that is not
      // in the list leaves the active filter as it was.
      const auto found = std::ranges::find(_filterPatterns, state.extension);
      if (found != _filterPatterns.end()) _activeFilter = static_cast<int>(found - _filterPatterns.begin());
    }
    ReplayCheck(recordedStyle);
    // Sent after the members are set, so that callbacks read the replayed selection.
    Advise(replayed);
  }
  // Holds the replay while the blocked call returns to its caller; WaitForReplayedAnswer restarts
  // it.
  if (IsDisplayBlocked()) ReplaySuspend();
  return result;
}
