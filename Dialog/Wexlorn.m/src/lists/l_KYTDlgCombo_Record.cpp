// Capture and replay of a combo.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Trace.h"
#include "wexlorn/lists/l_KYTDlgCombo.h"
#include "wexlorn/lists/l_KYTDlgMfcCombo.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/l_KYTDlgFile.h"

using namespace wexlorn;

namespace {

constexpr const char* kClassName = "KYTDlgCombo";
constexpr int kTraceLabelWidth = 21;
// Passed to SortieCombo when the line that was recorded is not in the list at replay.
constexpr int kLineMissing = 10;
/// An older record of a palette with an empty text names a line by place: the one before the last, or this one.
constexpr int kOlderPaletteLine = 8;

/// What a selection record says of its line besides the text.
enum SelectKind : int { kTextKind = 1, kColorKind = 2, kLineTypeKind = 3, kBitmapKind = 4 };

// RestoreSelect fills the text and then the fields that go with the recorded kind; the others keep
// their zeros. A record of the text kind therefore leaves colour, line and icon fields at their
// defaults.
struct RecordedLine {
  int kind = kTextKind;
  KYTUnicodeString text;
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  unsigned short mask = 0;
  unsigned short repeat = 0;
  unsigned short weight = 0;
  KYTString iconName;
};

// RestoreState asks this before it reads anything, so a notification of another type leaves the
// stream where it was.
bool IsHandled(const KYTNotification* notification) {
  return IsOneOf<KYTDlgComboModifyNotification, KYTDlgComboSelectNotification, KYTDlgComboDropNotification,
                 KYTDlgComboModifyExtNotification, KYTDlgComboCloseUpNotification>(notification);
}

KYTUnicodeString Formatted(const char* format, double value) {
  // With "%f" a very large double can need more than 63 characters; snprintf then cuts the text
  // and still ends it with a null.
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

KYTUnicodeString Number(unsigned value) {
  return KYTUnicodeString(std::to_string(value));
}

/// The kind that the combo's own style gives, in the order colour, line type, bitmap.
int KindOfStyle(const l_KYTDlgCombo& combo) {
  // Capture, comparison and the not-found report go through this same order. A combo with both the
  // colour and the bitmap style is therefore handled as a colour combo in all three.
  if (combo.HasStyle(KYTDlgCmbColor)) return kColorKind;
  if (combo.HasStyle(KYTDlgCmbLineType)) return kLineTypeKind;
  if (combo.HasStyle(KYTDlgCmbBitmap)) return kBitmapKind;
  return kTextKind;
}

// Used for the warning about a changed style. A plain text combo gives an empty name, so the
// message then shows nothing in that place.
const char* StyleName(int kind) {
  switch (kind) {
    case kColorKind: return "KYTDlgCmbColor";
    case kLineTypeKind: return "KYTDlgCmbLineType";
    case kBitmapKind: return "KYTDlgCmbBitmap";
    default: return "";
  }
}

/// What the not-found report names for a palette line, after the combo's style.
KYTUnicodeString StyleReport(const l_KYTDlgCombo& combo, const RecordedLine& line) {
  // The combo's present style picks the wording, not the recorded kind. If a text record is
  // replayed on a colour combo, the report reads red=0 green=0 blue=0, because those fields were
  // never filled.
  char text[256];
  switch (KindOfStyle(combo)) {
    case kColorKind:
      std::snprintf(text, sizeof text, " color red=%i green=%i blue=%i \n", line.red, line.green, line.blue);
      return text;
    case kLineTypeKind:
      std::snprintf(text, sizeof text, " LineType mask=%i repetition=%i weight=%i \n", line.mask, line.repeat,
                    line.weight);
      return text;
    case kBitmapKind: return KYTUnicodeString(" Icon Name=") + line.iconName.c_str() + "\n";
    default: return {};
  }
}

// All parts must be equal: a colour with the same red and green but another blue does not match. A
// plain text combo has nothing to compare and gives false, which leaves its lines at the lower
// score in RestoreSelect.
bool HasSameAttribute(const l_KYTDlgCombo& combo, const ComboItem& item, const RecordedLine& line) {
  switch (KindOfStyle(combo)) {
    case kColorKind:
      return item.GetRGBRedValue() == line.red && item.GetRGBGreenValue() == line.green &&
             item.GetRGBBlueValue() == line.blue;
    case kLineTypeKind:
      return item.GetLineMask() == line.mask && item.GetLineRepeat() == line.repeat &&
             item.GetLineWeight() == line.weight;
    case kBitmapKind: return item.GetIconName() == line.iconName;
    default: return false;
  }
}

void PrintNameAndPath(const l_KYTDlgCombo& combo) {
  Print("/REPLAY/ RestoreState I am a Combo, my name is %s\n", combo.GetName().c_str());
  Print("/REPLAY/ RestoreState My path : ");
  PrintTreePath(combo);
}

}  // namespace

// Capture

int l_KYTDlgCombo::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (IsOneOf<KYTDlgComboModifyNotification>(notification)) {
    // Worked on as a copy, so that what ChangeCaptureString does to the recorded text leaves the
    // field's own text alone.
    KYTUnicodeString text = _fieldText;
    ChangeCaptureString(text);
    return SavePayload(*this, stream, text, _fieldValue);
  }
  if (IsOneOf<KYTDlgComboSelectNotification>(notification)) return SaveSelection(stream);
  // The zero carries no information, but RestoreState reads one int for a drop, so the two must
  // stay in step.
  if (IsOneOf<KYTDlgComboDropNotification>(notification)) return SavePayload(*this, stream, 0);
  if (IsOneOf<KYTDlgComboModifyExtNotification, KYTDlgComboCloseUpNotification>(notification)) {
    return SavePayload(*this, stream);
  }
  return KYTRecord::kNotSaved;
}

// A selection outside the lines is recorded as the style alone, which the replay reads as no selection.
int l_KYTDlgCombo::SaveSelection(KYTMarshal& stream) {
  // The style goes out first and the values are appended after it. RestoreState relies on that
  // order: it reads the style and then looks at whether anything remains.
  const int saved = SavePayload(*this, stream);
  if (saved != KYTRecord::kSaved || _selection < 0) return saved;
  const ComboItem* item = GetSelectedItem();
  if (IsDouble()) {
    // An index without an item still writes a value, so the record is not taken for one with no
    // selection.
    SaveValues(stream, item ? item->GetDoubleValue() : 0.0);
    return saved;
  }
  KYTUnicodeString text = item ? item->GetText() : KYTUnicodeString();
  ChangeCaptureString(text);
  VerifyCaptureStringAsFilePath(text, true);
  // Without an item the kind falls back to text, so the cases below that dereference item are
  // reached only when there is one.
  const int kind = item ? KindOfStyle(*this) : kTextKind;
  switch (kind) {
    case kColorKind:
      // The layout is kind, count, text, attributes. The count includes the text: 4 is the text
      // and three numbers, 2 the text and an icon name, 1 the text alone. RestoreSelect reads in
      // exactly this order, so a change here needs the same change there.
      SaveValues(stream, kind, 4, text, item->GetRGBRedValue(), item->GetRGBGreenValue(), item->GetRGBBlueValue());
      break;
    case kLineTypeKind:
      SaveValues(stream, kind, 4, text, item->GetLineMask(), item->GetLineRepeat(), item->GetLineWeight());
      break;
    case kBitmapKind: SaveValues(stream, kind, 2, text, item->GetIconName()); break;
    default: SaveValues(stream, kind, 1, text);
  }
  return saved;
}

// Replay

int l_KYTDlgCombo::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsHandled(notification)) return KYTRecord::kNotRestored;
  const Hold hold(this);
  // Must come before the branches below, since the style stands at the front of the record; the
  // test on the remaining count is meaningful only once it has been read.
  ReplayCheck(RestoreStyle(stream));
  const bool isModify = IsOneOf<KYTDlgComboModifyNotification>(notification);
  const bool isSelect = IsOneOf<KYTDlgComboSelectNotification>(notification);
  const bool isDrop = IsOneOf<KYTDlgComboDropNotification>(notification);
  // These two show no bubble, but are traced as every other step.
  if (IsOneOf<KYTDlgComboCloseUpNotification, KYTDlgComboModifyExtNotification>(notification)) {
    // An extended modification calls its callbacks again, whereas a close-up is only traced.
    if (IsOneOf<KYTDlgComboModifyExtNotification>(notification)) Advise(notification);
    TraceRestore(kClassName, *this, *notification, kTraceLabelWidth);
    return KYTRecord::kRestored;
  }

  KYTUnicodeString bubble;
  // The value recorded for a double combo, shown even when no line holds it any more.
  double selectedValue = _fieldValue;
  if (isDrop) {
    // Reads past the zero that SaveState wrote for a drop.
    Restored<int>(stream);
    Advise(notification);
    update(0);
    bubble = "Combo Drop";
  } else if (isModify) {
    // Runs before the bubble is composed, because the bubble shows the field text and value that
    // it restores.
    RestoreModify(stream);
    bubble = "Modify " + _fieldText + "--> " + Formatted("%f", _fieldValue);
  } else if (stream.GetRemainingCount() == 0) {
    // Nothing was selected at capture.
    _selection = -1;
    // This branch does not go through SelectReplayedLine or update, so the native combo is cleared
    // directly.
    if (IsBuilt() && Combo()) Combo()->SetCurSel(-1);
    Advise(notification);
    bubble = "Select : ";
  } else if (IsDouble()) {
    selectedValue = RestoreDoubleSelect(stream);
    bubble = "Select value : " + Formatted("%f", selectedValue);
  } else {
    // Looks at the type of the coming value without consuming the record's form: a newer selection
    // starts with the int kind, an older one with its text. The length has to be read first for
    // the type to be that of this value.
    stream.ReadNextLength();
    const bool isOlder = stream.MshLastDataType() == KYTMarshal::kText;
    if (isOlder) {
      RestoreOlderSelect(stream, bubble);
    } else {
      // The returned bool is not used here, as a missing line is reported inside the call.
      RestoreSelect(stream, bubble);
    }
  }

  ShowReplayBubble(*this, bubble);
  TraceRestore(kClassName, *this, *notification, kTraceLabelWidth);
  if (isModify) TraceRestoreDetail("r_FieldContent= %s _dEntry=%f\n", _fieldText.ConvertToChar(), _fieldValue);
  if (isSelect && IsDouble()) TraceRestoreDetail("_dVal= %f\n", selectedValue);
  if (isSelect && !IsDouble()) TraceRestoreDetail("_text= %s\n", _fieldText.ConvertToChar());
  return KYTRecord::kRestored;
}

// What the callbacks select stays; else the last line that holds what was typed.
void l_KYTDlgCombo::RestoreModify(KYTMarshal& stream) {
  KYTUnicodeString text;
  double value = 0;
  // SaveState records both text and value whatever the combo's type, so both are read even though
  // only one is used.
  RestoreValues(stream, text, value);
  if (IsDouble()) {
    _typedValue = _fieldValue = value;
  } else {
    _fieldText = text;
    ChangeReplayString(_fieldText, kClassName, GetName(), IsRecordTraced(1));
  }
  // Cleared so that the test after Advise can tell whether a callback chose a line itself.
  _selection = -1;
  Advise(GetComboModifyNotification());
  if (_selection == -1) {
    for (int line = GetLineCount() - 1; line >= 0; --line) {
      const ComboItem* item = GetComboItem(line);
      // NOLINTNEXTLINE(*-float-equal): the recorded value is the typed one, to the bit.
      if (item && (IsDouble() ? item->GetDoubleValue() == _typedValue : item->GetText() == text)) {
        _selection = line;
        break;
      }
    }
  }
  RequestChange(Change::Selection);
  update(0);
  // No line holds the entry, so there is no selection to show it and the text is written into the
  // window itself.
  if (_selection == -1 && IsBuilt() && Combo()) {
    SetWindowText(IsDouble() ? FormatValue(_fieldValue) : _fieldText);
  }
}

double l_KYTDlgCombo::RestoreDoubleSelect(KYTMarshal& stream) {
  const auto value = Restored<double>(stream);
  // Takes the first line whose value is exactly equal, with no tolerance; lines without an item
  // are skipped.
  for (int line = 0; line < GetLineCount(); ++line) {
    const ComboItem* item = GetComboItem(line);
    if (item && item->GetDoubleValue() == value) {  // NOLINT(*-float-equal)
      // Both values are set before the line is selected, so that the select callbacks already find
      // them.
      _typedValue = _fieldValue = value;
      SelectReplayedLine(line);
      return value;
    }
  }
  Print("/REPLAY/ RestoreState ERROR : The line selected in the recording step:%f:\n", value);
  Print("/REPLAY/ RestoreState was not found in the list while replaying. Aborting...\n");
  PrintNameAndPath(*this);
  SortieCombo(kLineMissing);
  // Returned although no line holds it, because the bubble and the trace still show what was
  // recorded.
  return value;
}

bool l_KYTDlgCombo::RestoreSelect(KYTMarshal& stream, KYTUnicodeString& bubble) {
  RecordedLine recorded;
  recorded.kind = Restored<int>(stream);
  Restored<int>(stream);  // The count of values, which the kind gives.
  RestoreValues(stream, recorded.text);
  // Stays false for a text record and for a combo that no longer has the recorded style;
  // attributes are then not compared and text alone decides.
  bool kindMatches = false;
  switch (recorded.kind) {
    case kColorKind:
      RestoreValues(stream, recorded.red, recorded.green, recorded.blue);
      kindMatches = HasStyle(KYTDlgCmbColor);
      break;
    case kLineTypeKind:
      RestoreValues(stream, recorded.mask, recorded.repeat, recorded.weight);
      kindMatches = HasStyle(KYTDlgCmbLineType);
      break;
    case kBitmapKind:
      RestoreValues(stream, recorded.iconName);
      kindMatches = HasStyle(KYTDlgCmbBitmap);
      break;
    default: break;
  }
  KYTUnicodeString& text = recorded.text;
  // The text is adapted before the search, so lines are compared with the replay's text and not
  // with the raw recorded one.
  ChangeReplayString(text, kClassName, GetName(), IsRecordTraced(1));
  if (AreContentsFilePaths()) l_KYTDlgFile::UpdateReplayPath(text, kClassName, GetName(), true);
  _fieldText = text;
  bubble = recorded.kind == kColorKind ? "Select color :  RGB( " + Number(recorded.red) + " , " +
                                             Number(recorded.green) + " , " + Number(recorded.blue) + " )"
                                       : "Select : " + text;

  std::vector<int> kept;
  int best = 0;
  for (int line = 0; line < GetLineCount(); ++line) {
    const ComboItem* item = GetComboItem(line);
    if (!item || item->GetText() != text) continue;
    const int score = kindMatches && HasSameAttribute(*this, *item, recorded) ? 2 : 1;
    if (score > best) kept.clear();
    if (score >= best) kept.push_back(line);
    best = std::max(best, score);
  }
  if (IsRecordTraced(4)) {
    TraceRecord(4, "l_KYTDlgCombo::RestoreState count=%d name=%s\n", static_cast<int>(kept.size()), GetName().c_str());
    for (const int line : kept) TraceRecord(4, "  item=%sEndOfString\n", GetComboItem(line)->GetText().ConvertToChar());
    TraceRecord(4, "l_KYTDlgCombo::RestoreState EndDump\n");
  }

  const bool isPalette = IsPalette();
  // An empty text cannot identify a palette line, so when the style is unchanged the attributes
  // must match too. With a non-empty text, a match on the text alone is accepted.
  if ((isPalette && kindMatches && text.IsEmpty() && best == 1) || kept.empty()) {
    LineNotFoundOnReplay(text.IsEmpty() ? StyleReport(*this, recorded) : text);
    return false;
  }
  // The style has changed since capture, so the recorded attributes cannot be compared, and the
  // first line with an empty text is taken under a warning.
  if (isPalette && !kindMatches && text.IsEmpty()) {
    const char* now = StyleName(KindOfStyle(*this));
    Print("/REPLAY/ RestoreState WARNING : The combo %s had %s style at capture time and currently has %s style\n",
          GetName().c_str(), StyleName(recorded.kind), now);
    Print("/REPLAY/ RestoreState  Selection restored : %i may not be significant\n", kept.front());
  } else if (kept.size() > 1) {
    Print("/REPLAY/ RestoreState WARNING : %i lines matches selection in combo %s \n", static_cast<int>(kept.size()),
          GetName().c_str());
    Print("/REPLAY/ RestoreState  First matching line is selected : %i \n", kept.front());
  }
  SelectReplayedLine(kept.front());
  return true;
}

// Records of earlier versions hold the text alone.
bool l_KYTDlgCombo::RestoreOlderSelect(KYTMarshal& stream, KYTUnicodeString& bubble) {
  RestoreValues(stream, _fieldText);
  bubble = "Select : " + _fieldText;
  int line = -1;
  if (IsPalette() && _fieldText.IsEmpty()) {
    line = GetLineCount() <= kOlderPaletteLine ? GetLineCount() - 2 : kOlderPaletteLine;
  } else {
    // The condition on line ends the search at the first match; without one, line stays -1.
    for (int each = 0; each < GetLineCount() && line < 0; ++each) {
      if (const ComboItem* item = GetComboItem(each); item && item->GetText() == _fieldText) line = each;
    }
  }
  if (!GetComboItem(line)) {
    LineNotFoundOnReplay(_fieldText);
    return false;
  }
  SelectReplayedLine(line);
  return true;
}

// The window is brought up to date before the callbacks run, so they see the replayed line both in
// _selection and on screen.
void l_KYTDlgCombo::SelectReplayedLine(int line) {
  _selection = line;
  RequestChange(Change::Selection);
  update(0);
  Advise(GetComboSelectNotification());
}

void l_KYTDlgCombo::LineNotFoundOnReplay(const KYTUnicodeString& recorded) const {
  PrintNameAndPath(*this);
  Print("/REPLAY/ RestoreState ERROR : The line selected at capture time was :%s.\n", recorded.ConvertToChar());
  Print("/REPLAY/ RestoreState This line cannot be found in current list while replaying. Aborting...\n");
  SortieCombo(kLineMissing);
}

void l_KYTDlgCombo::SortieCombo(int code) {
  ReportReplayCode(code);
}
