// Multi-column lists: a sortable table with an editable column, and two lists that sort and scroll as one.

#include <array>
#include <cstdio>
#include <string>

#include "examples/gallery/Pages.h"

namespace gallery {
namespace {

constexpr std::array kMaterials = {"Steel", "Aluminium", "Copper", "Titanium", "Brass", "Nickel", "Zinc", "Tin"};
constexpr std::array kFinishes = {"Brushed", "Polished", "Painted", "Anodised", "Raw"};
constexpr int kParts = 300;

std::string Number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

KYTDlgMultiList* AddList(KYTDlgDialog& page, short row, short column, short span, KYTULONG64 style,
                         std::initializer_list<KYTUnicodeString> titles) {
  auto* list = new KYTDlgMultiList(&page, "List", style);
  std::vector<KYTUnicodeString> names(titles);
  list->SetColumnTitles(static_cast<int>(names.size()), names.data());
  list->SetGridConstraints(row, column, span, 1, KYTDlgGrid4Sides);
  return list;
}

}  // namespace

void FillLists(KYTDlgDialog& page) {
  page.SetGridRowResizable(1, 1);
  page.SetGridColumnResizable(0, 1);
  page.SetGridColumnResizable(1, 1);

  auto* title = new KYTDlgLabel(&page, "Title");
  title->SetTitle("Parts: click a title to sort, click a selected note to edit it");
  title->SetGridConstraints(0, 0, 2, 1, KYTDlgGridLeft);

  auto* parts = AddList(page, 1, 0, 2, KYTDlgLstAutoSort | KYTDlgLstMultisel,
                        {"Part", "Material", "Mass (kg)", "Finish", "Note"});
  for (int part = 0; part < kParts; ++part) {
    parts->SetColumnItem(0, KYTUnicodeString("P-" + std::to_string(1000 + (part * 37) % kParts)));
    parts->SetColumnItem(1, kMaterials[static_cast<size_t>(part) % kMaterials.size()]);
    parts->SetColumnItem(2, KYTUnicodeString(Number(0.05 + (part * 7919 % 1000) / 97.0, 2)));
    parts->SetColumnItem(3, kFinishes[static_cast<size_t>(part) % kFinishes.size()]);
    parts->SetColumnItem(4, part % 9 == 0 ? "Check tolerance" : "");
  }
  parts->SetColumnSortMethod(2, KYTDlgLstNumericSort);
  parts->SetColumnEditable(4, 1);
  parts->SetColumnTextWidth(4, 14);
  parts->SetVisibleLineCount(12);
  parts->SetVisibleColumnCount(4);
  int selected[] = {3, 4};
  parts->SetSelect(selected, 2);

  auto* pairs = new KYTDlgLabel(&page, "Pairs");
  pairs->SetTitle("Synchronised: sorting or scrolling one moves the other");
  pairs->SetGridConstraints(2, 0, 2, 1, KYTDlgGridLeft);

  auto* names = AddList(page, 3, 0, 1, KYTDlgLstAutoSort, {"Assembly", "Level"});
  auto* costs = AddList(page, 3, 1, 1, KYTDlgLstAutoSort, {"Cost", "Supplier"});
  constexpr std::array kSuppliers = {"North Works", "Delta Cast", "Ridge Tools", "Harbour Metal"};
  for (int line = 0; line < 40; ++line) {
    names->SetColumnItem(0, KYTUnicodeString("Assembly " + std::to_string(line * 13 % 40 + 1)));
    names->SetColumnItem(1, KYTUnicodeString(std::to_string(line % 4 + 1)));
    costs->SetColumnItem(0, KYTUnicodeString(Number(12.5 + (line * 61 % 40) * 3.25, 2)));
    costs->SetColumnItem(1, kSuppliers[static_cast<size_t>(line) % kSuppliers.size()]);
  }
  costs->SetColumnSortMethod(0, KYTDlgLstNumericSort);
  for (KYTDlgMultiList* list : {names, costs}) {
    list->SetVisibleLineCount(6);
    list->SetVisibleColumnCount(1);
  }
  names->Synchronize(costs);
}

}  // namespace gallery
