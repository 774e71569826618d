// What a multi-column list writes into records, and how it finds the recorded lines again.

#include <algorithm>
#include <cstdio>
#include <string>

#include "lists/ChoiceLists.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/l_KYTDlgFile.h"

using namespace wexlorn;

namespace {

constexpr unsigned short kPayloadVersion = 2;
constexpr int kPackedColumnMarker = 1;
constexpr int kMostReportedLines = 100;

bool IsRecorded(const KYTNotification* notification) {
  return IsOneOf<KYTDlgListSelectNotification, KYTDlgListActivateNotification, KYTDlgListColumnActivateNotification,
                 KYTDlgListCellModifyNotification, KYTDlgListContextualLineNotification>(notification);
}

/// Writes a text as the record holds it. The texts of selected lines also follow the rules of recorded file paths.
void WriteText(KYTMarshal& stream, KYTUnicodeString text, l_KYTDlgControl* selectedIn = nullptr) {
  l_KYTDlgControl::ChangeCaptureString(text);
  if (selectedIn) selectedIn->VerifyCaptureStringAsFilePath(text, false);
  stream.Write(text.CastToCharPtr(), static_cast<std::size_t>(text.GetLengthInByte()));
}

KYTUnicodeString ReadText(KYTMarshal& stream) {
  std::string bytes(stream.ReadNextLength(), '\0');
  unsigned int length = static_cast<unsigned int>(bytes.size());
  // An empty text is read as any other, and an item of another type fails the stream, so that no count loops on it.
  stream.Read(bytes.data(), &length);
  bytes.resize(std::min<std::size_t>(length, bytes.size()));
  return KYTUnicodeString(bytes);
}

}  // namespace

// The columns are padded first, so that every shown cell that a replay will read is written.
int l_KYTDlgMultiList::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification || !IsRecorded(notification)) return KYTRecord::kNotSaved;
  if (IsNoSaveState()) return KYTRecord::kNotSaved;
  keepEqualColumnSizes();
  SaveStyle(stream, IsA(), GetStyle());
  if (IsOneOf<KYTDlgListSelectNotification>(notification)) {
    SaveSelection(stream);
  } else if (IsOneOf<KYTDlgListActivateNotification>(notification)) {
    SaveValues(stream, 0);
  } else if (IsOneOf<KYTDlgListColumnActivateNotification>(notification)) {
    SaveValues(stream, kPayloadVersion, _selectedColumn, _sortColumn);
  } else if (IsOneOf<KYTDlgListCellModifyNotification>(notification)) {
    KYTUnicodeString text;
    if (IsColumn(_editedColumn) && _editedRow >= 0 &&
        _editedRow < static_cast<int>(_columns[static_cast<size_t>(_editedColumn)].size())) {
      text = _columns[static_cast<size_t>(_editedColumn)][_editedRow].GetText();
    }
    SaveValues(stream, _editedColumn, _editedRow);
    WriteText(stream, text);
  } else {
    SaveValues(stream, kPayloadVersion, _contextualLine, _contextualColumn);
  }
  return KYTRecord::kSaved;
}

void l_KYTDlgMultiList::SaveSelection(KYTMarshal& stream) {
  const int packed = (_selectedColumn & 0xFFFF) | (kPackedColumnMarker << 16) | (_selectionUpdate << 24);
  SaveValues(stream, _selectedCount, packed);
  l_KYTDlgMarshalling::SaveValue(stream, GetUpdateState(), true);
  SaveValues(stream, _firstLine, 0);
  if (_selectedCount == 0) return;
  SaveValues(stream, ShownColumnCount());
  int written = 0;
  for (int line = 0; line < GetLineCount() && written < _selectedCount; ++line) {
    if (!IsSelect(line)) continue;
    ++written;
    for (const ListItem* cell : ShownCellsOf(line)) WriteText(stream, cell->GetText(), this);
  }
}

std::vector<const ListItem*> l_KYTDlgMultiList::ShownCellsOf(int line) const {
  std::vector<const ListItem*> shown;
  for (int column = 0; column < GetColumnCount(); ++column) {
    const Column& cells = _columns[static_cast<size_t>(column)];
    if (_visibility[static_cast<size_t>(column)] == kShown && line >= 0 && line < static_cast<int>(cells.size()))
      shown.push_back(&cells[static_cast<size_t>(line)]);
  }
  return shown;
}

// The payload is read first: a line that the list misses ends the restore before any trace. The traces then tell what
// the restore left, the mask of the selection update included.
int l_KYTDlgMultiList::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification || !IsRecorded(notification)) return KYTRecord::kNotRestored;
  ReplayCheck(RestoreStyle(stream));
  int synchronizeTop = 0;
  bool cellEdited = false;
  if (IsOneOf<KYTDlgListSelectNotification>(notification)) {
    if (RestoreSelection(stream, *notification, synchronizeTop) != KYTRecord::kRestored) {
      return KYTRecord::kNotRestored;
    }
  } else if (IsOneOf<KYTDlgListActivateNotification>(notification)) {
    Restored<int>(stream);
  } else if (IsOneOf<KYTDlgListColumnActivateNotification>(notification)) {
    stream.ReadNextLength();
    if (stream.MshLastDataType() == KYTMarshal::kUnsignedShort) {
      Restored<unsigned short>(stream);
      RestoreValues(stream, _selectedColumn, _sortColumn);
    } else {
      _sortColumn = _selectedColumn = Restored<int>(stream);
    }
  } else if (IsOneOf<KYTDlgListCellModifyNotification>(notification)) {
    cellEdited = RestoreCellEdit(stream);
  } else {
    const auto version = Restored<unsigned short>(stream);
    _contextualLine = Restored<int>(stream);
    if (version == kPayloadVersion) _contextualColumn = Restored<int>(stream);
  }

  std::string bubble = "Select ";
  if (IsOneOf<KYTDlgListSelectNotification>(notification)) {
    for (int line = 0; line < GetLineCount(); ++line) {
      if (IsSelect(line)) bubble += std::string(_columns[0][line].GetText().Utf8()) + " ";
    }
  }
  ShowReplayBubble(*this, KYTUnicodeString(bubble));
  TraceRestore("KYTDlgMultiList", *this, *notification, kListRestoreLabelWidth);
  if (IsOneOf<KYTDlgListSelectNotification>(notification)) {
    TraceSelection(synchronizeTop);
  } else if (IsOneOf<KYTDlgListColumnActivateNotification>(notification)) {
    TraceRestoreDetail("sorting Column= %d\n", _sortColumn);
  } else if (cellEdited) {
    KYTUnicodeString text;
    GetColumnItem(_editedColumn, text, _editedRow);
    TraceRestoreDetail("row = %d column= %d text = >%s<\n", _editedRow, _editedColumn, text.CastToCharPtr());
  }
  std::fflush(stdout);
  return AdviseRestored(*this, notification);
}

bool l_KYTDlgMultiList::RestoreCellEdit(KYTMarshal& stream) {
  RestoreValues(stream, _editedColumn, _editedRow);
  KYTUnicodeString text = ReadText(stream);
  ChangeReplayString(text, "KYTDlgMultiList", GetName(), IsRecordTraced(1));
  bool edited = false;
  if (IsColumn(_editedColumn) && _editedRow >= 0) {
    const Column& cells = _columns[static_cast<size_t>(_editedColumn)];
    if (_editedRow < static_cast<int>(cells.size())) {
      WritableCell(_editedColumn, _editedRow).SetText(text);
      edited = true;
    }
  }
  RequestChange(Change::Selection | Change::Contents);
  return edited;
}

// The recorded mask joins the live one: what the list still has to show survives the replayed selection.
int l_KYTDlgMultiList::RestoreSelection(KYTMarshal& stream, KYTNotification& notification, int& synchronizeTop) {
  const int lines = GetLineCount();
  const int stored = Restored<int>(stream);
  const int packed = Restored<int>(stream);
  if (((packed >> 16) & 0xFF) == kPackedColumnMarker) _selectedColumn = static_cast<short>(packed & 0xFFFF);
  _selectionUpdate = static_cast<std::uint8_t>((packed >> 24) & 0xFF);
  std::uint64_t mask = 0;
  l_KYTDlgMarshalling::RestoreValue(stream, mask, true);
  SetUpdateStateFlag(mask);
  _firstLine = Restored<int>(stream);
  synchronizeTop = Restored<int>(stream);
  SelectAllLines(false);

  if (stored >= 1) {
    stream.ReadNextLength();
    if (stream.MshLastDataType() == KYTMarshal::kInt) {
      const int shown = Restored<int>(stream);
      if (shown != ShownColumnCount()) {
        Print(
            "/REPLAY/ RestoreState WARNING KYTDlgMultiList Command Name %s Notification %s "
            "StoredVisibleColumnCount= %i ActualVisibleColumnCount=%i\n",
            GetName().c_str(), notification.IsA(), shown, ShownColumnCount());
      }
      // The counts come from the record: a damaged one ends with the stream's items.
      for (int k = 0; k < stored && !stream.HasFailed(); ++k) {
        std::vector<KYTUnicodeString> texts;
        for (int column = 0; column < shown && !stream.HasFailed(); ++column) {
          KYTUnicodeString text = ReadText(stream);
          ChangeReplayString(text, "KYTDlgMultiList", GetName(), IsRecordTraced(1));
          if (AreContentsFilePaths()) l_KYTDlgFile::UpdateReplayPath(text, "KYTDlgMultilist", GetName(), true);
          texts.push_back(std::move(text));
        }
        const int line = MatchLine(texts);
        if (line < 0) {
          const auto contents = ShownContents();
          LineNotFoundOnReplay(texts, &contents);
          return KYTRecord::kNotRestored;
        }
        if (!IsSelect(line) && !_readOnly) {
          SelectLine(line, true);
          ++_selectedCount;
        }
      }
      if (_selectedCount != stored) {
        Print(
            "/REPLAY/ RestoreState WARNING KYTDlgMultiList Command Name %s Notification %s "
            "StoredNumberOfSelectedItems= %i ActualNumberOfSelectedItems=%i\n",
            GetName().c_str(), notification.IsA(), stored, _selectedCount);
      }
    } else if (stream.MshLastDataType() == KYTMarshal::kText) {
      _selectedCount = stored;
      for (int k = 0; k < stored && !stream.HasFailed(); ++k) {
        const KYTUnicodeString text = ReadText(stream);
        int found = -1;
        for (int line = 0; line < lines && found < 0; ++line) {
          if (_columns[0][line].GetText() == text) found = line;
        }
        if (found < 0) {
          LineNotFoundOnReplay({text}, nullptr);
          return KYTRecord::kNotRestored;
        }
        if (!_readOnly) SelectLine(found, true);
      }
    }
  }
  if (_selectionUpdate != 0) SetUpdateStateFlag(Change::Selection);
  if (_selectionUpdate == 255) registerDifferUpdate();
  if (_selectionUpdate == 1) update(0);
  return KYTRecord::kRestored;
}

void l_KYTDlgMultiList::TraceSelection(int synchronizeTop) const {
  const int lines = GetLineCount();
  for (int line = 0; line < lines; ++line) {
    if (IsSelect(line)) TraceRestoreDetail("itemData= %s\n", _columns[0][line].GetText().CastToCharPtr());
  }
  TraceRestoreDetail("_numberOfSelectedItems= %d nbrElt= %d _topItemPosition= %d _needToSynchronizeTopItems= %d\n",
                     _selectedCount, lines, _firstLine, synchronizeTop);
  TraceRestoreDetail("update= %d updateState=%llu\n", static_cast<std::int8_t>(_selectionUpdate),
                     static_cast<unsigned long long>(GetUpdateState()));
}

int l_KYTDlgMultiList::MatchLine(const std::vector<KYTUnicodeString>& texts) const {
  const size_t wanted = texts.size();
  int best = -1;
  size_t bestScore = 0;
  for (int line = 0; line < GetLineCount(); ++line) {
    size_t score = 0;
    for (const ListItem* cell : ShownCellsOf(line)) {
      if (score == wanted || !(cell->GetText() == texts[score])) break;
      ++score;
    }
    if (score > bestScore) {
      best = line;
      bestScore = score;
    }
    if (score == wanted && wanted > 0) break;
  }
  return best;
}

std::vector<std::vector<KYTUnicodeString>> l_KYTDlgMultiList::ShownContents() const {
  std::vector<std::vector<KYTUnicodeString>> contents(static_cast<size_t>(GetLineCount()));
  for (int line = 0; line < GetLineCount(); ++line) {
    for (const ListItem* cell : ShownCellsOf(line)) contents[static_cast<size_t>(line)].push_back(cell->GetText());
  }
  return contents;
}

void l_KYTDlgMultiList::LineNotFoundOnReplay(const std::vector<KYTUnicodeString>& recorded,
                                             const std::vector<std::vector<KYTUnicodeString>>* contents) {
  Print("/REPLAY/ RestoreState ERROR : The line selected in the recording step:");
  for (const KYTUnicodeString& text : recorded) Print("%s|", text.CastToCharPtr());
  Print("\n");
  ReportListMissingLine(*this, "MultiList");
  if (contents) {
    const int lines = static_cast<int>(contents->size());
    if (lines <= kMostReportedLines) {
      Print("Multilist contents\n");
    } else {
      Print("Multilist contents (first %d lines out of %d) \n", kMostReportedLines, lines);
    }
    for (int line = 0; line < lines && line < kMostReportedLines; ++line) {
      Print(" Line %d |", line);
      for (const KYTUnicodeString& text : (*contents)[static_cast<size_t>(line)]) Print("%s|", text.CastToCharPtr());
      Print("\n");
    }
  }
  Print("\n");
  SortieMultiList(10);
}

void l_KYTDlgMultiList::SortieMultiList(int code) {
  ReportReplayCode(code);
}
