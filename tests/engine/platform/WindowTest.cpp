/*
 * Checks how a window comes to open: the sums that pick a thread count and an opening size, which
 * need no window, and the start of the video around it. The tests that do open one share the
 * offscreen options and inspect it through its SDL handle. SDL keeps its video state for the whole
 * process, so what a failed opening leaves behind would reach the next window too.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

WindowOptions Offscreen()
{
    return {.width = 360, .height = 640, .offscreen = true};
}

TEST(WindowTest, TheSoftwareDriverIsAskedForAThreadForEach128KiPixelsAndEightAtLeastBelowOneACore)
{
    struct Case {
        int pixels, cores;
        std::optional<int> threads;
    };
    // The count is the pixels over 131072, rounded up, and at least 8: 1000 x 1400 gives 10.7, so
    // 11, while 540 x 960 gives 4, raised to 8. When that exceeds the cores less one there is no
    // count at all: 1440 x 2560 needs 29 and 15 cores allow 14.
    const Case cases[] = {
        {720 * 1280, 15, 8},
        {684 * 1216, 15, 8},
        {540 * 960, 15, 8},
        {1000 * 1400, 15, 11},
        {9 * 128 * 1024, 15, 9},
        {9 * 128 * 1024 + 1, 15, 10},
        {720 * 1280, 9, 8},
        {720 * 1280, 8, std::nullopt},
        {720 * 1280, 2, std::nullopt},
        {1440 * 2560, 15, std::nullopt},
    };
    for (const Case& it : cases)
        EXPECT_EQ(Window::SoftwareRasterThreads(it.pixels, it.cores), it.threads)
            << it.pixels << " pixels on " << it.cores << " cores";
}

TEST(WindowTest, WorkBeforeOpeningRunsOnceTheVideoHasStarted)
{
    WindowOptions options = Offscreen();
    int runs = 0;
    options.beforeOpening = [&] {
        ++runs;
        EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    };
    const Window window(options);
    EXPECT_EQ(runs, 1);
    EXPECT_NE(window.Handle(), nullptr);
}

TEST(WindowTest, WorkBeforeOpeningThatFailsOpensNoWindowAndStopsTheVideo)
{
    WindowOptions options = Offscreen();
    options.beforeOpening = [] { throw std::runtime_error("no room"); };
    // An object whose constructor throws gets no destructor call, so the video must be stopped on
    // the way out of the constructor.
    EXPECT_THROW(Window{options}, std::runtime_error);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // And the next window opens as usual.
    const Window window(Offscreen());
    EXPECT_NE(window.Handle(), nullptr);
}

TEST(WindowTest, TheWindowsPicturesHaveNoDepthBuffer)
{
    // The software driver pays for a depth buffer at every pixel filled, and nothing uses one.
    const Window window(Offscreen());
    SDL_GLContext context = SDL_GL_CreateContext(window.Handle());
    ASSERT_NE(context, nullptr) << SDL_GetError();
    using GetIntegers = void (*)(unsigned, int*);
    // The lookup and the call rely on the context just created, which SDL also makes current.
    const auto getIntegers = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
    ASSERT_NE(getIntegers, nullptr);
    // Starts at a value that cannot pass, so a query that writes nothing fails the test.
    int depth = -1;
    constexpr unsigned DepthBits = 0x0D56;
    getIntegers(DepthBits, &depth);
    EXPECT_EQ(depth, 0);
    SDL_GL_DeleteContext(context);
}

TEST(WindowTest, AWindowOpensWithinTheDesktopInItsOwnShape)
{
    struct Case {
        int desktopWidth, desktopHeight;
        int width, height;
    };
    // Nine tenths of the desktop is the limit, and the tighter side decides: 1080 high allows 972,
    // and 972 * 9 / 16 is 546.75, cut to 546. At 2560 x 1600 the wanted size already fits and
    // stays.
    for (const Case it : {Case{1920, 1080, 546, 972}, Case{2560, 1600, 720, 1280},
             Case{540, 1200, 486, 864}, Case{1200, 700, 354, 630}}) {
        SCOPED_TRACE(testing::Message() << it.desktopWidth << "x" << it.desktopHeight);
        EXPECT_EQ(Window::OpeningSize(720, 1280, it.desktopWidth, it.desktopHeight),
            std::pair(it.width, it.height));
    }
}

} // namespace
