#include "platform/objects/KYTNotification.h"

#include <string_view>

#include "platform/objects/NameMap.h"

using qzy::internal::om_guard;
using wexlorn::NotificationMaker;
using wexlorn::Ref;

namespace {

struct Source {
  wexlorn::WeakRef<KYTNotification> shared;
  NotificationMaker::Function make = nullptr;
};

wexlorn::NameMap<Source>& Sources() {
  static auto* const sources = new wexlorn::NameMap<Source>;
  return *sources;
}

Source FindSource(std::string_view className) {
  const om_guard guard;
  const auto found = Sources().find(className);
  return found == Sources().end() ? Source() : found->second;
}

}  // namespace

WEXLORN_DEFINE_CLASS_IN(KYTNotification, KYTBaseUnknown, "System")

void KYTNotification::Share() {
  const char* className = IsA();
  const om_guard guard;
  Sources()[className].shared = this;
}

Ref<KYTNotification> KYTNotification::FromClassName(const char* className) {
  if (!className) return {};
  const Source source = FindSource(className);
  if (source.shared) return source.shared.Lock();
  return Ref<KYTNotification>::Adopt(source.make ? source.make() : nullptr);
}

NotificationMaker::NotificationMaker(const char* className, Function make) : _className(className) {
  const om_guard guard;
  Sources()[className].make = make;
}

NotificationMaker::~NotificationMaker() {
  const om_guard guard;
  Sources()[_className].make = nullptr;
}

const char* wexlorn::DeclareEvent(const char* name, const char* framework) {
  return qzy::internal::fct_RetrieveMetaObject(name, KYTMetaClass::Implementation, KYTNotification::MetaObject(),
                                               KYTMetaClass::kNoClass, framework, sizeof(KYTNotification))
      ->IsA();
}
