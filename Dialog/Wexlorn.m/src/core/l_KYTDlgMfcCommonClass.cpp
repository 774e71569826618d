/*
 * Links native windows to the letters behind them and gives their window classes telling names. A
 * window about to be created either has its generated class replaced by a renamed copy, or gets a
 * class registered from scratch; both ways take the name from WindowClassName. The LetterLink
 * methods then serve the message handlers of such windows: they paint backgrounds, pass mouse
 * messages to the short help and hand menu messages to the menu class.
 */
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

#include <set>
#include <string>
#include <string_view>

#include "core/Trace.h"
#include "platform/wnd/WindowClass.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgMfcMenu.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

namespace {

/// The longest name that Windows accepts for a window class.
constexpr int kMaxClassName = 255;

/// "<letter's class> [ <native class> ]". Window classes last as long as the process, and so do their names.
const wchar_t* WindowClassName(const l_KYTDialog* letter, const char* nativeClassName) {
  // The set is never destroyed, and its nodes do not move when others are inserted, so the
  // returned pointer stays valid. Equal names give the same pointer, which lets RenameWindowClass
  // compare pointers instead of text.
  static auto& names = *new std::set<KYTUnicodeString>;
  // A window without letter still gets a name: for the native class "Button" it is "N/A [ Button
  // ]".
  const char* letterClass = letter && letter->IsA() ? letter->IsA() : "N/A";
  const KYTUnicodeString name = KYTString(letterClass) + " [ " + nativeClassName + " ]";
  return names.insert(name.SubString(0, kMaxClassName)).first->c_str();
}

void ReportClassError(const char* before, const wchar_t* name, const char* after) {
  wexlorn::Print("Error - l_KYTDlgMfcCommonClass::GetWindowClassName - %s '%s' %s\r\n", before,
                 KYTUnicodeString(name).ConvertToChar(), after);
}

}  // namespace

bool l_KYTDlgMfcPreCreateWindow(CREATESTRUCTW& creation, const char* nativeClassName, const l_KYTDialog* letter) {
  // A class may be given as an atom, which is no pointer to text, so that is ruled out before the
  // name is read. Classes without the "Afx:" prefix keep their name and count as success.
  const bool isGenerated =
      !IS_INTRESOURCE(creation.lpszClass) && std::wstring_view(creation.lpszClass).starts_with(L"Afx:");
  return !isGenerated || wexlorn::RenameWindowClass(creation, nativeClassName, letter);
}

bool wexlorn::RenameWindowClass(CREATESTRUCTW& creation, const char* nativeClassName, const l_KYTDialog* letter) {
  // A second registration would only be refused, after a round trip to the system for each window.
  static auto& registered = *new std::set<const wchar_t*>;
  const wchar_t* name = WindowClassName(letter, nativeClassName);
  if (!registered.contains(name)) {
    WNDCLASSW windowClass{};
    // Starting from the generated class keeps its window procedure, icon, cursor and brush; only
    // the style, instance and name are adjusted.
    if (!GetClassInfoW(AfxGetInstanceHandle(), creation.lpszClass, &windowClass)) return false;
    // The copy belongs to this module instance and must not be registered as a global class.
    windowClass.style &= ~CS_GLOBALCLASS;
    windowClass.hInstance = AfxGetInstanceHandle();
    windowClass.lpszClassName = name;
    if (!AfxRegisterClass(&windowClass)) return false;
    // The name is noted only after success, so after a failure the next window tries again. Until
    // then `creation` keeps its old class.
    registered.insert(name);
  }
  creation.lpszClass = name;
  return true;
}

namespace wexlorn {

LetterLink::~LetterLink() = default;

l_KYTDialog* LetterLink::LetterOf(HWND window) {
  const auto* link = CWnd::FromHandleAs<LetterLink>(window);
  return link ? link->GetLetter() : nullptr;
}

bool LetterLink::IsPaintedBySystem() const {
  // LookY2 overrides the window's own setting.
  return _painter == Painter::System && !l_KYTInteractiveApplication::LookY2;
}

bool LetterLink::IsDoubleBuffered() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
}

void LetterLink::EraseBackground(const CWnd& window, const CDC& dc) {
  if (!IsDoubleBuffered()) PaintOwnBackground(window, &dc);
}

void LetterLink::PaintParentBackground(CWnd& window, CDC& dc) {
  l_KYTDlgDrawingTools::DrawParentBackground(CWnd::HandleOf(&window), dc);
}

void LetterLink::PaintOwnBackground(const CWnd& window, const CDC* dc) {
  if (dc && !l_KYTInteractiveApplication::LookY2) dc->FillSolidRect(window.GetClientRect(), GetSysColor(COLOR_BTNFACE));
}

// A foreign window has no object of ours, so the trap hears of it without one: it takes the bubble down, and a long
// help that the cursor left. Only the nearest library window traps it, so that one of them can keep its foreign
// windows' moves to itself.
void LetterLink::TrapForeignMove(const MSG& message) {
  // Windows in the permanent map are objects of the library and do not count as foreign.
  if (message.message != WM_MOUSEMOVE || !message.hwnd || CWnd::FromHandlePermanent(message.hwnd)) return;
  // The walk ends with null above the desktop if no library window surrounds the foreign one.
  for (HWND around = GetAncestor(message.hwnd, GA_PARENT); around; around = GetAncestor(around, GA_PARENT)) {
    CWnd* library = CWnd::FromHandlePermanent(around);
    if (!library) continue;
    const auto* link = dynamic_cast<const LetterLink*>(library);
    // A library window without LetterLink cannot object, so it traps the move.
    if (!link || link->TrapsForeignMoves()) {
      l_KYTDlgMfcShortHelp::TrapMessage(message.message, library, nullptr, message.wParam, message.lParam, nullptr,
                                        true);
    }
    return;
  }
}

void LetterLink::TrapMessage(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam, bool showBubble) const {
  l_KYTDlgMfcShortHelp::TrapMessage(message, &window, GetLetter(), wParam, lParam, nullptr, showBubble);
}

bool LetterLink::MeasureMenuEntry(MEASUREITEMSTRUCT& item) {
  return l_KYTDlgMfcMenu::MeasureEntry(item);
}

bool LetterLink::DrawMenuEntry(DRAWITEMSTRUCT& item) {
  return l_KYTDlgMfcMenu::DrawEntry(item);
}

bool LetterLink::AnswerMenuChar(WPARAM wParam, LPARAM lParam, bool skip, LRESULT& result) {
  const auto menu = reinterpret_cast<HMENU>(lParam);
  // For a menu of someone else, `result` stays untouched and the caller has to answer the message
  // itself.
  if (!l_KYTDlgMfcMenu::FromHandle(menu)) return false;
  result = l_KYTDlgMfcMenu::OnMenuChar(static_cast<wchar_t>(LOWORD(wParam)), menu, skip);
  return true;
}

void LetterLink::ReportMenuSelection(UINT item, UINT flags) const {
  l_KYTDialog* letter = GetLetter();
  // For a submenu, `item` is a position and not a command. The flags 0xFFFF, which Windows sends
  // when a menu closes, contain both bits and are dropped here too.
  if (!letter || (flags & (MF_POPUP | MF_SYSMENU))) return;
  l_KYTDlgWindow* mainWindow = letter->GetMainWindow();
  if (mainWindow && mainWindow->IsAKindOf(Kind::Document)) {
    mainWindow->OnEvent(static_cast<int>(item), l_KYTDialog::kMenuSelectCode, nullptr);
  }
}

const wchar_t* LetterLink::RegisterWindowClass(const char* nativeClassName, UINT classStyle, HCURSOR cursor,
                                               HBRUSH background, HICON icon) const {
  const wchar_t* name = WindowClassName(GetLetter(), nativeClassName);
  if (WNDCLASSW existing{}; GetClassInfoW(AfxGetInstanceHandle(), name, &existing)) {
    // The style must match exactly. Cursor, background and icon are not compared, so those of the
    // first registration hold for every later window of the class.
    if (existing.style == classStyle) return name;
    ReportClassError("The window class", name, "is already registered with different class style");
    return nullptr;
  }

  WNDCLASSW windowClass{};
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = AfxGetInstanceHandle();
  windowClass.hIcon = icon;
  windowClass.hCursor = cursor ? cursor : LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  if (AfxRegisterClass(&windowClass)) return name;
  ReportClassError("Registration of window class", name, "has failed");
  return nullptr;
}

}  // namespace wexlorn
