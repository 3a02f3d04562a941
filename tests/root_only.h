#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

// A case that only root can run skips for anyone else, saying what it needs
// root for: SKIP_UNLESS_ROOT("to mount a small tmpfs").
#define SKIP_UNLESS_ROOT(purpose) \
  if (::geteuid() != 0) GTEST_SKIP() << "needs root " purpose
