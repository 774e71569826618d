#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Win32.h"
#include "platform/objects/KYTEventSubscriber.h"
#include "platform/objects/Ref.h"
#include "wexlorn/Wexlorn.h"
#include "wexlorn/core/WeakLetter.h"

// A seeded random driver: it makes, changes, reparents and destroys widgets of every class, from its own hand and from
// inside their callbacks, mixed with real input, and checks the tree after each batch. The same seed replays the same
// run.

namespace wexlorn::test::random {

/// What a widget is to the tree: which fathers it takes, and which children.
enum class Role {
  Application,  // the father of top-level windows; never a widget itself
  Window,
  MessageBox,  // a top-level window that takes no children
  Document,
  MDIDocument,
  Box,
  TabContainer,
  IconBox,
  ToolBar,
  StatusBar,
  MenuBar,
  Menu,
  Button,  // a control that an icon box also takes
  Control,
  MenuItem,
  TabPage,
  MDIChild,
};

bool Accepts(Role father, Role child);
/// Whether this father, of that role, has room for one more child of the role.
bool Takes(const KYTDialog& father, Role role, Role child);
/// Windows that the application holds, which the driver makes without father.
bool IsTopLevel(Role role);

class Driver;

struct Operation {
  const char* name;
  std::function<void(Driver&, KYTDialog&)> run;
};

/// One public class: how to make it under a father, and what may be done to it.
struct Class {
  const char* name;
  Role role;
  /// Makes one under the father, with the style bits that are `needed` and some more at random.
  std::function<KYTDialog*(Driver&, KYTDialog* father, KYTULONG64 needed)> make;
  std::vector<Operation> operations;
  /// Makes its callbacks react at random; each subscription is the driver's.
  std::function<void(Driver&, KYTDialog&)> subscribe = nullptr;
};

/// Every class, in the order of the tables. Each area's table is in its own file.
std::span<const Class> Classes();
const Class& ClassNamed(std::string_view name);

/// A way to make a class of native window that a public class makes only with some style bits, or under a father of
/// some class. A class takes each of its ways as often as its plain making, so that the run reaches every native class
/// about as often.
struct Way {
  /// The native class, as the counts print it.
  const char* native = nullptr;
  /// The public class that makes it.
  const char* kind = nullptr;
  KYTULONG64 style = 0;
  /// The public class of the father it needs, or null for any that takes it.
  const char* father = nullptr;
  /// What is done with the widget once made, for a native window that is up only for a while; a check follows at once.
  void (*raise)(Driver&, KYTDialog&) = nullptr;
};
std::span<const Way> Ways();
/// Gives the run what its ways need from outside the library, such as the image of a splash screen.
void PrepareWays();
void AddControlClasses(std::vector<Class>& classes);
void AddListClasses(std::vector<Class>& classes);
void AddLayoutClasses(std::vector<Class>& classes);
void AddWindowClasses(std::vector<Class>& classes);
void AddBarClasses(std::vector<Class>& classes);
/// What every widget can be asked, whatever its class.
std::span<const Operation> CommonOperations();

/// Values as a careless or hostile caller passes them.
class Values {
 public:
  explicit Values(std::uint64_t seed) : _engine(seed) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_engine); }
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(_engine); }
  template <class T>
  const T& Pick(std::span<const T> choices) {
    return choices[static_cast<std::size_t>(Between(0, static_cast<int>(choices.size()) - 1))];
  }
  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& choices) {
    return Pick(std::span<const T>(choices));
  }

  /// Mostly short words; also empty, very long, multi-line and non-Latin texts.
  KYTUnicodeString Text();
  /// An index into `count` things: mostly valid, also negative, one past the end, or far out.
  int Index(int count);
  /// A size or count: mostly modest, also zero, negative and huge.
  int Size();
  /// A float that is sometimes out of any sensible range.
  double Number();
  /// Some of the `bits`, or-ed together.
  KYTULONG64 Style(std::span<const KYTULONG64> bits);
  unsigned long Sensitivity();

  std::mt19937_64& Engine() { return _engine; }

 private:
  std::mt19937_64 _engine;
};

/// Limits that keep a run quick while the tree stays interesting.
struct Limits {
  int widgets = 160;
  int topWindows = 4;
  int operationsPerBatch = 40;
};

class Driver {
 public:
  Driver(KYTInteractiveApplication& application, std::uint64_t seed, Limits limits = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  /// Runs `count` operations in batches, checking the tree after each. Stops at the first fault, which it reports as
  /// a test failure with the seed, the operation and the last operations.
  void Run(long long count);

  Values& random() { return _values; }
  KYTInteractiveApplication& Application() { return _application; }

  /// A living widget of one of the roles, or null.
  KYTDialog* AnyWidget(std::initializer_list<Role> roles = {});
  KYTDialog* AnyWidget(const std::function<bool(Role)>& role);
  /// Makes a widget of a random class under a random father that takes it, and tracks it; a class that no living
  /// widget takes gets a father made first, so that every class is made about as often.
  KYTDialog* MakeOne();
  /// Makes a widget of the class, the way given, under a living father that takes it, or under one made for it,
  /// `steps` deep at most.
  KYTDialog* MakeWithFather(const Class& kind, int steps, const Way& way = {});
  /// Shows the widget and its fathers, from the top down.
  void ShowWithFathers(KYTDialog& widget);
  /// A living widget, of the class if one is given, that takes one more child of the role, or null.
  KYTDialog* AnyFatherOf(Role child, const Class* kind = nullptr);
  /// Makes a widget of the class under the father, with the style bits `needed`, and tracks it; null when the class
  /// refused.
  KYTDialog* MakeUnder(const Class& kind, KYTDialog* father, KYTULONG64 needed = 0);

  /// Subscribes the driver to a notification of `sender`; `reaction` runs inside the callback.
  void On(KYTDialog& sender, const KYTNotification* notification, std::function<void(Driver&, KYTDialog&)> reaction);
  /// Does something random to the widget from inside one of its own callbacks: destroys it, its father or its window,
  /// reparents it, makes a brother, or runs one of its operations again.
  void React(KYTDialog& sender);

  /// Real input over a shown window: clicks, drags, the wheel and keys, and now and then a gesture of a user who knows
  /// what is under the pointer.
  void Input();
  /// Ends the batch, so that the check sees what was raised for a moment before it goes.
  void CheckNow() { _checkNow = true; }
  /// Runs the application until it rests.
  void Settle();

  /// Writes down an operation, for the report of a fault.
  void Note(const char* format, ...);

  static void ReportNote();

  /// How often each class was made, operated on and reacted from inside its callbacks, and in how many checks each
  /// class of native window was seen; one line each.
  std::string Coverage() const;

  /// Whether a widget and all its fathers are shown, in a window that is on the screen: a shown widget of a class with
  /// native windows must then have one.
  static bool IsOnScreen(const l_KYTDialog& letter);
  static bool WaitsForAnOwner(const l_KYTDialog& window);

 private:
  struct Tracked {
    WeakRef<KYTDialog> widget;
    const Class* kind;
    WeakLetter<> letter = nullptr;
    HWND window = nullptr;
  };

  /// What a run did with one class.
  struct Counts {
    long made = 0;
    long operated = 0;
    long reacted = 0;
  };

  void RunOne();
  /// The pointer rests over a shown widget, which gets a short help if it has none, until the help shows.
  void RestOverAWidget();
  /// A click on a cell of the selected line of a shown multi-column list, which opens the cell's editor.
  void EditACell();
  /// The entry of a tab's menu in a tabbed MDI main window that opens the editor of the tab's title.
  void RenameATab();
  /// The living widgets of the classes that `wanted` takes that are on the screen in a native window of their own.
  std::vector<KYTDialog*> OnScreen(const std::function<bool(const Class&)>& wanted) const;
  void Prune();
  /// `whole` also asks every widget that is on the screen to have its window.
  bool CheckTree(bool whole);
  /// Shows again, with nothing refused, the windows that are meant to be shown, so that what the system refused is
  /// made now; the tree must then be whole.
  void Recover();
  void CountNativeWindows();
  static std::string DescribeFathers(const l_KYTDialog& letter);
  const Tracked* Find(const KYTDialog* widget) const;
  int CountTopWindows() const;

  KYTInteractiveApplication& _application;
  Values _values;
  Limits _limits;
  std::uint64_t _seed;
  long long _operation = 0;
  std::vector<Tracked> _tracked;
  /// Native windows of widgets that ended, which must be gone once the application rests.
  std::vector<HWND> _ended;
  /// Letters of widgets that ended, which must be freed once the application rests.
  std::vector<WeakLetter<>> _endedLetters;
  KYTEventSubscriber _subscriber;
  bool _failed = false;
  bool _checkNow = false;
  std::map<const Class*, Counts> _counts;
  std::map<std::string, long> _nativeWindows;
};

}  // namespace wexlorn::test::random
