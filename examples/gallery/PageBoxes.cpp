// Message boxes and file boxes, each opened by a button of its own. The label under them tells the last answer.

#include <string>

#include "Pages.h"
#include "Screenshot.h"

namespace gallery {
namespace {

// Turns the number that DisplayBlocked answers into a word by position: 3 gives "Yes", while 0,
// negative numbers and anything from 8 up give "none".
const char* AnswerName(int answer) {
  constexpr std::array kNames = {"none", "OK", "Cancel", "Yes", "No", "Retry", "Abort", "Ignore"};
  return answer >= 0 && answer < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(answer)] : "none";
}

struct Question {
  const char* title;
  KYTULONG64 style;
  const char* text;
};

// The order sets the buttons' columns, and the number of entries sets the width of the answer
// label. ShootOpenBoxes photographs the first entry, which needs a Cancel button because the shot
// is ended with IDCANCEL.
constexpr std::array kQuestions = {
    Question{"Question", KYTDlgNfyQuestion | KYTDlgNfyYesNoCancel, "Save the changes to the model before closing?"},
    Question{"Information", KYTDlgNfyInformation | KYTDlgNfyOK, "The model was saved."},
    Question{"Warning", KYTDlgNfyWarning | KYTDlgNfyOKCancel, "The part will be replaced. Go on?"},
    Question{"Error", KYTDlgNfyError | KYTDlgNfyRetryCancel, "The file is locked by another user."},
    Question{"Abort", KYTDlgNfyWarning | KYTDlgNfyAbortRetryIgnore, "The drawing could not be updated."},
};

struct FileChoice {
  const char* title;
  KYTULONG64 style;
};

constexpr std::array kFileChoices = {
    FileChoice{"Open a file", 0},
    FileChoice{"Open several files", KYTDlgFileMultiSelection},
    FileChoice{"Save as", KYTDlgFileSaveMode | KYTDlgFileConfirmOverwrite},
    FileChoice{"Choose a folder", KYTDlgFileFolderChoice},
};

/// The picture to take of the box that opens next, once the user can see it.
struct OpenBoxShot {
  HWND owner;
  KYTUnicodeString path;
  int sightings = 0;
  bool saved = false;
};
// A timer callback takes no parameter of ours, so the shot reaches it through this pointer to a
// local of ShootWhileOpen.
OpenBoxShot* sShot = nullptr;

/// A box is seen once it is the active window; it is shot at its second sighting, when its first painting is done,
/// and then cancelled.
void CALLBACK ShootWhenOpen(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = GetActiveWindow();
  // The count comes last, so only ticks that find a visible box other than the owner add to it. If
  // the box is active at the ticks at 150 and 300 ms, the first returns with 1 and the second goes
  // on with 2.
  if (box == nullptr || box == sShot->owner || !IsWindowVisible(box) || ++sShot->sightings < 2) return;
  // Stops the timer before the picture is taken, so that no later tick shoots the same box again.
  KillTimer(nullptr, timer);
  RedrawWindow(box, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  sShot->saved = SaveScreenshot(box, sShot->path);
  // Posted, not sent, so this callback returns before the box handles the cancel and its blocking
  // call ends.
  PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
}

template <class Open>
bool ShootWhileOpen(KYTDialog& owner, const KYTUnicodeString& path, Open open) {
  // Expects open to block until its box closes, since shot lives on this stack frame. The box's
  // own message loop delivers the timer ticks meanwhile. The answer is false if no picture was
  // saved.
  OpenBoxShot shot{.owner = static_cast<HWND>(owner.GetWindowHandle()), .path = path};
  sShot = &shot;
  constexpr UINT kLookEvery = 150;
  SetTimer(nullptr, 0, kLookEvery, ShootWhenOpen);
  open();
  sShot = nullptr;
  return shot.saved;
}

}  // namespace

bool ShootOpenBoxes(KYTDialog& owner, const KYTUnicodeString& folder) {
  const Question& question = kQuestions.front();
  const bool message = ShootWhileOpen(owner, folder + "\\Boxes, message.png", [&] {
    auto* box = new KYTDlgNotify(&owner, "Question", question.style);
    box->DisplayBlocked(question.text, question.title);
    delete box;
  });
  // Both results are stored before they are combined, so the file box is shot even if the message
  // box failed.
  const bool file = ShootWhileOpen(owner, folder + "\\Boxes, file.png", [&] {
    auto* box = new KYTDlgFile(&owner, "Files", KYTDlgFileSaveMode);
    KYTUnicodeString names[] = {"Text files (*.txt;*.log)", "All files"};
    KYTString patterns[] = {"*.txt;*.log", "*.*"};
    box->SetFilterStrings(names, patterns, 2);
    box->DisplayBlocked();
    delete box;
  });
  return message && file;
}

void FillBoxes(KYTDlgDialog& page) {
  auto* answer = new KYTDlgLabel(&page, "Answer");
  answer->SetTitle("No answer yet");
  // Holds the label's pointer by value, so the callbacks can keep copies of it after FillBoxes has
  // returned.
  const auto tell = [answer](const std::string& text) { answer->SetTitle(KYTUnicodeString(text)); };

  int column = 0;
  for (const Question& question : kQuestions) {
    KYTDlgPushButton* button = AddButton(page, 0, column++, question.title);
    // The question is copied, but the page is held by reference and must outlive the callback.
    page.AddCallback(button, button->GetPushBActivateNotification(), [&page, question, tell] {
      auto* box = new KYTDlgNotify(&page, "Question", question.style);
      tell(std::string("Answer: ") + AnswerName(box->DisplayBlocked(question.text, question.title)));
      // The button's callback is still running, so the box is ended later; ShootOpenBoxes, outside
      // any callback, deletes its boxes directly.
      box->RequestDelayedDestruction();
    });
  }

  // A box shown without blocking answers with its notification.
  KYTDlgPushButton* later = AddButton(page, 1, 0, "Ask without blocking");
  // Made once with the page and shown again at each click, unlike the blocking boxes, which are
  // made anew each time.
  auto* deferred = new KYTDlgNotify(&page, "Deferred", KYTDlgNfyQuestion | KYTDlgNfyYesNo);
  deferred->SetText("Show the hidden parts?");
  page.AddCallback(later, later->GetPushBActivateNotification(), [deferred] { deferred->SetVisibility(KYTDlgShow); });
  page.AddCallback(deferred, deferred->GetNfyYesNotification(), [tell] { tell("Notified: Yes"); });
  page.AddCallback(deferred, deferred->GetNfyNoNotification(), [tell] { tell("Notified: No"); });

  // Column 0 of this row holds the button that asks without blocking, so the four file choices
  // take columns 1 to 4.
  column = 1;
  for (const FileChoice& choice : kFileChoices) {
    KYTDlgPushButton* button = AddButton(page, 1, column++, choice.title);
    page.AddCallback(button, button->GetPushBActivateNotification(), [&page, choice, tell] {
      auto* box = new KYTDlgFile(&page, "Files", choice.style);
      KYTUnicodeString names[] = {"Text files (*.txt;*.log)", "All files"};
      KYTString patterns[] = {"*.txt;*.log", "*.*"};
      box->SetFilterStrings(names, patterns, 2);
      // 1 is the answer that AnswerName calls OK; any other counts as cancelled. The selection is
      // read before the box is given up.
      if (box->DisplayBlocked() == 1) {
        KYTUnicodeString selection;
        box->GetSelection(selection);
        tell(std::string("Chosen: ") + selection.ConvertToChar());
      } else {
        tell("Cancelled");
      }
      box->RequestDelayedDestruction();
    });
  }
  // Spans the five columns that both rows of buttons fill.
  answer->SetGridConstraints(2, 0, static_cast<short>(kQuestions.size()), 1, KYTDlgGrid4Sides);
}

}  // namespace gallery
