#include "platform/objects/KYTBaseUnknown.h"

#include <limits>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/objects/KYTFillDictionary.h"
#include "platform/objects/KYTSysWeakRef.h"

/// What few objects need, kept apart so that the others stay small.
struct KYTBaseUnknown::Links {
  struct Extension {
    const KYTMetaClass* offered;
    std::unique_ptr<KYTBaseUnknown> object;
  };

  KYTSysWeakRef* weak = nullptr;
  KYTBaseUnknown* component = nullptr;
  std::vector<Extension> extensions;
};

namespace {

/// The count of an object after its last Release: a destructor may take and drop references without ending it twice.
constexpr ULONG kEnding = std::numeric_limits<ULONG>::max() / 2;

bool IsOnStack(const void* object) {
  ULONG_PTR low = 0;
  ULONG_PTR high = 0;
  GetCurrentThreadStackLimits(&low, &high);
  const auto address = reinterpret_cast<ULONG_PTR>(object);
  return low <= address && address < high;
}

/// An interface cannot be found by name or identifier before its metaclass exists.
void MakeMetaClasses(const KYTBaseUnknown& object) {
  object.GetMetaObject();
}

}  // namespace

WEXLORN_DEFINE_METAOBJECT(KYTBaseUnknown,
                          fct_RetrieveMetaObject("KYTBaseUnknown", KYTMetaClass::Implementation, nullptr,
                                                 KYTMetaClass::kNoClass, "System", sizeof(KYTBaseUnknown)))

KYTBaseUnknown::KYTBaseUnknown() = default;

KYTBaseUnknown::KYTBaseUnknown(const KYTBaseUnknown& /*other*/) {}

KYTBaseUnknown& KYTBaseUnknown::operator=(const KYTBaseUnknown& /*other*/) {
  return *this;
}

KYTBaseUnknown::~KYTBaseUnknown() {
  ExpireWeakReferences();
  // One at a time, as an extension's destructor may still ask the component for another.
  while (_links && !_links->extensions.empty()) {
    const Links::Extension last = std::move(_links->extensions.back());
    _links->extensions.pop_back();
  }
}

const char* KYTBaseUnknown::IsA() const {
  return GetMetaObject()->IsA();
}

int KYTBaseUnknown::IsAKindOf(const char* className) const {
  return GetMetaObject()->IsAKindOf(className);
}

ULONG KYTBaseUnknown::AddRef() {
  if (KYTBaseUnknown* component = Component(); component != this) return component->AddRef();
  return ++_references;
}

ULONG KYTBaseUnknown::Release() {
  if (KYTBaseUnknown* component = Component(); component != this) return component->Release();
  if (const ULONG left = --_references; left != 0) return left;
  _references = kEnding;
  ExpireWeakReferences();
  if (!IsOnStack(this)) delete this;
  return 0;
}

HRESULT KYTBaseUnknown::QueryInterface(const IID& id, void** result) {
  if (!result) return E_POINTER;
  MakeMetaClasses(*Component());
  const KYTMetaClass* wanted = KYTFillDictionary::FindInterface(id);
  KYTBaseUnknown* found = wanted ? FindInterface(*wanted) : nullptr;
  *result = found;
  if (!found) return E_NOINTERFACE;
  found->AddRef();
  return S_OK;
}

KYTBaseUnknown* KYTBaseUnknown::QueryInterface(const char* interfaceName) {
  MakeMetaClasses(*Component());
  const KYTMetaClass* wanted = KYTMetaClass::Find(interfaceName);
  KYTBaseUnknown* found = wanted ? FindInterface(*wanted) : nullptr;
  if (found) found->AddRef();
  return found;
}

KYTBaseUnknown* KYTBaseUnknown::FindInterface(const KYTMetaClass& wanted) {
  KYTBaseUnknown* component = Component();
  if (component->GetMetaObject()->IsAKindOf(wanted)) return component;
  if (component->_links) {
    for (const auto& [offered, object] : std::views::reverse(component->_links->extensions)) {
      if (offered->IsAKindOf(wanted) || object->GetMetaObject()->IsAKindOf(wanted)) return object.get();
    }
  }
  if (component->_expired) return nullptr;
  KYTBaseUnknown* made = KYTFillDictionary::CreateImplementation(wanted, *component);
  if (made != component) component->AttachExtension(wanted, made);
  return made;
}

void KYTBaseUnknown::AttachExtension(const KYTMetaClass& offered, KYTBaseUnknown* extension) {
  KYTBaseUnknown* component = Component();
  if (!extension || extension->Component() == component) return;
  extension->NeedLinks().component = component;
  MakeMetaClasses(*extension);
  component->NeedLinks().extensions.push_back({&offered, std::unique_ptr<KYTBaseUnknown>(extension)});
}

KYTBaseUnknown* KYTBaseUnknown::GetImpl(int implementation) {
  return implementation ? this : Component();
}

int KYTBaseUnknown::IsEqual(const KYTBaseUnknown* other) const {
  return other && other->Component() == Component();
}

KYTSysWeakRef* KYTBaseUnknown::GetComponentWeakRef() {
  KYTBaseUnknown* component = Component();
  if (component->_expired) return new KYTSysWeakRef(nullptr);
  KYTSysWeakRef*& weak = component->NeedLinks().weak;
  if (!weak) weak = new KYTSysWeakRef(component);
  weak->AddRef();
  return weak;
}

void KYTBaseUnknown::ExpireWeakReferences() {
  _expired = true;
  if (!_links || !_links->weak) return;
  _links->weak->_component = nullptr;
  std::exchange(_links->weak, nullptr)->Release();
}

KYTBaseUnknown::Links& KYTBaseUnknown::NeedLinks() {
  if (!_links) _links = std::make_unique<Links>();
  return *_links;
}

KYTBaseUnknown* KYTBaseUnknown::Component() const {
  return _links && _links->component ? _links->component : const_cast<KYTBaseUnknown*>(this);
}

KYTBaseUnknown* KYTSysDynamicCast(const KYTMetaClass* meta, KYTBaseUnknown* object, const char* className) {
  if (!object) return nullptr;
  const int matches = meta ? object->GetMetaObject()->IsAKindOf(*meta) : object->IsAKindOf(className);
  return matches ? object : nullptr;
}
