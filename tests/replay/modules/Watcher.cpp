// A watcher module that prints what it is told.

#include <cstdio>

#include "platform/text/Lists.h"
#include "wexlorn/core/KYTDialog.h"

namespace {

void Tell(const KYTUnicodeString& line) {
  std::puts(line.ConvertToChar());
  std::fflush(stdout);
}

KYTUnicodeString NameOf(KYTDialog* widget) {
  return widget ? widget->GetName() : "nobody";
}

}  // namespace

extern "C" {

[[gnu::dllexport]] void EndUpdate(KYTDialog* widget) {
  Tell("updated " + NameOf(widget));
}

[[gnu::dllexport]] void DestroyElement(KYTDialog* widget) {
  Tell("destroyed " + NameOf(widget));
}

/// A box named "Question" is answered Yes, anything else with 1.
[[gnu::dllexport]] int WaitForUserChoice(KYTDialog* widget) {
  Tell("asked " + NameOf(widget));
  constexpr int kYes = 3;
  return NameOf(widget) == "Question" ? kYes : 1;
}

[[gnu::dllexport]] void SetR5MCursor(unsigned int id) {
  Tell(KYTUnicodeString().BuildFromNum(id, "cursor %u"));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the bridge passes copies.
[[gnu::dllexport]] void PushR5MFiles(KYTUnicodeString name, KYTListValKYTUnicodeString files) {
  for (const KYTUnicodeString& file : files) Tell(name + " " + file);
}
}
