// A form reports each change of its client size, so that its owner can lay
// out the children.
#include <vector>

#include "headless_fixture.h"

namespace tarn::testing {
namespace {

TEST(FormResize, OnResizeFollowsTheClientSize) {
  THeadlessPlatform headless;
  TPlatformScope scope(headless);
  TForm form;
  std::vector<TRect> sizes;
  form.OnResize = [&](TObject* sender) {
    EXPECT_EQ(sender, &form);
    sizes.push_back(form.ClientRect());
  };
  form.SetBounds(0, 0, 300, 200);
  EXPECT_TRUE(sizes.empty()) << "no window yet";
  form.HandleNeeded();
  ASSERT_EQ(sizes.size(), 1u) << "once the window exists";
  form.SetBounds(10, 10, 400, 250);
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes.back().Width(), form.ClientWidth());
  EXPECT_EQ(sizes.back().Height(), form.ClientHeight());
  EXPECT_GT(sizes.back().Width(), sizes.front().Width());
  form.SetBounds(20, 20, 400, 250);
  EXPECT_EQ(sizes.size(), 2u) << "a move alone is no resize";
}

}  // namespace
}  // namespace tarn::testing
