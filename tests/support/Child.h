#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/support/Handle.h"

/// As a test's first statement, runs the test in a child process that has these variables from its start:
///
///     RUN_WITH_VARIABLES({"SomeSwitch", "1"}, {"SomeFolder", TempFolder().string()});
///
/// A fixture is set up in both processes.
#define RUN_WITH_VARIABLES(...) \
  if (::wexlorn::test::RerunInChild({.variables = {__VA_ARGS__}})) return

namespace wexlorn::test {

/// Changes to the environment, in UTF-8. An empty value stays empty; `std::nullopt` unsets.
using Variables = std::map<std::string, std::optional<std::string>>;

struct ChildOptions {
  Variables variables = {};

  /// If not empty, the child is a copy of the test program under this file name, in a folder of its own.
  std::string programName = {};

  /// Whether the child may end its process before its body returns.
  bool mayExit = false;
};

struct ChildResult {
  /// 0 if the body returned.
  int exitCode = 0;

  /// What the child wrote to stdout and to stderr, with lines ending in "\n".
  std::string output;
  std::string errors;

  /// Whether the body returned.
  bool finished = false;
};

/// A child process that runs one function of the test program and nothing else of the test.
///
/// The function cannot capture, since it runs in another process: give it an argument, variables, or files in
/// TempFolder(). A failed expectation, a crash, a hang or an exit that was not allowed fails the parent's test.
class Child {
 public:
  using Body = void (*)();
  using BodyWithArgument = void (*)(const std::string&);

  Child(const ChildOptions& options, Body body);
  Child(const ChildOptions& options, BodyWithArgument body, const std::string& argument);

  /// Kills the child if nobody has waited for it.
  ~Child();

  /// Waits for the child's end, pumping messages.
  ChildResult Wait();

  /// Ends the child at once, wherever it is. That is no failure.
  ChildResult Kill();

 private:
  friend bool RerunInChild(const ChildOptions& options);

  Child(const ChildOptions& options, const std::string& task, const std::string& argument);
  ChildResult Collect();

  std::filesystem::path _folder;
  bool _mayExit;
  Handle _job;
  Handle _process;
};

/// Starts a Child and waits for it: `RunInChild({.variables = {{"SomeSwitch", "1"}}}, [] { EXPECT_TRUE(...); });`
ChildResult RunInChild(const ChildOptions& options, Child::Body body);
ChildResult RunInChild(const ChildOptions& options, Child::BodyWithArgument body, const std::string& argument);

/// Runs the current test again in a child and answers true; in that child, answers false.
[[nodiscard]] bool RerunInChild(const ChildOptions& options);

/// Whether this process is a child; if so, ChildMain is its main function.
bool IsChild();
int ChildMain();

}  // namespace wexlorn::test
