#include <optional>
#include <unordered_map>

#include "lists/ChoiceLists.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"
#include "wexlorn/lists/l_KYTDlgSelectorList.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/l_KYTDlgFile.h"

// A list records its selected, dragged and dropped lines by their texts, so that a replay finds them again after the
// lines moved; only the contextual line goes by its index.

using namespace wexlorn;

namespace {

constexpr const char* kClassName = "KYTDlgSelectorList";
constexpr unsigned short kContextualLineVersion = 1;
/// What a replay reports when a recorded line is gone.
constexpr int kLineMissing = 10;

}  // namespace

// Selected and dropped lines that are file paths are recorded relative to their authorized folder; a drag line as it
// stands.
KYTUnicodeString l_KYTDlgSelectorList::CaptureText(KYTUnicodeString text, bool asFilePath) {
  ChangeCaptureString(text);
  if (asFilePath) VerifyCaptureStringAsFilePath(text, true);
  return text;
}

KYTUnicodeString l_KYTDlgSelectorList::ReplayText(KYTUnicodeString text, bool asFilePath) const {
  ChangeReplayString(text, kClassName, GetName(), IsRecordTraced(1));
  if (asFilePath && AreContentsFilePaths()) l_KYTDlgFile::UpdateReplayPath(text, kClassName, GetName(), true);
  return text;
}

int l_KYTDlgSelectorList::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification || IsNoSaveState()) return KYTRecord::kNotSaved;
  if (IsOneOf<KYTDlgListSelectNotification>(notification)) {
    SavePayload(*this, stream, _selectedCount);
    for (int line = 0; line < GetLineCount(); ++line) {
      if (_lines.IsSelected(static_cast<size_t>(line))) SaveValues(stream, CaptureText(TextOf(line), true));
    }
    return KYTRecord::kSaved;
  }
  if (IsOneOf<KYTDlgListActivateNotification>(notification)) return SavePayload(*this, stream, 0);
  if (IsOneOf<KYTDlgListContextualLineNotification>(notification)) {
    return SavePayload(*this, stream, kContextualLineVersion, _contextualLine);
  }
  if (IsOneOf<KYTDlgListDropNotification>(notification)) {
    SavePayload(*this, stream);
    const int line = GetListDropNotification()->GetDropIndex();
    if (line < 0 || line >= GetLineCount()) return KYTRecord::kNotSaved;
    SaveValues(stream, CaptureText(TextOf(line), true));
    return KYTRecord::kSavedByMainWindow;
  }
  const int saved = l_KYTDlgControl::SaveState(notification, stream);
  if (saved != KYTRecord::kSaved) return KYTRecord::kNotSaved;
  // A drag from no line records no text, so that a drag from a line whose text is empty stays a drag from that line.
  const int line = GetContextualLine();
  if (IsOneOf<KYTDlgDragButtonNotification>(notification) && line >= 0 && line < GetLineCount()) {
    SaveValues(stream, CaptureText(TextOf(line), false));
  }
  return KYTRecord::kSaved;
}

int l_KYTDlgSelectorList::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification) return KYTRecord::kNotRestored;
  if (IsOneOf<KYTDlgListSelectNotification>(notification)) return RestoreSelection(stream, notification);
  if (IsOneOf<KYTDlgListActivateNotification>(notification)) {
    int unused = 0;
    RestorePayload(*this, stream, unused);
    TraceRestore(kClassName, *this, *notification, kListRestoreLabelWidth);
    return AdviseRestored(*this, notification);
  }
  if (IsOneOf<KYTDlgListContextualLineNotification>(notification)) {
    unsigned short version = 0;
    RestorePayload(*this, stream, version, _contextualLine);
    return AdviseRestored(*this, notification);
  }
  if (IsOneOf<KYTDlgListDropNotification>(notification)) return RestoreDrop(stream, notification);
  if (IsOneOf<KYTDlgDragButtonNotification>(notification)) return RestoreDrag(stream, notification);
  const int restored = l_KYTDlgControl::RestoreState(notification, stream);
  return restored == KYTRecord::kRestored ? restored : KYTRecord::kNotRestored;
}

int l_KYTDlgSelectorList::RestoreSelection(KYTMarshal& stream, KYTNotification* notification) {
  int count = 0;
  RestorePayload(*this, stream, count);
  ClearFlags();
  TraceRestore(kClassName, *this, *notification, kListRestoreLabelWidth);
  TraceRestoreDetail("_numberOfSelectedItems= %d nbrElt= %d\n", count, GetLineCount());
  // A whole selection of a long list is looked up in one pass over its lines.
  const auto firstLines = FirstLineOfEachText();
  // The count comes from the record: a damaged one ends with the stream's items.
  for (int index = 0; index < count && !stream.HasFailed(); ++index) {
    const auto recorded = Restored<KYTUnicodeString>(stream);
    const KYTUnicodeString text = ReplayText(recorded, true);
    TraceRestoreDetail("_text= %s\n", text.ConvertToChar());
    ShowReplayBubble(*this, "Select : " + text);
    const auto found = firstLines.find(text.View());
    const int line = found == firstLines.end() ? -1 : found->second;
    if (line < 0) {
      ReportMissingLine("The line selected in the recording step", recorded);
      continue;
    }
    Select(line);
  }
  RequestChange(Change::Selection);
  return AdviseRestored(*this, GetListSelectNotification());
}

int l_KYTDlgSelectorList::RestoreDrag(KYTMarshal& stream, KYTNotification* notification) {
  const KYTRecord* record = KYTRecord::GetMain();
  auto* drag = GetDragButtonNotification();
  KYTString source;
  KYTString target;
  int effects = 0;
  int effect = 0;
  int keys = 0;
  RestorePayload(*this, stream, source, target, drag->x, drag->y, effects, effect, keys);
  drag->source = record ? dynamic_cast<KYTDialog*>(record->GetCmdFromPath(source)) : nullptr;
  drag->target = record ? dynamic_cast<KYTDialog*>(record->GetCmdFromPath(target)) : nullptr;
  drag->allowedEffects = static_cast<unsigned long>(effects);
  drag->dropEffect = static_cast<unsigned long>(effect);
  drag->keyState = static_cast<unsigned long>(keys);
  TraceRestore(kClassName, *this, *notification, kListRestoreLabelWidth);
  TraceRestoreDetail("SourceDialog = %p %s\n", static_cast<void*>(drag->source), source.c_str());
  TraceRestoreDetail("TatgetDialog = %p %s\n", static_cast<void*>(drag->target), target.c_str());
  TraceRestoreDetail("x = %d y = %d   PossibleEffects = %d\n", drag->x, drag->y, effects);
  TraceRestoreDetail("CurrentEffect = %d KeyModifier = %d\n", effect, keys);

  // A drag from no line has no text in its record. Records that gave it an empty text read as no line too, unless the
  // list has an empty line.
  const bool fromLine = stream.GetRemainingCount() > 0;
  const auto recorded = fromLine ? Restored<KYTUnicodeString>(stream) : KYTUnicodeString();
  const KYTUnicodeString text = ReplayText(recorded, false);
  const int line = fromLine ? IndexOf(text) : -1;
  _contextualLine = line + 1;
  TraceRestoreDetail("_text= %s _contextualLine= %d\n", text.ConvertToChar(), GetContextualLine());
  ShowReplayBubble(*this, "Drag : " + text);
  if (line < 0 && !text.IsEmpty()) ReportMissingLine("The drag line in the recording step", recorded);
  return AdviseRestored(*this, drag);
}

int l_KYTDlgSelectorList::RestoreDrop(KYTMarshal& stream, KYTNotification* notification) {
  RestorePayload(*this, stream);
  TraceRestore(kClassName, *this, *notification, kListRestoreLabelWidth);
  const auto recorded = Restored<KYTUnicodeString>(stream);
  const KYTUnicodeString text = ReplayText(recorded, true);
  const int line = IndexOf(text);
  TraceRestoreDetail("_text= %s\n", text.ConvertToChar());
  ShowReplayBubble(*this, "Drop onto line with contents: " + text);
  GetListDropNotification()->SetDropIndex(line);
  if (line < 0) ReportMissingLine("The line on which a drop occurred in the recording step", recorded);
  return AdviseRestored(*this, GetListDropNotification());
}

void l_KYTDlgSelectorList::ReportMissingLine(const char* what, const KYTUnicodeString& text) const {
  Print("/REPLAY/ RestoreState ERROR : %s:%s:\n", what, text.ConvertToChar());
  ReportListMissingLine(*this, "SelectorList");
  // The report has named the list: the failure goes to the record engine without naming it again.
  l_KYTDlgMultiList::SortieMultiList(kLineMissing);
}
