#include "tests/support/Child.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <functional>
#include <sstream>
#include <system_error>

#include "platform/Win32.h"
#include "tests/support/ExitCodes.h"
#include "tests/support/Files.h"
#include "tests/support/Supervisor.h"
#include "tests/support/Wait.h"

namespace wexlorn::test {
namespace {

namespace fs = std::filesystem;

// Parent and child talk through files in the folder that this variable names.
constexpr wchar_t kFolderVariable[] = L"WEXLORN_CHILD_FOLDER";
constexpr char kOrderFile[] = "order";  // "<time limit> <may exit> <kind of task> <function's offset or test's name>"
constexpr char kArgumentFile[] = "argument";
constexpr char kOutputFile[] = "output";
constexpr char kErrorsFile[] = "errors";
constexpr char kReportFile[] = "report";  // Empty unless something went wrong.
constexpr char kFinishedFile[] = "finished";
constexpr char kSkippedFile[] = "skipped";

enum TaskKind : char { kCall = 'c', kCallWithArgument = 'a', kRerun = 'r' };

bool isRerun = false;

std::string Task(TaskKind kind, const std::string& subject) {
  return std::string{kind, ' '} + subject;
}

uintptr_t ProgramBase() {
  return reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr));
}

template <class Function>
std::string OffsetOf(Function function) {
  return std::to_string(reinterpret_cast<uintptr_t>(function) - ProgramBase());
}

template <class Function>
Function FunctionAt(const std::string& offset) {
  return reinterpret_cast<Function>(ProgramBase() + std::stoull(offset));
}

[[noreturn]] void ThrowLastError(const char* what) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

std::wstring Widen(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end())).wstring();
}

Handle CreateInheritableFile(const fs::path& path) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowLastError("CreateFileW");
  return Handle(file);
}

struct IgnoringCase {
  bool operator()(const std::wstring& a, const std::wstring& b) const { return _wcsicmp(a.c_str(), b.c_str()) < 0; }
};
using Environment = std::map<std::wstring, std::wstring, IgnoringCase>;

Environment CurrentEnvironment() {
  Environment environment;
  const std::unique_ptr<wchar_t, decltype(&FreeEnvironmentStringsW)> block(GetEnvironmentStringsW(),
                                                                           FreeEnvironmentStringsW);
  for (const wchar_t* next = block.get(); *next; next += std::wcslen(next) + 1) {
    const std::wstring entry = next;
    const size_t equals = entry.find(L'=', 1);
    environment[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  return environment;
}

std::wstring EnvironmentBlock(const ChildOptions& options, const fs::path& folder) {
  Environment environment = CurrentEnvironment();
  for (const auto& [name, value] : options.variables) {
    environment.erase(Widen(name));
    if (value) environment[Widen(name)] = Widen(*value);
  }
  environment[kFolderVariable] = folder;
  // A copy of the program has no DLLs beside it.
  if (!options.programName.empty()) environment[L"PATH"].insert(0, ProgramPath().parent_path().wstring() + L';');

  std::wostringstream block;
  for (const auto& [name, value] : environment) block << name << L'=' << value << L'\0';
  return block.str();
}

fs::path ProgramFor(const ChildOptions& options, const fs::path& folder) {
  if (options.programName.empty()) return ProgramPath();
  fs::path copy = folder / Widen(options.programName);
  if (!CopyFileW(ProgramPath().c_str(), copy.c_str(), TRUE)) ThrowLastError("CopyFileW");
  return copy;
}

// What is in this job dies with the parent, so that it cannot disturb the desktop's next test.
Handle CreateMortalJob() {
  Handle job(CreateJobObjectW(nullptr, nullptr));
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
  return job;
}

Handle StartProcess(const ChildOptions& options, const fs::path& folder, HANDLE job) {
  const Handle output = CreateInheritableFile(folder / kOutputFile);
  const Handle errors = CreateInheritableFile(folder / kErrorsFile);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output.get();
  startup.hStdError = errors.get();

  const fs::path program = ProgramFor(options, folder);
  std::wstring environment = EnvironmentBlock(options, folder);
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED,
                      environment.data(), nullptr, &startup, &started)) {
    ThrowLastError("CreateProcessW");
  }
  const Handle thread(started.hThread);
  AssignProcessToJobObject(job, started.hProcess);
  ResumeThread(thread.get());
  return Handle(started.hProcess);
}

/// Passes each failure to the parent at once, since the child may never reach its end.
class FailureReporter : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed()) supervisor::Report((testing::Message() << result).GetString());
  }
};

class FunctionTest : public testing::Test {
 public:
  explicit FunctionTest(std::function<void()> body) : _body(std::move(body)) {}

 private:
  void TestBody() override { _body(); }

  std::function<void()> _body;
};

/// Returns the name of the test that carries out a task.
std::string TestFor(char kind, const std::string& subject, const std::string& argument) {
  if (kind == kRerun) return subject;
  testing::RegisterTest("ChildProcess", "Body", nullptr, nullptr, __FILE__, __LINE__, [=] {
    if (kind == kCall) return new FunctionTest(FunctionAt<Child::Body>(subject));
    return new FunctionTest(std::bind_front(FunctionAt<Child::BodyWithArgument>(subject), argument));
  });
  return "ChildProcess.Body";
}

void Skip() {
  GTEST_SKIP() << "Skipped in the child process.";
}

}  // namespace

Child::Child(const ChildOptions& options, Body body) : Child(options, Task(kCall, OffsetOf(body)), {}) {}

Child::Child(const ChildOptions& options, BodyWithArgument body, const std::string& argument)
    : Child(options, Task(kCallWithArgument, OffsetOf(body)), argument) {}

Child::Child(const ChildOptions& options, const std::string& task, const std::string& argument)
    : _folder(NewRigPath()), _mayExit(options.mayExit), _job(CreateMortalJob()) {
  // A child that hangs must give up first: its backtrace is the one that tells.
  const auto limit = supervisor::TimeLeft() * 3 / 4;
  WriteTempFile(_folder / kOrderFile, std::to_string(limit.count()) + (_mayExit ? " 1 " : " 0 ") + task);
  WriteTempFile(_folder / kArgumentFile, argument);
  _process = StartProcess(options, _folder, _job.get());
}

Child::~Child() {
  if (_process) Kill();
}

ChildResult Child::Wait() {
  HANDLE process = _process.get();
  while (MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) PumpMessages();
  return Collect();
}

ChildResult Child::Kill() {
  _mayExit = true;
  TerminateProcess(_process.get(), kAborted);
  WaitForSingleObject(_process.get(), INFINITE);
  return Collect();
}

ChildResult Child::Collect() {
  DWORD exitCode = 0;
  GetExitCodeProcess(_process.get(), &exitCode);
  _process.reset();
  ChildResult result{.exitCode = static_cast<int>(exitCode),
                     .output = ReadTextFile(_folder / kOutputFile),
                     .errors = ReadTextFile(_folder / kErrorsFile),
                     .finished = fs::exists(_folder / kFinishedFile)};

  const std::string report = ReadTextFile(_folder / kReportFile);
  const bool endedWell = _mayExit || (result.finished && exitCode == 0);
  if (!report.empty() || !endedWell) {
    ADD_FAILURE() << "A child process failed (exit code " << result.exitCode << ").\n"
                  << report << result.output << result.errors;
  }
  return result;
}

ChildResult RunInChild(const ChildOptions& options, Child::Body body) {
  return Child(options, body).Wait();
}

ChildResult RunInChild(const ChildOptions& options, Child::BodyWithArgument body, const std::string& argument) {
  return Child(options, body, argument).Wait();
}

bool RerunInChild(const ChildOptions& options) {
  if (isRerun) return false;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  Child child(options, Task(kRerun, std::string(test.test_suite_name()) + '.' + test.name()), {});
  child.Wait();
  if (fs::exists(child._folder / kSkippedFile)) Skip();
  return true;
}

bool IsChild() {
  return _wgetenv(kFolderVariable) != nullptr;
}

int ChildMain() {
  const fs::path folder = _wgetenv(kFolderVariable);
  long long limit = 0;
  bool mayExit = false;
  char kind = 0;
  std::string subject;
  std::istringstream(ReadTempFile(folder / kOrderFile)) >> limit >> mayExit >> kind >> subject;

  supervisor::Start(CreateInheritableFile(folder / kReportFile).release(), std::chrono::milliseconds(limit));
  if (mayExit) supervisor::AllowExit();
  isRerun = kind == kRerun;

  testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  delete tests.listeners().Release(tests.listeners().default_result_printer());
  tests.listeners().Append(new FailureReporter);
  GTEST_FLAG_SET(also_run_disabled_tests, true);
  GTEST_FLAG_SET(filter, TestFor(kind, subject, ReadTempFile(folder / kArgumentFile)));
  const int status = RUN_ALL_TESTS();

  if (tests.skipped_test_count() > 0) WriteTempFile(folder / kSkippedFile, {});
  if (tests.test_to_run_count() == 1) WriteTempFile(folder / kFinishedFile, {});
  supervisor::AllowExit();
  return status;
}

}  // namespace wexlorn::test
