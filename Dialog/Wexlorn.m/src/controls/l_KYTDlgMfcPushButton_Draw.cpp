// The look of buttons on the newer image path.

#include "controls/ButtonLook.h"
#include "core/Scaling.h"
#include "graphics/NineBlockFaces.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

using Application = l_KYTInteractiveApplication;
using Graphics = l_KYTDlgGdiplusGraphics;

// Left free on each side by the colour and the palette tint, so that the frame drawn before them
// still shows at the edge.
constexpr int kColourInset = 2;
constexpr bool kInner = true;

Gdiplus::Rect ToGdiplus(const CRect& rect) {
  return {rect.left, rect.top, rect.Width(), rect.Height()};
}

CRect Shrunk(CRect rect, int margin) {
  rect.DeflateRect(margin, margin);
  return rect;
}

/// The icon cache keeps the image alive.
Gdiplus::Bitmap* LookImage(const KYTString& name) {
  // An empty name or a missing image gives null, which DrawFace and DrawAtLeft both take to mean
  // that there is nothing to draw.
  const auto image = Ref<l_KYTDlgBitmap>::Adopt(name.IsEmpty() ? nullptr : l_KYTDlgBitmapCollection::GetBitmap(name));
  return image ? image->GetGdiplusImage() : nullptr;
}

/// False when the look has no such image.
bool DrawFace(Graphics& graphics, const KYTString& name, const CRect& rect) {
  Gdiplus::Bitmap* face = LookImage(name);
  if (!face) return false;
  const int corner = ToPixels(l_KYTDlgRsc::PushButtonCornerSize);
  // With a device context to draw on, the nine blocks go straight to it. Otherwise they go through
  // the GDI+ graphics, with the same corner size on all four sides.
  if (const HDC dc = graphics.GetTargetDC()) {
    DrawNineBlockFace(dc, *face, corner, rect);
  } else {
    l_KYTDlgDrawingTools::DrawNineBlocksImage(&graphics, face, corner, corner, corner, corner, ToGdiplus(rect));
  }
  return true;
}

void DrawLabel(Graphics& graphics, const KYTUnicodeString& text, const CRect& rect, COLORREF colour, bool centred,
               bool embossed) {
  graphics.DrawTextW(text, rect, DLG_FONT_DIALOG, colour, USER_DEFAULT_SCREEN_DPI,
                     centred ? DLG_TEXTALIGNMENT_CENTER : DLG_TEXTALIGNMENT_NEAR, DLG_TEXTALIGNMENT_CENTER,
                     DLG_PREFIXMODE_SHOW, embossed);
}

// The system tells an owner-drawn button whether it has the focus, which spares asking for the focus window.
bool HasFocus(const DRAWITEMSTRUCT& item) {
  return (item.itemState & ODS_FOCUS) != 0;
}

COLORREF TextOnFilledFace(bool disabled) {
  return disabled ? l_KYTDlgRsc::InactivePushButtonTextColor : l_KYTDlgRsc::RegularPushButtonTextColor;
}

/// The look's icon for a standard text; null for any other text.
const KYTString* StandardIconOf(const KYTUnicodeString& text) {
  // The shared texts may not exist yet, and then no text counts as standard. The pointers returned
  // below lead into the static look and so stay valid.
  if (!Static) return nullptr;
  if (text == Static->dialogTexts.ok) return &ButtonLook::Get().ok;
  if (text == Static->dialogTexts.apply) return &ButtonLook::Get().apply;
  return text == Static->dialogTexts.cancel ? &ButtonLook::Get().cancel : nullptr;
}

}  // namespace

const ButtonLook& ButtonLook::Get() {
  const auto icon = [](const char* key) { return l_KYTDlgRsc::GetString(key, ""); };
  // Filled once, at the first call, so later changes to the resources have no effect. The values
  // are matched to the members by position: a new member of ButtonLook needs its icon at the same
  // place here.
  static const ButtonLook look = {icon("PushButtonUp.icon"),        icon("PushButtonDown.icon"),
                                  icon("DefaultPushButtonUp.icon"), icon("CheckBox.icon"),
                                  icon("RadioButton.icon"),         icon("PushButtonOKUp.icon"),
                                  icon("PushButtonApplyUp.icon"),   icon("PushButtonCancelUp.icon")};
  return look;
}

int wexlorn::IconBorder() {
  constexpr int kUnits = 3;
  return ToPixels(kUnits);
}

/// One drawing of a button, from its frame to its focus mark. Each step leaves the text the room to its right.
class l_KYTDlgMfcPushButton::Painter {
 public:
  // The appearance is read once, so each step of a drawing sees the same state. The button, the
  // graphics and the item are held by reference and must outlive the painter.
  Painter(const l_KYTDlgMfcPushButton& button, Graphics& graphics, const DRAWITEMSTRUCT& item)
      : _button(button), _graphics(graphics), _item(item), _rect(item.rcItem), _look(button.GetAppearance()) {}

  void Paint() {
    // The first of the three that applies draws the frame: an image, then a flat face, then a
    // bevel. This must come first, because it sets _framed and _filled, which the later steps
    // read.
    if (!DrawLookFace() && !DrawFlatFace()) DrawBevel();
    if (_button._colour) _graphics.FillRect(Shrunk(_rect, kColourInset), *_button._colour);
    // Drawn after the button's own colour and over the same area, so the highlight replaces that
    // colour.
    if (_button._hot && _button.IsInIconBoxPalette() && !_look.disabled) DrawPaletteHighlight();
    if (HasIndicator()) DrawIndicator();
    if (HasIcon()) DrawIcon();
    if (_button.IsLetter(Kind::Dialog)) DrawStandardIcon();
    // Comes after the indicator and the icons because each of them moves _textOrigin. A button
    // with an icon shows its text only if its style asks for both.
    if (!HasIcon() || _look.iconAndText) DrawTitle();
    if (HasFocus(_item) && !_look.inBar) DrawFocus();
  }

 private:
  bool HasIcon() const { return static_cast<bool>(_button._images.normal); }
  bool HasIndicator() const { return !_look.pushLike && !HasIcon() && !_look.noIndicator; }
  bool IsDown() const { return _look.pushed || _look.checked; }
  // Depends on _framed, so the answer has meaning only once the frame step is done.
  bool IsFrameless() const { return !_framed && !HasIndicator() && (_look.inBar || _look.flat); }
  bool IsHot() const { return IsFrameless() && _button._hovered && !_look.disabled; }

  // Buttons in a file box and buttons with an icon get no face, whatever their style. Others need
  // to be push buttons, or to sit in a tool bar without an indicator.
  bool HasFace() const {
    const l_KYTDlgWindow* window = _button.GetWindowLetter();
    const bool isInFileBox = window && window->IsAKindOf(Kind::File);
    return Application::LookY2 && !isInFileBox && !HasIcon() && (_look.pushLike || (_look.noIndicator && _look.inBar));
  }

  /// A button without indicator in a bar shows no face until it is checked or hovered.
  bool ShowsFace() const { return HasFace() && (_look.pushLike || _look.checked || _button._hovered); }

  bool DrawLookFace() {
    // A push button looks down while it is pressed, the other kinds while they are checked.
    const bool down = _look.pushLike ? _look.pushed : _look.checked;
    // If the look has no such image, _framed stays false and Paint goes on to the flat face or the
    // bevel.
    _framed = ShowsFace() && DrawFace(_graphics, ButtonLook::Get().Face(down, _look.isDefault), _rect);
    return _framed;
  }

  bool DrawFlatFace() {
    if (!Application::LookY3 || !ShowsFace()) return false;
    // A standard button at rest gets only an outline, and the parent's background shows through.
    // The others are filled, and _filled tells DrawTitle to choose a text colour that suits the
    // fill.
    if (_look.hasStandardText && !IsDown()) {
      const COLORREF frame =
          _look.isDefault ? GetSysColor(COLOR_WINDOWFRAME) : l_KYTDlgRsc::SpecialPushButtonFrameColor;
      _graphics.DrawRect(_rect, 1, frame, kInner);
    } else {
      _graphics.FillRect(_rect, IsDown() ? l_KYTDlgRsc::PushButtonDownColor : l_KYTDlgRsc::RegularPushButtonColor);
      _filled = true;
    }
    return true;
  }

  /// The button of an open palette under the cursor, which holds no mouse of its own.
  void DrawPaletteHighlight() {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF accent = GetSysColor(COLOR_HIGHLIGHT);
    // Three parts of the face to one part of the accent: 240 and 120 give (720 + 120) / 4 = 210.
    // The largest result is (765 + 255) / 4 = 255, so the cast to a byte loses nothing.
    const auto mix = [](int a, int b) { return static_cast<BYTE>((3 * a + b) / 4); };
    const COLORREF tint = RGB(mix(GetRValue(face), GetRValue(accent)), mix(GetGValue(face), GetGValue(accent)),
                              mix(GetBValue(face), GetBValue(accent)));
    _graphics.FillRect(Shrunk(_rect, kColourInset), tint);
  }

  void DrawBevel() {
    if (_look.inBar) return;
    // A push button gets a bevel unless it is flat, but under LookY2 only if it has an icon. Any
    // other button gets one only when it shows no indicator.
    _framed = _look.pushLike ? !_look.flat && (HasIcon() || !Application::LookY2) : !HasIndicator();
    if (_framed) l_KYTDlgDrawingTools::Draw3DRect(&_graphics, ToGdiplus(_rect), IsDown(), false);
  }

  /// Draws one of the frames of an image at the left, in the middle of the height.
  void DrawAtLeft(Gdiplus::Bitmap* image, int frame, int frameCount, float scale) {
    // Without an image _textOrigin does not move, so the text uses the room that the mark would
    // have taken.
    if (!image) return;
    // The frames lie side by side with equal widths. A strip 80 pixels wide with 5 frames has 16
    // for each, and frame 3 starts at 48.
    const int width = static_cast<int>(image->GetWidth()) / frameCount;
    const int height = static_cast<int>(image->GetHeight());
    // Fractions are cut off, not rounded: a length of 15 at a scale of 1.5 becomes 22.
    const auto scaled = [scale](int length) { return static_cast<int>(static_cast<float>(length) * scale); };
    const Gdiplus::Rect place(_rect.left + scaled(IconBorder()), _rect.top + (_rect.Height() - scaled(height)) / 2,
                              scaled(width), scaled(height));
    _graphics.DrawImage(image, place, frame * width, 0, width, height, Gdiplus::UnitPixel);
    // A border is left on both sides of the image. With a width of 16, a border of 3 and a scale
    // of 1, the text starts 22 pixels further right.
    _textOrigin += scaled(width + 2 * IconBorder());
  }

  void DrawIndicator() {
    const bool isRadio = _button.IsLetter(Kind::RadioButton);
    DrawAtLeft(LookImage(isRadio ? ButtonLook::Get().radioButton : ButtonLook::Get().checkBox),
               _button.IndicatorFrame(_look.disabled), isRadio ? kRadioButtonFrames : kCheckBoxFrames, 1);
  }

  void DrawIcon() {
    // _disabledLook can grey the icon of a button that still works. The title goes by the window's
    // own disabled style instead.
    const bool disabled = (_item.itemState & ODS_DISABLED) || _button._disabledLook;
    const bool selected = (_item.itemState & ODS_SELECTED) || _button._checked;
    const float scale = _look.inBar ? l_KYTDlgControl::GetButtonRatio() : 1;
    // Paint calls this only when a normal image exists, which is what HasIcon checks.
    DrawAtLeft(_button._images.For(disabled, selected, IsHot())->GetGdiplusImage(), 0, 1, scale);
  }

  void DrawStandardIcon() {
    if (const KYTString* icon = StandardIconOf(_look.text)) DrawAtLeft(LookImage(*icon), 0, 1, 1);
  }

  void DrawTitle() {
    // The later choice wins: the hover colour replaces the system one, and a filled face overrules
    // both, since its text must stand out from the fill.
    COLORREF colour = GetSysColor(_look.disabled ? COLOR_BTNSHADOW : COLOR_MENUTEXT);
    if (IsHot()) colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
    if (_filled) colour = TextOnFilledFace(_look.disabled);
    const CRect room(_rect.left + _textOrigin, _rect.top, _rect.right, _rect.bottom);
    // The text is centred in the room that is left, not in the whole button. On a filled face a
    // disabled text is shown by its colour alone, without embossing.
    DrawLabel(_graphics, _look.text, room, colour, (_look.pushLike && !HasIcon()) || _look.noIndicator,
              _look.disabled && !_filled);
  }

  void DrawFocus() {
    // On a framed button the mark moves inwards, so that it does not cover the frame.
    const CRect rect = Shrunk(_rect, _framed ? IconBorder() : 0);
    Gdiplus::Region band(ToGdiplus(rect));
    // Taking the smaller rectangle out of the larger leaves a ring, and only that ring gets the
    // dots.
    band.Exclude(ToGdiplus(Shrunk(rect, ToPixels(1))));
    const Gdiplus::HatchBrush dots(Gdiplus::HatchStyle50Percent, Gdiplus::Color::Black, Gdiplus::Color::Transparent);
    _graphics.FillRegion(&dots, &band);
  }

  const l_KYTDlgMfcPushButton& _button;
  Graphics& _graphics;
  const DRAWITEMSTRUCT& _item;
  const CRect _rect;
  const Appearance _look;
  // Distance from the left edge of the button to the room for the text. Each mark that is drawn
  // adds to it.
  int _textOrigin = 0;
  bool _framed = false;
  // Set only by DrawFlatFace, when it paints the whole face and not just an outline.
  bool _filled = false;
};

// Takes a snapshot of all that the drawing code asks about a button. Except on a dialog box the
// letter is used without a check, so callers must make sure that there is one.
l_KYTDlgMfcPushButton::Appearance l_KYTDlgMfcPushButton::GetAppearance() const {
  // On a dialog box, the same bits mean something else.
  const auto hasStyle = [this](KYTULONG64 bit) { return !IsLetter(Kind::Dialog) && GetLetter()->HasStyle(bit); };
  const KYTUnicodeString text = GetWindowText();
  const LRESULT state = SendMessage(BM_GETSTATE);
  // An owner-drawn button keeps no check of its own.
  const bool isTicked = (IsLetter(Kind::CheckButton) || IsLetter(Kind::RadioButton)) && _checkValue == BST_CHECKED;
  return {.text = text,
          .pushLike = IsLetter(Kind::PushButton) || IsLetter(Kind::Dialog),
          .inBar = IsInToolBar(),
          .flat = hasStyle(KYTDlgPusNoShadow),
          .iconAndText = hasStyle(KYTDlgBtnIconAndText),
          .noIndicator = hasStyle(KYTDlgBtnNoIndicator),
          .pushed = (state & BST_PUSHED) != 0,
          .checked = _checked || isTicked,
          .disabled = (GetStyle() & WS_DISABLED) != 0,
          .isDefault = IsCurrentDefault(),
          .hasStandardText = StandardIconOf(text) != nullptr};
}

int l_KYTDlgMfcPushButton::IndicatorFrame(bool disabled) const {
  // The third state has one frame, the last, which serves enabled and disabled buttons alike.
  if (IsLetter(Kind::CheckButton) && _checkValue == BST_INDETERMINATE) return kCheckBoxFrames - 1;
  // Frames 0 and 1 are unchecked and checked, 2 and 3 the same when disabled. A checked, disabled
  // button gives 1 + 2 = 3.
  return (_checkValue == BST_CHECKED ? 1 : 0) + (disabled ? 2 : 0);
}

void l_KYTDlgMfcPushButton::DrawItem(DRAWITEMSTRUCT* item) {
  // The later steps, GetAppearance among them, use the letter without asking again.
  if (!item || !item->hDC || !GetLetter()) return;
  if (!l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return DrawOlderItem(*item);
  // The tool bar is about to move its buttons.
  if (IsInToolBar() && !GetLetter()->GetParent()->IsUpToDateItself()) return;

  const CDC target(item->hDC);
  const CMemDC buffer(target, CRect(item->rcItem));
  // Painted first, because frameless and outlined buttons leave much of their area untouched.
  l_KYTDlgDrawingTools::DrawParentBackground(GetSafeHwnd(), buffer);
  // Declared after the buffer and so destroyed before it, which ends the drawing while its target
  // still exists.
  Graphics graphics(buffer);
  Draw(graphics, *item);
}

// The system asks the parent for a brush before it asks an owner-drawn button to draw, and then ignores the answer:
// the button paints its parent's background itself. The face brush saves the parent's themed default.
HBRUSH l_KYTDlgMfcPushButton::CtlColor(CDC* dc, UINT type) {
  if ((GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW) return GetSysColorBrush(COLOR_BTNFACE);
  return l_KYTDlgMfcCommonClass::CtlColor(dc, type);
}

void l_KYTDlgMfcPushButton::Draw(Graphics& graphics, const DRAWITEMSTRUCT& item) {
  Painter(*this, graphics, item).Paint();
}

// Has three looks: a bevel without LookY2, an image face with it, and flat colours once LookY3 is
// on too. The text is centred in the whole client area, as no indicator or icon takes room from
// it.
void l_KYTDlgMfcPushButton_PopupDialog::Draw(Graphics& graphics, const DRAWITEMSTRUCT& item) {
  const Appearance look = GetAppearance();
  const CRect rect = GetClientRect();
  COLORREF textColour = GetSysColor(COLOR_BTNTEXT);
  if (!Application::LookY2) {
    graphics.Draw3DRect(rect, kInner, look.pushed);
    if (look.isDefault) graphics.DrawRect(rect, 1, GetSysColor(COLOR_WINDOWFRAME), kInner);
  } else if (!Application::LookY3) {
    // The result is not used: without an image the text simply stands on the parent's background.
    DrawFace(graphics, ButtonLook::Get().Face(look.pushed, look.isDefault), rect);
  } else {
    // A standard button at rest is skipped here and keeps both the parent's background and the
    // plain text colour.
    if (look.pushed || !look.hasStandardText) {
      graphics.FillRect(rect, look.pushed ? l_KYTDlgRsc::PushButtonDownColor : l_KYTDlgRsc::RegularPushButtonColor);
      textColour = look.pushed ? GetSysColor(COLOR_HIGHLIGHTTEXT) : TextOnFilledFace(look.disabled);
    }
    const COLORREF frame =
        look.hasStandardText ? l_KYTDlgRsc::SpecialPushButtonFrameColor : l_KYTDlgRsc::RegularPushButtonFrameColor;
    // The default button's frame colour takes the place of either of the two above.
    graphics.DrawRect(rect, 1, look.isDefault ? GetSysColor(COLOR_WINDOWFRAME) : frame, kInner);
  }
  if (HasFocus(item)) graphics.DrawFocusRect(Shrunk(rect, IconBorder()), kInner);
  // Under LookY3 a button without a standard text is filled and shows its disabled state by
  // colour, so only standard texts are embossed there.
  DrawLabel(graphics, look.text, rect, textColour, true,
            look.disabled && (!Application::LookY3 || look.hasStandardText));
}
