#pragma once

#include "platform/window.h"
#include "scheduler/window_scheduler.h"

namespace mirabo {

// A native window whose erases, timers and posted closes its backend's
// scheduler keeps; a backend overrides what it does besides.
class ScheduledNativeWindow : public NativeWindow {
 public:
  explicit ScheduledNativeWindow(WindowScheduler& scheduler) : m_scheduler(scheduler) {}

  void InvalidateAndErase() override { m_scheduler.InvalidateAndErase(*this); }
  bool SetTimer(int id, int periodMs) override {
    m_scheduler.SetTimer(*this, id, periodMs);
    return true;
  }
  void KillTimer(int id) override { m_scheduler.KillTimer(*this, id); }
  void PostClose() override { m_scheduler.PostClose(*this); }

 private:
  WindowScheduler& m_scheduler;
};

}  // namespace mirabo
