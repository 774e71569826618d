#pragma once

#include <functional>
#include <utility>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {

/// A shown window with a box, and a control in that. The application frees what a test leaves.
class ProbeTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    window = new ProbeWindow(*application, "Window");
    box = new ProbeWidget(window, "Box", Kind::Box);
    box->SetRectDimensionsEx(10, 10, 200, 300, true);
    control = new ProbeWidget(box, "Control");
    Show(*window);
  }

  void On(KYTDialog* sender, const KYTNotification* notification, Callback callback) {
    _subscriber.AddCallback(sender, notification, std::move(callback));
  }

  ProbeWindow* window = nullptr;
  ProbeWidget* box = nullptr;
  ProbeWidget* control = nullptr;

 private:
  KYTEventSubscriber _subscriber;
};

/// Runs an action inside the next `message` that a widget's window gets, as the callback of a real widget would.
inline void OnNextMessage(const KYTDialog& probe, UINT message, std::function<void()> action) {
  NativeWindowOf(probe).onMessage = [message, action = std::move(action)](UINT received) mutable {
    if (received == message && action) std::exchange(action, nullptr)();
  };
}

}  // namespace wexlorn::test
