#pragma once

#include "platform/text/KYTUnicodeString.h"

/// A design, as an outside dialog designer hands it to the preview entry points: an object of the designer's own that
/// answers questions by property path. The entry points only borrow it for the length of a call, and never delete it.
///
/// Paths are 8-bit texts. "/" separates the levels of a nested property ("GridLayoutConstraint/Row"). For a property P,
/// "P/IsDefault" answers "false" when the design changed P; any other answer, an empty one included, leaves P alone.
/// A boolean property is "true" or "false". "/HandleResources" is "true" when texts and icons come from catalogs.
///
/// The entry points call only these nine operations, and rely on their order in the table of virtual functions.
class QZxDevPropertySource {
 public:
  virtual KYTUnicodeString GetString(const char* path) = 0;
  virtual int GetInt(const char* path) = 0;
  /// 0 for false.
  virtual int GetBool(const char* path) = 0;
  virtual float GetFloat(const char* path) = 0;
  virtual double GetDouble(const char* path) = 0;
  /// The number that the converter `QZxDevGet<type>Value` gives for the property's text.
  virtual int GetEnum(const char* path, const char* type) = 0;
  /// The items of a list property; 0 or less for none.
  virtual int GetListCount(const char* path) = 0;
  /// Makes an item, counted from 0, the current level, at which the path "this" reads the item's own value. Its
  /// answer is not used.
  virtual int EnterListItem(const char* path, int index) = 0;
  /// Goes back to the level before the matching `EnterListItem`.
  virtual void LeaveListItem() = 0;

 protected:
  // The designer owns its sources, and the library never deletes one; a virtual destructor would only add slots to
  // the table that the entry points rely on.
  ~QZxDevPropertySource() = default;
};
