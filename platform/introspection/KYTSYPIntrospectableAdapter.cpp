#include "platform/introspection/KYTSYPIntrospectableAdapter.h"

#include <utility>

#include "platform/system/Checks.h"

WEXLORN_DEFINE_CLASS_IN(KYTSYPIntrospectableAdapter, KYTISYPIntrospectable, "System")

KYTSYPIntrospectableAdapter::KYTSYPIntrospectableAdapter(Listener listener)
    : _listener(listener ? std::make_shared<const Listener>(std::move(listener)) : nullptr) {}

void KYTSYPIntrospectableAdapter::Attach(KYTBaseUnknown& object, Listener listener) {
  object.AttachExtension(*KYTISYPIntrospectable::MetaObject(), new KYTSYPIntrospectableAdapter(std::move(listener)));
}

void KYTSYPIntrospectableAdapter::DispatchModifyProperty(const KYTString& property, int modified) {
  // Held apart, because the listener may delete the object and this adapter with it.
  const auto listener = _listener;
  if (listener && modified) (*listener)(property);
}

void wexlorn::AnnounceProperty(KYTBaseUnknown& object, const char* property, const char* file, int line) {
  // No reference is taken: it could not be given back to an object that the listener deleted.
  KYTBaseUnknown* introspectable = object.FindInterface(*KYTISYPIntrospectable::MetaObject());
  if (!introspectable) return;
  if (auto* adapter = KYTSysDynamicCast<KYTSYPIntrospectableAdapter>(introspectable->GetImpl(1))) {
    adapter->DispatchModifyProperty(property, 1);
  } else {
    CheckFailure__("Bad Introspectable implementation!", file, line, nullptr);
  }
}
