#pragma once

#include <optional>
#include <string>

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/CObject.h"
#include "platform/wnd/CPoint.h"
#include "platform/wnd/CRect.h"
#include "platform/wnd/UniqueHandle.h"
#include "platform/wnd/WindowClass.h"

class CDC;

/// A native window and the handling of its messages. The object belongs to the thread of its window.
///
/// A message goes to WindowProc, from there to OnWndMsg, which picks a handler, and to DefWindowProc when there is
/// none. Any handler may destroy the window or delete the object: nothing here touches the object afterwards.
class WEXLORN_PLATFORM_API CWnd : public CObject {
 public:
  WEXLORN_RUNTIME_CLASS(CWnd, CObject)

  /// Tells whether a window object has outlived a call that may delete it.
  class WEXLORN_PLATFORM_API Watch {
   public:
    explicit Watch(CWnd* window);
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch();

    /// Null once the object is deleted.
    CWnd* Get() const { return _window; }
    explicit operator bool() const { return _window != nullptr; }

   private:
    friend class CWnd;
    CWnd* _window;
    Watch* _next = nullptr;
  };

  /// Gives `window` the next native window that this thread creates in the scope, from its first message on.
  /// For windows that CreateEx cannot make, such as dialogs from a template and MDI children.
  class WEXLORN_PLATFORM_API CreationScope {
   public:
    /// Naming the window class, when it is known, can spare a hook.
    explicit CreationScope(CWnd& window, const CREATESTRUCTW* creation = nullptr);
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;
    ~CreationScope();

    /// True once a native window was attached, even if its creation then failed.
    bool HasAttached() const { return _attached; }
    /// True when the attached window ended before it was made, as one does that refuses its WM_CREATE.
    bool HasEnded() const { return _ended; }
    /// Marks the scope that is making `window` as ended; false when no scope is making it.
    static bool EndCreation(const CWnd& window);

    /// The procedure of the classes that AfxRegisterClass registers. It hands a new window to the waiting scope without
    /// a hook, and otherwise runs the procedure that the class was registered with.
    static LRESULT CALLBACK ClassProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

   private:
    static LRESULT CALLBACK OnHook(int code, WPARAM wParam, LPARAM lParam);
    static CreationScope* Waiting();
    void Attach(HWND handle);

    Watch _window;
    CreationScope* _outer;
    wexlorn::UniqueHook _hook;
    bool _attached = false;
    bool _ended = false;
  };

  CWnd() = default;
  /// Destroys a window that the object created, and lets go of one that it subclassed. The handlers of derived
  /// classes no longer run by then: a class that needs its OnDestroy calls DestroyWindow in its own destructor.
  ~CWnd() override;

  /// The object that created or subclassed `handle` on this thread, or null.
  static CWnd* FromHandlePermanent(HWND handle);
  /// The permanent object, or else a stand-in that gets no messages and lives at least as long as the window.
  /// Null only for a null handle. Never delete a stand-in.
  static CWnd* FromHandle(HWND handle);
  /// The permanent object when it is a `Window`, or null.
  template <typename Window>
  static Window* FromHandleAs(HWND handle) {
    return dynamic_cast<Window*>(FromHandlePermanent(handle));
  }
  /// Frees this thread's stand-ins whose windows are gone. Does nothing inside a message handler.
  static void DeleteTempMap();

  /// The toolkit's see-through mark, kept beside the window property that tells it to others. It is known only for a
  /// window that this object created: another one may have been marked before it came here.
  void KeepSeeThroughMark(bool marked) { _seeThrough = marked; }
  std::optional<bool> KnownSeeThroughMark() const {
    return _bond == Bond::Created ? std::optional(_seeThrough) : std::nullopt;
  }

  /// Null while there is no native window. For a pointer that may be null, use HandleOf.
  HWND GetSafeHwnd() const { return _handle; }
  static HWND HandleOf(const CWnd* window) { return window ? window->_handle : nullptr; }

  /// Creates a child window. A null class name stands for a generated "Afx:" class with the arrow cursor.
  BOOL Create(const wchar_t* className, const wchar_t* title, DWORD style, const CRect& rect, CWnd* parent, UINT id);
  BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, const CRect& rect,
                CWnd* parent, UINT id = 0, void* parameter = nullptr);
  /// Creates a window of any class. When that fails, OnCreateRefused and then PostNcDestroy have run once.
  BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, int x, int y, int width,
                int height, HWND parent, HMENU menuOrId, void* parameter = nullptr);
  virtual BOOL DestroyWindow();

  /// Takes the messages of an existing window of this thread. Fails when either side is already attached.
  BOOL SubclassWindow(HWND handle);
  /// Lets go of the window, which lives on, and returns it.
  HWND UnsubclassWindow();

  /// Sees a queued message for this window or a descendant before it is dispatched. True swallows it.
  virtual BOOL PreTranslateMessage(MSG* message);
  /// Offers a message to the objects of its target and of the target's parents and owners, passing over windows
  /// without one, as far as `last`. When `last` is not on that path it is asked at the end.
  static BOOL WalkPreTranslateTree(HWND last, MSG* message);

  /// Pumps the thread's messages until EndModalLoop, whose result it returns. It returns -1 when the window goes
  /// away, or on WM_QUIT, which it leaves for the outer loop. The thread's OnIdle is not called.
  int RunModalLoop();
  void EndModalLoop(int result);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(_handle, message, wParam, lParam);
  }
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return _handle && ::PostMessageW(_handle, message, wParam, lParam);
  }

  CWnd* GetParent() const { return FromHandle(::GetParent(_handle)); }
  /// The nearest window that is not a child, starting with this one.
  CWnd* GetParentOwner() const;
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(_handle); }

  DWORD GetStyle() const { return ::GetWindowLongW(_handle, GWL_STYLE); }
  DWORD GetExStyle() const { return ::GetWindowLongW(_handle, GWL_EXSTYLE); }
  /// True when the style changed; non-zero `positionFlags` (SWP_FRAMECHANGED, say) are then applied.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT positionFlags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags = 0);

  std::wstring GetWindowText() const;
  void SetWindowText(const wchar_t* text) { ::SetWindowTextW(_handle, text); }
  HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
  void SetFont(HFONT font, BOOL redraw = TRUE) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }

  CRect GetClientRect() const;
  /// In screen coordinates.
  CRect GetWindowRect() const;
  CPoint ClientToScreen(CPoint point) const;
  CRect ClientToScreen(CRect rect) const;
  CPoint ScreenToClient(CPoint point) const;
  CRect ScreenToClient(CRect rect) const;
  BOOL SetWindowPos(HWND after, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(_handle, after, x, y, width, height, flags);
  }

  BOOL ShowWindow(int command) { return ::ShowWindow(_handle, command); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(_handle); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(_handle, enable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(_handle); }
  void SetFocus() {
    if (_handle) ::SetFocus(_handle);
  }
  void Invalidate(BOOL erase = TRUE) {
    if (_handle) ::InvalidateRect(_handle, nullptr, erase);
  }

 protected:
  /// May change what is about to be created; false cancels. The base supplies the class when none is named.
  virtual BOOL PreCreateWindow(CREATESTRUCTW& creation);
  /// The last call after the window is gone; an object that owns itself deletes itself here.
  virtual void PostNcDestroy() {}
  /// The window could not be made: the system refused it, as it does when handles or memory run out, or
  /// PreCreateWindow cancelled it. Called before PostNcDestroy, and for dialogs from a template too.
  virtual void OnCreateRefused() {}

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  /// Calls the message's handler; false when there is none. Override it for the messages that have none below.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  /// The window procedure of the window's own class.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  /// Gives the message being handled, with its original arguments, to DefWindowProc. Harmless once the object is
  /// deleted. A handler without a result answers what its last call of Default returned, or else 0.
  static LRESULT Default();

  // These answer whether they handled the message. The base asks the control that it comes from.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

  // The base asks the control concerned, and calls Default when that has no object or gives no brush.
  virtual HBRUSH OnCtlColor(CDC* dc, HWND control, UINT type);
  virtual void OnDrawItem(int id, DRAWITEMSTRUCT* item);
  virtual void OnMeasureItem(int id, MEASUREITEMSTRUCT* item);

  // Messages to the parent, reflected to the control. They never call Default: the base declines.
  virtual BOOL OnReflectedCommand(UINT code);
  virtual BOOL OnReflectedNotify(NMHDR* header, LRESULT* result);
  /// `type` is a CTLCOLOR_ value. Returns the background brush, or null for the default colours.
  virtual HBRUSH CtlColor(CDC* dc, UINT type);
  virtual void DrawItem(DRAWITEMSTRUCT* item);
  virtual void MeasureItem(MEASUREITEMSTRUCT* item);

  // The base of every handler from here on calls Default. A `dc` is null when the message carries none.
  virtual int OnCreate(CREATESTRUCTW* creation);
  virtual void OnClose();
  virtual void OnDestroy();
  virtual void OnShowWindow(BOOL show, UINT status);
  virtual void OnEnable(BOOL enable);
  virtual void OnActivate(UINT state, HWND other, BOOL minimized);
  virtual void OnSetFocus(HWND previous);
  virtual void OnKillFocus(HWND next);
  virtual void OnCancelMode();
  virtual void OnTimer(UINT_PTR id);
  virtual void OnSysCommand(UINT command, LPARAM lParam);
  virtual void OnMenuSelect(UINT item, UINT flags, HMENU menu);
  virtual void OnParentNotify(UINT event, LPARAM lParam);

  virtual void OnMove(int x, int y);
  virtual void OnSize(UINT type, int width, int height);
  virtual void OnGetMinMaxInfo(MINMAXINFO* limits);
  virtual void OnWindowPosChanging(WINDOWPOS* position);
  virtual void OnWindowPosChanged(WINDOWPOS* position);
  virtual void OnHScroll(UINT code, UINT position, HWND scrollBar);
  virtual void OnVScroll(UINT code, UINT position, HWND scrollBar);

  virtual BOOL OnEraseBkgnd(CDC* dc);
  virtual void OnPaint();
  /// WM_PRINT, and the WM_PRINTCLIENT with which a transparent child asks for its background.
  virtual LRESULT OnPrint(CDC* dc, UINT flags);
  virtual void OnNcPaint();

  virtual LRESULT OnNcHitTest(CPoint screenPoint);
  virtual BOOL OnSetCursor(HWND window, UINT hitTest, UINT message);
  virtual int OnMouseActivate(HWND topLevel, UINT hitTest, UINT message);
  virtual void OnMouseMove(UINT keys, CPoint point);
  virtual void OnMouseLeave();
  virtual BOOL OnMouseWheel(UINT keys, short delta, CPoint screenPoint);
  virtual void OnLButtonDown(UINT keys, CPoint point);
  virtual void OnLButtonUp(UINT keys, CPoint point);
  virtual void OnLButtonDblClk(UINT keys, CPoint point);
  virtual void OnMButtonDown(UINT keys, CPoint point);
  virtual void OnRButtonDown(UINT keys, CPoint point);
  virtual void OnRButtonUp(UINT keys, CPoint point);
  virtual void OnCaptureChanged(HWND next);

  virtual UINT OnGetDlgCode();
  virtual void OnKeyDown(UINT key, UINT repeats, UINT flags);
  virtual void OnKeyUp(UINT key, UINT repeats, UINT flags);
  virtual void OnChar(UINT character, UINT repeats, UINT flags);

 private:
  /// A stand-in has a handle and no bond.
  enum class Bond { None, Created, Subclassed };

  static LRESULT CALLBACK Dispatch(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  void Bind(HWND handle, Bond bond);
  void Unbind();
  void StopBeingMainWindow(bool quit);

  HWND _handle = nullptr;
  WNDPROC _classProcedure = nullptr;
  Bond _bond = Bond::None;
  bool _destroying = false;
  bool _seeThrough = false;
  Watch* _watches = nullptr;
  std::optional<int> _modalResult;
};
