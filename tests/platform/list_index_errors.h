// Checks that each call on a list raises the list index error naming the
// index it was given, for the lists that share that error.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/portable/exceptions.h"

namespace tarn::test {

struct TIndexCall {
  const char* name;
  std::function<void()> call;
  int index;  // the index the error message should name
};

inline void ExpectListIndexErrors(const std::vector<TIndexCall>& Calls) {
  for (const TIndexCall& c : Calls) {
    try {
      c.call();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(c.index) + ")")
          << c.name;
    }
  }
}

}  // namespace tarn::test
