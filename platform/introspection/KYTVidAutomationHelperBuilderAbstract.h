#pragma once

#include "platform/Api.h"

class KYTBaseUnknown;

/// What the automation tooling of another module offers to learn which object the user points at. The tooling
/// installs its builder; the toolkit hands it the hovered objects when a developer asks for that.
class WEXLORN_PLATFORM_API KYTVidAutomationHelperBuilderAbstract {
 public:
  virtual ~KYTVidAutomationHelperBuilderAbstract() = default;

  /// The installed builder, or null.
  static KYTVidAutomationHelperBuilderAbstract* GetBuilder();
  /// Installs a builder, which its caller keeps alive; null removes it.
  static void SetBuilder(KYTVidAutomationHelperBuilderAbstract* builder);

  /// The object that the user now points at.
  virtual void DescribeObject(KYTBaseUnknown* object) = 0;
};
