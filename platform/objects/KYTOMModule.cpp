#include "platform/objects/KYTOMModule.h"

#include <span>

KYTOMModule::KYTOMModule(const KYTOMModuleInfo& info) {
  if (!info.first || !info.last) return;
  for (const KYTOMModuleInfo::Entry entry : std::span(info.first, info.last + 1)) {
    if (entry) entry(this);
  }
}
