// Every kind of combo, in the layout that the dialog version gives the whole process: the newer one by default, the
// older one with DIALOG_VERSION=4, where the system draws texts and values and each palette line has its own height.

#include <vector>

#include "Pages.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

namespace gallery {
namespace {

constexpr int kIconSide = 12;

/// A titled frame for one group of combos, each on a row of its own after its label.
KYTDlgFrame* AddGroup(KYTDlgDialog& page, short column, const char* title) {
  auto* group = new KYTDlgFrame(&page, title, KYTDlgGridLayout);
  group->SetTitle(title);
  group->SetGridConstraints(1, column, 1, 1, KYTDlgGrid4Sides);
  group->SetGridColumnResizable(1, 1);
  return group;
}

KYTDlgCombo* AddCombo(KYTDlgFrame& group, short row, const char* title, KYTULONG64 style) {
  auto* label = new KYTDlgLabel(&group, "Label");
  label->SetTitle(title);
  // A simple combo (no style bit) shows its list under its field, so its label stays level with the field.
  label->SetGridConstraints(row, 0, 1, 1, style == 0 ? KYTDlgGridLeft | KYTDlgGridTop : kBesideField);
  auto* combo = new KYTDlgCombo(&group, title, style);
  combo->SetVisibleTextWidth(16);
  combo->SetGridConstraints(row, 1, 1, 1, KYTDlgGridLeft | KYTDlgGridRight);
  return combo;
}

/// A one-bit picture of 12 by 12 pixels, bottom row first: a disc, or a triangle pointing up.
std::vector<char> MarkerIcon(bool disc) {
  std::vector<char> rows(2 * kIconSide);
  for (int row = 0; row < kIconSide; ++row) {
    unsigned bits = 0;
    for (int column = 0; column < kIconSide; ++column) {
      const int dx = 2 * column - (kIconSide - 1);
      const int dy = 2 * row - (kIconSide - 1);
      const bool lit = disc ? dx * dx + dy * dy <= (kIconSide - 1) * (kIconSide - 1)
                            : 2 * (column > kIconSide / 2 ? kIconSide - 1 - column : column) >= row;
      if (lit) bits |= 0x8000U >> column;
    }
    rows[static_cast<size_t>(2 * row)] = static_cast<char>(bits >> 8);
    rows[static_cast<size_t>(2 * row + 1)] = static_cast<char>(bits & 0xF0);
  }
  return rows;
}

void FillTextCombos(KYTDlgDialog& page) {
  auto& group = *AddGroup(page, 0, "Texts and values");
  auto* finish = AddCombo(group, 0, "Finish", KYTDlgCmbDropDown);
  for (const char* text : {"Polished", "Brushed", "Anodised", "Painted"}) finish->SetLine(KYTUnicodeString(text));
  finish->SetSelect(2);
  auto* name = AddCombo(group, 1, "Part name", KYTDlgCmbDropDown | KYTDlgCmbEntry);
  for (const char* text : {"Bracket", "Hinge", "Housing"}) name->SetLine(KYTUnicodeString(text));
  name->SetField(KYTUnicodeString("Hinge, long"));
  auto* gap = AddCombo(group, 2, "Gap", KYTDlgCmbDropDown | KYTDlgCmbEntry | KYTDlgCmbDouble);
  gap->SetMagnitude(KYTDlgControl::Length);
  for (const double value : {0.0002, 0.0005, 0.001}) gap->SetLine(value);
  gap->SetSelect(1);
  auto* locked = AddCombo(group, 3, "Locked", KYTDlgCmbDropDown);
  locked->SetLine(KYTUnicodeString("Read only"));
  locked->SetSensitivity(KYTDlgDisable);
  auto* units = AddCombo(group, 4, "Unit system", 0);
  for (const char* text : {"Metric", "Imperial", "Mixed"}) units->SetLine(KYTUnicodeString(text));
  units->SetVisibleTextHeight(3);
}

void FillPalettes(KYTDlgDialog& page) {
  auto& group = *AddGroup(page, 1, "Palettes");
  const struct {
    const char* name;
    unsigned char red, green, blue;
  } kColours[] = {{"Signal red", 204, 36, 29}, {"Sky blue", 52, 120, 198}, {"Moss green", 86, 130, 62}};
  auto* named = AddCombo(group, 0, "Colour", KYTDlgCmbColor);
  auto* plain = AddCombo(group, 1, "Swatch", KYTDlgCmbColor);
  for (const auto& colour : kColours) {
    named->SetLine(KYTUnicodeString(colour.name), colour.red, colour.green, colour.blue);
    plain->SetLine(KYTUnicodeString(), colour.red, colour.green, colour.blue);
  }
  plain->SetSelect(2);

  const struct {
    const char* name;
    unsigned short mask, repeat, weight;
  } kLineTypes[] = {
      {"Solid", 0xFFFF, 1, 1}, {"Dashed", 0x0F0F, 1, 1}, {"Dotted", 0x3333, 1, 2}, {"Thick", 0xFFFF, 1, 3}};
  auto* lines = AddCombo(group, 2, "Line type", KYTDlgCmbLineType);
  auto* samples = AddCombo(group, 3, "Sample", KYTDlgCmbLineType);
  for (const auto& type : kLineTypes) {
    lines->SetLine(KYTUnicodeString(type.name), type.mask, type.repeat, type.weight);
    samples->SetLine(KYTUnicodeString(), type.mask, type.repeat, type.weight);
  }
  samples->SetSelect(1);

  auto* markers = AddCombo(group, 4, "Marker", KYTDlgCmbBitmap);
  markers->SetLine(KYTUnicodeString("Disc"), MarkerIcon(true).data(), kIconSide, kIconSide);
  markers->SetLine(KYTUnicodeString("Triangle"), MarkerIcon(false).data(), kIconSide, kIconSide);
  markers->SetLine(KYTUnicodeString("Check mark"), KYTString("I_LookCheckItem"));
}

}  // namespace

void FillComboLayouts(KYTDlgDialog& page) {
  auto* layout = new KYTDlgLabel(&page, "Layout");
  layout->SetTitle(l_KYTDlgVersioning::IsNewComboLayoutActivated()
                       ? "Newer combo layout: run the gallery with DIALOG_VERSION=4 for the older one"
                       : "Older combo layout, of DIALOG_VERSION=4");
  layout->SetGridConstraints(0, 0, 2, 1, KYTDlgGridLeft);
  FillTextCombos(page);
  FillPalettes(page);
  page.SetGridColumnResizable(0, 1);
  page.SetGridColumnResizable(1, 1);
}

}  // namespace gallery
