// The text model of an editor: lines, selection positions, the visible size, scroll-bar needs, rich text.
#include <richedit.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "graphics/Dib.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/controls/l_KYTDlgEditor.h"
#include "wexlorn/controls/l_KYTDlgMfcEditor.h"

using namespace wexlorn;

namespace {

// The break that SetLine and SetLines write between lines. Reading goes by the line feed alone,
// and GetLine then drops a carriage return before it.
constexpr std::wstring_view kBreak = L"\r\n";
/// A tab counts this many columns when the widest line is counted.
constexpr int kTabColumns = 8;
constexpr int kLargestFontHeight = 0x7fff;
/// Of a line, at most this many characters are measured.
constexpr int kMostMeasuredCharacters = 1023;

/// Where line `number` starts, after the `number`-th line feed; npos when the text has fewer.
std::size_t LineStart(std::wstring_view text, int number) {
  std::size_t start = 0;
  for (int line = 0; line < number; ++line) {
    const std::size_t feed = text.find(L'\n', start);
    if (feed == std::wstring_view::npos) return std::wstring_view::npos;
    start = feed + 1;
  }
  return start;
}

/// A position never rests between CR and LF.
int PastLineFeed(std::wstring_view text, int position) {
  // Negative positions and positions at or past the end come back unchanged, so a caller may pass
  // -1. In "a\r\nb" position 2, the line feed, becomes 3.
  return position >= 0 && position < static_cast<int>(text.size()) && text[position] == L'\n' ? position + 1 : position;
}

int ScreenPixelsPerInch() {
  const HDC screen = GetDC(nullptr);
  const int pixels = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixels;
}

}  // namespace

// Lines

void l_KYTDlgEditor::SetCommitted(const KYTUnicodeString& text) {
  // Replacing the text makes the recorded line feeds meaningless, so the index is emptied and the
  // next IndexLines scans from the start. Callers follow this with RequestText themselves.
  _committed = text;
  _feeds.clear();
  _indexed = 0;
}

// Unlike SetCommitted, this keeps the index: feeds already recorded stay where they are, and the
// next IndexLines scans just the new tail.
void l_KYTDlgEditor::AppendCommitted(std::wstring_view tail) {
  _committed.Append(KYTUnicodeString(tail));
}

int l_KYTDlgEditor::FeedCount() const {
  IndexLines();
  return static_cast<int>(_feeds.size());
}

// Extends _feeds from _indexed to the end of the committed text, so calling it again without a
// change costs nothing. For "a\r\nb\r\n" it records 2 and 5. Whatever changes earlier characters
// has to go through SetCommitted, or the recorded positions no longer fit the text.
void l_KYTDlgEditor::IndexLines() const {
  const std::wstring_view text = _committed.View();
  for (auto i = static_cast<std::size_t>(_indexed); i < text.size(); ++i) {
    if (text[i] == L'\n') _feeds.push_back(static_cast<int>(i));
  }
  _indexed = static_cast<int>(text.size());
}

int l_KYTDlgEditor::GetLineCount() const {
  // A count given through SetLineCount overrides the text until it is set back to 0.
  if (_explicitLineCount != 0) return _explicitLineCount;
  const std::wstring_view text = _committed.View();
  if (text.empty()) return 0;
  if (!IsMultiLine()) return 1;
  IndexLines();
  // A final line feed does not open another line here: "a\r\nb" and "a\r\nb\r\n" both count 2.
  return static_cast<int>(_feeds.size()) + (text.back() == L'\n' ? 0 : 1);
}

void l_KYTDlgEditor::SetLineCount(int count) {
  if (count >= 0) _explicitLineCount = count;
}

void l_KYTDlgEditor::GetLine(KYTUnicodeString& line, int number) const {
  if (!IsMultiLine()) {
    line = _committed;
    return;
  }
  IndexLines();
  const std::wstring_view text = _committed.View();
  // A number equal to the count of feeds is still valid: it names the text after the last line
  // feed, which may be empty.
  if (number < 0 || number > static_cast<int>(_feeds.size())) {
    line = KYTUnicodeString();
    return;
  }
  const std::size_t start = number == 0 ? 0 : static_cast<std::size_t>(_feeds[number - 1]) + 1;
  std::size_t end = number < static_cast<int>(_feeds.size()) ? static_cast<std::size_t>(_feeds[number]) : text.size();
  // The test against start keeps an empty line from looking at a character that belongs to the
  // line before.
  if (end > start && text[end - 1] == L'\r') --end;
  line = KYTUnicodeString(text.substr(start, end - start));
}

// Inserts a line before line `number`, or appends it for -1 or a number beyond the last line, and
// returns the resulting line count. With KYTDlgEdtDouble the text stays untouched and the result
// is 1.
int l_KYTDlgEditor::SetLine(const KYTUnicodeString& text, int number) {
  if (HasStyle(KYTDlgEdtDouble)) return 1;
  const KYTUnicodeString line = FormatStringForWindows(text);
  // The first line of an empty editor is the text itself, wherever it was asked for.
  if (!IsMultiLine() || _committed.IsEmpty()) {
    SetCommitted(line);
  } else if (number == -1 || (number > 0 && FeedCount() < number)) {
    AppendCommitted(kBreak);
    AppendCommitted(line.View());
  } else {
    std::wstring committed(_committed.View());
    committed.insert(number > 0 ? LineStart(committed, number) : 0, std::wstring(line.View()).append(kBreak));
    SetCommitted(KYTUnicodeString(committed));
  }
  RequestText();
  return GetLineCount();
}

// Adds the lines behind the text already there and returns how many were added, or 0 when the call
// is refused. The result is built in a copy and committed once, so the line index is reset a
// single time.
int l_KYTDlgEditor::SetLines(const KYTUnicodeString* lines, int count, int append) {
  if (!IsMultiLine() || HasStyle(KYTDlgEdtDouble) || !lines || count < 0) return 0;
  std::wstring committed(_committed.View());
  for (int i = 0; i < count; ++i) {
    // With `append` below 1 the first new line continues the last existing one: "ab" plus "c" and
    // "d" gives "abc\r\nd". With 1 or more it gives "ab\r\nc\r\nd".
    if (append >= 1 || i > 0) committed.append(kBreak);
    committed.append(FormatStringForWindows(lines[i]).View());
  }
  SetCommitted(KYTUnicodeString(committed));
  RequestText();
  return count;
}

void l_KYTDlgEditor::ClearLine(int number) {
  if (HasStyle(KYTDlgEdtDouble)) return;
  if (IsMultiLine() && _explicitLineCount != 0) --_explicitLineCount;
  // A single-line editor is emptied whatever the number. In a multi-line one, -1 empties the text
  // and also drops an explicit line count, so that lines are counted from the text again.
  if (!IsMultiLine() || number == -1) {
    if (number == -1) _explicitLineCount = 0;
    SetCommitted(KYTUnicodeString());
    RequestText();
    return;
  }
  if (number < -1) return;
  std::wstring committed(_committed.View());
  const std::size_t start = LineStart(committed, number);
  if (committed.empty() || start == std::wstring::npos) return;
  if (const std::size_t feed = committed.find(L'\n', start); feed != std::wstring::npos) {
    committed.erase(start, feed + 1 - start);
  } else {
    // The last line goes with the one break before it, so that an empty line above it stays.
    committed.erase(start);
    if (!committed.empty() && committed.back() == L'\n') committed.pop_back();
    if (!committed.empty() && committed.back() == L'\r') committed.pop_back();
  }
  SetCommitted(KYTUnicodeString(committed));
  RequestText();
}

// Selection

void l_KYTDlgEditor::TranslatePositionsFromRichEditRefToInternalRef(const KYTUnicodeString& text, int richStart,
                                                                    int richEnd, int& start, int& end) {
  // A rich edit counts each CR LF as one position: each break before the position adds one back.
  const std::wstring_view view = text.View();
  const auto translate = [view](int rich) {
    int position = rich;
    int breaks = 0;
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge value for an empty
    // text.
    for (std::size_t i = 0; i + 1 < view.size(); ++i) {
      if (view[i] != L'\r' || view[i + 1] != L'\n') continue;
      // i - breaks is where this break lies in rich edit positions. A break at or after the wanted
      // position adds nothing: in "a\r\nb" rich position 1 stays 1, the carriage return, while 2
      // becomes 3, the "b".
      if (static_cast<int>(i) - breaks >= rich) break;
      ++position;
      ++breaks;
    }
    return position;
  };
  start = translate(richStart);
  end = translate(richEnd);
}

void l_KYTDlgEditor::SetSelection(int start, int end) {
  // Before the editor is built there is no control to ask, so the values are kept as given,
  // without range checks.
  if (!IsBuilt()) {
    _selectionStart = start;
    _selectionEnd = end;
    return;
  }
  // This comes before _shown is read and the window is fetched, so that the range check and the
  // translation work on the state after the pending update.
  RunPendingUpdate();
  EditorWindow* window = Window();
  const std::wstring_view shown = _shown.View();
  // A start outside the shown text leaves the selection as it was. A start equal to the length is
  // allowed and puts the caret behind the last character.
  if (!window || start < 0 || start > static_cast<int>(shown.size())) return;
  const bool noCR = HasStyle(KYTDlgEdtNoCR);
  if (!noCR) {
    start = PastLineFeed(shown, start);
    end = PastLineFeed(shown, end);
  }
  const auto toWindow = [&](int position) {
    int moved = position;
    if (!window->IsRich() && noCR) {
      for (std::size_t i = 0; i < shown.size() && static_cast<int>(i) <= moved; ++i) {
        if (shown[i] == L'\n') ++moved;
      }
    } else if (window->IsRich() && !noCR) {
      // A rich edit counts CR LF as one position, so each break that starts before the position
      // takes one off: in "a\r\nb" position 3 becomes 2. The loop is bounded by the original
      // position, since i runs over the shown text and not over the control's count.
      for (std::size_t i = 0; i + 1 < shown.size() && static_cast<int>(i) < position; ++i) {
        if (shown[i] == L'\r' && shown[i + 1] == L'\n') --moved;
      }
    }
    return moved;
  };
  const int windowStart = toWindow(start);
  // An end at or before the start, -1 included, gives a caret at the start instead of a reversed
  // range.
  const int windowEnd = end > start ? toWindow(end) : windowStart;
  window->StoreSelection(windowStart, windowEnd);
  window->Edit().SetSel(windowStart, windowEnd);
  _selectionStart = start;
  _selectionEnd = end;
}

void l_KYTDlgEditor::GetSelection(int& start, int& end) {
  EditorWindow* window = IsBuilt() ? Window() : nullptr;
  if (!window) {
    start = _selectionStart;
    // Before the build, an end of -1 stands for the end of the text and is reported as the
    // committed length.
    end = _selectionEnd == -1 && !IsBuilt() ? _committed.GetLengthInChar() : _selectionEnd;
    return;
  }
  window->Edit().GetSel(start, end);
  // The window stores the control's own positions, as in SetSelection, so this has to happen
  // before start and end are translated.
  window->StoreSelection(start, end);
  const std::wstring_view shown = _shown.View();
  const bool noCR = HasStyle(KYTDlgEdtNoCR);
  const auto fromWindow = [&](int position) {
    int moved = position;
    if (window->IsRich() && !noCR) {
      // The translation takes a pair of positions; the same one is passed twice and the second
      // result is dropped.
      int unused = 0;
      TranslatePositionsFromRichEditRefToInternalRef(_shown, position, position, moved, unused);
    } else if (!window->IsRich() && noCR) {
      for (std::size_t i = 0; i < shown.size() && static_cast<int>(i) <= position; ++i) {
        if (shown[i] == L'\n') --moved;
      }
    }
    return noCR ? moved : PastLineFeed(shown, moved);
  };
  start = fromWindow(start);
  end = fromWindow(end);
}

void l_KYTDlgEditor::SetSelectionAll() {
  if (!IsBuilt()) return;
  RunPendingUpdate();
  if (EditorWindow* window = Window()) {
    // The end of -1 selects everything. The selection is then read back so that the window stores
    // the real positions and not -1.
    window->Edit().SetSel(0, -1);
    int start = 0;
    int end = 0;
    window->Edit().GetSel(start, end);
    window->StoreSelection(start, end);
  }
}

// Visible size and scrolling

int l_KYTDlgEditor::GetFirstLine() {
  // While a requested first line is still waiting to be applied, the control would report the old
  // one, so the requested value is returned instead.
  if (IsMultiLine() && IsBuiltWithWindow() && !CheckUpdateStateFlag(Change::FirstLine)) {
    _firstLine = Window()->Edit().GetFirstVisibleLine();
  }
  return _firstLine;
}

int l_KYTDlgEditor::SetFirstLine(int line) {
  if (!IsMultiLine()) return _firstLine;
  _firstLine = line;
  RequestChange(Change::FirstLine);
  return _firstLine;
}

int l_KYTDlgEditor::GetFirstColumn() {
  // As in GetFirstLine, a pending request wins over the control. The scroll position is divided by
  // the character width, so 24 with a width of 8 is column 3; a width of 0 would divide by zero
  // and leaves the stored column in place.
  if (IsMultiLine() && IsBuiltWithWindow() && !CheckUpdateStateFlag(Change::FirstColumn) &&
      m_dwEditorCharacterWidth > 0) {
    _firstColumn = GetScrollPos(GetHwnd(), SB_HORZ) / m_dwEditorCharacterWidth;
  }
  return _firstColumn;
}

int l_KYTDlgEditor::SetFirstColumn(int column) {
  _firstColumn = column;
  RequestChange(Change::FirstColumn);
  return _firstColumn;
}

void l_KYTDlgEditor::SetVisibleTextWidth(int characters) {
  if (characters <= 0) return;
  _visibleWidth = characters;
  // With a font wider than the editor's cell, the field stays within the height of the screen, as a rule of thumb.
  const int width = SizeOfText(KYTUnicodeString("W"), hFont).cx;
  if (width > 0 && m_dwEditorCharacterWidth != 0 && width != m_dwEditorCharacterWidth) {
    const int screen = GetSystemMetrics(SM_CYSCREEN);
    // Four fifths of the screen height, in pixels: with 1080 the limit is 1080 - 216 = 864, so a
    // "W" 12 pixels wide allows at most 72 characters.
    const int limit = screen - screen / 5;
    if (characters > limit / width) _visibleWidth = limit / width;
  }
  RequestChange(Change::TextSize);
}

void l_KYTDlgEditor::SetVisibleTextHeight(int lines) {
  if (!IsMultiLine() || lines < 1) return;
  _visibleHeight = lines;
  RequestChange(Change::TextSize);
}

void l_KYTDlgEditor::SetMaxCharacterWidth(int characters) {
  if (characters < 1) return;
  _maxCharacters = characters;
  RequestChange(Change::TextSize);
}

// Needs an existing window, which RefreshScrollBarNeeds checks before calling.
void l_KYTDlgEditor::ComputeTextSize(bool afterResize) {
  EditorWindow& window = *Window();
  CEdit& edit = window.Edit();
  const bool wrapping = HasStyle(KYTDlgEdtWrap) && !window.IsRich();
  // A resize does not alter the text, so the counts from the last full pass are kept. Just the
  // wrapped line count below depends on the width.
  if (!afterResize) {
    const std::wstring_view text = _shown.View();
    // Counting starts at one line, so a final break does add a line here, unlike in GetLineCount:
    // "a\r\nb\r\n" gives 3.
    _textLines = 1;
    _textColumns = 0;
    int columns = 0;
    for (const wchar_t character : text) {
      if (character == L'\n') {
        ++_textLines;
        columns = 0;
      } else if (character == L'\t') {
        // A tab adds a flat 8 and does not advance to the next tab stop, so "ab\t" counts 10
        // columns.
        columns += kTabColumns;
      } else if (character != L'\r') {
        ++columns;
      }
      _textColumns = std::max(_textColumns, columns);
    }
  }
  // Wrapped lines outnumber the breaks in the text, so the control's own count replaces the one
  // made above.
  if (wrapping) _textLines = edit.GetLineCount();
}

void l_KYTDlgEditor::RefreshScrollBarNeeds(bool afterResize) {
  if (!IsBuiltWithWindow()) return;
  ComputeTextSize(afterResize);
  CEdit& edit = Window()->Edit();
  // Both windows are measured in pixels: the widest of the control's lines, in the editor's font.
  int widest = 0;
  const int lines = edit.GetLineCount();
  for (int line = 0; line < lines; ++line) {
    std::wstring text = edit.GetLine(line);
    // This bounds the cost of measuring very long lines; such a line counts as wide as its first
    // 1023 characters.
    if (static_cast<int>(text.size()) > kMostMeasuredCharacters) text.resize(kMostMeasuredCharacters);
    widest = std::max<int>(widest, SizeOfText(KYTUnicodeString(text), hFont).cx);
  }
  const CRect formatting = edit.GetRect();
  // The lines shown are those that the window has room for once the layout has placed it, which may be more than
  // were asked for.
  const int lineHeight = WindowLineHeight();
  // A height of 100 pixels with lines of 16 shows 6 whole lines. At least one line is assumed, and
  // without a known line height the requested height stands in.
  const int shown = lineHeight > 0 ? std::max<int>(1, formatting.Height() / lineHeight) : _visibleHeight;
  int needs = 0;
  if (formatting.Width() > widest) needs |= kNoHorizontalBarNeeded;
  // A horizontal bar takes room from the lines. With 10 lines shown, up to 6 lines of text need no
  // vertical bar in either case, while 7 to 10 do without one only if no horizontal bar is needed.
  if (_textLines <= shown && (_textLines < shown - 3 || (needs & kNoHorizontalBarNeeded))) {
    needs |= kNoVerticalBarNeeded;
  }
  // An update is requested just when the needs change, so repeated refreshes with the same result
  // cause no further work.
  if (needs == _scrollBarNeeds) return;
  _scrollBarNeeds = needs;
  if (!HasStyle(KYTDlgEdtNoScrollBar)) RequestChange(Change::ScrollBars);
}

// Rich text

void l_KYTDlgEditor::SetFontName(const KYTUnicodeString& name) {
  _fontName = name;
  RequestChange(Change::RichFont);
}

void l_KYTDlgEditor::SetFontHeightInPixels(int pixels) {
  _fontHeight = pixels;
  RequestChange(Change::RichFont);
}

void l_KYTDlgEditor::SetFontHeight(int twentiethsOfPoint) {
  // There are 1440 twentieths of a point to the inch: 240, which is 12 points, becomes 16 pixels
  // at 96 pixels per inch.
  _fontHeight = MulDiv(twentiethsOfPoint, ScreenPixelsPerInch(), 1440);
  RequestChange(Change::RichFont);
}

void l_KYTDlgEditor::SetFontColor(unsigned char red, unsigned char green, unsigned char blue) {
  _fontColour = RGB(red, green, blue);
  // A separate flag is needed because a COLORREF of 0 is black, a colour that can be asked for.
  _fontColourSet = true;
  RequestChange(Change::RichFont);
}

void l_KYTDlgEditor::ApplyRichFont() {
  EditorWindow* window = Window();
  if (!window || !window->IsRich()) return;
  // The structure starts zeroed, and the control applies just the fields named in dwMask, so a
  // name, height or colour that was not set leaves the control's own value alone.
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  if (!_fontName.IsEmpty()) {
    format.dwMask |= CFM_FACE;
    // At most 31 characters are copied; the zeroed structure supplies the terminator that wcsncpy
    // leaves out for a longer name.
    wcsncpy(format.szFaceName, _fontName.c_str(), LF_FACESIZE - 1);
  }
  if (_fontHeight > 0) {
    format.dwMask |= CFM_SIZE;
    const int perInch = std::max(ScreenPixelsPerInch(), 2);
    // _fontHeight is treated as an ascent and turned into a font height first. yHeight is in
    // twentieths of a point, so a font height of 16 at 96 pixels per inch gives 240.
    format.yHeight = MulDiv(GetFontSizeFromAscent(_fontName, _fontHeight), 1440, perInch);
  }
  if (_fontColourSet) {
    format.dwMask |= CFM_COLOR;
    format.crTextColor = _fontColour;
  }
  window->Edit().SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  if (_firstUpdate) SetUpdateStateFlag(Change::TextSize);
}

void l_KYTDlgEditor::SetTextColor(unsigned char red, unsigned char green, unsigned char blue, int start, int end) {
  if (!IsRich()) return;
  const COLORREF colour = RGB(red, green, blue);
  if (!IsBuilt()) {
    // Without a control to colour yet, the range is queued in the order of the calls.
    _pendingColours.push_back({start, end, colour});
    return;
  }
  EditorWindow* window = Window();
  if (!window || !window->IsRich()) return;
  CEdit& edit = window->Edit();
  int savedStart = 0;
  int savedEnd = 0;
  // Colouring works through the selection, so the user's own selection is saved here and put back
  // at the end.
  edit.GetSel(savedStart, savedEnd);
  edit.SetSel(start, end, TRUE);
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  // The range takes on the default character format with just the colour replaced, not the format
  // it had before.
  edit.SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  format.dwMask |= CFM_COLOR;
  // With CFE_AUTOCOLOR set, the control would use the system's text colour and ignore crTextColor.
  format.dwEffects &= ~CFE_AUTOCOLOR;
  format.crTextColor = colour;
  edit.SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  edit.SetSel(savedStart, savedEnd, TRUE);
}

float l_KYTDlgEditor::getZoom() const {
  EditorWindow* window = Window();
  if (!window || !window->IsRich()) return 1.0F;
  int numerator = 0;
  int denominator = 0;
  window->Edit().SendMessage(EM_GETZOOM, reinterpret_cast<WPARAM>(&numerator), reinterpret_cast<LPARAM>(&denominator));
  // The control reports 0 for both values when no zoom is set, which counts as 1.0; 3 over 2 gives
  // 1.5.
  return denominator > 0 ? static_cast<float>(numerator) / static_cast<float>(denominator) : 1.0F;
}

int l_KYTDlgEditor::GetFontAscent(const KYTUnicodeString& face, int height, HDC dc) {
  const UniqueFont font(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                    face.c_str()));
  if (!font || !dc) return 0;
  // Declared after the font, so it is destroyed before it: a font must not be deleted while it is
  // still selected into a device context.
  const SelectedObject selected(dc, font.Get());
  TEXTMETRICW metrics{};
  return ::GetTextMetricsW(dc, &metrics) ? metrics.tmAscent : 0;
}

// Finds the font height whose ascent comes closest to the one asked for, by measuring real fonts
// around a first estimate.
int l_KYTDlgEditor::GetFontSizeFromAscent(const KYTUnicodeString& face, int asked) {
  // Fonts have heights of 16 bits, and a square of anything larger overflows.
  const int ascent = std::clamp(asked, -kLargestFontHeight, kLargestFontHeight);
  const HDC screen = GetDC(nullptr);
  const int first = GetFontAscent(face, ascent, screen);
  // Assumes that the ascent grows in proportion to the height. If 16 is asked for and a font of
  // height 16 has an ascent of 13, the guess is 256 / 13 = 19. The inner max avoids dividing by
  // zero when GetFontAscent fails and returns 0.
  const int guess = std::max(ascent * ascent / std::max(first, 1), 1);
  const int atGuess = GetFontAscent(face, guess, screen);
  int best = guess;
  int bestDifference = std::abs(ascent - atGuess);
  const bool upwards = atGuess < ascent;
  // Walks from the guess in the direction that reduces the error, up to 2 * guess - 1 or down to
  // 1.
  for (int height = guess; upwards ? height <= 2 * guess - 1 : height >= 1; height += upwards ? 1 : -1) {
    const int difference = std::abs(ascent - GetFontAscent(face, height, screen));
    // Equal differences do not stop the walk, because neighbouring heights can share an ascent; of
    // equally good heights the first one found is kept.
    if (difference > bestDifference) break;
    if (difference < bestDifference) {
      best = height;
      bestDifference = difference;
    }
  }
  ReleaseDC(nullptr, screen);
  return best;
}

// Renders the text as four bytes per pixel in the order red, green, blue, alpha, with the top row
// first. On failure or an empty area the outputs stay 0 and null. On success the caller owns
// `pixels` and must free it with delete[].
void l_KYTDlgEditor::GetTextImage(int definition, int& width, int& height, unsigned char*& pixels) {
  width = 0;
  height = 0;
  pixels = nullptr;
  UniqueFont own;
  HFONT font = hFont;
  if (IsRich() && _fontHeight >= 1 && !_fontName.IsEmpty()) {
    // A negative height makes CreateFontW match the character height without internal leading.
    // `own` lives until the method returns, so `font` stays valid for both the measuring and the
    // drawing.
    own.Reset(CreateFontW(-GetFontSizeFromAscent(_fontName, _fontHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                          DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                          _fontName.c_str()));
    if (own) font = own.Get();
  }
  const HDC screen = GetDC(nullptr);
  const UniqueDC memory(CreateCompatibleDC(screen));
  const KYTUnicodeString& text = GetText();
  CRect rect;
  {
    const SelectedObject selected(memory.Get(), font);
    // DT_CALCRECT draws nothing and just grows rect to the size of the text.
    DrawTextW(memory.Get(), text.c_str(), -1, &rect, DT_CALCRECT | DT_EDITCONTROL);
  }
  if (definition == KYTDlgEditorProtected::EditorRectangle && GetHwnd()) GetClientRect(GetHwnd(), &rect);
  const int w = rect.Width();
  const int h = rect.Height();
  if (w <= 0 || h <= 0) {
    ReleaseDC(nullptr, screen);
    return;
  }
  void* bits = nullptr;
  const UniqueBitmap bitmap = NewTopDownSection(screen, {w, h}, bits);
  ReleaseDC(nullptr, screen);
  if (!bitmap) return;
  {
    const SelectedObject selectedBitmap(memory.Get(), bitmap.Get());
    const SelectedObject selectedFont(memory.Get(), font);
    const CRect area(0, 0, w, h);
    FillRect(memory.Get(), &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(memory.Get(), TRANSPARENT);
    ::SetTextColor(memory.Get(), RGB(0, 0, 0));
    CRect drawn = area;
    DrawTextW(memory.Get(), text.c_str(), -1, &drawn, DT_EDITCONTROL);
    // GDI may batch drawing calls, so they have to be completed before the bitmap's memory is read
    // directly.
    GdiFlush();
  }
  width = w;
  height = h;
  pixels = new unsigned char[static_cast<std::size_t>(w) * h * 4];
  const auto* source = static_cast<const unsigned char*>(bits);
  const COLORREF ink = _fontColourSet ? _fontColour : RGB(0, 0, 0);
  for (int i = 0; i < w * h; ++i) {
    const unsigned char blue = source[4 * i];
    const unsigned char green = source[4 * i + 1];
    const unsigned char red = source[4 * i + 2];
    // Rounding up can turn white into 256 through floating-point error, which would make the alpha
    // negative, hence the cap at 255.
    const int gray = std::min(255, static_cast<int>(std::ceil(0.299 * red + 0.587 * green + 0.114 * blue)));
    pixels[4 * i] = GetRValue(ink);
    pixels[4 * i + 1] = GetGValue(ink);
    pixels[4 * i + 2] = GetBValue(ink);
    // The text was drawn black on white, so darkness serves as coverage: black gives alpha 255,
    // white gives 0, and smoothed edges fall in between. The colour bytes hold the ink everywhere.
    pixels[4 * i + 3] = static_cast<unsigned char>(255 - gray);
  }
}
