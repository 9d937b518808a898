#include "script/formula/shared_prefix.h"

#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace tavolin {
namespace {

TEST(SharedPrefix, ReadingLeavesTheSharedItemsAndChangingOneCopiesThemForItsOwnerAlone) {
    SharedPrefix<int> first;
    for (int item : {1, 2, 3}) first.push_back(item);
    const std::shared_ptr<const std::vector<int>> shared = first.Share();
    SharedPrefix<int> second;
    second.Start(shared);

    second.push_back(4);
    second.ChangeLast() = 40;
    EXPECT_EQ(&second[1], &(*shared)[1]) << "read where they are shared";
    EXPECT_EQ(second.Span(0, 3).data(), shared->data());
    EXPECT_EQ(second.Span(3, 4)[0], 40);
    EXPECT_EQ(second.back(), 40);

    second.Change(0) = 10;
    EXPECT_EQ(*shared, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(first[0], 1);
    const std::span<const int> all = second.Span(0, 4);
    EXPECT_EQ(std::vector<int>(all.begin(), all.end()), (std::vector<int>{10, 2, 3, 40}));

    first.resize(1);
    EXPECT_EQ(first.size(), 1U);
    EXPECT_EQ(*shared, (std::vector<int>{1, 2, 3})) << "taking back shared items copies them too";
    EXPECT_EQ(shared.use_count(), 1) << "neither holds it any more";
}

}  // namespace
}  // namespace tavolin
