// The program-core tests' fixture: the headless platform installed (the
// editors live on it), a scratch folder of the test's own, and reading and
// writing whole files there.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/headless/headless_platform.h"

namespace tarn::testing {

class AppTest : public ::testing::Test {
 protected:
  AppTest() : Scope(Headless) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Dir = std::filesystem::temp_directory_path() / ("tarn-app-" + std::to_string(getpid()) + "-" +
                                                    info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
  }
  ~AppTest() override { std::filesystem::remove_all(Dir); }

  std::string Path(const std::string& Name) const { return (Dir / Name).string(); }

  std::string WriteFile(const std::string& Name, const std::string& Bytes) const {
    const std::string path = Path(Name);
    std::ofstream(path, std::ios::binary) << Bytes;
    return path;
  }

  static std::string ReadFile(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  THeadlessPlatform Headless;
  TPlatformScope Scope;
  std::filesystem::path Dir;
};

}  // namespace tarn::testing
