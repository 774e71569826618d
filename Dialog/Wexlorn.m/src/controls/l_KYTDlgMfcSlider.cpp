/*
 * Draws and drives a slider that maps a float between two ends, of which either may be the larger,
 * to a thumb on a track. PrintHook paints through GDI+ and DefaultPaint through plain GDI, and
 * sizes, labels and hand-drawn shapes branch on IsNewerPath to match. Painting stores the thumb's
 * rectangle in _thumb, which the mouse handlers then use for hit testing and travel, so a drag
 * relies on an earlier paint. Mouse and key moves both end in MoveTo, which sends kDrag to the
 * parent at each change; releasing a dragged thumb sends kModify.
 */
#include "wexlorn/controls/l_KYTDlgMfcSlider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "core/Scaling.h"
#include "platform/wnd/CClientDC.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/SavedDC.h"
#include "platform/wnd/SelectedObject.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/ButtonImages.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusSolidBrush.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

namespace {

using Image = Ref<l_KYTDlgBitmap>;

// The redraw styles repaint the whole window when its size changes, which is needed because track,
// thumb and label are all placed from the client rectangle.
constexpr UINT kClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;
// SetDecimals ignores larger counts, the number writers cut down to this one, and the painters
// leave the label out above it.
constexpr int kMostDecimals = 14;

// The hand-drawn look, in 96-DPI units on the newer image path and in pixels on the older one.
constexpr int kThickness = 16;
constexpr int kLength = 100;
constexpr int kThumbLength = 30;
constexpr int kThumbInset = 3;
constexpr int kLabelGap = 3;
constexpr int kOlderThickness = 15;
// Width and height for a horizontal slider; HandDrawnThumb swaps them for a vertical one.
constexpr CSize kOlderThumb(29, 11);
/// The blocks at each end of a track image on the older image path, which are not repeated.
constexpr int kOlderTrackEnd = 10;

bool IsNewerPath() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
}

/// The number with its decimals, as a label shows it on the newer image path. A negative count writes the usual six.
std::wstring Written(double value, int decimals) {
  char text[512];
  // Even the largest finite double, with 309 digits before the point and 14 after it, fits in the
  // buffer.
  std::snprintf(text, sizeof text, "%.*f", std::min(decimals, kMostDecimals), value);
  return KYTUnicodeString(text).c_str();
}

/// The number in units of its last decimal, rounded half up and cut toward zero, as the older image path counts it.
/// It is written from a double, so that the fourteen decimals of a large value do not overflow an integer.
std::wstring OlderUnits(double value, int decimals) {
  char text[512];
  // 1.25 with one decimal becomes 12.5 + 0.5 = 13, while -1.25 becomes -12.5 + 0.5 = -12.
  std::snprintf(text, sizeof text, "%.0f", std::trunc(value * std::pow(10.0, std::min(decimals, kMostDecimals)) + 0.5));
  return KYTUnicodeString(text).c_str();
}

/// The label of the older image path: the digits of the value's size, with the point before its decimals.
std::wstring OlderWritten(double value, int decimals) {
  std::wstring digits = OlderUnits(std::fabs(value), decimals);
  if (decimals > 0) {
    const auto wanted = static_cast<std::size_t>(decimals) + 1;
    // Zeros in front leave at least one digit before the point: 0.05 with two decimals has the
    // digits 5, padded to 005 and written 0.05.
    if (digits.size() < wanted) digits.insert(0, wanted - digits.size(), L'0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, L'.');
  }
  // The sign goes on last, because the padding and the place of the point are counted on the
  // digits alone.
  return (value < 0 ? L"-" : L"") + digits;
}

const char* ThumbKey(bool vertical) {
  return vertical ? "SliderVert.icon" : "Slider.icon";
}

const char* TrackKey(bool vertical) {
  return vertical ? "SliderBarVert.icon" : "SliderBar.icon";
}

// A key without a name gives an empty reference, so callers must test the result before using it.
Image LookImage(const char* key, BITMAP_STYLE style) {
  const KYTString name = l_KYTDlgRsc::GetString(key, "");
  return Image::Adopt(name.IsEmpty() ? nullptr : l_KYTDlgBitmapCollection::GetBitmap(name, style));
}

// A null bitmap gives an empty size, so callers need not test what GetGdiplusImage returns.
CSize SizeOf(Gdiplus::Bitmap* image) {
  return image ? CSize(static_cast<int>(image->GetWidth()), static_cast<int>(image->GetHeight())) : CSize();
}

// A COLORREF carries no alpha; the three-part Gdiplus constructor sets it to 255.
Gdiplus::Color Opaque(COLORREF colour, bool disabled) {
  Gdiplus::Color converted(GetRValue(colour), GetGValue(colour), GetBValue(colour));
  if (disabled) l_KYTDlgDrawingTools::MakeDisabledColor(converted);
  return converted;
}

Gdiplus::RectF ToRectF(const CRect& rect) {
  return {static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.Width()),
          static_cast<float>(rect.Height())};
}

/// The look images of the older image path, read once for every slider.
struct OlderImages {
  static const OlderImages& Get() {
    // Built at the first call and kept for the rest of the process, so the button face colour
    // handed to ReadBmp stays the one of that moment.
    static const OlderImages images;
    return images;
  }

  // All four are required: if one image is absent, horizontal and vertical sliders alike are drawn
  // by hand.
  bool IsComplete() const { return thumb[0] && thumb[1] && track[0] && track[1]; }

  MaskedBitmap thumb[2];  ///< Horizontal, vertical.
  MaskedBitmap track[2];

 private:
  OlderImages() {
    const HDC screen = GetDC(nullptr);
    const DlgRGB face = DlgRGB::From(GetSysColor(COLOR_BTNFACE));
    // False and true double as the array indices 0 and 1, just as _vertical does in PaintOlder.
    for (const bool vertical : {false, true}) {
      Read(ThumbKey(vertical), screen, face, thumb[vertical]);
      Read(TrackKey(vertical), screen, face, track[vertical]);
    }
    ReleaseDC(nullptr, screen);
  }

  static void Read(const char* key, HDC dc, const DlgRGB& background, MaskedBitmap& bitmap) {
    const KYTString name = l_KYTDlgRsc::GetString(key, "");
    int width = 0;
    int height = 0;
    if (!name.IsEmpty())
      l_KYTDlgBmp::ReadBmp(name, dc, &bitmap.image, nullptr, nullptr, &bitmap.mask, nullptr, &background, nullptr,
                           width, height);
  }
};

}  // namespace

l_KYTDlgMfcSlider::l_KYTDlgMfcSlider(l_KYTDialog* letter) : l_KYTDlgMfcCommonClass(letter) {}

// The current value is kept even when the new range excludes it; Fraction limits it for drawing,
// and the next user move brings it back into the range.
void l_KYTDlgMfcSlider::SetRange(float minimum, float maximum, int steps) {
  if (minimum == _minimum && maximum == _maximum && steps == _steps) return;
  _minimum = minimum;
  _maximum = maximum;
  _steps = steps;
  // Before Create there is no window to repaint, and the stored numbers are simply used by the
  // first measuring and painting.
  if (GetSafeHwnd()) Invalidate();
}

void l_KYTDlgMfcSlider::SetDecimals(int decimals) {
  if (decimals == _decimals || decimals > kMostDecimals) return;
  _decimals = decimals;
  if (GetSafeHwnd()) Invalidate();
}

// Stores the value as given: it is neither snapped to a step nor limited to the range, and the
// parent is not told. Moves by the user go through MoveTo instead.
void l_KYTDlgMfcSlider::SetValue(float value) {
  if (value == _value) return;
  _value = value;
  if (GetSafeHwnd()) Invalidate();
}

BOOL l_KYTDlgMfcSlider::Create(CWnd* parent, KYTULONG64 style, UINT id) {
  _vertical = (style & KYTDlgCtrVertical) != 0;
  _noValue = (style & KYTDlgSldNoValue) != 0;
  // The two flags above must be set first, since the measured size depends on them. The range and
  // the decimals also count, so they should be known before Create.
  const CSize size = MeasureSize();
  const wchar_t* className = GetWindowClassName(kClassStyle);
  if (!className) return FALSE;
  _name = "Slider";
  // The style has no WS_VISIBLE, so the new window stays hidden until it is shown.
  if (!CreateEx(0, className, _name.c_str(), WS_CHILD | WS_TABSTOP, CRect(CPoint(), size), parent, id)) return FALSE;
  if (l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(GetSafeHwnd(), true);
  return TRUE;
}

// Works with a thickness across the track and a length along it, and turns them into width and
// height at the end. With a label text 13 high and no images, a horizontal slider at 96 DPI is 100
// wide and 16 + 13 + 3 = 32 high.
CSize l_KYTDlgMfcSlider::MeasureSize() const {
  int thickness = 0;
  int length = 0;
  int label = 0;
  if (IsNewerPath()) {
    thickness = ToPixels(kThickness);
    length = ToPixels(kLength);
    const Image thumb = LookImage(ThumbKey(_vertical), BITMAP_STYLE_NORMAL);
    const Image track = LookImage(TrackKey(_vertical), BITMAP_STYLE_NORMAL);
    // Images replace the thickness only; the length stays the fixed one, as the track is stretched
    // or repeated to fill it.
    if (thumb && track) {
      const CSize thumbSize = SizeOf(thumb->GetGdiplusImage());
      const CSize trackSize = SizeOf(track->GetGdiplusImage());
      thickness = _vertical ? std::max(thumbSize.cx, trackSize.cx) : std::max(thumbSize.cy, trackSize.cy);
    }
    if (!_noValue) {
      // Both ends are measured because either can have the wider text, as -100 does beside 5.
      const CSize low = l_KYTDialog::SizeOfText(Written(_minimum, _decimals).c_str());
      const CSize high = l_KYTDialog::SizeOfText(Written(_maximum, _decimals).c_str());
      label = (_vertical ? std::max(low.cx, high.cx) : std::max(low.cy, high.cy)) + ToPixels(kLabelGap);
    }
  } else {
    thickness = kOlderThickness;
    length = kLength;
    if (!_noValue) {
      // The digits of the larger end, without their decimal point.
      const std::wstring digits = OlderUnits(std::max(_minimum, _maximum), _decimals);
      // The blanks and the point add room around the digits: a range of 0 to 10 with one decimal
      // measures " 100. ".
      const CSize text = l_KYTDialog::SizeOfText((L" " + digits + L". ").c_str(), l_KYTDialog::hFont, 0);
      label = _vertical ? text.cx : text.cy;
    }
  }
  thickness += label;
  return _vertical ? CSize(thickness, length) : CSize(length, thickness);
}

// A value kept from an earlier range may lie far beyond this one, where the thumb could not be placed.
double l_KYTDlgMfcSlider::Fraction() const {
  // The ends must differ, which the painting code tests before it calls this. A reversed range
  // works unchanged: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  const double fraction = (static_cast<double>(_value) - _minimum) / (static_cast<double>(_maximum) - _minimum);
  // NaN fails the comparison and so also lands on 0.
  return fraction > 0 ? std::min(fraction, 1.0) : 0.0;
}

// A reversed range steps toward its maximum too, which is the smaller end.
double l_KYTDlgMfcSlider::Step() const {
  // The step carries the direction of the range: 20 steps from 0 to 10 give 0.5, and from 10 to 0
  // give -0.5. A count of zero would divide by zero; the mouse and key handlers test IsMovable
  // before they get here.
  return (static_cast<double>(_maximum) - _minimum) / std::abs(_steps);
}

float l_KYTDlgMfcSlider::Snap(double value) const {
  const double step = Step();
  // Rounds to the nearest step counted from the minimum. With steps of 0.5 from 0, 3.3 gives 3.55
  // / 0.5 = 7.1, cut to 7, thus 3.5. In a reversed range both sides of the division are negative,
  // so the count stays positive.
  return static_cast<float>(_minimum + step * std::trunc((value + step / 2 - _minimum) / step));
}

void l_KYTDlgMfcSlider::MoveTo(float value) {
  // Mouse moves that stay within one step end here, so the parent hears only of real changes.
  if (value == _value) return;
  _value = value;
  if (IsNewerPath()) {
    // RDW_UPDATENOW paints before the call returns, so the thumb is already in its new place when
    // the parent handles kDrag. The older path waits for the next paint message.
    RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  } else {
    Invalidate();
  }
  SendCode(kDrag);
}

void l_KYTDlgMfcSlider::SendCode(Code code) {
  // The command identifier comes from the letter, so a slider without one stays silent.
  if (!GetLetter() || !GetParent()) return;
  // SendMessage returns only after the parent has handled the code, so _value must be up to date
  // before this call.
  GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetLetter()->GetID(), code), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void l_KYTDlgMfcSlider::OnLButtonDown(UINT, CPoint point) {
  SetFocus();
  // The rectangle is the one from the last paint, and it is empty when both ends of the range are
  // equal. The right and bottom edges count as part of the thumb, which PtInRect would leave out.
  const bool onThumb = !_thumb.IsRectEmpty() && point.x >= _thumb.left && point.x <= _thumb.right &&
                       point.y >= _thumb.top && point.y <= _thumb.bottom;
  // A press on the bare track takes the focus but does not move the thumb.
  if (!onThumb) return;
  _dragging = true;
  // With the capture, mouse moves keep arriving when the pointer leaves the window during a drag.
  SetCapture(GetSafeHwnd());
  if (!IsNewerPath()) Invalidate();
}

void l_KYTDlgMfcSlider::OnMouseMove(UINT, CPoint point) {
  if (!_dragging || !IsMovable()) return;
  const CRect client = GetClientRect();
  const int thumb = _vertical ? _thumb.Height() : _thumb.Width();
  const int room = (_vertical ? client.Height() : client.Width()) - thumb;
  // Without room to travel, the division by room below would fail.
  if (room == 0) return;

  const double span = static_cast<double>(_maximum) - _minimum;
  // How far the middle of the thumb is from the start of its way.
  const double along = _vertical ? client.bottom - thumb / 2.0 - point.y : point.x - thumb / 2.0 - client.left;
  double value = _minimum;
  // At either end the exact limit is taken, untouched by the rounding in Snap.
  if (along >= room) {
    value = _maximum;
  } else if (along > 0) {
    // In a client 100 wide with a thumb of 30 the room is 70. The pointer at x = 50 is then 35
    // along, which in a range of 0 to 10 means 5 before snapping.
    value = Snap(_minimum + span / room * along);
  }
  MoveTo(static_cast<float>(value));
}

void l_KYTDlgMfcSlider::OnLButtonUp(UINT, CPoint) {
  // The flag is cleared before the capture is released and the parent is called, so messages
  // arriving during those calls find the drag over. A press and release on the thumb sends kModify
  // even if the value never changed.
  const bool wasDragging = std::exchange(_dragging, false);
  if (GetCapture() == GetSafeHwnd()) ReleaseCapture();
  if (wasDragging) SendCode(kModify);
}

// A cancelled drag keeps the value it has reached and sends no kModify.
void l_KYTDlgMfcSlider::OnCancelMode() {
  _dragging = false;
  if (GetCapture() == GetSafeHwnd()) ReleaseCapture();
}

void l_KYTDlgMfcSlider::OnKeyDown(UINT key, UINT, UINT) {
  if (!IsMovable()) return;
  const double step = Step();
  const double span = static_cast<double>(_maximum) - _minimum;
  // A tenth of the range, but at least one step, with the sign of the step. From 0 to 10, 20 steps
  // give 1 and 5 steps give 2.
  const double bigStep = std::copysign(std::max(std::abs(span) / 10, std::abs(step)), step);
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const double arrow = control ? bigStep : step;

  // Stays empty for keys that do not fit the orientation, and then nothing moves. The page keys
  // work on vertical sliders only.
  std::optional<double> value;
  switch (key) {
    case VK_HOME: value = _minimum; break;
    case VK_END: value = _maximum; break;
    case VK_LEFT:
      // Subtracting moves toward the minimum, which lies at the left or at the bottom, even in a
      // reversed range, whose step is negative.
      if (!_vertical) value = _value - arrow;
      break;
    case VK_RIGHT:
      if (!_vertical) value = _value + arrow;
      break;
    case VK_DOWN:
      if (_vertical) value = _value - arrow;
      break;
    case VK_UP:
      if (_vertical) value = _value + arrow;
      break;
    case VK_PRIOR:
      if (_vertical) value = _value + bigStep;
      break;
    case VK_NEXT:
      if (_vertical) value = _value - bigStep;
      break;
    default: break;
  }
  if (!value) return;
  // std::clamp needs its lower bound first, and in a reversed range the minimum is the larger end.
  const double low = std::min(_minimum, _maximum);
  const double high = std::max(_minimum, _maximum);
  // Snapping also brings a value set between two steps back onto them: with steps of 0.5 from 0,
  // the right arrow takes 3.2 to 3.7, which becomes 3.5.
  MoveTo(Snap(std::clamp(*value, low, high)));
}

void l_KYTDlgMfcSlider::OnSetFocus(HWND) {
  Invalidate();
  // The older path shows the focus at once; the newer one leaves it to the coming repaint.
  if (!IsNewerPath()) {
    CClientDC dc(this);
    const CRect client = GetClientRect();
    DrawFocusRect(dc.GetSafeHdc(), &client);
  }
}

void l_KYTDlgMfcSlider::OnKillFocus(HWND) {
  // The painters draw the focus rectangle only while the window has the focus, so a repaint
  // removes it.
  Invalidate();
}

KYTUnicodeString l_KYTDlgMfcSlider::Label() const {
  return (IsNewerPath() ? Written(_value, _decimals) : OlderWritten(_value, _decimals)).c_str();
}

// The rectangle is one pixel short in both directions because its outline is drawn on the right
// and bottom edges themselves.
CRect l_KYTDlgMfcSlider::HandDrawnTrack(const CRect& client) const {
  const int thickness = IsNewerPath() ? ToPixels(kThickness) : kOlderThickness + 1;
  if (_vertical) {
    // The vertical track lies at the left on the newer path and at the right on the older one; a
    // horizontal track lies at the bottom on both.
    const int left = IsNewerPath() ? client.left : client.right - thickness;
    return {CPoint(left, client.top), CSize(thickness - 1, client.Height() - 1)};
  }
  return {CPoint(client.left, client.bottom - thickness), CSize(client.Width() - 1, thickness - 1)};
}

CRect l_KYTDlgMfcSlider::HandDrawnThumb(const CRect& client) const {
  // An empty rectangle means that there is no thumb to draw or to drag, and it keeps Fraction from
  // dividing by zero.
  if (_minimum == _maximum) return {};
  const double k = Fraction();
  const auto along = [k](int room) { return static_cast<int>(k * room); };
  if (!IsNewerPath()) {
    if (_vertical) {
      const CSize size(kOlderThumb.cy, kOlderThumb.cx);
      return {CPoint(client.right - 14, client.bottom - along(client.Height() - 34) - 31), size};
    }
    // In a client 100 wide the room is 66, so the left edge runs from 2 to 68 and the thumb ends
    // at 97 at most.
    return {CPoint(2 + along(client.Width() - 34), client.bottom - 14), kOlderThumb};
  }
  const int thickness = ToPixels(kThickness);
  const int length = ToPixels(kThumbLength);
  if (_vertical) {
    const int top = client.bottom - along(client.Height() - length - 7) - length - kThumbInset;
    return {CPoint(client.left + kThumbInset, top), CSize(thickness - 6, length)};
  }
  // With a width of 100 and a thumb of 30, the room is 63: the left edge runs from 3 to 66, and
  // the right edge reaches 96.
  const int left = client.left + kThumbInset + along(client.Width() - length - 7);
  return {CPoint(left, client.bottom - thickness + kThumbInset), CSize(length, thickness - 6)};
}

bool l_KYTDlgMfcSlider::PrintHook(HDC dc) {
  l_KYTDlgGdiplusGraphics graphics(dc);
  PaintNewer(graphics, dc);
  // GDI+ may hold drawing back, so it is flushed before the caller goes on using the DC.
  graphics.Flush();
  return true;
}

// The order matters: the thumb is painted over the track, the label is placed by the _thumb just
// computed, and the focus rectangle goes on top.
void l_KYTDlgMfcSlider::PaintNewer(l_KYTDlgGdiplusGraphics& graphics, HDC dc) {
  const CRect client = GetClientRect();
  // A slider without a letter is drawn as disabled.
  const bool disabled = !GetLetter() || !GetLetter()->IsGloballySensitive();
  const BITMAP_STYLE style = disabled ? BITMAP_STYLE_DISABLED : BITMAP_STYLE_NORMAL;
  const Image thumbImage = LookImage(ThumbKey(_vertical), style);
  const Image trackImage = LookImage(TrackKey(_vertical), style);
  Gdiplus::Bitmap* thumb = thumbImage ? thumbImage->GetGdiplusImage() : nullptr;
  Gdiplus::Bitmap* track = trackImage ? trackImage->GetGdiplusImage() : nullptr;
  // One absent image is enough to draw both parts by hand, so an image and a drawn part are never
  // mixed.
  const bool handDrawn = !thumb || !track;

  if (handDrawn) {
    const CRect bar = HandDrawnTrack(client);
    const Gdiplus::SolidBrush face(Opaque(GetSysColor(COLOR_BTNFACE), disabled));
    graphics.FillRectangle(&face, ToRectF(bar));
    const Gdiplus::Pen outline(Opaque(GetSysColor(COLOR_3DDKSHADOW), disabled));
    graphics.DrawRectangle(&outline, ToRectF(bar));
    CRect inner = bar;
    inner.DeflateRect(1, 1);
    l_KYTDlgDrawingTools::Draw3DRect(&graphics, ToRectF(inner), Opaque(GetSysColor(COLOR_3DDKSHADOW), disabled),
                                     Opaque(GetSysColor(COLOR_3DHIGHLIGHT), disabled), true);
    _thumb = HandDrawnThumb(client);
    if (!_thumb.IsRectEmpty()) {
      const Gdiplus::SolidBrush thumbFace(Opaque(GetSysColor(COLOR_BTNFACE), disabled));
      graphics.FillRectangle(&thumbFace, ToRectF(_thumb));
      // The two colours are swapped against the track's frame, which makes the thumb look raised
      // and the track sunken.
      l_KYTDlgDrawingTools::Draw3DRect(&graphics, ToRectF(_thumb), Opaque(GetSysColor(COLOR_3DHIGHLIGHT), disabled),
                                       Opaque(GetSysColor(COLOR_3DDKSHADOW), disabled), true);
      const CPoint middle = _thumb.CenterPoint();
      const Gdiplus::Pen groove(Opaque(GetSysColor(COLOR_3DDKSHADOW), disabled));
      if (_vertical) {
        graphics.DrawLine(&groove, Gdiplus::Point(_thumb.left + 2, middle.y),
                          Gdiplus::Point(_thumb.right - 3, middle.y));
      } else {
        graphics.DrawLine(&groove, Gdiplus::Point(middle.x, _thumb.top + 2),
                          Gdiplus::Point(middle.x, _thumb.bottom - 3));
      }
    }
  } else {
    const CSize thumbSize = SizeOf(thumb);
    const CSize trackSize = SizeOf(track);
    if (_vertical) {
      // The track starts and ends half a thumb inside the client, where the thumb's middle can
      // reach. A height of 100 and a thumb of 30 give a track of 70 from 15.
      const Gdiplus::Rect way(client.left, client.top + thumbSize.cy / 2, trackSize.cx, client.Height() - thumbSize.cy);
      l_KYTDlgDrawingTools::DrawThreeBlocksImage(&graphics, track, trackSize.cx, trackSize.cx, true, way);
    } else {
      const Gdiplus::Rect way(client.left + thumbSize.cx / 2, client.bottom - trackSize.cy,
                              client.Width() - thumbSize.cx, trackSize.cy);
      l_KYTDlgDrawingTools::DrawThreeBlocksImage(&graphics, track, trackSize.cy, trackSize.cy, false, way);
    }
    // Cleared first, so that equal ends leave no earlier thumb behind for the mouse to catch.
    _thumb = CRect();
    if (_minimum != _maximum) {
      const double k = Fraction();
      const CPoint place =
          _vertical ? CPoint(client.left,
                             client.bottom - static_cast<int>(k * (client.Height() - thumbSize.cy)) - thumbSize.cy)
                    : CPoint(client.left + static_cast<int>(k * (client.Width() - thumbSize.cx)),
                             client.bottom - thumbSize.cy);
      _thumb = CRect(place, thumbSize);
      graphics.DrawImage(thumb, Gdiplus::Rect(_thumb.left, _thumb.top, thumbSize.cx, thumbSize.cy));
    }
  }
  if (!_noValue && _decimals <= kMostDecimals) DrawNewerLabel(graphics, dc, handDrawn);
  if (GetFocus() == GetSafeHwnd()) graphics.DrawFocusRect(client, true);
}

void l_KYTDlgMfcSlider::DrawNewerLabel(l_KYTDlgGdiplusGraphics& graphics, HDC dc, bool handDrawn) const {
  const Gdiplus::Font font(dc, l_KYTDialog::hFont);
  std::optional<Gdiplus::Font> fallback;
  // GDI+ accepts only TrueType fonts from GDI; for another one the font selected in the DC is
  // used.
  if (font.GetLastStatus() != Gdiplus::Ok) fallback.emplace(dc);
  const Gdiplus::Font& face = fallback ? *fallback : font;
  // GenericTypographic returns a shared object, so its settings are changed on a copy.
  Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
  format.SetHotkeyPrefix(Gdiplus::HotkeyPrefixNone);
  format.SetAlignment(Gdiplus::StringAlignmentNear);

  const KYTUnicodeString text = Label();
  Gdiplus::RectF bounds;
  graphics.MeasureString(text.c_str(), text.GetLengthInChar(), &face, Gdiplus::PointF(), &format, &bounds);
  // Cutting to whole pixels could clip the text, so one is added: 20.4 becomes 21.
  const CSize box(static_cast<int>(bounds.Width) + 1, static_cast<int>(bounds.Height) + 1);
  const CRect client = GetClientRect();
  const CPoint middle = _thumb.CenterPoint();
  CPoint place;
  if (_vertical) {
    place.x = _thumb.right + ToPixels(kLabelGap) + (handDrawn ? kThumbInset : 0);
    // Keeps the label inside the client: a box of 20 beside a thumb centred at 95 of 100 moves
    // from 85 to 80. The inner max holds the upper bound at 0 or more when the text is larger than
    // the client, as std::clamp requires.
    place.y = std::clamp<int>(middle.y - box.cy / 2, 0, std::max<int>(0, client.Height() - box.cy));
  } else {
    place.x = std::clamp<int>(middle.x - box.cx / 2, 0, std::max<int>(0, client.Width() - box.cx));
  }

  const auto draw = [&](COLORREF colour, int shift) {
    const l_KYTDlgGdiplusSolidBrush brush(colour);
    const Gdiplus::RectF layout(static_cast<float>(place.x + shift), static_cast<float>(place.y + shift),
                                static_cast<float>(box.cx), static_cast<float>(box.cy));
    graphics.DrawString(text.c_str(), text.GetLengthInChar(), &face, layout, &format, &brush);
  };
  if (GetLetter() && GetLetter()->IsGloballySensitive()) {
    draw(GetSysColor(COLOR_BTNTEXT), 0);
  } else {
    // The light copy, one pixel down and right, must come first so that the grey text covers it
    // and looks engraved.
    draw(GetSysColor(COLOR_3DHIGHLIGHT), 1);
    draw(GetSysColor(COLOR_GRAYTEXT), 0);
  }
}

void l_KYTDlgMfcSlider::DefaultPaint() {
  const CPaintDC paint(this);
  PaintOlder(paint.GetSafeHdc());
}

// As the newer path draws them by hand: a track in a dark outline, sunken one pixel inside, and a raised thumb with a
// groove across its middle.
void l_KYTDlgMfcSlider::PaintOlderByHand(HDC dc, const CRect& client) {
  if (GetParent()) GetParent()->SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), 0);
  const UniquePen dark(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW)));
  const UniquePen light(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DHIGHLIGHT)));
  // Draws up the left side and along the top with one pen, then on from the top right corner with
  // the other, since the DC keeps its current position when the pen changes.
  const auto frame = [&](const CRect& rect, HPEN topLeft, HPEN bottomRight) {
    const SelectedObject first(dc, topLeft);
    MoveToEx(dc, rect.left, rect.bottom, nullptr);
    LineTo(dc, rect.left, rect.top);
    LineTo(dc, rect.right, rect.top);
    const SelectedObject second(dc, bottomRight);
    LineTo(dc, rect.right, rect.bottom);
    LineTo(dc, rect.left, rect.bottom);
  };
  const CRect bar = HandDrawnTrack(client);
  FillRect(dc, &bar, GetSysColorBrush(COLOR_BTNFACE));
  frame(bar, dark.Get(), dark.Get());
  CRect inner = bar;
  inner.DeflateRect(1, 1);
  frame(inner, dark.Get(), light.Get());
  _thumb = HandDrawnThumb(client);
  if (_thumb.IsRectEmpty()) return;
  FillRect(dc, &_thumb, GetSysColorBrush(COLOR_BTNFACE));
  frame(_thumb, light.Get(), dark.Get());
  const CPoint middle = _thumb.CenterPoint();
  const SelectedObject groove(dc, dark.Get());
  if (_vertical) {
    MoveToEx(dc, _thumb.left + 2, middle.y, nullptr);
    // LineTo leaves out its last pixel, so this groove ends where the one in PaintNewer does,
    // whose DrawLine includes the end point at right - 3.
    LineTo(dc, _thumb.right - 2, middle.y);
  } else {
    MoveToEx(dc, middle.x, _thumb.top + 2, nullptr);
    LineTo(dc, middle.x, _thumb.bottom - 2);
  }
}

void l_KYTDlgMfcSlider::PaintOlder(HDC dc) {
  const CRect client = GetClientRect();
  const OlderImages& images = OlderImages::Get();
  if (!images.IsComplete()) {
    PaintOlderByHand(dc, client);
  } else {
    const MaskedBitmap& thumb = images.thumb[_vertical];
    const MaskedBitmap& track = images.track[_vertical];
    const CSize thumbSize(thumb.image->GetWidth(), thumb.image->GetHeight());
    const CSize trackSize(track.image->GetWidth(), track.image->GetHeight());
    // The mask is used only with LookY2; otherwise the image is copied without one.
    const auto blit = [&](const CRect& source, const CRect& place) {
      if (l_KYTInteractiveApplication::LookY2) return DrawMasked(dc, track, source, place);
      DrawMasked(dc, {track.image, nullptr}, source, place);
    };
    // The ends of the track image stay, and its middle repeats.
    const int trackLength = _vertical ? trackSize.cy : trackSize.cx;
    const int thumbLength = _vertical ? thumbSize.cy : thumbSize.cx;
    const int wayLength = (_vertical ? client.Height() : client.Width()) - thumbLength;
    const int middle = trackLength - 2 * kOlderTrackEnd;
    // A track image of 20 pixels or fewer has no middle, and with a middle of 0 the loop below
    // would never advance.
    if (middle > 0) {
      const auto piece = [&](int from, int length, int at) {
        if (_vertical) {
          blit(CRect(CPoint(0, from), CSize(trackSize.cx, length)),
               CRect(CPoint(client.left, client.top + thumbLength / 2 + at), CSize(trackSize.cx, length)));
        } else {
          blit(CRect(CPoint(from, 0), CSize(length, trackSize.cy)),
               CRect(CPoint(client.left + thumbLength / 2 + at, client.bottom - trackSize.cy),
                     CSize(length, trackSize.cy)));
        }
      };
      piece(0, kOlderTrackEnd, 0);
      int at = kOlderTrackEnd;
      // A track image of 50 has a middle of 30. On a way of 100 it is drawn at 10 and 40, the
      // remaining 20 pixels are filled at 70, and the end piece goes at 90.
      for (; at + middle <= wayLength - kOlderTrackEnd; at += middle) piece(kOlderTrackEnd, middle, at);
      if (const int rest = wayLength - kOlderTrackEnd - at; rest > 0) piece(kOlderTrackEnd, rest, at);
      piece(trackLength - kOlderTrackEnd, kOlderTrackEnd, wayLength - kOlderTrackEnd);
    }
    _thumb = CRect();
    if (_minimum != _maximum) {
      const int along = static_cast<int>(Fraction() * wayLength);
      const CPoint place = _vertical ? CPoint(client.left, client.bottom - along - thumbSize.cy)
                                     : CPoint(client.left + along, client.bottom - thumbSize.cy);
      _thumb = CRect(place, thumbSize);
      DrawMasked(dc, l_KYTInteractiveApplication::LookY2 ? thumb : MaskedBitmap{thumb.image, nullptr},
                 CRect(CPoint(), thumbSize), _thumb);
    }
  }

  if (!_noValue && _decimals <= kMostDecimals) {
    const KYTUnicodeString text = Label();
    // Limits the font, background mode and text colour to this block, so they do not carry over to
    // the focus rectangle.
    const SavedDC saved(dc);
    SelectObject(dc, l_KYTDialog::hFont);
    SetBkMode(dc, TRANSPARENT);
    CSize size;
    GetTextExtentPoint32W(dc, text.c_str(), text.GetLengthInChar(), &size);
    CPoint place;
    if (_vertical) {
      place = CPoint(_thumb.Width() + kLabelGap, _thumb.CenterPoint().y - size.cy / 2);
    } else {
      place.x = std::clamp<int>(_thumb.CenterPoint().x - size.cx / 2, 0, std::max<int>(0, client.Width() - size.cx));
    }
    // This path asks the window whether it is enabled, while PaintNewer asks the letter.
    if (!IsWindowEnabled()) {
      SetTextColor(dc, GetSysColor(COLOR_3DHIGHLIGHT));
      TextOutW(dc, place.x + 1, place.y + 1, text.c_str(), text.GetLengthInChar());
    }
    SetTextColor(dc, GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    TextOutW(dc, place.x, place.y, text.c_str(), text.GetLengthInChar());
  }
  // DrawFocusRect inverts the pixels it covers, so it has to come after everything else is
  // painted.
  if (GetFocus() == GetSafeHwnd()) DrawFocusRect(dc, &client);
}
