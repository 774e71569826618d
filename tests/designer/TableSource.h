#pragma once

// The two halves of an outside dialog designer, as the preview tests play it: a design kept in JSON tables, one for
// each widget, and entry points found in the library by name alone.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/Win32.h"
#include "wexlorn/Wexlorn.h"
#include "wexlorn/designer/QZxDevPropertySource.h"

namespace wexlorn::test {

/// The address of a function that the library exports by that name, or null.
void* Exported(const std::string& name);

/// The same, as a pointer to a function of that type.
template <class Function>
Function* ExportedFunction(const std::string& name) {
  return reinterpret_cast<Function*>(Exported(name));
}

/// One widget's design. A key of its table is a property that the design changed, so that its "/IsDefault" answers
/// "false", unless the table says otherwise; one that it lacks answers "true" there, and empty, 0 or 0.0 itself. A key
/// with a leading "/" belongs to the whole design. Texts are read as numbers the way C reads them, and an integer that
/// does not fit is read as 0.
class TableSource final : public QZxDevPropertySource {
 public:
  explicit TableSource(nlohmann::json table, nlohmann::json design = nlohmann::json::object());

  KYTUnicodeString GetString(const char* path) override;
  int GetInt(const char* path) override;
  int GetBool(const char* path) override;
  float GetFloat(const char* path) override;
  double GetDouble(const char* path) override;
  /// Through the library's converter of the type; 0 for a type that has none.
  int GetEnum(const char* path, const char* type) override;
  int GetListCount(const char* path) override;
  int EnterListItem(const char* path, int index) override;
  void LeaveListItem() override;

  /// Every path asked for, in order, with the operation's name before it: "GetInt Precision".
  std::vector<std::string> asked;

 private:
  /// Null when the path leads nowhere.
  const nlohmann::json* Find(const std::string& path) const;
  std::string Text(const std::string& path) const;

  nlohmann::json _table;
  nlohmann::json _design;
  std::vector<const nlohmann::json*> _levels;
};

/// `QZxDevSimulate<Class>Inst` and then `QZxDevSimulate<Class>Build` with the same design, as the designer does. Null
/// when either is missing.
template <class Widget>
Widget* Preview(const std::string& className, QZxDevPropertySource* source, KYTDialog* father) {
  const auto inst = ExportedFunction<Widget*(QZxDevPropertySource*, KYTDialog*)>("QZxDevSimulate" + className + "Inst");
  const auto build = ExportedFunction<void(Widget*, QZxDevPropertySource*)>("QZxDevSimulate" + className + "Build");
  if (!inst || !build) return nullptr;
  Widget* widget = inst(source, father);
  if (widget) build(widget, source);
  return widget;
}

}  // namespace wexlorn::test
