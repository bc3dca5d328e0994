#include "core/util/MathUtility.h"
#include "data/tables/GrowthTables.h"

#include <gtest/gtest.h>

#include <link.h>

namespace {

/// The bytes of thread-local memory that the program itself (not its libraries) gives each thread.
std::size_t ProgramsThreadMemory()
{
    std::size_t bytes = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            // The program comes first, under an empty name.
            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_TLS)
                    *static_cast<std::size_t*>(found) = info->dlpi_phdr[i].p_memsz;
            return 1;
        },
        &bytes);
    return bytes;
}

TEST(ThreadMemory, EachThreadStartsWithLessThanAPageOfTheGamesOwnMemos)
{
    // Every thread, the graphics driver's and the sound's among them, starts with its own copy,
    // cleared page by page. The memos of the numbers that come back hit after hit are linked in.
    const volatile auto statOfLevel = &CommonStatData::GetStatBigInt;
    const volatile auto timesAFloat =
        static_cast<BigInt (*)(const BigInt&, float)>(&MathUtility::Multiply);
    ASSERT_TRUE(statOfLevel && timesAFloat);
    EXPECT_LT(ProgramsThreadMemory(), 4096u);
}

} // namespace
