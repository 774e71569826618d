#include "platform/commands/DelayedDestruction.h"

#include <deque>
#include <utility>
#include <vector>

#include "platform/commands/KYTCommand.h"
#include "platform/commands/KYTNotifier.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Transaction.h"

namespace wexlorn {
namespace {

struct Request {
  WeakRef<KYTCommand> command;
  Transaction::Serial madeIn = 0;
};

std::deque<Request>& Requests() {
  static auto* const requests = new std::deque<Request>;
  return *requests;
}

/// A blocking display brings idle time in the middle of a callback, whose commands must outlast it.
bool IsInUse(const KYTCommand& command) {
  for (const Transaction* open = Transaction::Innermost(); open; open = open->Outer()) {
    for (const KYTBaseUnknown* party : {open->Publisher(), open->Subscriber()}) {
      if (command.Contains(dynamic_cast<const KYTCommand*>(party))) return true;
    }
  }
  return false;
}

}  // namespace

void QueueDestruction(KYTCommand& command) {
  Requests().push_back({&command, Transaction::CurrentSerial()});
  KYTNotifier::RequestIdle();
}

void DestroyDueCommands() {
  std::deque<Request>& requests = Requests();
  std::vector<Request> waiting;
  // A destructor may queue more, which this pass takes too.
  while (!requests.empty()) {
    Request request = std::move(requests.front());
    requests.pop_front();
    KYTCommand* command = request.command.Get();
    if (!command) continue;
    if (Transaction::IsOpen(request.madeIn) || IsInUse(*command)) {
      waiting.push_back(std::move(request));
    } else {
      KYTCommandDeletion(command);
    }
  }
  requests.assign(waiting.begin(), waiting.end());
}

}  // namespace wexlorn
