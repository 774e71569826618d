#pragma once

#include <functional>
#include <vector>

#include "platform/Api.h"
#include "platform/commands/KYTCommand.h"
#include "platform/text/KYTString.h"

/// The command at the top of a program's tree.
class WEXLORN_PLATFORM_API KYTApplication : public KYTCommand {
  WEXLORN_DECLARE_CLASS;

  /// Receives the application, the time-out's identifier and the data given with it.
  using TimeOutCallback = std::function<void(KYTCommand* application, int id, void* data)>;

  explicit KYTApplication(KYTCommand* father = nullptr, const KYTString& name = KYTString());
  /// Cancels the time-outs that are still pending.
  ~KYTApplication() override;

  /// The application that was made while there was no other; null once it is gone.
  static KYTApplication* MainApplication();

  /// Called before BeginApplication with the command line. The base keeps the arguments.
  virtual void BuildApplicationEnvironment(int argumentCount, char** arguments, char** environment);
  const std::vector<KYTString>& GetCommandLineArguments() const { return _arguments; }

  /// Where a host builds its windows. The base does nothing.
  virtual void BeginApplication();
  /// Answers the exit code of the process; the base answers 0.
  virtual int EndApplication();
  /// Runs the message loop of an application that has its own. The base does nothing.
  virtual void RunApplication();

  /// Has the message loop call `callback` once, `delay` milliseconds from now or later. Answers the time-out's
  /// identifier, also through `id`: positive, or 0 when it could not be set.
  int AddTimeOut(int delay, TimeOutCallback callback, int* id = nullptr, void* data = nullptr);
  /// Cancels a time-out, whatever `delay` says; nothing when it has run already.
  void RemoveTimeOut(int delay, int id);

 private:
  std::vector<KYTString> _arguments;
};
