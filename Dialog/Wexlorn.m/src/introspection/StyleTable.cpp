/*
 * Builds, for each style class, the table that links the names of its bits to their values, and
 * checks style values against it. Definitions states what each class adds and which class it
 * extends; BuildTables turns that into complete tables, with the inherited bits merged in.
 * StyleTable::Of builds them all at its first call and from then on hands out the same shared
 * tables. Filter uses a table's mask to drop the bits that the class does not know.
 */
#include "wexlorn/introspection/StyleTable.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/introspection/Attributes.h"
#include "wexlorn/introspection/StyleBits.h"

namespace wexlorn {
namespace {

// One spelling of a bit, as it appears in texts, with the bits it stands for.
struct NamedBit {
  const char* name;
  KYTULONG64 value;
};

// A style class as declared: only the bits it adds itself, plus the class it extends. Without a
// base, nothing is inherited.
struct Definition {
  StyleClass styleClass;
  const char* qualifiedName;
  std::optional<StyleClass> base;
  std::vector<NamedBit> bits;
};

// Takes the text and the value from the same token, so the two cannot drift apart.
#define BIT(name) {#name, name}

// The order matters: a class must come after its base, because BuildTables looks the base up among
// the tables already made. Base, Box and Window come first since others extend them; Dialog, for
// example, extends Window, which extends Base. A bit may be listed again in a class that also
// inherits it, as KYTDlgGridLayout is in Box.
std::vector<Definition> Definitions() {
  using enum StyleClass;
  return {
      {Base,
       "KYTDialog::Style",
       std::nullopt,
       {BIT(KYTDlgGridLayout), BIT(KYTDlgNoExternResource), BIT(KYTDlgShow), BIT(KYTDlgHide), BIT(KYTDlgEnable),
        BIT(KYTDlgDisable), BIT(KYTDlgUndefined), BIT(KYTDlgDataAdd), BIT(KYTDlgDataModify),
        BIT(KYTDlgPowerInputLink)}},
      {Box, "KYTDlgBox::Style", Base, {BIT(KYTDlgGridLayout)}},
      {Window, "KYTDlgWindow::Style", Base, {BIT(KYTDlgGridLayout), BIT(KYTDlgCtrHorizontal), BIT(KYTDlgCtrVertical)}},
      {CheckButton, "KYTDlgCheckButton::Style", Base, {BIT(KYTDlgBtnNoIndicator)}},
      {Combo,
       "KYTDlgCombo::Style",
       Base,
       {BIT(KYTDlgCmbDropDown), BIT(KYTDlgCmbUpSort), BIT(KYTDlgCmbEntry), BIT(KYTDlgCmbOptionStyle),
        BIT(KYTDlgCmbDouble), BIT(KYTDlgCmbColor), BIT(KYTDlgCmbLineType), BIT(KYTDlgCmbBitmap)}},
      {ContextualMenu, "KYTDlgContextualMenu::Style", Base, {BIT(KYTDlgCtxEmpty)}},
      {Dialog,
       "KYTDlgDialog::Style",
       Window,
       {BIT(KYTDlgWndModal),           BIT(KYTDlgWndHELP),         BIT(KYTDlgWndOK),
        BIT(KYTDlgWndCANCEL),          BIT(KYTDlgWndPREVIEW),      BIT(KYTDlgWndAPPLY),
        BIT(KYTDlgWndCLOSE),           BIT(KYTDlgWndBtnOKCancel),  BIT(KYTDlgWndBtnOKCancelPreview),
        BIT(KYTDlgWndBtnOKApplyClose), BIT(KYTDlgWndBtnWizard),    BIT(KYTDlgWndBtnClose),
        BIT(KYTDlgWndNoButton),        BIT(KYTDlgWndBtnBottom),    BIT(KYTDlgWndTitleBarHelp),
        BIT(KYTDlgWndSmallDecoration), BIT(KYTDlgWndNoDecoration), BIT(KYTDlgWndNoResize),
        BIT(KYTDlgWndAutoResize),      BIT(KYTDlgWndChildMDI),     BIT(KYTDlgWndPointerLocation),
        BIT(KYTDlgWndTopRight),        BIT(KYTDlgWndKeepRatio)}},
      {Document, "KYTDlgDocument::Style", Window, {BIT(KYTDlgWndFrameMDI)}},
      {Editor,
       "KYTDlgEditor::Style",
       Base,
       {BIT(KYTDlgEdtPassword), BIT(KYTDlgEdtMultiline), BIT(KYTDlgEdtWrap), BIT(KYTDlgEdtInteger), BIT(KYTDlgEdtFloat),
        BIT(KYTDlgEdtAlphabetical), BIT(KYTDlgEdtNumerical), BIT(KYTDlgEdtAlphanumerical), BIT(KYTDlgEdtReadOnly),
        BIT(KYTDlgEdtNoScrollBar), BIT(KYTDlgEdtStealFocus), BIT(KYTDlgEdtNoCR)}},
      {Frame, "KYTDlgFrame::Style", Box, {BIT(KYTDlgFraNoTitle), BIT(KYTDlgFraNoFrame), BIT(KYTDlgFraNoMargin)}},
      {IconBox, "KYTDlgIconBox::Style", Box, {BIT(KYTDlgIboxNoHandler), BIT(KYTDlgIboxFullPopup)}},
      {Label,
       "KYTDlgLabel::Style",
       Base,
       {BIT(KYTDlgLabRight), BIT(KYTDlgLabCenter), BIT(KYTDlgLabLeft), BIT(KYTDlgLabFramed)}},
      {MultiList,
       "KYTDlgMultiList::Style",
       Base,
       {BIT(KYTDlgLstMultisel), BIT(KYTDlgLstAutoSort), BIT(KYTDlgLstPerformance)}},
      {PushButton,
       "KYTDlgPushButton::Style",
       Base,
       {BIT(KYTDlgPusRepetitive), BIT(KYTDlgPusNoShadow), BIT(KYTDlgBtnIconAndText)}},
      {RadioButton,
       "KYTDlgRadioButton::Style",
       Base,
       {BIT(KYTDlgLabLeftTEXT), BIT(KYTDlgBtnNoIndicator), BIT(KYTDlgBtnIconAndText)}},
      {ScrollBar, "KYTDlgScrollBar::Style", Base, {BIT(KYTDlgCtrHorizontal), BIT(KYTDlgCtrVertical)}},
      {SelectorList,
       "KYTDlgSelectorList::Style",
       Base,
       {BIT(KYTDlgLstMultisel), BIT(KYTDlgLstAutoSort), BIT(KYTDlgLstPerformance)}},
      {Separator,
       "KYTDlgSeparator::Style",
       Base,
       {BIT(KYTDlgCtrHorizontal), BIT(KYTDlgCtrVertical), BIT(KYTDlgSldNoValue)}},
      {Slider, "KYTDlgSlider::Style", Base, {BIT(KYTDlgCtrHorizontal), BIT(KYTDlgCtrVertical), BIT(KYTDlgSldNoValue)}},
      {Spinner, "KYTDlgSpinner::Style", Base, {BIT(KYTDlgSpnEntry), BIT(KYTDlgSpnUserIncrement)}},
      {Splitter, "KYTDlgSplitter::Style", Box, {BIT(KYTDlgSplResizeFirstPane)}},
      {SubMenu, "KYTDlgSubMenu::Style", Base, {BIT(KYTDlgMnuPinnable), BIT(KYTDlgMnuHelp), BIT(KYTDlgMnuWorkBench)}},
      {TabContainer, "KYTDlgTabContainer::Style", Box, {BIT(KYTDlgFraNoTitle)}},
      {ToolBar,
       "KYTDlgToolBar::Style",
       Base,
       {BIT(KYTDlgTlbDockOnTop), BIT(KYTDlgTlbDockOnBottom), BIT(KYTDlgTlbDockOnLeft), BIT(KYTDlgTlbDockOnRight),
        BIT(KYTDlgTlbUnDock), BIT(KYTDlgTlbIconBox), BIT(KYTDlgTlbDockableFrame)}},
  };
}

#undef BIT

// Where both name a bit, the base's name is the one written; both names are read.
void Inherit(StyleTable& table, const StyleTable& base) {
  // The base's entries go in after the class's own, and that order decides which name is written
  // for a shared value. The base table already holds what it inherited itself, so one step is
  // enough: Dialog receives the bits of Base through Window.
  for (const auto& [value, name] : base.valueToName) table.valueToName.Insert(value, name);
  for (const auto& [name, value] : base.nameToValue) table.nameToValue.Insert(name, value);
  table.availableValues |= base.availableValues;
}

// Has the library write all available bits as one text and splits that at the separator, so the
// list spells the names just as a written style does.
void ListStrings(StyleTable& table) {
  KYTUnicodeString names;
  KYTSYPBitFieldGetStringFromValue_KYTULONG64(table.valueToName, table.availableValues, names);
  KYTSYPPutMembersInArray(names, table.strings, kBitFieldSeparator);
}

// Makes the tables in the order of the definitions, each one complete before the next is begun.
std::map<StyleClass, StyleTable> BuildTables() {
  std::map<StyleClass, StyleTable> tables;
  for (const Definition& definition : Definitions()) {
    // References into a std::map stay valid when further entries are added, so the table can be
    // filled in place.
    StyleTable& table = tables[definition.styleClass];
    table.qualifiedName = definition.qualifiedName;
    for (const auto& [name, value] : definition.bits) {
      table.valueToName.Insert(value, name);
      table.nameToValue.Insert(name, value);
      // Collects the mask that Filter applies later; a bit left out here would be stripped from
      // every value of the class.
      table.availableValues |= value;
    }
    // A base defined later than its derived class would make at() throw here, at the first use of
    // any style.
    if (definition.base) Inherit(table, tables.at(*definition.base));
    // Must come after Inherit, or the list would lack the inherited names.
    ListStrings(table);
  }
  return tables;
}

}  // namespace

StyleTable& StyleTable::Of(StyleClass styleClass) {
  // Never freed: static objects of other modules may hold styles.
  static auto* const tables = new auto(BuildTables());
  // The tables are built once, even if several threads ask at the same moment. The reference is to
  // the shared table, so a change made through it is seen by every user of that class. A style
  // class without a definition makes at() throw.
  return tables->at(styleClass);
}

// Reports a value with unknown bits, naming the style and the operation, and returns only the bits
// the class knows. If the available bits are 7 and the value is 10, the result is 2: bit 8 is
// dropped and bit 2 stays.
KYTULONG64 StyleTable::Filter(KYTULONG64 value, const char* operation) const {
  if (!KYTSYPBitFieldCheckValid_KYTULONG64(availableValues, value)) {
    KYTSYPBitFieldAssertValueInput_KYTULONG64(value, qualifiedName, operation);
  }
  return value & availableValues;
}

}  // namespace wexlorn
