// The application's focus: held from the start, each change told once to every listener in order.
#include "engine/app/app_focus.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using terrarch::engine::app::ApplicationFocus;

TEST(ApplicationFocus, StartsFocusedAndTellsEachChangeOnce) {
    EXPECT_TRUE(ApplicationFocus::HasFocus());  // a headless run never loses it
    std::vector<int> heard;
    auto first = ApplicationFocus::OnFocusChanged([&](bool f) { heard.push_back(f ? 1 : 0); });
    auto second = ApplicationFocus::OnFocusChanged([&](bool f) { heard.push_back(f ? 11 : 10); });
    ApplicationFocus::Set(true);  // no change
    ApplicationFocus::Set(false);
    ApplicationFocus::Set(false);
    EXPECT_FALSE(ApplicationFocus::HasFocus());
    second.Dispose();
    ApplicationFocus::Set(true);
    EXPECT_EQ(heard, (std::vector<int>{0, 10, 1}));
    EXPECT_TRUE(ApplicationFocus::HasFocus());
}

}  // namespace
