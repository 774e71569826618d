#include "platform/introspection/KYTVidAutomationHelperBuilderAbstract.h"

namespace {

KYTVidAutomationHelperBuilderAbstract* installed = nullptr;

}  // namespace

KYTVidAutomationHelperBuilderAbstract* KYTVidAutomationHelperBuilderAbstract::GetBuilder() {
  return installed;
}

void KYTVidAutomationHelperBuilderAbstract::SetBuilder(KYTVidAutomationHelperBuilderAbstract* builder) {
  installed = builder;
}
