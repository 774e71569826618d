#pragma once

#include <cstdint>

namespace wexlorn {

/// The class of a letter. A letter is of its own kind and of the kinds of its base classes.
enum class Kind : std::uint32_t {
  Object = 1,

  Window = 2,
  Document = 3,
  Dialog = 4,
  Notify = 5,
  File = 37,
  FugitiveWindow = 50,
  StdMailComposer = 54,

  Box = 6,
  Container = 7,
  Splitter = 8,
  Frame = 11,
  TabContainer = 41,
  TabPage = 42,
  IconBox = 43,
  DrawingArea = 55,

  Bar = 12,
  StatusBar = 13,
  ToolBar = 14,

  Menu = 15,
  BarMenu = 16,
  SubMenu = 17,
  ContextualMenu = 18,

  MenuItem = 19,
  CheckItem = 31,
  PushItem = 32,
  RadioItem = 33,
  SeparatorItem = 34,

  Control = 20,
  Separator = 21,
  Label = 22,
  PushButton = 23,
  RadioButton = 24,
  CheckButton = 25,
  Slider = 26,
  Spinner = 27,
  SelectorList = 28,
  Editor = 29,
  Combo = 30,
  MultiList = 40,
  Progress = 44,
  ScrollBar = 45,
  Tree = 47,
  Smart = 49,

  Decorator = 46,

  // A black box answers all four: the first three name what it hosts.
  ForeignWindow = 36,
  ForeignHost = 38,
  ForeignView = 39,
  BlackBox = 52,
};

/// The kind that `kind` derives from. `Kind::Object` is its own base.
constexpr Kind BaseOf(Kind kind) {
  using enum Kind;
  switch (kind) {
    case Document:
    case Dialog:
    case Notify:
    case File:
    case FugitiveWindow:
    case StdMailComposer: return Window;

    case Container:
    case Splitter:
    case Frame:
    case TabContainer:
    case TabPage:
    case IconBox:
    case DrawingArea: return Box;

    case StatusBar:
    case ToolBar: return Bar;

    case BarMenu:
    case SubMenu:
    case ContextualMenu: return Menu;

    case CheckItem:
    case PushItem:
    case RadioItem:
    case SeparatorItem: return MenuItem;

    case Separator:
    case Label:
    case PushButton:
    case RadioButton:
    case CheckButton:
    case Slider:
    case Spinner:
    case SelectorList:
    case Editor:
    case Combo:
    case MultiList:
    case Progress:
    case ScrollBar:
    case Tree:
    case Smart: return Control;

    case BlackBox: return ForeignView;
    case ForeignView: return ForeignHost;
    case ForeignHost: return ForeignWindow;

    default: return Object;
  }
}

/// A kind together with all its bases, in one word.
class Lineage {
 public:
  constexpr explicit Lineage(Kind kind) {
    for (; kind != Kind::Object; kind = BaseOf(kind)) _bits |= Bit(kind);
  }

  constexpr bool Has(Kind kind) const { return (_bits & Bit(kind)) != 0; }

 private:
  static constexpr std::uint64_t Bit(Kind kind) {
    constexpr std::uint32_t kWordBits = 64;
    const auto id = static_cast<std::uint32_t>(kind);
    return id < kWordBits ? std::uint64_t{1} << id : 0;
  }

  std::uint64_t _bits = Bit(Kind::Object);
};

}  // namespace wexlorn
