#include "platform/objects/KYTMetaClass.h"

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/objects/NameMap.h"

namespace {

using IdBits = std::array<std::uint64_t, 2>;

struct Registry {
  std::recursive_mutex mutex;
  wexlorn::NameMap<KYTMetaClass> byName;
  std::map<IdBits, const KYTMetaClass*> byId;
};

Registry& TheRegistry() {
  static auto* const registry = new Registry;
  return *registry;
}

/// Two rounds of FNV-1a.
GUID IdFromName(std::string_view name) {
  constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
  constexpr std::uint64_t kPrime = 0x100000001B3;
  IdBits bits{};
  std::uint64_t hash = kOffsetBasis;
  for (std::uint64_t& half : bits) {
    for (const unsigned char byte : name) hash = (hash ^ byte) * kPrime;
    half = hash;
  }
  return std::bit_cast<GUID>(bits);
}

const KYTMetaClass* Retrieve(const char* name, KYTMetaClass::Kind kind, const KYTMetaClass* base,
                             const char* extendedClass, const char* framework, std::size_t size, const GUID& id) {
  const qzy::internal::om_guard guard;
  Registry& registry = TheRegistry();
  const auto [entry, added] = registry.byName.try_emplace(name, name, kind, base, extendedClass, framework, size, id);
  if (added) registry.byId.emplace(std::bit_cast<IdBits>(id), &entry->second);
  return &entry->second;
}

}  // namespace

KYTMetaClass::KYTMetaClass(const char* name, Kind kind, const KYTMetaClass* base, const char* extendedClass,
                           const char* framework, std::size_t size, const GUID& id)
    : _name(name),
      _kind(kind),
      _base(base),
      _extendedClass(extendedClass ? extendedClass : kNoClass),
      _framework(framework ? framework : ""),
      _size(size),
      _id(id) {}

const KYTMetaClass* KYTMetaClass::Find(const char* name) {
  if (!name) return nullptr;
  const qzy::internal::om_guard guard;
  const auto found = TheRegistry().byName.find(std::string_view(name));
  return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const KYTMetaClass* KYTMetaClass::Find(const GUID& id) {
  const qzy::internal::om_guard guard;
  const auto found = TheRegistry().byId.find(std::bit_cast<IdBits>(id));
  return found == TheRegistry().byId.end() ? nullptr : found->second;
}

int KYTMetaClass::IsAKindOf(const char* name) const {
  if (!name) return 0;
  const std::string_view wanted(name);
  for (const KYTMetaClass* meta = this; meta; meta = meta->_base) {
    if (meta->_name == wanted) return 1;
  }
  return 0;
}

int KYTMetaClass::IsAKindOf(const KYTMetaClass& other) const {
  for (const KYTMetaClass* meta = this; meta; meta = meta->_base) {
    if (meta == &other) return 1;
  }
  return 0;
}

namespace qzy::internal {

om_guard::om_guard() {
  TheRegistry().mutex.lock();
}

om_guard::~om_guard() {
  TheRegistry().mutex.unlock();
}

const KYTMetaClass* fct_RetrieveMetaObject(const char* name, int kind, const KYTMetaClass* base,
                                           const char* extendedClass, const char* framework, std::size_t size) {
  return Retrieve(name, static_cast<KYTMetaClass::Kind>(kind), base, extendedClass, framework, size, IdFromName(name));
}

const KYTMetaClass* fct_InitMetaObjectItf(const IID& id, const KYTMetaClass* base, const char* name,
                                          const char* framework) {
  return Retrieve(name, KYTMetaClass::Interface, base, KYTMetaClass::kNoClass, framework, 0, id);
}

}  // namespace qzy::internal
