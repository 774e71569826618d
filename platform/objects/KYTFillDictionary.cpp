#include "platform/objects/KYTFillDictionary.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/objects/NameMap.h"
#include "platform/system/Modules.h"

using qzy::internal::om_guard;

namespace {

struct Dictionary {
  /// By interface, then by the name of the class that offers it.
  std::unordered_map<const KYTMetaClass*, wexlorn::NameMap<KYTFillDictionary::InterfaceCreator>> implementations;
  wexlorn::NameMap<KYTFillDictionary::NamedCreator> creators;
  std::vector<std::pair<IID, const KYTMetaClass*>> identifiers;
};

Dictionary& TheDictionary() {
  static auto* const dictionary = new Dictionary;
  return *dictionary;
}

KYTFillDictionary::InterfaceCreator FindInterfaceCreator(const KYTMetaClass& offered, const KYTMetaClass* meta) {
  const om_guard guard;
  const auto classes = TheDictionary().implementations.find(&offered);
  if (classes == TheDictionary().implementations.end()) return nullptr;
  for (; meta; meta = meta->GetBaseClass()) {
    const auto found = classes->second.find(std::string_view(meta->IsA()));
    if (found != classes->second.end()) return found->second;
  }
  return nullptr;
}

}  // namespace

void KYTFillDictionary::Register(const KYTMetaClass* implementation, const KYTMetaClass* offered,
                                 InterfaceCreator creator) {
  if (!implementation || !offered) return;
  if (!creator) creator = std::identity();
  const bool extends = implementation->GetKind() == KYTMetaClass::DataExtension;
  const char* className = extends ? implementation->GetExtendedClass() : implementation->IsA();
  const om_guard guard;
  TheDictionary().implementations[offered][className] = std::move(creator);
}

void KYTFillDictionary::Register(const char* className, NamedCreator creator) {
  if (!className) return;
  const om_guard guard;
  TheDictionary().creators[className] = std::move(creator);
}

void KYTFillDictionary::Register(const IID& id, const KYTMetaClass* identified) {
  const om_guard guard;
  auto& identifiers = TheDictionary().identifiers;
  identifiers.emplace(identifiers.begin(), id, identified);
}

const KYTMetaClass* KYTFillDictionary::FindInterface(const IID& id) {
  const om_guard guard;
  for (const auto& [registered, identified] : TheDictionary().identifiers) {
    if (IsEqualGUID(registered, id)) return identified;
  }
  return KYTMetaClass::Find(id);
}

KYTBaseUnknown* KYTFillDictionary::CreateImplementation(const KYTMetaClass& offered, KYTBaseUnknown& component) {
  const InterfaceCreator creator = FindInterfaceCreator(offered, component.GetMetaObject());
  return creator ? creator(&component) : nullptr;
}

KYTFillDictionary::NamedCreator KYTFillDictionary::FindCreator(const char* className) {
  if (!className) return nullptr;
  const om_guard guard;
  const auto found = TheDictionary().creators.find(std::string_view(className));
  return found == TheDictionary().creators.end() ? nullptr : found->second;
}

KYTBaseUnknown* ToCreateBOA(KYTBaseUnknown* object, KYTBaseUnknown* outer, const KYTMetaClass* implementation,
                            const IID& id, KYTBaseUnknown* (*create)()) {
  if (KYTSysDynamicCast(implementation, object, nullptr)) return object;
  KYTBaseUnknown* component = outer ? outer : object;
  const KYTMetaClass* offered = KYTFillDictionary::FindInterface(id);
  if (!component || !offered || !create) return nullptr;
  KYTBaseUnknown* adapter = create();
  component->AttachExtension(*offered, adapter);
  return adapter;
}

KYTBaseUnknown* KYTCreateExternalObject(const char* className, const char* /*unused*/, const char* module,
                                        void* argument) {
  if (!className) return nullptr;
  if (const auto creator = KYTFillDictionary::FindCreator(className)) return creator(argument);
  HMODULE loaded = wexlorn::LoadSharedModule(module);
  if (const auto creator = KYTFillDictionary::FindCreator(className)) return creator(argument);
  const std::string entry = std::string("fctCreate") + className;
  const auto exported = wexlorn::FindExport<KYTBaseUnknown*(void*)>(loaded, entry.c_str());
  return exported ? exported(argument) : nullptr;
}
