#pragma once
// Names a value-parameterized case by its table entry's `name`, so that the test reads
// Suite.Test/TheCase wherever it is listed or fails, not an index and a byte dump.
#include <gtest/gtest.h>

#include <string>

namespace tb::testing {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& entry) const {
    return std::string(entry.param.name);
  }
};

}  // namespace tb::testing
