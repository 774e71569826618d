#pragma once

#include "platform/commands/KYTBeginNotification.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/Notifications.h"

namespace wexlorn {

/// The pool's place for one notification class.
template <class Notification>
struct PoolSlot {
  // Replay finds the instance again by its class name.
  PoolSlot() { instance.Share(); }

  Notification instance;
};

}  // namespace wexlorn

#define WEXLORN_POOL_SLOT(Class, Data) , wexlorn::PoolSlot<Class>

/// What all widgets share while the application runs: one instance of each notification, and the standard texts.
class WEXLORN_API l_KYTDlgStatic : wexlorn::PoolSlot<KYTBeginNotification> WEXLORN_POOLED_NOTIFICATIONS(
                                       WEXLORN_POOL_SLOT) {
 public:
  struct DialogTexts {
    KYTUnicodeString ok, cancel, preview, apply, reset, close, help, longHelpMoreInfo, previous, next, finish;
  };

  /// The help of the entries in the main window's system menu.
  struct SystemMenuHelp {
    KYTUnicodeString size, move, minimize, maximize, nextWindow, previousWindow, close, restore, taskList;
  };

  l_KYTDlgStatic();
  ~l_KYTDlgStatic();
  l_KYTDlgStatic(const l_KYTDlgStatic&) = delete;
  l_KYTDlgStatic& operator=(const l_KYTDlgStatic&) = delete;

  template <class Notification>
  Notification& Get() {
    return wexlorn::PoolSlot<Notification>::instance;
  }

  KYTUnicodeString acceleratorText;
  KYTUnicodeString emptyInputText;
  DialogTexts dialogTexts;
  SystemMenuHelp systemMenuHelp;
};

#undef WEXLORN_POOL_SLOT

/// The pool. Null before start-up and after the end of the application.
extern WEXLORN_API l_KYTDlgStatic* Static;

namespace wexlorn {

/// The shared instance of a notification class; null while there is no pool.
template <class Notification>
Notification* Pooled() {
  return Static ? &Static->Get<Notification>() : nullptr;
}

/// Whether `notification` is of one of the classes. Null is of none.
template <class... Classes>
bool IsOneOf(const KYTNotification* notification) {
  return notification && ((notification->GetMetaObject() == Classes::MetaObject()) || ...);
}

}  // namespace wexlorn
