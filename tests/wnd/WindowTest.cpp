#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/wnd/CDC.h"
#include "platform/wnd/CListBox.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/UniqueHandle.h"
#include "platform/wnd/WindowClass.h"
#include "tests/support/Rig.h"
#include "tests/wnd/ScriptedWindow.h"

namespace {

using namespace testing;
using namespace wexlorn::test;

constexpr UINT kControlId = 7;
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

HWND CreateForeignChild(const CWnd& parent, const wchar_t* className) {
  return CreateWindowW(className, L"Foreign", WS_CHILD, 0, 0, 50, 20, parent.GetSafeHwnd(), nullptr, nullptr, nullptr);
}

class Pad : public ScriptedWindow {
 public:
  std::vector<CPoint> clicks;
  std::wstring typed;

 protected:
  void OnLButtonUp(UINT, CPoint point) override {
    clicks.push_back(point);
    SetFocus();
  }
  void OnChar(UINT character, UINT, UINT) override { typed += static_cast<wchar_t>(character); }
};

TEST(Window, TakesRealClicksAndKeys) {
  Pad pad;
  ASSERT_TRUE(pad.OpenPopup());
  mouse.Click({pad.GetSafeHwnd(), {30, 40}});
  keyboard.Type(L"Hi");
  EXPECT_THAT(pad.clicks, ElementsAre(CPoint(30, 40)));
  EXPECT_EQ(pad.typed, L"Hi");
}

TEST(Window, HearsItsFirstAndLastMessageWhateverItsClass) {
  for (const wchar_t* className : std::initializer_list<const wchar_t*>{nullptr, L"BUTTON", L"EDIT", L"#32770"}) {
    SCOPED_TRACE(PrintToString(className));
    ScriptedWindow window;
    ASSERT_TRUE(window.OpenPopup(className));
    HWND handle = window.GetSafeHwnd();
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), &window);
    EXPECT_THAT(window.messages, Contains(WM_NCCREATE).Times(1));

    EXPECT_TRUE(window.DestroyWindow());
    EXPECT_EQ(window.messages.back(), UINT{WM_NCDESTROY});
    EXPECT_EQ(window.windowsEnded, 1);
    EXPECT_EQ(window.GetSafeHwnd(), nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
  }
}

TEST(Window, TakesADialogMadeFromATemplate) {
  struct alignas(DWORD) {
    DLGTEMPLATE header{WS_POPUP, 0, 0, 0, 0, 100, 100};
    WORD menuClassAndTitle[3]{};
  } dialogTemplate;
  ScriptedWindow dialog;
  const CWnd::CreationScope scope(dialog);
  HWND handle = CreateDialogIndirectW(nullptr, &dialogTemplate.header, nullptr,
                                      [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; });
  EXPECT_EQ(dialog.GetSafeHwnd(), handle);
  EXPECT_THAT(dialog.messages, IsSupersetOf({WM_NCCREATE, WM_INITDIALOG}));
}

TEST(Window, MayCreateChildrenWhileItIsBeingCreated) {
  ScriptedWindow parent;
  ScriptedWindow child;
  HWND foreign = nullptr;
  parent.onMessage = [&](UINT message) {
    if (message != WM_CREATE) return;
    foreign = CreateForeignChild(parent, AfxRegisterWndClass(0));
    child.Create(L"EDIT", L"Text", 0, ScriptedWindow::kChildRect, &parent, kControlId);
  };
  ASSERT_TRUE(parent.OpenPopup());
  EXPECT_EQ(child.GetParent(), &parent);
  EXPECT_EQ(child.GetParentOwner(), &parent);
  EXPECT_EQ(child.GetWindowText(), L"Text");
  EXPECT_TRUE(IsWindow(foreign));
  EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
}

TEST(Window, EveryFailedCreationEndsInOnePostNcDestroy) {
  struct Cancelled : ScriptedWindow {
    BOOL PreCreateWindow(CREATESTRUCTW&) override { return FALSE; }
  } cancelled;
  struct Refused : ScriptedWindow {
    int OnCreate(CREATESTRUCTW*) override { return -1; }
  } refused;
  ScriptedWindow unknownClass;

  EXPECT_FALSE(cancelled.OpenPopup());
  EXPECT_FALSE(refused.OpenPopup());
  EXPECT_FALSE(unknownClass.OpenPopup(L"NoSuchClass"));
  for (const ScriptedWindow* window : std::initializer_list<ScriptedWindow*>{&cancelled, &refused, &unknownClass}) {
    EXPECT_EQ(window->windowsEnded, 1);
    EXPECT_EQ(window->GetSafeHwnd(), nullptr);
  }
}

TEST(Window, MayBeDeletedInsideAnyHandler) {
  for (const wchar_t* className : std::initializer_list<const wchar_t*>{nullptr, L"BUTTON"}) {
    for (const UINT fatal : {WM_NCCREATE, WM_CREATE, WM_USER, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}) {
      SCOPED_TRACE(fatal);
      auto window = std::make_unique<ScriptedWindow>();
      HWND handle = nullptr;
      window->onMessage = [&](UINT message) {
        if (message != fatal) return;
        handle = window->GetSafeHwnd();
        window.reset();
        ScriptedWindow::Default();
      };
      if (window->OpenPopup(className)) window->SendMessage(WM_USER);
      if (window) window->SendMessage(WM_CLOSE);
      EXPECT_EQ(window, nullptr);
      EXPECT_FALSE(IsWindow(handle));
      EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
    }
  }
}

TEST(Window, DefaultHandlesTheOuterMessageAgainAfterANestedOne) {
  ScriptedWindow window;
  ASSERT_TRUE(window.OpenPopup());
  LRESULT length = 0;
  window.onMessage = [&](UINT message) {
    if (message != WM_GETTEXTLENGTH) return;
    window.SetWindowText(L"Four");
    length = ScriptedWindow::Default();
  };
  window.SendMessage(WM_GETTEXTLENGTH);
  EXPECT_EQ(length, 4);
}

TEST(Window, LetsGoOfASubclassedWindowEvenFromUnderALaterSubclass) {
  static WNDPROC inner = nullptr;
  const WNDPROC outer = [](HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(inner, handle, message, wParam, lParam);
  };
  ScriptedWindow parent;
  ASSERT_TRUE(parent.OpenPopup());
  HWND edit = CreateForeignChild(parent, L"EDIT");

  for (const bool subclassedAgain : {false, true, false}) {
    std::optional<ScriptedWindow> window(std::in_place);
    ASSERT_TRUE(window->SubclassWindow(edit));
    EXPECT_FALSE(ScriptedWindow().SubclassWindow(edit));
    if (subclassedAgain) {
      inner = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(outer)));
    }
    EXPECT_EQ(window->SendMessage(EM_GETLINECOUNT), 1);
    EXPECT_THAT(window->messages, Contains(EM_GETLINECOUNT).Times(1));
    window.reset();
    EXPECT_EQ(SendMessageW(edit, EM_GETLINECOUNT, 0, 0), 1);
  }
}

TEST(Window, IsFoundByClassAndOnlyOnItsOwnThread) {
  ScriptedWindow window;
  ASSERT_TRUE(window.OpenPopup());
  EXPECT_STREQ(window.GetRuntimeClass()->name, "ScriptedWindow");
  EXPECT_TRUE(window.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_EQ(CWnd::FromHandleAs<ScriptedWindow>(window.GetSafeHwnd()), &window);
  EXPECT_EQ(CWnd::FromHandleAs<Pad>(window.GetSafeHwnd()), nullptr);
  std::jthread([&] { EXPECT_EQ(CWnd::FromHandlePermanent(window.GetSafeHwnd()), nullptr); }).join();

  // A stand-in is made inside the DLL, so its run-time class is that module's copy.
  const CWnd* standIn = CWnd::FromHandle(CreateForeignChild(window, L"STATIC"));
  EXPECT_TRUE(standIn->IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_FALSE(standIn->IsKindOf(RUNTIME_CLASS(ScriptedWindow)));
}

TEST(Window, StandInsLastAsLongAsTheirWindows) {
  ScriptedWindow parent;
  ASSERT_TRUE(parent.OpenPopup());
  HWND foreign = CreateForeignChild(parent, L"STATIC");
  const CWnd::Watch standIn(CWnd::FromHandle(foreign));
  CWnd::DeleteTempMap();
  EXPECT_EQ(CWnd::FromHandle(foreign), standIn.Get());
  DestroyWindow(foreign);
  CWnd::DeleteTempMap();
  EXPECT_FALSE(standIn);
}

TEST(Window, GeneratedClassesAreSharedByEqualAttributes) {
  const std::wstring name = AfxRegisterWndClass(CS_SAVEBITS);
  EXPECT_TRUE(name.starts_with(L"Afx:"));
  EXPECT_EQ(name, AfxRegisterWndClass(CS_SAVEBITS));
  EXPECT_NE(name, AfxRegisterWndClass(CS_SAVEBITS, LoadCursorW(nullptr, IDC_CROSS)));

  WNDCLASSW renamed{};
  ASSERT_TRUE(GetClassInfoW(AfxGetInstanceHandle(), name.c_str(), &renamed));
  renamed.lpszClassName = L"Renamed";
  ASSERT_TRUE(RegisterClassW(&renamed));
  EXPECT_TRUE(ScriptedWindow().OpenPopup(L"Renamed"));
}

class SelfServingControl : public CWnd {
 public:
  std::vector<UINT> codes;

 protected:
  void DrawItem(DRAWITEMSTRUCT* item) override { CDC(item->hDC).FillSolidRect(item->rcItem, kRed); }
  void MeasureItem(MEASUREITEMSTRUCT* item) override { item->itemHeight = 33; }
  HBRUSH CtlColor(CDC*, UINT type) override { return type == CTLCOLOR_EDIT ? _background.Get() : nullptr; }
  BOOL OnReflectedCommand(UINT code) override {
    codes.push_back(code);
    return TRUE;
  }
  BOOL OnReflectedNotify(NMHDR* header, LRESULT* result) override {
    *result = header->code + 1;
    return TRUE;
  }

 private:
  wexlorn::UniqueBrush _background{CreateSolidBrush(kBlue)};
};

TEST(Window, ReflectsWhatAControlTellsItsParent) {
  ScriptedWindow parent;
  ASSERT_TRUE(parent.OpenPopup());
  SelfServingControl button;
  SelfServingControl edit;
  SelfServingControl list;
  ASSERT_TRUE(button.Create(L"BUTTON", L"", WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 90, 40), &parent, kControlId));
  ASSERT_TRUE(edit.Create(L"EDIT", L"", WS_VISIBLE, CRect(0, 50, 90, 90), &parent, kControlId + 1));
  ASSERT_TRUE(list.Create(L"LISTBOX", L"", LBS_OWNERDRAWFIXED, CRect(0, 100, 90, 190), &parent, kControlId + 2));

  EXPECT_EQ(PixelAt(button.GetSafeHwnd()), kRed);
  EXPECT_EQ(PixelAt(edit.GetSafeHwnd()), kBlue);
  EXPECT_EQ(list.SendMessage(LB_GETITEMHEIGHT), 33);
  mouse.Click(button.GetSafeHwnd());
  EXPECT_THAT(button.codes, ElementsAre(BN_CLICKED));
  NMHDR header{list.GetSafeHwnd(), kControlId + 2, 41};
  EXPECT_EQ(parent.SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)), 42);
}

TEST(Window, AListBoxNamesItsItemsPastTheSixteenBitsOfItsAnswer) {
  ScriptedWindow parent;
  ASSERT_TRUE(parent.OpenPopup());
  CListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NODATA | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT,
                          CRect(0, 0, 90, 190), &parent, kControlId));
  constexpr int kItems = 70'000;
  list.SendMessage(LB_SETCOUNT, kItems);
  list.SetTopIndex(kItems - 20);
  const int top = list.GetTopIndex();
  ASSERT_GT(top, 0xFFFF);
  const int height = static_cast<int>(list.SendMessage(LB_GETITEMHEIGHT));
  BOOL outside = TRUE;
  EXPECT_EQ(static_cast<int>(list.ItemFromPoint(CPoint(5, height + height / 2), outside)), top + 1);
  EXPECT_FALSE(outside);
}

TEST(Window, PreTranslationClimbsFromAForeignChildAndEndsWithTheMainWindow) {
  ScriptedWindow main;
  ScriptedWindow top;
  ScriptedWindow box;
  ASSERT_TRUE(main.OpenPopup() && top.OpenPopup());
  ASSERT_TRUE(box.Create(nullptr, L"", 0, ScriptedWindow::kChildRect, &top, kControlId));
  std::vector<const CWnd*> asked;
  const CWnd* swallower = nullptr;
  for (ScriptedWindow* window : {&main, &top, &box}) {
    window->onPreTranslate = [&, window](const MSG&) { return asked.emplace_back(window) == swallower; };
  }
  MSG key{CreateForeignChild(box, L"EDIT"), WM_KEYDOWN, VK_TAB, 0, 0, {}};

  EXPECT_FALSE(CWnd::WalkPreTranslateTree(main.GetSafeHwnd(), &key));
  EXPECT_THAT(std::exchange(asked, {}), ElementsAre(&box, &top, &main));
  EXPECT_FALSE(CWnd::WalkPreTranslateTree(top.GetSafeHwnd(), &key));
  EXPECT_THAT(std::exchange(asked, {}), ElementsAre(&box, &top));
  swallower = &box;
  EXPECT_TRUE(CWnd::WalkPreTranslateTree(main.GetSafeHwnd(), &key));
  EXPECT_THAT(asked, ElementsAre(&box));
}

TEST(Window, ModalLoopEndsWithAResultOrWithItsObject) {
  auto window = std::make_unique<ScriptedWindow>();
  ASSERT_TRUE(window->OpenPopup());
  window->onMessage = [&](UINT message) {
    if (message == WM_USER) window->EndModalLoop(IDOK);
    if (message == WM_APP) window.reset();
  };
  window->PostMessage(WM_USER);
  EXPECT_EQ(window->RunModalLoop(), IDOK);
  window->PostMessage(WM_APP);
  EXPECT_EQ(window->RunModalLoop(), -1);
}

}  // namespace
