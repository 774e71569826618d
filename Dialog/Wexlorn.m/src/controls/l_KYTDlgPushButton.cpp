#include "wexlorn/controls/l_KYTDlgPushButton.h"

#include "core/Scaling.h"
#include "core/Trace.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/introspection/KYTDlgSYPColor.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

using namespace wexlorn;

namespace {

constexpr KYTULONG64 kOwnStyles = KYTDlgPusRepetitive | KYTDlgPusNoShadow | KYTDlgBtnIconAndText;

/// The room on each side of the title, in dialog units; and above and below it together, in 96-DPI units.
constexpr int kSideMargin = 4;
constexpr int kVerticalMargins = 6;

constexpr int kTraceLabelWidth = 21;

DWORD WindowStyle() {
  DWORD style = WS_CHILD | WS_TABSTOP;
  if (!l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return style;
  if (l_KYTInteractiveApplication::LookY2) style |= BS_OWNERDRAW;
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;
  return style;
}

bool IsRecorded(const KYTNotification* notification) {
  return IsOneOf<KYTDlgPushBActivateNotification, KYTDlgPushBRepetitiveNotification>(notification);
}

}  // namespace

l_KYTDlgPushButton::l_KYTDlgPushButton(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::PushButton) {
  if (style & KYTDlgPusNoShadow) style &= ~KYTDlgBtnIconAndText;
  ReplaceStyle(kOwnStyles, style & kOwnStyles);
}

l_KYTDlgMfcPushButton* l_KYTDlgPushButton::Button() const {
  return static_cast<l_KYTDlgMfcPushButton*>(GetCWnd());
}

void l_KYTDlgPushButton::SetColor(unsigned char red, unsigned char green, unsigned char blue) {
  _colour = RGB(red, green, blue);
  if (!Button()) return;
  Button()->SetFaceColor(_colour);
  Button()->Invalidate();
}

void l_KYTDlgPushButton::SetSYPColor(const KYTDlgSYPColor* colour) {
  if (colour) SetColor(colour->GetR(), colour->GetG(), colour->GetB());
}

void l_KYTDlgPushButton::Build() {
  if (!BeginBuild()) return;
  auto& button = MakeWindow<l_KYTDlgMfcPushButton>(this);
  // The window starts with its title, size and visibility, which spares it a new text, a resize and a show.
  SizeToTitle();
  const bool titled = CheckUpdateStateFlag(Change::Title);
  const KYTUnicodeString text = titled ? _title : GetName();
  const DWORD style = WindowStyle() | (IsShown() ? WS_VISIBLE : 0);
  if (!button.Create(text.c_str(), style, CRect(0, 0, _rect.dx, _rect.dy), GetParent()->GetCWnd(), GetID())) return;
  ClearUpdateStateFlag(Change::Visibility | (titled ? Change::Title : 0));
  if (l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(GetHwnd(), true);
  button.SetFont(hFont, FALSE);
  button.SetRepetitive(HasStyle(KYTDlgPusRepetitive));
  button.SetFaceColor(_colour);
  MakeDropTarget();
  SetUpdateStateFlag(Change::Size);
  update(0);
}

void l_KYTDlgPushButton::SizeToTitle() {
  const auto scaled = [](int length) {
    return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() ? ToPixels(length) : length;
  };
  const CSize text = SizeOfText(GetTitle());
  SetRectWidth(text.cx + scaled(2 * l_KYTDlgDialog::DialogUnitWidth(kSideMargin)));
  SetRectHeight(text.cy + scaled(kVerticalMargins));
}

void l_KYTDlgPushButton::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const WatcherUpdateScope scope(*this);
  if (TakeChange(Change::Title)) ShowTitle();
  l_KYTDlgControl::update(forced);
}

void l_KYTDlgPushButton::ShowTitle() {
  if (!GetHwnd()) return;
  Button()->SetWindowText(_title.c_str());
  ClearWindow(Button(), false);
}

void l_KYTDlgPushButton::Destroy(bool deleteIt) {
  if (l_KYTDlgWindow* window = GetWindowFather(); window && Button()) window->ForgetDefaultPushButton(*Button());
  l_KYTDlgControl::Destroy(deleteIt);
}

bool l_KYTDlgPushButton::DispatchEvent(int code, HWND) {
  using enum l_KYTDlgMfcPushButton::Code;
  const bool isClick = code == BN_CLICKED || code == kAccelerator;
  if (!isClick && code != kRepeat && code != kRepetitivePress) return false;

  if (isClick && GetOriginalFather()) GetOriginalFather()->SetSelect1(Button(), 1);
  // The button shows its new state before the host starts to work.
  if (GetHwnd()) UpdateWindow(GetHwnd());
  if (!HasStyle(KYTDlgPusRepetitive)) {
    if (isClick) Activate(GetPushBActivateNotification());
  } else if (code == kRepetitivePress) {
    Activate(GetPushBActivateNotification());
  } else if (code == kRepeat) {
    Activate(GetPushBRepetitiveNotification());
  }
  return true;
}

void l_KYTDlgPushButton::Activate(KYTNotification* notification) {
  const Hold hold(this);
  OnImmediate(notification);
  Advise(notification);
}

void l_KYTDlgPushButton::OnImmediate(KYTNotification* notification) {
  if (auto* button = static_cast<KYTDlgPushButton*>(GetAPIObject())) button->OnImmediate(notification);
}

void l_KYTDlgPushButton::RequestUpdateLayout() {
  Print("### Warning: l_KYTDlgPushButton::RequestUpdateLayout [%d %%] may be not fully implemented for %s\r\n",
        GetDPIScaleValue(), IsA() ? IsA() : "");
}

void l_KYTDlgPushButton::BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) {
  if (list && GetAPIObject()) list->Append(KYTDlgSpeechControl(GetAPIObject(), "KYTDlgPushButton"));
  l_KYTDlgControl::BuildSpeechDlgList(list);
}

// `SavePayload` would name the public class, where a push button's record names the letter's. The int is always 0.
int l_KYTDlgPushButton::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsRecorded(notification)) return l_KYTDlgControl::SaveState(notification, stream);
  if (IsNoSaveState()) return KYTRecord::kNotSaved;
  SaveStyle(stream, "l_KYTDlgPushButton", GetStyle());
  SaveValues(stream, 0);
  return KYTRecord::kSaved;
}

int l_KYTDlgPushButton::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsRecorded(notification)) return l_KYTDlgControl::RestoreState(notification, stream);
  const KYTUnicodeString action = IsOneOf<KYTDlgPushBActivateNotification>(notification) ? "Click" : "Repetitive click";
  ShowReplayBubble(*this, action + " on " + GetTitle());
  int unused = 0;
  RestorePayload(*this, stream, unused);
  TraceRestore("KYTDlgPushButton", *this, *notification, kTraceLabelWidth);
  RequestChange(Change::State);
  Activate(notification);
  return KYTRecord::kRestored;
}
