#include "tests/random/Tables.h"

namespace wexlorn::test::random {
namespace {

constexpr std::array kIcons = {"", "I_LookCheckItem", "I_CursorCross", "NoSuchIcon", "folder\\name", "I_"};

KYTString AnyIcon(Driver& driver) {
  return driver.random().Pick(kIcons);
}

}  // namespace

std::span<const Operation> CommonOperations() {
  static const std::vector<Operation> operations = {
      Do<KYTDialog>("SetTitle", [](Driver& d, KYTDialog& w) { w.SetTitle(d.random().Text()); }),
      Do<KYTDialog>("SetHelp", [](Driver& d, KYTDialog& w) { w.SetHelp(d.random().Text()); }),
      Do<KYTDialog>("SetShortHelp", [](Driver& d, KYTDialog& w) { w.SetShortHelp(d.random().Text()); }),
      Do<KYTDialog>("SetLongHelp", [](Driver& d, KYTDialog& w) { w.SetLongHelp(d.random().Text()); }),
      Do<KYTDialog>("SetSensitivity", [](Driver& d, KYTDialog& w) { w.SetSensitivity(d.random().Sensitivity()); }),
      Do<KYTDialog>("SetRectDimensions",
                    [](Driver& d, KYTDialog& w) {
                      Values& v = d.random();
                      w.SetRectDimensionsEx(v.Size(), v.Size(), v.Size(), v.Size(), v.Chance(0.5));
                    }),
      Do<KYTDialog>("SetRectPosition",
                    [](Driver& d, KYTDialog& w) { w.SetRectPosition(d.random().Size(), d.random().Size()); }),
      Do<KYTDialog>("SetGridConstraints",
                    [](Driver& d, KYTDialog& w) {
                      Values& v = d.random();
                      w.SetGridConstraints(static_cast<short>(v.Index(4)), static_cast<short>(v.Index(4)),
                                           static_cast<short>(v.Between(-1, 3)), static_cast<short>(v.Between(-1, 3)),
                                           static_cast<unsigned>(v.Between(0, 0xff)));
                    }),
      Do<KYTDialog>("SetIconName", [](Driver& d, KYTDialog& w) { w.SetIconName(AnyIcon(d), AnyIcon(d)); }),
      Do<KYTDialog>("SetAcceleratorString",
                    [](Driver& d, KYTDialog& w) {
                      w.SetAcceleratorString(d.random().Chance(0.5) ? KYTUnicodeString("Ctrl+Shift+F")
                                                                    : d.random().Text());
                    }),
      Do<KYTDialog>("SetAccelerator",
                    [](Driver& d, KYTDialog& w) { w.SetAccelerator(static_cast<unsigned long>(d.random().Size())); }),
      Do<KYTDialog>("RemoveAccelerator", [](Driver&, KYTDialog& w) { w.RemoveAccelerator(); }),
      Do<KYTDialog>("SetMnemonic",
                    [](Driver& d, KYTDialog& w) {
                      w.SetMnemonic(KYTUnicodeChar(static_cast<wchar_t>(d.random().Between(0, 0xffff))));
                    }),
      Do<KYTDialog>("SetCursor",
                    [](Driver& d, KYTDialog& w) { w.SetCursor(static_cast<unsigned long>(d.random().Index(70))); }),
      Do<KYTDialog>("ResetCursor", [](Driver&, KYTDialog& w) { w.ResetCursor(); }),
      Do<KYTDialog>("SetStatusBarText", [](Driver& d, KYTDialog& w) { w.SetStatusBarText(d.random().Text()); }),
      Do<KYTDialog>("SetPowerInputLink",
                    [](Driver& d, KYTDialog& w) { w.SetPowerInputLink(d.random().Between(0, 1)); }),
      Do<KYTDialog>("GetChildFromChildNumber",
                    [](Driver& d, KYTDialog& w) {
                      std::ignore = w.GetChildFromChildNumber(d.random().Index(w.GetChildCount()));
                    }),
      Do<KYTDialog>("GetChildNumberFromChild",
                    [](Driver& d, KYTDialog& w) { std::ignore = w.GetChildNumberFromChild(d.AnyWidget()); }),
      Do<KYTDialog>("Refresh", [](Driver&, KYTDialog& w) { w.Refresh(); }),
      Do<KYTDialog>("Activate", [](Driver&, KYTDialog& w) { w.Activate(nullptr, nullptr); }),
      Do<KYTDialog>("Desactivate", [](Driver&, KYTDialog& w) { w.Desactivate(nullptr, nullptr); }),
  };
  return operations;
}

}  // namespace wexlorn::test::random
