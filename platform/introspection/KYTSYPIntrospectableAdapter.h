#pragma once

#include <functional>
#include <memory>

#include "platform/Api.h"
#include "platform/introspection/KYTISYPIntrospectable.h"
#include "platform/text/KYTString.h"

/// Hears of the properties that an object's setters store.
///
///     KYTSYPIntrospectableAdapter::Attach(*button, [](const KYTString& property) { Refresh(property); });
class WEXLORN_PLATFORM_API KYTSYPIntrospectableAdapter : public KYTISYPIntrospectable {
  WEXLORN_DECLARE_CLASS;

  using Listener = std::function<void(const KYTString& property)>;

  explicit KYTSYPIntrospectableAdapter(Listener listener = {});

  /// Gives `object` an adapter, which dies with it and supersedes any earlier one. The listener may delete the object.
  /// A subclass is attached with `KYTBaseUnknown::AttachExtension`.
  static void Attach(KYTBaseUnknown& object, Listener listener);

  /// Tells the listener, when `modified` is non-zero.
  virtual void DispatchModifyProperty(const KYTString& property, int modified);

 private:
  std::shared_ptr<const Listener> _listener;
};

namespace wexlorn {

/// Tells the object's adapter that a property was stored. Without an adapter it does nothing and allocates nothing. An
/// adapter of the wrong class is reported as a programming error of `file` and `line`, the caller's unless given.
WEXLORN_PLATFORM_API void AnnounceProperty(KYTBaseUnknown& object, const char* property,
                                           const char* file = __builtin_FILE_NAME(), int line = __builtin_LINE());

}  // namespace wexlorn
