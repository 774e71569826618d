#include "wexlorn/windows/l_KYTDlgFugitiveWindow.h"

#include <algorithm>

#include "core/LoadTime.h"
#include "core/Switches.h"
#include "platform/wnd/WindowClass.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

using namespace wexlorn;

/// The popup of a fugitive window. Its only message of its own is the leave watch's timer.
class l_KYTDlgMfcFugitiveWindow : public CWnd {
 public:
  explicit l_KYTDlgMfcFugitiveWindow(l_KYTDlgFugitiveWindow* letter) : _letter(letter) {}

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override {
    return CWnd::PreCreateWindow(creation) &&
           l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcFugitiveWindow", _letter.Get());
  }

  void OnCreateRefused() override {
    if (l_KYTDlgFugitiveWindow* letter = _letter) letter->WindowRefused(*this);
  }

  void OnTimer(UINT_PTR) override {
    l_KYTDlgFugitiveWindow* letter = _letter;
    const l_KYTDialog::Hold hold(letter);
    if (letter) letter->OnTimer();
  }

 private:
  WeakLetter<l_KYTDlgFugitiveWindow> _letter;
};

namespace {

/// A window that one or more fugitive windows watch, as their father's or as one of their sensitive objects'.
struct Watched {
  HWND window;
  WNDPROC previous;
  std::vector<l_KYTDlgFugitiveWindow*> asFather;
  std::vector<l_KYTDlgFugitiveWindow*> asSensitive;

  bool IsUnused() const { return asFather.empty() && asSensitive.empty(); }
};

std::vector<Watched>& Registry() {
  static auto& registry = *new std::vector<Watched>;
  return registry;
}

/// The letters that watch their fathers, in the order in which they began.
std::vector<l_KYTDlgFugitiveWindow*>& Registered() {
  static auto& registered = *new std::vector<l_KYTDlgFugitiveWindow*>;
  return registered;
}

/// Of the letters that watch the window, as father or as sensitive object, the one that began first.
l_KYTDlgFugitiveWindow* FirstWatcher(const Watched& watched) {
  for (l_KYTDlgFugitiveWindow* letter : Registered()) {
    if (std::ranges::find(watched.asFather, letter) != watched.asFather.end() ||
        std::ranges::find(watched.asSensitive, letter) != watched.asSensitive.end())
      return letter;
  }
  return watched.asFather.empty() ? watched.asSensitive.front() : watched.asFather.front();
}

Watched* Find(HWND window) {
  auto& registry = Registry();
  const auto found = std::ranges::find(registry, window, &Watched::window);
  return found == registry.end() ? nullptr : &*found;
}

void Watch(HWND window, l_KYTDlgFugitiveWindow* letter, bool asFather) {
  if (!window) return;
  Watched* watched = Find(window);
  if (!watched) {
    const auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&l_KYTDlgFugitiveWindow::FatherSubclassProc)));
    Registry().push_back({window, previous, {}, {}});
    watched = &Registry().back();
  }
  auto& users = asFather ? watched->asFather : watched->asSensitive;
  if (std::ranges::find(users, letter) == users.end()) users.push_back(letter);
  if (asFather && std::ranges::find(Registered(), letter) == Registered().end()) Registered().push_back(letter);
}

/// Gives a window its own procedure back, unless another subclass came after ours, which then still needs ours.
void ReleaseUnused() {
  std::erase_if(Registry(), [](const Watched& watched) {
    if (!watched.IsUnused()) return false;
    if (!IsWindow(watched.window)) return true;
    const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(watched.window, GWLP_WNDPROC));
    if (current != &l_KYTDlgFugitiveWindow::FatherSubclassProc) return false;
    SetWindowLongPtrW(watched.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watched.previous));
    return true;
  });
}

void Unwatch(l_KYTDlgFugitiveWindow* letter) {
  std::erase(Registered(), letter);
  for (Watched& watched : Registry()) {
    std::erase(watched.asFather, letter);
    std::erase(watched.asSensitive, letter);
  }
  ReleaseUnused();
}

bool IsDebugged() {
  return IsSwitchSet<"KYTDlgFugitiveWindowDebug">();
}

CRect WindowRectOf(HWND window) {
  CRect rect;
  if (window) GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

l_KYTDlgFugitiveWindow::l_KYTDlgFugitiveWindow(l_KYTDialog* father, const KYTString& name, KYTDialog* object,
                                               KYTULONG64 style)
    : l_KYTDlgWindow(father, name, object, style, Kind::FugitiveWindow) {
  SetUpdateStateFlag(Change::BuildWindow);
  sInstanceList.insertTail(this);
}

l_KYTDlgList l_KYTDlgFugitiveWindow::sInstanceList;

l_KYTDlgFugitiveWindow::~l_KYTDlgFugitiveWindow() {
  sInstanceList -= this;
  Unwatch(this);
  _popup.reset();
}

HWND l_KYTDlgFugitiveWindow::FatherHwnd() const {
  return GetParent() ? GetParent()->GetHwnd() : nullptr;
}

void l_KYTDlgFugitiveWindow::AddSensitiveObject(KYTDialog* object) {
  l_KYTDialog* letter = object ? object->GetLetterObject() : nullptr;
  if (!letter || std::ranges::find(_sensitiveObjects, letter, &WeakLetter<>::Get) != _sensitiveObjects.end()) return;
  _sensitiveObjects.emplace_back(letter);
}

void l_KYTDlgFugitiveWindow::RemoveSensitiveObject(KYTDialog* object) {
  const l_KYTDialog* letter = object ? object->GetLetterObject() : nullptr;
  std::erase_if(_sensitiveObjects, [letter](const WeakLetter<>& each) { return !each || each.Get() == letter; });
  if (const HWND window = letter ? letter->GetHwnd() : nullptr; Watched* watched = Find(window)) {
    std::erase(watched->asSensitive, this);
    ReleaseUnused();
  }
}

std::vector<l_KYTDialog*> l_KYTDlgFugitiveWindow::GetSensitiveObjectList() const {
  std::vector<l_KYTDialog*> objects;
  for (const WeakLetter<>& each : _sensitiveObjects) {
    if (each) objects.push_back(each.Get());
  }
  return objects;
}

// The popup shows by itself when the cursor comes; only one that the system refused waits for the window to be shown.
void l_KYTDlgFugitiveWindow::SetVisibility(unsigned long visibility) {
  l_KYTDialog::SetVisibility(visibility);
  if ((visibility & KYTDlgShow) && !IsBuilt()) RequestChange(Change::BuildWindow);
}

CWnd* l_KYTDlgFugitiveWindow::GetCWnd() const {
  return CWnd::HandleOf(_popup.get()) ? _popup.get() : nullptr;
}

void l_KYTDlgFugitiveWindow::DeleteCWnd() {
  Unwatch(this);
  if (_popup && _popup->GetSafeHwnd()) _popup->DestroyWindow();
  _popup.reset();
}

void l_KYTDlgFugitiveWindow::BuildWindow() {
  if (IsBuilt() || !FatherHwnd() || GetKeepQuiet()) return update(0);
  EnsureResources();
  SetBuilt(true);
  ClearUpdateStateFlag(Change::BuildWindow);

  _popup = std::make_unique<l_KYTDlgMfcFugitiveWindow>(this);
  const wchar_t* windowClass = AfxRegisterWndClass(CS_SAVEBITS | CS_HREDRAW, LoadCursorW(nullptr, IDC_ARROW));
  const DWORD style = WS_POPUP | (IsDebugged() ? WS_VISIBLE : 0);
  if (!_popup->CreateEx(0, windowClass, KYTUnicodeString(GetName()).c_str(), style, CRect(),
                        CWnd::FromHandle(FatherHwnd()), 0)) {
    return;
  }

  Watch(FatherHwnd(), this, true);
  TRACKMOUSEEVENT tracking{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, FatherHwnd(), 0};
  TrackMouseEvent(&tracking);
  for (const l_KYTDialog* object : GetSensitiveObjectList()) Watch(object->GetHwnd(), this, false);

  SetUpdateStateFlag(Change::Size | Change::Children);
  const Hold hold(this);
  Advise<KYTDlgCreateNotification>();
  Advise<KYTDlgVisibilityNotification>();
  update(0);
}

void l_KYTDlgFugitiveWindow::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  if (TakeChange(Change::Visibility) && !IsShown() && GetCWnd()) GetCWnd()->ShowWindow(SW_HIDE);
  if (TakeChange(Change::Children, forced)) ForEachChild(&l_KYTDialog::Build);
  // Both are taken here, a place forced by a container's layout too: the base would show the popup where it places it.
  const bool sized = TakeChange(Change::Size);
  if (TakeChange(Change::Position, forced) || sized) Position();
  l_KYTDlgWindow::update(forced & ~Change::Position);
}

void l_KYTDlgFugitiveWindow::AncestorsChanged() {
  if (CWnd* popup = GetCWnd(); popup && !IsDebugged()) {
    KillTimer(popup->GetSafeHwnd(), kLeaveTimer);
    popup->ShowWindow(SW_HIDE);
  }
  l_KYTDlgWindow::AncestorsChanged();
}

void l_KYTDlgFugitiveWindow::FatherMoved() {
  RequestChange(Change::Position);
}

void l_KYTDlgFugitiveWindow::Position() {
  if (!GetCWnd()) return;
  const CRect father = WindowRectOf(FatherHwnd());
  const l_KYTDialog* content = GetChildren().empty() ? nullptr : GetChildren().front();
  const CRect child = WindowRectOf(content ? content->GetHwnd() : nullptr);
  GetCWnd()->SetWindowPos(nullptr, father.left, father.top - child.Height(), child.Width(), child.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
}

void l_KYTDlgFugitiveWindow::StartIn() {
  if (GetCWnd()) SetTimer(GetHwnd(), kLeaveTimer, kLeaveTimerPeriod, nullptr);
}

void l_KYTDlgFugitiveWindow::OnMouseOverWatchedWindow() {
  if (GetCWnd() && IsShown()) {
    Position();
    GetCWnd()->ShowWindow(SW_SHOWNOACTIVATE);
  }
  StartIn();
}

bool l_KYTDlgFugitiveWindow::IsCursorInside(CPoint cursor) const {
  if (IsPointInFamilyRect(cursor) || WindowRectOf(FatherHwnd()).PtInRect(cursor)) return true;
  for (const l_KYTDialog* object : GetSensitiveObjectList()) {
    if (WindowRectOf(object->GetHwnd()).PtInRect(cursor)) return true;
  }
  return std::ranges::any_of(_keepRects, [cursor](const CRect& rect) { return rect.PtInRect(cursor); });
}

void l_KYTDlgFugitiveWindow::OnTimer() {
  CWnd* popup = GetCWnd();
  if (!popup) return;
  if (!popup->IsWindowVisible()) {
    KillTimer(popup->GetSafeHwnd(), kLeaveTimer);
    return;
  }
  if (CPoint cursor; GetCursorPos(&cursor) && IsCursorInside(cursor)) return;
  KillTimer(popup->GetSafeHwnd(), kLeaveTimer);
  if (!IsDebugged()) popup->ShowWindow(SW_HIDE);
}

LRESULT CALLBACK l_KYTDlgFugitiveWindow::FatherSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Watched* watched = Find(window);
  if (!watched) return DefWindowProcW(window, message, wParam, lParam);
  const WNDPROC previous = watched->previous;
  const bool isMouse =
      message == WM_MOUSEMOVE || message == WM_MOUSEHOVER || message == AtLoad().mouseMoveInChildMessage;
  if ((message == WM_WINDOWPOSCHANGING || message == WM_MOVE) && !watched->asFather.empty()) {
    watched->asFather.front()->FatherMoved();
  } else if (isMouse && !(watched->asFather.empty() && watched->asSensitive.empty())) {
    l_KYTDlgFugitiveWindow* letter = FirstWatcher(*watched);
    const Hold hold(letter);
    letter->OnMouseOverWatchedWindow();
  }
  if (message == WM_NCDESTROY) {
    // The window goes: whoever watched it forgets it, and it leaves with its own procedure.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    std::erase_if(Registry(), [window](const Watched& each) { return each.window == window; });
  }
  return CallWindowProcW(previous, window, message, wParam, lParam);
}
