#pragma once

#include <concepts>

#include "platform/Api.h"
#include "platform/objects/KYTBaseUnknown.h"
#include "platform/objects/Ref.h"

/// Tells subscribers that something happened. Its class names the event: a subscription made with one instance hears
/// every instance of exactly that class, so each subclass declares its own metaclass.
class WEXLORN_PLATFORM_API KYTNotification : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  /// Whatever the argument, sending a notification never deletes it; see KYTCleaner.
  explicit KYTNotification(int /*lifetime*/ = 0) {}

  /// Makes this the instance that FromClassName answers for its class, for as long as it lives.
  void Share();

  /// The shared instance of the class; else a new one, when the class is defined with WEXLORN_DEFINE_NOTIFICATION and
  /// can be made without arguments; else null.
  static wexlorn::Ref<KYTNotification> FromClassName(const char* className);
};

namespace wexlorn {

/// Lets KYTNotification::FromClassName make one class while its module is loaded.
class WEXLORN_PLATFORM_API NotificationMaker {
 public:
  using Function = KYTNotification* (*)();

  NotificationMaker(const char* className, Function make);
  ~NotificationMaker();
  NotificationMaker(const NotificationMaker&) = delete;
  NotificationMaker& operator=(const NotificationMaker&) = delete;

  template <class Notification>
  static KYTNotification* Make() {
    if constexpr (std::default_initializable<Notification>) return new Notification;
    return nullptr;
  }

 private:
  const char* _className;
};

/// Makes the metaclass of a named event, a notification class that has no instances, and answers its lasting name.
WEXLORN_PLATFORM_API const char* DeclareEvent(const char* name, const char* framework = "Dialog");

}  // namespace wexlorn

/// WEXLORN_DEFINE_CLASS for a direct subclass of KYTNotification, which can then be made from its name.
#define WEXLORN_DEFINE_NOTIFICATION(Class) WEXLORN_DEFINE_NOTIFICATION_IN(Class, "Dialog")

#define WEXLORN_DEFINE_NOTIFICATION_IN(Class, framework)     \
  WEXLORN_DEFINE_CLASS_IN(Class, KYTNotification, framework) \
  static const wexlorn::NotificationMaker kMakerOf##Class(#Class, &wexlorn::NotificationMaker::Make<Class>);
