#include <gtest/gtest.h>

#include "platform/window.h"

namespace mirabo {
namespace {

class Probe : public Window {
 public:
  explicit Probe(bool& deleted) : m_deleted(deleted) {}
  ~Probe() override { m_deleted = true; }

 private:
  bool& m_deleted;
};

TEST(WindowLifetimeTest, ADeletionDuringHandlersWaitsForTheOutermostToReturn) {
  // As when a tick's modal box lets the window be destroyed under it.
  bool deleted = false;
  auto* window = new Probe(deleted);
  {
    Window::HandlerScope tick(*window);
    {
      Window::HandlerScope destroyedDuringTheBox(*window);
      window->DeleteWhenIdle();
    }
    EXPECT_FALSE(deleted);
  }
  EXPECT_TRUE(deleted);
}

TEST(WindowLifetimeTest, ADeletionOutsideHandlersHappensAtOnce) {
  bool deleted = false;
  auto* window = new Probe(deleted);
  window->DeleteWhenIdle();
  EXPECT_TRUE(deleted);
}

}  // namespace
}  // namespace mirabo
