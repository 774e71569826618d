/*
 * Registers window classes with CWnd::CreationScope::ClassProcedure in place of the caller's
 * procedure, and remembers the caller's by class atom, so that AfxGetClassProcedure can find it
 * from a window. AfxRegisterWndClass goes through the same registration and caches its names by
 * attributes. Each of the two tables has its own lock.
 */
#include "platform/wnd/WindowClass.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/wnd/CWnd.h"

namespace {

struct GeneratedClasses {
  std::mutex lock;
  std::map<std::tuple<UINT, HCURSOR, HBRUSH, HICON>, std::wstring> names;
};

/// The procedures of the classes registered through AfxRegisterClass, other than DefWindowProcW.
struct ClassProcedures {
  std::shared_mutex lock;
  std::unordered_map<ATOM, WNDPROC> byAtom;
};

ClassProcedures& Procedures() {
  // Never freed, like the classes: windows may be created while other modules shut down.
  static auto& procedures = *new ClassProcedures;
  return procedures;
}

std::wstring NameAfterAttributes(const WNDCLASSW& windowClass) {
  std::wostringstream name;
  // The style is written in hex, so 11 gives "Afx:b:", and the three handles follow as pointer
  // values. Equal attributes thus give equal names.
  name << L"Afx:" << std::hex << windowClass.style << L':' << windowClass.hCursor << L':' << windowClass.hbrBackground
       << L':' << windowClass.hIcon;
  return name.str();
}

}  // namespace

HINSTANCE AfxGetInstanceHandle() {
  return ::GetModuleHandleW(nullptr);
}

BOOL AfxRegisterClass(const WNDCLASSW* windowClass) {
  WNDCLASSW registered = *windowClass;
  // The exchange works on the local copy, so the caller's structure stays as it was.
  const WNDPROC procedure = std::exchange(registered.lpfnWndProc, CWnd::CreationScope::ClassProcedure);
  const ATOM atom = ::RegisterClassW(&registered);
  // For a name already taken nothing is recorded; the existing class keeps the procedure it has.
  if (!atom) return ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  // Neither of these two gets an entry, so AfxGetClassProcedure answers null for such a class.
  if (procedure != ::DefWindowProcW && procedure != CWnd::CreationScope::ClassProcedure) {
    ClassProcedures& procedures = Procedures();
    const std::unique_lock guard(procedures.lock);
    procedures.byAtom[atom] = procedure;
  }
  return TRUE;
}

WNDPROC AfxGetClassProcedure(HWND window) {
  const auto atom = static_cast<ATOM>(::GetClassWord(window, GCW_ATOM));
  ClassProcedures& procedures = Procedures();
  const std::shared_lock guard(procedures.lock);
  const auto known = procedures.byAtom.find(atom);
  return known != procedures.byAtom.end() ? known->second : nullptr;
}

const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  // Never freed: windows may be created while other modules shut down.
  static auto& generated = *new GeneratedClasses;
  const std::scoped_lock guard(generated.lock);
  const std::tuple attributes(classStyle, cursor, background, icon);
  if (const auto known = generated.names.find(attributes); known != generated.names.end()) return known->second.c_str();

  WNDCLASSW windowClass{};
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = AfxGetInstanceHandle();
  windowClass.hIcon = icon;
  windowClass.hCursor = cursor;
  windowClass.hbrBackground = background;
  const std::wstring name = NameAfterAttributes(windowClass);
  windowClass.lpszClassName = name.c_str();
  // A failure is not cached, so the next call with these attributes tries again.
  if (!AfxRegisterClass(&windowClass)) return nullptr;
  // A std::map never moves its nodes, so the returned pointer stays valid as more names are added.
  return generated.names.emplace(attributes, name).first->second.c_str();
}
