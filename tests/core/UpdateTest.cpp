#include <algorithm>
#include <array>
#include <string>

#include "tests/core/ProbeTest.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/controls/KYTDlgEditor.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/lists/KYTDlgMultiList.h"
#include "wexlorn/windows/KYTDlgDialog.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;

KYTUnicodeString NativeTitle(const KYTDialog& probe) {
  std::wstring text(GetWindowTextLengthW(HandleOf(probe)), L'\0');
  GetWindowTextW(HandleOf(probe), text.data(), static_cast<int>(text.size()) + 1);
  return text.c_str();
}

using UpdateTest = ProbeTest;

TEST_F(UpdateTest, AThousandSettersShowInTheGetterAtOnceAndMakeOneNativeChange) {
  std::vector<UINT>& messages = NativeWindowOf(*control).messages;
  messages.clear();
  for (int count = 1; count <= 1000; ++count) control->SetTitle(std::to_wstring(count).c_str());
  EXPECT_EQ(control->GetTitle(), L"1000");
  EXPECT_EQ(NativeTitle(*control), L"Control");
  Idle();
  EXPECT_EQ(NativeTitle(*control), L"1000");
  EXPECT_EQ(std::ranges::count(messages, WM_SETTEXT), 1);
}

TEST_F(UpdateTest, ADisabledBoxDisablesItsChildrenWithoutChangingTheirOwnState) {
  box->SetSensitivity(KYTDlgDisable);
  control->SetSensitivity(KYTDlgUndefined);
  Idle();
  EXPECT_FALSE(IsWindowEnabled(HandleOf(*control)));
  EXPECT_EQ(control->GetSensitivity(), KYTDlgEnable);
  box->SetSensitivity(KYTDlgEnable);
  Idle();
  EXPECT_TRUE(IsWindowEnabled(HandleOf(*control)));
}

TEST_F(UpdateTest, OnlyARealChangeOfVisibilityIsSent) {
  NotificationLog log(*control);
  control->SetVisibility(KYTDlgShow);
  control->SetVisibility(KYTDlgHide);
  EXPECT_EQ(log.Count("KYTDlgVisibilityNotification"), 1);
  EXPECT_TRUE(IsWindowVisible(HandleOf(*control)));
  Idle();
  EXPECT_FALSE(IsWindowVisible(HandleOf(*control)));
}

TEST_F(UpdateTest, WhatACallbackChangesDuringAnUpdateIsNotLost) {
  OnNextMessage(*control, WM_SIZE, [&] { control->SetTitle("Resized"); });
  control->GetLetterObject()->SetRectDimensions(DRECT{0, 0, 50, 50}, false, false);
  Idle();
  EXPECT_EQ(NativeTitle(*control), L"Resized");
}

TEST_F(UpdateTest, GeometryIsAppliedAtOnceAndItsNotificationLater) {
  NotificationLog log(*control);
  control->SetTitle("Pending");
  control->SetRectDimensionsEx(5, 6, 20, 50, true);
  EXPECT_EQ(NativeWindowOf(*control).GetWindowRect().Size(), CSize(50, 20));
  EXPECT_EQ(NativeTitle(*control), L"Control");
  EXPECT_EQ(log.Count("KYTDlgResizeNotification"), 0);
  Idle();
  EXPECT_EQ(log.Count("KYTDlgResizeNotification"), 1);
  EXPECT_EQ(NativeTitle(*control), L"Pending");

  control->SetRectPositionEx(40000, 0, true);
  EXPECT_FALSE(IsWindowVisible(HandleOf(*control)));
  control->SetRectPositionEx(0, 0, true);
  EXPECT_TRUE(IsWindowVisible(HandleOf(*control)));
}

TEST_F(UpdateTest, RectanglesAndHelpAreKeptOnTheMonitor) {
  CRect work;
  int monitors = 0;
  ASSERT_TRUE(l_KYTDialog::GetNearestMonitorRect(CRect(0, 0, 1, 1), work, monitors, false));
  DRECT rect = {work.right - 10, work.top - 10, 100, 30000};
  l_KYTDialog::MakeRectVisible(rect, true);
  EXPECT_EQ(rect.x, work.right - 101);
  EXPECT_EQ(rect.y, work.top);
  EXPECT_EQ(rect.dy, work.Height() - 1);

  const CRect atBottom(100, work.bottom - 30, 200, work.bottom - 10);
  CRect help;
  l_KYTDialog::MakeHelpVisible(CPoint(150, work.bottom - 20), CRect(0, 0, 80, 40), atBottom, help);
  EXPECT_EQ(help, CRect(150, atBottom.top - 40, 230, atBottom.top));
}

TEST_F(UpdateTest, AWindowClassIsNamedAfterItsWidgetAndHasOneStyle) {
  const ProbeNativeWindow& native = NativeWindowOf(*control);
  EXPECT_STREQ(native.GetWindowClassName(CS_DBLCLKS), L"KYTDialog [ ProbeNativeWindow ]");
  EXPECT_STREQ(ProbeNativeWindow(nullptr).GetWindowClassName(0), L"N/A [ ProbeNativeWindow ]");
  {
    CapturedOutput output;
    EXPECT_EQ(native.GetWindowClassName(CS_HREDRAW), nullptr);
    EXPECT_THAT(output.Take(), HasSubstr("already registered with different class style"));
  }

  CREATESTRUCTW creation{};
  creation.lpszClass = L"Static";
  ASSERT_TRUE(RenameWindowClass(creation, std::string(400, 'x').c_str(), nullptr));
  EXPECT_EQ(std::wstring_view(creation.lpszClass).size(), 255U);
}

TEST_F(UpdateTest, ABoxOwnedByAnUnbuiltBoxWaitsForItsOwnerToShow) {
  auto* owner = new KYTDlgDialog(application.get(), "Owner", KYTDlgWndNoButton);
  auto* owned = new KYTDlgDialog(owner, "Owned", KYTDlgWndNoButton);
  auto* inside = new KYTDlgPushButton(owned, "Inside");
  owned->SetVisibility(KYTDlgShow);
  Idle();
  EXPECT_EQ(HandleOf(*owned), nullptr);

  Show(*owner);
  ASSERT_TRUE(WaitUntil([&] { return HandleOf(*inside) && IsWindowVisible(HandleOf(*inside)); }));
  EXPECT_EQ(GetAncestor(HandleOf(*owned), GA_ROOTOWNER), HandleOf(*owner));
  delete owner;
}

/// Ways in which a dialog box comes to have no owner. `make` also gives the owner that it had, which the library frees
/// itself once its letter is gone.
struct Fatherless {
  const char* how;
  KYTDlgDialog* (*make)(KYTInteractiveApplication& application, WeakRef<KYTDialog>& owner);
};

constexpr std::array<Fatherless, 2> kFatherless = {{
    {"taken from its owner",
     [](KYTInteractiveApplication& application, WeakRef<KYTDialog>& owner) {
       owner = new KYTDlgDialog(&application, "Owner", KYTDlgWndNoButton);
       auto* taken = new KYTDlgDialog(owner.Get(), "Taken", KYTDlgWndNoButton);
       taken->Reparent(nullptr);
       return taken;
     }},
    {"made under an owner on its way out",
     [](KYTInteractiveApplication& application, WeakRef<KYTDialog>& owner) {
       auto* first = new KYTDlgDialog(&application, "First", KYTDlgWndNoButton);
       owner = new KYTDlgDialog(first, "Going", KYTDlgWndNoButton);
       delete first;
       return new KYTDlgDialog(owner.Get(), "Late", KYTDlgWndNoButton);
     }},
}};

TEST_F(UpdateTest, ABoxWithoutOwnerBuildsAndUpdatesAsTheApplicationsOwn) {
  for (const Fatherless& way : kFatherless) {
    SCOPED_TRACE(way.how);
    WeakRef<KYTDialog> owner;
    KYTDlgDialog* box = way.make(*application, owner);
    auto* button = new KYTDlgPushButton(box, "Button");
    Show(*box);
    ASSERT_NE(HandleOf(*button), nullptr);
    EXPECT_TRUE(IsWindowVisible(HandleOf(*button)));

    auto* later = new KYTDlgPushButton(box, "Later");
    EXPECT_TRUE(WaitUntil([&] { return HandleOf(*later) && IsWindowVisible(HandleOf(*later)); }));
    box->SetVisibility(KYTDlgHide);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(HandleOf(*box)); }));
    delete box;
    delete owner.Get();
  }
}

// The library's windows have classes of their own names, and still answer the tests of the native classes.
TEST_F(UpdateTest, TheLibrarysWindowsAreKnownByTheNativeClassTheyAre) {
  auto* dialog = new KYTDlgDialog(application.get(), "Classes", KYTDlgWndNoButton);
  auto* list = new KYTDlgMultiList(dialog, "List");
  KYTDialog* const fields[] = {new KYTDlgEditor(dialog, "Plain"), new KYTDlgEditor(dialog, "Rich", KYTDlgEdtRichText)};
  Show(*dialog);

  wchar_t name[256] = {};
  GetClassNameW(HandleOf(*list), name, 256);
  EXPECT_TRUE(IsListViewWindow(HandleOf(*list))) << name;
  for (KYTDialog* field : fields) {
    GetClassNameW(HandleOf(*field), name, 256);
    EXPECT_TRUE(IsEditLikeWindow(HandleOf(*field))) << name;
  }
  delete dialog;
}

}  // namespace
}  // namespace wexlorn::test
