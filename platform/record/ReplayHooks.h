#pragma once

#include "platform/Api.h"

/// The block that the replay is about to run.
class KYTRecordBlock {
 public:
  virtual ~KYTRecordBlock() = default;

  /// The class of the recorded notification; "KYTMotionEvent" for a mouse motion.
  virtual const char* GetKind() const = 0;

  /// A short name of the sender, made of letters, digits and "_" so that it can go into a file name.
  virtual const char* GetName() const = 0;
};

namespace wexlorn {

/// What the replay calls in the toolkit before each block, in this order. Any of them may be null.
struct ReplayHooks {
  void (*onReplayNotification)(void* engine, KYTRecordBlock* block) = nullptr;
  bool (*isEasyWarningDisplayed)() = nullptr;

  /// Not called when `isEasyWarningDisplayed` answers false.
  void (*destroyEasyWarning)(const char* notificationClass) = nullptr;
};

/// May be called during static initialisation. A module that unloads must take its hooks back.
WEXLORN_PLATFORM_API void SetReplayHooks(const ReplayHooks& hooks);

}  // namespace wexlorn
