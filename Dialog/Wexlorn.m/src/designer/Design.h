#pragma once

#include <initializer_list>
#include <string>

#include "platform/Types.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/designer/QZxDevPropertySource.h"

namespace wexlorn::designer {

/// The questions that the preview entry points ask of a designer's property source, by what they mean.
class Design {
 public:
  explicit Design(QZxDevPropertySource& source) : _source(source) {}

  /// Whether the design changed the property: its "/IsDefault" answers exactly "false".
  bool Changed(const char* property) const { return Text(property + std::string("/IsDefault")) == L"false"; }
  /// Whether the design changed any of them, asked in turn until one answers.
  bool AnyChanged(std::initializer_list<const char*> properties) const {
    for (const char* property : properties) {
      if (Changed(property)) return true;
    }
    return false;
  }
  /// Only the exact text "true" counts as set.
  bool IsSet(const char* path) const { return Text(path) == L"true"; }
  bool Is(const char* path, const wchar_t* text) const { return Text(path) == text; }
  bool IsEmpty(const char* path) const { return Text(path).IsEmpty(); }
  /// Texts and icons come from catalogs.
  bool HandlesResources() const { return IsSet("/HandleResources"); }

  KYTUnicodeString Text(const char* path) const { return _source.GetString(path); }
  KYTUnicodeString Text(const std::string& path) const { return Text(path.c_str()); }
  /// The 8-bit form, as names and catalog keys are.
  KYTString Name(const char* path) const { return Text(path).ToKYTString(); }
  int Int(const char* path) const { return _source.GetInt(path); }
  /// 16 bits, as grid places and spans are.
  short Short(const char* path) const { return static_cast<short>(Int(path)); }
  int Bool(const char* path) const { return _source.GetBool(path); }
  float Float(const char* path) const { return _source.GetFloat(path); }
  double Double(const char* path) const { return _source.GetDouble(path); }
  KYTULONG64 Enum(const char* path, const char* type) const {
    return static_cast<unsigned int>(_source.GetEnum(path, type));
  }

  /// Calls `take` at the level of each item of a list, whose count is asked afresh before each.
  template <class Take>
  void ForEachItem(const char* list, Take take) const {
    for (int index = 0; index < _source.GetListCount(list); ++index) {
      _source.EnterListItem(list, index);
      take();
      _source.LeaveListItem();
    }
  }

  /// Hands a changed integer property to a setter of the widget, whose answer is not used.
  template <class Widget, class Result>
  void TakeInt(Widget& widget, const char* property, Result (Widget::*set)(int)) const {
    if (Changed(property)) (widget.*set)(Int(property));
  }

 private:
  QZxDevPropertySource& _source;
};

}  // namespace wexlorn::designer
