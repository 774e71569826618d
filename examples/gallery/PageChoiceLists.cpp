// The widgets from which the user picks: a selector list, the kinds of combo and a tree.

#include "Pages.h"

#include <commctrl.h>

#include <array>
#include <vector>

namespace gallery {
namespace {

constexpr unsigned kLabelSides = KYTDlgGridLeft | KYTDlgGridTop;

void AddLabel(KYTDlgDialog& page, short row, short column, const char* title, unsigned sides = kLabelSides) {
  auto* label = new KYTDlgLabel(&page, "Label");
  label->SetTitle(title);
  label->SetGridConstraints(row, column, 1, 1, sides);
}

// Puts the label in column 1 and the combo in column 2 of the given row, leaving columns 0 and 3
// to the list and the tree.
KYTDlgCombo* AddCombo(KYTDlgDialog& page, short row, const char* title, KYTULONG64 style) {
  // A simple combo (no style bit) shows its list under its field, so its label stays level with the field.
  AddLabel(page, row, 1, title, style == 0 ? kLabelSides : kBesideField);
  auto* combo = new KYTDlgCombo(&page, title, style);
  combo->SetVisibleTextWidth(14);
  combo->SetGridConstraints(row, 2, 1, 1, KYTDlgGridLeft | KYTDlgGridRight);
  return combo;
}

void AddTexts(KYTDlgCombo& combo, std::initializer_list<const char*> texts) {
  for (const char* text : texts) combo.SetLine(KYTUnicodeString(text));
}

constexpr int kIconSide = 12;

/// A one-bit picture of 12 by 12 pixels, bottom row first: a frame, with a cross in it or not.
std::vector<char> FrameIcon(bool crossed) {
  constexpr int kSide = kIconSide;
  // Twelve pixels need two bytes a row, the last four bits being padding, so the picture has 24
  // bytes.
  std::vector<char> rows(2 * kSide);
  for (int row = 0; row < kSide; ++row) {
    // The leftmost pixel is bit 15 and the twelfth is bit 4. 0xFFF0 therefore lights a whole row,
    // and 0x8010 only its two ends.
    unsigned bits = (row == 0 || row == kSide - 1) ? 0xFFF0U : 0x8010U;
    // Lights column row and its mirror image, 11 - row. Row 2 adds 0x2000 and 0x0040 to 0x8010,
    // which makes 0xA050, stored as the bytes 0xA0 and 0x50.
    if (crossed) bits |= (0x8000U >> row) | (0x8000U >> (kSide - 1 - row));
    rows[static_cast<size_t>(2 * row)] = static_cast<char>(bits >> 8);
    rows[static_cast<size_t>(2 * row + 1)] = static_cast<char>(bits & 0xF0);
  }
  return rows;
}

void FillSelectorList(KYTDlgDialog& page) {
  AddLabel(page, 0, 0, "Materials, several at once");
  auto* list = new KYTDlgSelectorList(&page, "Materials", KYTDlgLstMultisel);
  for (const char* text : {"Aluminium 6061", "Brass", "Carbon fibre", "Cast iron", "Copper", "Oak", "Polycarbonate",
                           "Stainless steel 316", "Titanium", "Walnut"}) {
    list->SetLine(KYTUnicodeString(text));
  }
  std::array selected = {2, 7};
  // The lines are added first, so that the chosen indices have something to refer to.
  list->SetSelect(selected.data(), static_cast<int>(selected.size()));
  list->SetVisibleTextWidth(16);
  list->SetVisibleTextHeight(8);
  // Spans rows 1 to 7, the height of the seven combos beside it. A further combo row needs a
  // larger span here and in FillTree.
  list->SetGridConstraints(1, 0, 1, 7, KYTDlgGrid4Sides);
}

void FillCombos(KYTDlgDialog& page) {
  AddLabel(page, 0, 1, "Combos");
  AddTexts(*AddCombo(page, 1, "Finish", KYTDlgCmbDropDown), {"Polished", "Brushed", "Anodised", "Painted"});
  auto* name = AddCombo(page, 2, "Part name", KYTDlgCmbDropDown | KYTDlgCmbEntry);
  AddTexts(*name, {"Bracket", "Hinge", "Housing"});
  // This text is none of the three lines; the entry style gives the combo a field that can hold
  // its own text.
  name->SetField(KYTUnicodeString("Bracket, left"));
  auto* thickness = AddCombo(page, 3, "Thickness", KYTDlgCmbDropDown | KYTDlgCmbEntry | KYTDlgCmbDouble);
  thickness->SetMagnitude(KYTDlgControl::Length);
  // The loop variable is a double, which picks the SetLine overload for numbers instead of the one
  // for texts.
  for (const double value : {0.001, 0.0015, 0.002, 0.003}) thickness->SetLine(value);
  thickness->SetSelect(1);

  auto* colours = AddCombo(page, 4, "Colour", KYTDlgCmbColor);
  const struct {
    const char* name;
    unsigned char red, green, blue;
  } kColours[] = {
      {"Signal red", 204, 36, 29}, {"Sky blue", 52, 120, 198}, {"Moss green", 86, 130, 62}, {"Graphite", 64, 64, 70}};
  for (const auto& colour : kColours)
    colours->SetLine(KYTUnicodeString(colour.name), colour.red, colour.green, colour.blue);
  colours->SetSelect(1);

  auto* lines = AddCombo(page, 5, "Line type", KYTDlgCmbLineType);
  // The mask is a 16-bit pattern: 0xFFFF is solid, 0x0F0F alternates four bits off and four on,
  // and 0x3333 two off and two on. The first and last types differ in weight alone.
  const struct {
    unsigned short mask, repeat, weight;
  } kLineTypes[] = {{0xFFFF, 1, 1}, {0x0F0F, 1, 1}, {0x3333, 1, 2}, {0xFFFF, 1, 3}};
  for (const auto& type : kLineTypes) lines->SetLine(KYTUnicodeString(), type.mask, type.repeat, type.weight);

  auto* icons = AddCombo(page, 6, "Marker", KYTDlgCmbBitmap);
  // The vector that FrameIcon returns lives until the end of this statement, so its pointer is
  // good for the duration of the call.
  icons->SetLine(KYTUnicodeString("Cross"), FrameIcon(true).data(), kIconSide, kIconSide);
  icons->SetLine(KYTUnicodeString("Frame"), FrameIcon(false).data(), kIconSide, kIconSide);
  // Names its picture instead of passing pixels, so it needs no size.
  icons->SetLine(KYTUnicodeString("Check mark"), KYTString("I_LookCheckItem"));

  // Style 0 makes the simple combo, whose list stays open under the field; the height set below
  // gives each of its three texts a line.
  auto* simple = AddCombo(page, 7, "Unit system", 0);
  AddTexts(*simple, {"Metric", "Imperial", "Mixed"});
  simple->SetVisibleTextHeight(3);
}

void FillTree(KYTDlgDialog& page) {
  AddLabel(page, 0, 3, "Assembly");
  auto* tree = new KYTDlgTree(&page, "Assembly");
  tree->SetGridConstraints(1, 3, 1, 7, KYTDlgGrid4Sides);
  // Items need the window, which the first update makes.
  page.AddCallback(tree, tree->GetCreateNotification(), [tree] {
    // A null parent makes a top-level item. Without a colour the item gets 0, which is black. The
    // item is returned so that children can be put under it, which means that a parent has to be
    // inserted before them.
    const auto insert = [tree](const char* text, KYTDlgTreeItem* parent, COLORREF colour = 0) {
      KYTUnicodeString name(text);
      KYTDlgTreeItem* item = tree->InsertItem(name, parent);
      item->SetItemColor(colour);
      return item;
    };
    KYTDlgTreeItem* frame = insert("Frame", nullptr);
    insert("Left rail", frame);
    insert("Right rail", frame, RGB(170, 60, 30));
    KYTDlgTreeItem* drive = insert("Drive", nullptr);
    insert("Motor", drive, RGB(30, 90, 170));
    insert("Gearbox", drive);
    insert("Cover", nullptr, RGB(110, 110, 110));
    // The tree has no call of its own that opens an item, so its window is asked.
    SendMessageW(static_cast<HWND>(tree->GetWindowHandle()), TVM_EXPAND, TVE_EXPAND,
                 reinterpret_cast<LPARAM>(frame->GetNativeEntry()));
    // Comes after the children are inserted, because a tree view does not expand an item that has
    // none.
    SendMessageW(static_cast<HWND>(tree->GetWindowHandle()), TVM_EXPAND, TVE_EXPAND,
                 reinterpret_cast<LPARAM>(drive->GetNativeEntry()));
    tree->SelectItem(drive, 1);
  });
}

}  // namespace

void FillChoiceLists(KYTDlgDialog& page) {
  FillSelectorList(page);
  FillCombos(page);
  FillTree(page);
  // Columns 0 and 3 hold the list and the tree; the labels and combos between them are not made
  // resizable.
  page.SetGridColumnResizable(0, 1);
  page.SetGridColumnResizable(3, 1);
}

}  // namespace gallery
