#include "platform/commands/KYTNotifier.h"

#include <map>
#include <utility>

#include "platform/Win32.h"
#include "platform/commands/DelayedDestruction.h"
#include "platform/objects/Transaction.h"

namespace {

constinit KYTNotifier theNotifier;
constinit KYTNotifier::WorkProcId lastId = 0;
constinit bool idleRequested = false;

using WorkProcs = std::map<KYTNotifier::WorkProcId, std::function<void()>>;

WorkProcs& Waiting() {
  static auto* const waiting = new WorkProcs;
  return *waiting;
}

}  // namespace

constinit KYTNotifier* const KYTNotifier::KYTAppInt = &theNotifier;

KYTNotifier::WorkProcId KYTNotifier::AddWorkProc(std::function<void()> work) {
  if (!work) return 0;
  Waiting().emplace(++lastId, std::move(work));
  RequestIdle();
  return lastId;
}

void KYTNotifier::RemoveWorkProc(WorkProcId id) {
  // Extracted first, so that whatever it captured goes when the map is whole again.
  const auto removed = Waiting().extract(id);
}

bool KYTNotifier::HasWorkProcs() {
  return !Waiting().empty();
}

void KYTNotifier::ExecWorkProcCB() {
  idleRequested = false;
  WorkProcs& waiting = Waiting();
  for (const WorkProcId newest = lastId; !waiting.empty() && waiting.begin()->first <= newest;) {
    const auto work = waiting.extract(waiting.begin());
    const wexlorn::Transaction transaction;
    work.mapped()();
  }
  wexlorn::DestroyDueCommands();
  wexlorn::Transaction::ReleaseLeftovers();
}

void KYTNotifier::RequestIdle() {
  if (!idleRequested) idleRequested = PostMessageW(nullptr, WM_NULL, 0, 0) != FALSE;
}
