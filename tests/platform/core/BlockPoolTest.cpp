#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/core/BlockPool.h"

using platform::BlockPool;

namespace {

// Requests are served in 16-byte steps up to 256 bytes, then in powers of two up to the largest
// block; anything bigger is its own size.
TEST(BlockPool, SizeClasses) {
    const struct {
        std::size_t asked, served;
    } cases[] = {
        {1, 16},     {16, 16},     {17, 32},       {255, 256},     {256, 256},           {257, 512},
        {512, 512},  {513, 1024},  {40000, 65536}, {65536, 65536}, {65537, 65537},
    };
    for (const auto& c : cases) EXPECT_EQ(BlockPool::BlockSize(c.asked), c.served) << c.asked;
}

// A freed block is the next one handed out for its class, never for another class; a slab is
// carved into neighbouring blocks; a request above the largest block is not kept.
TEST(BlockPool, FreedBlocksComeBackForTheirOwnClassOnly) {
    BlockPool pool;
    void* a = pool.Allocate(100);
    void* b = pool.Allocate(100);
    EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), 112) << "neighbours from one slab";
    const std::size_t spare = pool.freeBlocks();
    pool.Release(a, 100);
    EXPECT_EQ(pool.freeBlocks(), spare + 1);
    void* other = pool.Allocate(40);  // another class: not a's block
    EXPECT_NE(other, a);
    EXPECT_EQ(pool.Allocate(97), a) << "the same class takes the freed block back";
    pool.Release(other, 40);
    pool.Release(a, 97);
    pool.Release(b, 100);

    const std::size_t before = pool.freeBlocks();
    void* big = pool.Allocate(BlockPool::kLargestBlock + 1);
    pool.Release(big, BlockPool::kLargestBlock + 1);
    EXPECT_EQ(pool.freeBlocks(), before);
}

// The engine's lists on the pool behave as ordinary vectors through growth and copies.
TEST(BlockPool, PooledVectorsKeepTheirContentsThroughGrowth) {
    platform::PooledVector<int> numbers;
    for (int i = 0; i < 5000; ++i) numbers.push_back(i);
    platform::PooledVector<int> copy = numbers;
    numbers.clear();
    numbers.shrink_to_fit();
    ASSERT_EQ(copy.size(), 5000u);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(copy[static_cast<std::size_t>(i)], i);
}

}  // namespace
