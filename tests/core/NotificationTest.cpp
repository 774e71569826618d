#include <concepts>

#include "platform/system/KYTSettingRepository.h"
#include "tests/core/ProbeTest.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"

namespace wexlorn::test {
namespace {

// Replay makes a notification from its class name alone, and hosts keep copies.
#define CHECK_CLASS(Class, Data) static_assert(std::semiregular<Class>);
WEXLORN_NOTIFICATIONS(CHECK_CLASS)
#undef CHECK_CLASS

template <class Notification>
bool StartsBusyCursor(const KYTDialog* sender) {
  l_KYTInteractiveApplication& application = *l_KYTDialog::GetApplication();
  application.RemoveBusyCursor(true);
  sender->GetLetterObject()->Advise<Notification>();
  return application.IsBusyCursorShown();
}

using BusyCursorTest = ProbeTest;

TEST_F(BusyCursorTest, ActionsStartItAndStreamsOfNotificationsDoNot) {
  EXPECT_TRUE(StartsBusyCursor<KYTDlgPushBActivateNotification>(control));
  EXPECT_FALSE(StartsBusyCursor<KYTDlgResizeNotification>(control));
  EXPECT_FALSE(StartsBusyCursor<KYTDlgSelectionChangeNotification>(control));
  EXPECT_FALSE(StartsBusyCursor<KYTDlgSpinnerModifyNotification>(control));
  EXPECT_FALSE(StartsBusyCursor<KYTDlgCursorDefinitionChangedNotification>(control));
  EXPECT_FALSE(StartsBusyCursor<KYTDlgWindMoveNotification>(window));
}

TEST_F(BusyCursorTest, EachPreferenceExemptsOnlyItsOwnNotification) {
  const auto* menu = new ProbeWidget(window, "Menu", Kind::ContextualMenu);
  const auto prefer = [](const char* key) {
    const KYTString value = "TRUE";
    l_KYTInteractiveApplication::FrameRepository->WriteSetting(key, &value);
    l_KYTInteractiveApplication::ReadFrameRepository();
  };
  EXPECT_TRUE(StartsBusyCursor<KYTDlgVisibilityNotification>(menu));

  prefer("NoBusyCursorOnContextualMenu");
  EXPECT_FALSE(StartsBusyCursor<KYTDlgVisibilityNotification>(menu));
  EXPECT_TRUE(StartsBusyCursor<KYTDlgVisibilityNotification>(control));
  EXPECT_TRUE(StartsBusyCursor<KYTDlgEscapeNotification>(window));

  prefer("NoBusyCursorOnEscape");
  EXPECT_FALSE(StartsBusyCursor<KYTDlgEscapeNotification>(window));
}

TEST_F(BusyCursorTest, TheVariableTurnsItOff) {
  RUN_WITH_VARIABLES({"KYTDlgNoBusyCursor", "1"});
  EXPECT_FALSE(StartsBusyCursor<KYTDlgPushBActivateNotification>(control));
}

}  // namespace
}  // namespace wexlorn::test
