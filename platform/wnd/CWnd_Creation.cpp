// How a window object gets its native window, and how the two part.
#include <string_view>
#include <utility>

#include "platform/wnd/COleDropTarget.h"
#include "platform/wnd/CWinThread.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/CurrentMessage.h"
#include "platform/wnd/HandleMap.h"
#include "platform/wnd/WindowClass.h"

using wexlorn::CurrentMessage;
using wexlorn::HandleMap;

namespace {

thread_local CWnd::CreationScope* innermostScope = nullptr;

bool AttachesWithoutHook(const CREATESTRUCTW* creation) {
  WNDCLASSW windowClass{};
  return creation && creation->lpszClass && ::GetClassInfoW(creation->hInstance, creation->lpszClass, &windowClass) &&
         windowClass.lpfnWndProc == CWnd::CreationScope::ClassProcedure;
}

// The system makes these by itself in the middle of creating a thread's first window.
bool IsInputMethodWindow(HWND handle, const CREATESTRUCTW& creation) {
  if (::GetClassLongPtrW(handle, GCL_STYLE) & CS_IME) return true;
  return !IS_INTRESOURCE(creation.lpszClass) && std::wstring_view(creation.lpszClass) == L"IME";
}

WNDPROC ReplaceProcedure(HWND handle, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

/// What the windows of a class registered through AfxRegisterClass run when no object has them.
WNDPROC OwnProcedure(HWND handle) {
  const WNDPROC procedure = AfxGetClassProcedure(handle);
  return procedure ? procedure : ::DefWindowProcW;
}

}  // namespace

CWnd::CreationScope::CreationScope(CWnd& window, const CREATESTRUCTW* creation)
    : _window(&window), _outer(std::exchange(innermostScope, this)) {
  // A hook that stayed installed would slow down every activation, focus change and destruction.
  if (!AttachesWithoutHook(creation)) _hook.Reset(::SetWindowsHookExW(WH_CBT, OnHook, nullptr, ::GetCurrentThreadId()));
}

CWnd::CreationScope::~CreationScope() {
  innermostScope = _outer;
}

CWnd::CreationScope* CWnd::CreationScope::Waiting() {
  CreationScope* scope = innermostScope;
  return scope && !scope->_attached && scope->_window ? scope : nullptr;
}

bool CWnd::CreationScope::EndCreation(const CWnd& window) {
  for (CreationScope* scope = innermostScope; scope; scope = scope->_outer) {
    if (scope->_attached && scope->_window.Get() == &window) return !std::exchange(scope->_ended, true);
  }
  return false;
}

void CWnd::CreationScope::Attach(HWND handle) {
  _attached = true;
  _hook.Reset();
  _window.Get()->Bind(handle, Bond::Created);
}

LRESULT CALLBACK CWnd::CreationScope::OnHook(int code, WPARAM wParam, LPARAM lParam) {
  const LRESULT veto = ::CallNextHookEx(nullptr, code, wParam, lParam);
  if (code != HCBT_CREATEWND || veto) return veto;
  const auto handle = reinterpret_cast<HWND>(wParam);
  CreationScope* scope = Waiting();
  if (scope && !IsInputMethodWindow(handle, *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs)) scope->Attach(handle);
  return 0;
}

LRESULT CALLBACK CWnd::CreationScope::ClassProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool mayBeFirst = message == WM_GETMINMAXINFO || message == WM_NCCREATE;
  CreationScope* scope = mayBeFirst ? Waiting() : nullptr;
  if (!scope || scope->_hook) return ::CallWindowProcW(OwnProcedure(handle), handle, message, wParam, lParam);
  scope->Attach(handle);
  return Dispatch(handle, message, wParam, lParam);
}

CWnd::~CWnd() {
  for (Watch* watch = std::exchange(_watches, nullptr); watch; watch = watch->_next) watch->_window = nullptr;
  if (_bond == Bond::Created && !_destroying) ::DestroyWindow(_handle);
  StopBeingMainWindow(_destroying);
  Unbind();
}

BOOL CWnd::Create(const wchar_t* className, const wchar_t* title, DWORD style, const CRect& rect, CWnd* parent,
                  UINT id) {
  return CreateEx(0, className, title, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, const CRect& rect,
                    CWnd* parent, UINT id, void* parameter) {
  return CreateEx(exStyle, className, title, style, rect.left, rect.top, rect.Width(), rect.Height(), HandleOf(parent),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), parameter);
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, void* parameter) {
  if (_handle) return FALSE;
  CREATESTRUCTW creation{.lpCreateParams = parameter,
                         .hInstance = AfxGetInstanceHandle(),
                         .hMenu = menuOrId,
                         .hwndParent = parent,
                         .cy = height,
                         .cx = width,
                         .y = y,
                         .x = x,
                         .style = static_cast<LONG>(style),
                         .lpszName = title,
                         .lpszClass = className,
                         .dwExStyle = exStyle};
  const Watch alive(this);
  if (PreCreateWindow(creation)) {
    const CreationScope scope(*this, &creation);
    HWND handle = ::CreateWindowExW(creation.dwExStyle, creation.lpszClass, creation.lpszName, creation.style,
                                    creation.x, creation.y, creation.cx, creation.cy, creation.hwndParent,
                                    creation.hMenu, creation.hInstance, creation.lpCreateParams);
    if (scope.HasAttached() && (!alive || !_handle)) return FALSE;
    if (handle && scope.HasAttached()) return TRUE;
    if (handle) ::DestroyWindow(handle);
  }
  if (!alive) return FALSE;
  Unbind();
  OnCreateRefused();
  PostNcDestroy();
  return FALSE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTW& creation) {
  if (!creation.lpszClass) {
    creation.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW));
  }
  return creation.lpszClass != nullptr;
}

BOOL CWnd::DestroyWindow() {
  return _handle && !_destroying && ::DestroyWindow(_handle);
}

BOOL CWnd::SubclassWindow(HWND handle) {
  if (_handle || FromHandlePermanent(handle)) return FALSE;
  if (::GetWindowThreadProcessId(handle, nullptr) != ::GetCurrentThreadId()) return FALSE;
  Bind(handle, Bond::Subclassed);
  return TRUE;
}

HWND CWnd::UnsubclassWindow() {
  HWND handle = _handle;
  Unbind();
  return handle;
}

void CWnd::Bind(HWND handle, Bond bond) {
  HandleMap& map = HandleMap::Instance();
  // After an earlier object our procedure may still be in the window's chain, and it must not enter it twice.
  _classProcedure = bond == Bond::Subclassed ? map.Find(handle).classProcedure : nullptr;
  if (!_classProcedure) _classProcedure = ReplaceProcedure(handle, Dispatch);
  if (_classProcedure == CreationScope::ClassProcedure) _classProcedure = OwnProcedure(handle);
  _handle = handle;
  _bond = bond;
  map.Set(handle, this, _classProcedure);
}

void CWnd::Unbind() {
  if (std::exchange(_bond, Bond::None) == Bond::None) return;
  HWND handle = std::exchange(_handle, nullptr);
  _destroying = false;
  _seeThrough = false;
  const auto outermost = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(handle, GWLP_WNDPROC));
  if (outermost && outermost != Dispatch) {
    HandleMap::Instance().Set(handle, nullptr, _classProcedure);
    return;
  }
  ReplaceProcedure(handle, _classProcedure);
  HandleMap::Instance().Erase(handle);
}

void CWnd::StopBeingMainWindow(bool quit) {
  CWinThread* thread = AfxGetThread();
  if (!thread || thread->GetMainWnd() != this) return;
  thread->SetMainWnd(nullptr);
  if (quit) ::PostQuitMessage(0);
}

LRESULT CALLBACK CWnd::Dispatch(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  HandleMap& map = HandleMap::Instance();
  const HandleMap::Entry entry = map.Find(handle);
  // While OLE can still find the target on the window.
  if (message == WM_NCDESTROY && entry.dropTarget) entry.dropTarget->Revoke();
  if (!entry.window) {
    if (message == WM_NCDESTROY) map.Erase(handle);
    return ::CallWindowProcW(entry.classProcedure ? entry.classProcedure : ::DefWindowProcW, handle, message, wParam,
                             lParam);
  }

  if (message == WM_DESTROY || message == WM_NCDESTROY) entry.window->_destroying = true;
  const CurrentMessage current(*entry.window, entry.classProcedure, {handle, message, wParam, lParam, 0, {}});
  const LRESULT result = entry.window->WindowProc(message, wParam, lParam);
  if (message != WM_NCDESTROY) return result;

  map.Erase(handle);
  if (CWnd* window = current.target.Get(); window && window->_handle == handle) {
    window->_handle = nullptr;
    window->_bond = Bond::None;
    window->_destroying = false;
    window->_seeThrough = false;
    window->StopBeingMainWindow(true);
    // A window that ends while it is being made, as one does whose part the system refused, was refused as a whole.
    if (CreationScope::EndCreation(*window)) window->OnCreateRefused();
    window->PostNcDestroy();
  }
  return result;
}
