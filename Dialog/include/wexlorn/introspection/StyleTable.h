#pragma once

#include "platform/Types.h"
#include "platform/Win32.h"
#include "platform/introspection/BitFields.h"
#include "platform/introspection/KYTSYPDynArray.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

namespace wexlorn {

/// The widget classes that have a style set; `Base` is `KYTDialog`. A class comes after the one it extends.
enum class StyleClass {
  Base,
  Box,
  Window,
  CheckButton,
  Combo,
  ContextualMenu,
  Dialog,
  Document,
  Editor,
  Frame,
  IconBox,
  Label,
  MultiList,
  PushButton,
  RadioButton,
  ScrollBar,
  SelectorList,
  Separator,
  Slider,
  Spinner,
  Splitter,
  SubMenu,
  TabContainer,
  ToolBar,
};

/// The names and bits that one style set knows, those of its bases included.
struct StyleTable {
  /// The table of a class, which lives as long as the process.
  WEXLORN_API static StyleTable& Of(StyleClass styleClass);

  /// The known bits of `value`. Any other bit is reported as a misuse of `operation`.
  WEXLORN_API KYTULONG64 Filter(KYTULONG64 value, const char* operation) const;

  const char* qualifiedName = nullptr;
  KYTULONG64 availableValues = 0;
  BitFieldNames valueToName;
  BitFieldValues nameToValue;
  KYTSYPDynArray<KYTUnicodeString> strings;  ///< One name for each bit, lowest bit first.
};

}  // namespace wexlorn
