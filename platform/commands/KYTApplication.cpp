#include "platform/commands/KYTApplication.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "platform/Win32.h"
#include "platform/objects/Transaction.h"

namespace {

struct TimeOut {
  KYTApplication* application;
  int id;
  KYTApplication::TimeOutCallback callback;
  void* data;
};

/// By the system's timer, whose numbers are reused too soon to serve as identifiers.
using TimeOuts = std::map<UINT_PTR, TimeOut>;

constinit KYTApplication* mainApplication = nullptr;
constinit int lastTimeOutId = 0;

TimeOuts& Pending() {
  static auto* const pending = new TimeOuts;
  return *pending;
}

int NextTimeOutId() {
  return lastTimeOutId = lastTimeOutId % std::numeric_limits<int>::max() + 1;
}

TimeOuts::node_type Take(UINT_PTR timer) {
  auto taken = Pending().extract(timer);
  if (taken) KillTimer(nullptr, timer);
  return taken;
}

void CALLBACK OnTimer(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
  const auto taken = Take(timer);
  if (!taken) return;
  const TimeOut& timeOut = taken.mapped();
  wexlorn::Transaction transaction;
  transaction.SetParties(timeOut.application, nullptr);
  timeOut.callback(timeOut.application, timeOut.id, timeOut.data);
}

template <class Predicate>
void CancelIf(Predicate matches) {
  std::vector<UINT_PTR> timers;
  for (const auto& [timer, timeOut] : Pending()) {
    if (matches(timeOut)) timers.push_back(timer);
  }
  for (const UINT_PTR timer : timers) Take(timer);
}

}  // namespace

WEXLORN_DEFINE_CLASS_IN(KYTApplication, KYTCommand, "System")

KYTApplication::KYTApplication(KYTCommand* father, const KYTString& name) : KYTCommand(father, name) {
  if (!mainApplication) mainApplication = this;
}

KYTApplication::~KYTApplication() {
  if (mainApplication == this) mainApplication = nullptr;
  CancelIf([this](const TimeOut& timeOut) { return timeOut.application == this; });
}

KYTApplication* KYTApplication::MainApplication() {
  return mainApplication;
}

void KYTApplication::BuildApplicationEnvironment(int argumentCount, char** arguments, char** /*environment*/) {
  _arguments.clear();
  for (int index = 0; arguments && index < argumentCount; ++index) _arguments.emplace_back(arguments[index]);
}

void KYTApplication::BeginApplication() {}

int KYTApplication::EndApplication() {
  return 0;
}

void KYTApplication::RunApplication() {}

int KYTApplication::AddTimeOut(int delay, TimeOutCallback callback, int* id, void* data) {
  const UINT_PTR timer = callback ? SetTimer(nullptr, 0, std::max(delay, 0), OnTimer) : 0;
  const int added = timer ? NextTimeOutId() : 0;
  if (timer) Pending().insert_or_assign(timer, TimeOut{this, added, std::move(callback), data});
  if (id) *id = added;
  return added;
}

void KYTApplication::RemoveTimeOut(int /*delay*/, int id) {
  CancelIf([&](const TimeOut& timeOut) { return timeOut.application == this && timeOut.id == id; });
}
