/*
 * Checks that widgets sized in characters or lines get a window of possible size, whatever count
 * is asked for. SizedWidgets lists one maker for each kind of widget, and ShowEachSize calls all
 * of them once without a size, as a reference, and once for each tested count in a fresh dialog.
 * It then measures the shown windows against a largest side and, for refused counts, against the
 * reference. Both tests share this path, the second under another DIALOG_VERSION.
 */
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

/// A widget whose size is asked for in characters or lines, made with the setters that ask for it, or without.
struct SizedWidget {
  const char* name;
  // Without a size the maker calls no size setter, which gives the default widget. The contents
  // are the same either way, so a difference in size can come only from the setters.
  std::function<KYTDialog*(KYTDialog* father, std::optional<int> size)> make;
};

const std::vector<SizedWidget>& SizedWidgets() {
  // Built once and kept. ShowEachSize relies on the fixed order: index i means the same widget
  // here, among the defaults and among the sized ones.
  static const std::vector<SizedWidget> widgets = {
      {"drop-down combo",
       [](KYTDialog* father, std::optional<int> size) {
         auto* combo = new KYTDlgCombo(father, "DropDown", KYTDlgCmbDropDown | KYTDlgCmbEntry);
         combo->SetLine(KYTUnicodeString("Line"));
         if (size) {
           combo->SetVisibleTextWidth(*size);
           combo->SetVisibleTextHeight(*size);
           combo->SetDropDownTextWidth(*size);
         }
         return combo;
       }},
      {"simple combo",
       [](KYTDialog* father, std::optional<int> size) {
         auto* combo = new KYTDlgCombo(father, "Simple", 0);
         combo->SetLine(KYTUnicodeString("Line"));
         if (size) {
           combo->SetVisibleTextWidth(*size);
           combo->SetVisibleTextHeight(*size);
         }
         return combo;
       }},
      {"colour combo",
       [](KYTDialog* father, std::optional<int> size) {
         auto* combo = new KYTDlgCombo(father, "Colours", KYTDlgCmbDropDown | KYTDlgCmbColor);
         const unsigned char full = 255;
         const unsigned char none = 0;
         combo->SetLine(KYTUnicodeString(), full, none, none);
         if (size) {
           combo->SetVisibleTextWidth(*size);
         }
         return combo;
       }},
      {"selector list",
       [](KYTDialog* father, std::optional<int> size) {
         auto* list = new KYTDlgSelectorList(father, "List", 0);
         list->SetLine(KYTUnicodeString("Line"));
         if (size) {
           list->SetVisibleTextWidth(*size);
           list->SetVisibleTextHeight(*size);
         }
         return list;
       }},
      {"editor",
       [](KYTDialog* father, std::optional<int> size) {
         auto* editor = new KYTDlgEditor(father, "Field", 0);
         if (size) {
           editor->SetVisibleTextWidth(*size);
           editor->SetMaxCharacterWidth(*size);
         }
         return editor;
       }},
      {"multi-line editor",
       [](KYTDialog* father, std::optional<int> size) {
         auto* editor = new KYTDlgEditor(father, "Text", KYTDlgEdtMultiline);
         if (size) {
           editor->SetVisibleTextWidth(*size);
           editor->SetVisibleTextHeight(*size);
         }
         return editor;
       }},
      {"multi-column list",
       [](KYTDialog* father, std::optional<int> size) {
         auto* list = new KYTDlgMultiList(father, "Table", 0);
         list->SetColumnItem(0, KYTUnicodeString("Cell"));
         list->SetColumnItem(1, KYTUnicodeString("Cell"));
         if (size) {
           list->SetVisibleTextWidth(*size);
           list->SetVisibleLineCount(*size);
           // Only the first of the two columns is sized, so the second keeps its default beside a
           // huge neighbour.
           list->SetColumnTextWidth(0, *size);
         }
         return list;
       }},
      {"spinner",
       [](KYTDialog* father, std::optional<int> size) {
         auto* spinner = new KYTDlgSpinner(father, "Spinner", 0);
         if (size) {
           spinner->SetVisibleTextWidth(*size);
         }
         return spinner;
       }},
  };
  return widgets;
}

class TextSizeTest : public ApplicationTest {
 protected:
  void ShowEachSize();
};

/// Makes each widget with a size of characters or lines, huge or refused, and shows it. A size that the setters refuse
/// leaves the widget as it is by default; a huge one gives a huge window, but one that a window can be.
void TextSizeTest::ShowEachSize() {
  constexpr int kLargestSide = 32767;
  // The largest counts overflow an int as soon as they are multiplied by a character width of
  // several pixels. 1 << 20 and 5000 do not, but still pass the limit: 5000 characters of 7 pixels
  // make 35000. The values 0, -1 and INT_MIN are the refused ones.
  const int sizes[] = {INT_MAX, INT_MAX - 1, INT_MAX / 2, 1 << 20, 5000, 0, -1, INT_MIN};
  // Stays shown through the whole loop, because each refused count is measured against its
  // widgets.
  auto* reference = new KYTDlgDialog(application.get(), "Reference", KYTDlgWndNoButton);
  std::vector<KYTDialog*> defaults;
  for (const SizedWidget& widget : SizedWidgets()) defaults.push_back(widget.make(reference, std::nullopt));
  Show(*reference);
  for (const int size : sizes) {
    // Adds the count to each failure message, where the name alone would not tell which round
    // failed.
    SCOPED_TRACE(size);
    auto* dialog = new KYTDlgDialog(application.get(), "Sized", KYTDlgWndNoButton);
    std::vector<KYTDialog*> made;
    for (const SizedWidget& widget : SizedWidgets()) made.push_back(widget.make(dialog, size));
    Show(*dialog);
    for (size_t i = 0; i < made.size(); ++i) {
      const char* name = SizedWidgets()[i].name;
      RECT shown{};
      ASSERT_TRUE(GetWindowRect(HandleOf(*made[i]), &shown)) << name;
      EXPECT_GT(shown.right - shown.left, 0) << name;
      EXPECT_GT(shown.bottom - shown.top, 0) << name;
      // The window may exceed the limit by 100 pixels, up to 32867, but not by the amounts that
      // the counts ask for.
      EXPECT_LE(shown.right - shown.left, kLargestSide + 100) << name;
      EXPECT_LE(shown.bottom - shown.top, kLargestSide + 100) << name;
      // A refused count must give the default width and height. Positions are not compared, as the
      // widgets lie in different dialogs.
      if (size < 1) {
        RECT byDefault{};
        GetWindowRect(HandleOf(*defaults[i]), &byDefault);
        EXPECT_EQ(shown.right - shown.left, byDefault.right - byDefault.left) << name;
      }
    }
    delete dialog;
    Idle();
  }
  delete reference;
}

TEST_F(TextSizeTest, AHugeOrRefusedCountOfCharactersOrLinesGivesAWindowThatCanBeShown) {
  ShowEachSize();
}

TEST_F(TextSizeTest, UnderTheOlderLayoutsAHugeOrRefusedCountOfCharactersOrLinesGivesAWindowThatCanBeShown) {
  // The reference dialog is made inside ShowEachSize, so defaults and sized widgets are compared
  // under the same layout version.
  RUN_WITH_VARIABLES({"DIALOG_VERSION", "4"});
  ShowEachSize();
}

}  // namespace
}  // namespace wexlorn::test
