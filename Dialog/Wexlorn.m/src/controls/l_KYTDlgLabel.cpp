#include "wexlorn/controls/l_KYTDlgLabel.h"

#include <algorithm>
#include <memory>

#include "core/Scaling.h"
#include "core/Trace.h"
#include "platform/wnd/CClientDC.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgMfcLabel.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"
#include "wexlorn/layout/l_KYTDlgTab.h"
#include "wexlorn/replay/KYTDlgQTRImpactAnalysis.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

namespace {

using Application = l_KYTInteractiveApplication;
using Image = Ref<l_KYTDlgBitmap>;

constexpr KYTULONG64 kAlignments = KYTDlgLabRight | KYTDlgLabCenter | KYTDlgLabLeft;
constexpr CRect kInitialRect(1, 1, 30, 23);
/// What a frame window adds to its text, and where the text window lies in it.
constexpr int kFrameGrowth = 4;
constexpr int kFrameInset = 2;
/// The margin around a text on each side, in 96-DPI units, with the newer label layout.
constexpr int kTextMargin = 2;
/// The justification bits of a grid constraint.
constexpr unsigned kAllJustifications = 0x7E;

// The static styles of the label window.
constexpr DWORD kCentred = WS_CHILD | SS_NOTIFY | SS_NOPREFIX | SS_CENTER;
constexpr DWORD kRight = WS_CHILD | SS_NOTIFY | SS_NOPREFIX | SS_RIGHT;
constexpr DWORD kLeft = WS_CHILD | SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP;
constexpr DWORD kPlain = WS_CHILD | SS_NOTIFY | SS_NOPREFIX;
constexpr DWORD kOwnerDrawn = WS_CHILD | SS_NOTIFY | SS_OWNERDRAW;

bool IsNewerPath() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
}

bool HasNewLayout() {
  return IsNewerPath() && l_KYTDlgVersioning::IsNewLabelLayoutActivated();
}

/// `SetIconName` stores an empty name as "none".
bool IsIconName(const KYTString& name) {
  return !name.IsEmpty() && name != "none";
}

KYTULONG64 OneAlignment(KYTULONG64 style) {
  const KYTULONG64 given = style & kAlignments;
  return given == KYTDlgLabRight || given == KYTDlgLabCenter ? given : KYTDlgLabLeft;
}

}  // namespace

l_KYTDlgLabel::l_KYTDlgLabel(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::Label) {
  ReplaceStyle(kAlignments | KYTDlgLabFramed, OneAlignment(style) | (style & KYTDlgLabFramed));
}

l_KYTDlgLabel::~l_KYTDlgLabel() = default;

l_KYTDlgMfcLabel* l_KYTDlgLabel::Label() const {
  return static_cast<l_KYTDlgMfcLabel*>(l_KYTDlgControl::GetCWnd());
}

CWnd* l_KYTDlgLabel::GetCWnd() const {
  if (!IsNewerPath() && _frame) return _frame.get();
  return l_KYTDlgControl::GetCWnd();
}

void l_KYTDlgLabel::DeleteCWnd() {
  // The text window lies in the frame, so it goes first.
  l_KYTDlgControl::DeleteCWnd();
  if (_frame) _frame->ForgetLetter();
  _frame.reset();
}

void l_KYTDlgLabel::SetRectDimensions(int x, int y, int height, int width, bool immediate, bool flag) {
  if (!(GetParent() && GetParent()->IsAKindOf(Kind::Bar))) _placedByLayout = true;
  l_KYTDlgControl::SetRectDimensions(x, y, height, width, immediate, flag);
}

void l_KYTDlgLabel::Build() {
  if (BeginBuild()) {
    CWnd* parent = GetParent()->GetCWnd();
    if (!IsNewerPath() && IsFramed()) {
      _frame = std::make_unique<l_KYTDlgMfcLabel>(this);
      _frame->Create(L"", WS_CHILD | SS_SUNKEN, Application::LookY2 ? WS_EX_TRANSPARENT : 0, kInitialRect, parent,
                     GetID());
      parent = _frame.get();
    }

    DWORD style = kPlain;
    if (HasStyle(KYTDlgLabCenter)) {
      style = kCentred;
    } else if (HasStyle(KYTDlgLabRight)) {
      style = kRight;
    } else if (HasStyle(KYTDlgLabLeft)) {
      style = kLeft;
    }
    if (Application::LookY2)
      style = kOwnerDrawn | (l_KYTDlgVersioning::IsNoFlickeringActivated() ? WS_CLIPCHILDREN : 0);
    if (IsFramed()) style |= WS_VISIBLE | (IsNewerPath() && !HasNewLayout() ? SS_SUNKEN : 0);

    auto& label = MakeWindow<l_KYTDlgMfcLabel>(this);
    label.Create(GetTitle().c_str(), style, 0, kInitialRect, parent, GetID());
    if (Application::LookY2) MarkWindowTransparent(label.GetSafeHwnd(), true);

    if (!IsBlank()) label.SetFont(hFont, FALSE);
    const CSize size = SizeOfTitle();
    SetRectWidth(size.cx);
    SetRectHeight(size.cy);
    MakeDropTarget();
    ClearUpdateStateFlag(Change::Title);
    SetUpdateStateFlag(Change::Visibility | Change::Size);
  }
  update(0);
}

CSize l_KYTDlgLabel::Framed(CSize content) const {
  if (!IsFramed()) return content;
  if (!IsNewerPath() || HasNewLayout()) return {content.cx + kFrameGrowth, content.cy + kFrameGrowth};
  CRect outer(CPoint(), content);
  if (const CWnd* label = Label()) AdjustWindowRectEx(&outer, label->GetStyle(), FALSE, label->GetExStyle());
  return outer.Size();
}

CSize l_KYTDlgLabel::SizeOfTitle() const {
  if (IsBlank()) return {1, 1};
  const KYTUnicodeString& title = _title;
  if (HasNewLayout()) {
    const int margins = 2 * ToPixels(kTextMargin);
    const CSize text = SizeOfText(title);
    return Framed({text.cx + margins, text.cy + margins});
  }
  return Framed(SizeOfText(title, hFont, 0));
}

void l_KYTDlgLabel::update(std::uint64_t forced) {
  if (!IsBuilt() || !GetParent()) return;
  const WatcherUpdateScope scope(*this);
  if (IsNewerPath() && CheckUpdateStateFlag(Change::Sensitivity)) SetUpdateStateFlag(Change::Icon);
  if (_frame && Label() && CheckUpdateStateFlag(Change::Sensitivity)) Label()->EnableWindow(IsGloballySensitive());
  if (TakeChange(Change::Icon) && Label()) {
    if (IsNewerPath()) {
      ShowIcon();
    } else {
      ShowOlderIcon();
    }
  }
  if (TakeChange(Change::Title) && Label()) ShowTitle();
  if (CheckUpdateStateFlag(Change::Size) && Label()) PlaceWindows();
  l_KYTDlgControl::update(forced);
}

void l_KYTDlgLabel::ShowIcon() {
  const BITMAP_STYLE form = IsGloballySensitive() ? BITMAP_STYLE_NORMAL : BITMAP_STYLE_DISABLED;
  Image image;
  if (_iconImage) {
    image = Image::Adopt(_iconImage->CreateDerivedBitmap(form));
  } else if (IsIconName(_iconNames.normal)) {
    image = Image::Adopt(l_KYTDlgBitmapCollection::GetBitmap(_iconNames.normal, form));
  }
  Label()->SetImage(image.Get());
  int width = 0;
  int height = 0;
  if (image) image->GetSize(width, height);
  if (width > 0 && height > 0) {
    const CSize size = Framed({width, height});
    SetRectWidth(size.cx);
    SetRectHeight(size.cy);
    ClearUpdateStateFlag(Change::Title);
  }
  ResizeForIcon();
}

void l_KYTDlgLabel::ShowOlderIcon() {
  const KYTString& name = _iconNames.normal;
  if (!IsIconName(name)) return ResizeForIcon();
  l_KYTDlgMfcLabel& label = *Label();
  const DlgRGB background = DlgRGB::From(l_KYTInteractiveApplication::GetIconBackgroundColor());
  int width = 0;
  int height = 0;
  MaskedBitmap bitmap;
  std::unique_ptr<Gdiplus::Bitmap> png;
  const auto readPng = [&] { png.reset(GetBitmapFromPng(name, width, height, _iconNames.forceSmall ? 1 : 0)); };
  if (l_KYTDlgBmp::PngActivated() && l_KYTDlgBmp::PriorityBmpPng(name)) {
    readPng();
  } else if (IsInTaskBar()) {
    readPng();
  } else {
    l_KYTDlgBmp::ReadBmp(name, CClientDC(&label), &bitmap.image, nullptr, nullptr, &bitmap.mask, nullptr, &background,
                         nullptr, width, height, Application::LookY2 ? 1 : 0, 0, _iconNames.forceSmall ? 1 : 0);
    if (!bitmap) {
      readPng();
      if (png && GetName() != "icon_label") MethodForQTRImpact(name);
    }
  }
  if (!bitmap && !png) return ResizeForIcon();

  label.SetOlderImage(bitmap, std::move(png));
  const CSize size = label.GetOlderImageSize();
  if (Application::LookY2) {
    ClearWindow(&label, true);
  } else {
    // The label may lie in child windows that do not repaint it by themselves.
    const CRect area = label.GetWindowRect();
    for (CWnd* window = &label; window && window->GetSafeHwnd(); window = window->GetParent()) {
      const CRect place = window->ScreenToClient(area);
      InvalidateRect(window->GetSafeHwnd(), &place, TRUE);
      const DWORD style = window->GetStyle();
      if (!(style & WS_CHILD) || !(style & WS_VISIBLE) || (window->GetExStyle() & WS_EX_MDICHILD)) break;
    }
  }
  SetRectWidth(size.cx);
  SetRectHeight(size.cy);
  ClearUpdateStateFlag(Change::Title);
  ResizeForIcon();
}

// No icon name asks to keep its size here, so a new icon always resizes the label.
void l_KYTDlgLabel::ResizeForIcon() {
  SetUpdateStateFlag(Change::Size);
}

void l_KYTDlgLabel::ShowTitle() {
  l_KYTDlgMfcLabel& label = *Label();
  label.SetWindowText(_title.c_str());
  ClearWindow(&label, true);

  const CSize size = SizeOfTitle();
  const l_KYTDialog* father = GetParent();
  if (_placedByLayout && father && father->HasStyle(KYTDlgGridLayout)) return FitIntoCell(size);
  if (_placedByLayout) return;
  SetRectWidth(size.cx);
  SetRectHeight(size.cy);
  SetUpdateStateFlag(Change::Size);
}

void l_KYTDlgLabel::FitIntoCell(CSize text) {
  l_KYTDlgTab* left = getFirstTab(Vertical);
  l_KYTDlgTab* right = getSecondTab(Vertical);
  l_KYTDlgTab* top = getFirstTab(Horizontal);
  l_KYTDlgTab* bottom = getSecondTab(Horizontal);
  if (!left || !right || !top || !bottom) return;
  const CRect cell(left->getPosition(), top->getPosition(), right->getPosition(), bottom->getPosition());

  SetRectWidth(text.cx);
  SetRectHeight(std::min<int>(text.cy, cell.Height()));
  const unsigned justification = GetGridConstraints().justification;
  if ((justification & kAllJustifications) == kAllJustifications) {
    SetRectX(cell.left + (cell.Width() - GetRectWidth()) / 2);
    SetRectY(cell.top + (cell.Height() - GetRectHeight()) / 2);
  } else if (justification & KYTDlgGridRight) {
    SetRectX(cell.right - GetRectWidth());
  } else if (justification & KYTDlgGridLeft) {
    SetRectX(cell.left);
  }
  SetUpdateStateFlag(Change::Size | Change::Position);
}

void l_KYTDlgLabel::PlaceWindows() {
  l_KYTDlgMfcLabel& label = *Label();
  if (_frame) {
    const auto changing = ChangingNativeWindow();
    label.SetWindowPos(nullptr, kFrameInset, kFrameInset, GetRectWidth() - kFrameGrowth, GetRectHeight() - kFrameGrowth,
                       SWP_NOZORDER | SWP_NOACTIVATE);
  }
  label.Invalidate();
}

void l_KYTDlgLabel::MethodForQTRImpact(const KYTString& iconName) {
  if (KYTDlgQTRImpactAnalysis::IsQTRReplay()) Print("l_KYTDlgLabel PNG icon only. IconName=%s\n", iconName.c_str());
}
