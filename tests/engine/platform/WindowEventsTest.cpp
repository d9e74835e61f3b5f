/*
 * Raises real signals and checks that, with WindowEvents in place, they lead to a quit or a failed
 * call instead of the end of the process. A signal's disposition is set before WindowEvents is
 * constructed, because the constructor acts on what it finds. A hang-up is just remembered when it
 * arrives; Pump turns it into a quit.
 */
#include "engine/platform/WindowEvents.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using WindowSignals = EngineTest;

TEST_F(WindowSignals, AHangUpIsAQuitUnlessTheProgramWasToldToIgnoreIt) {
    Display display({.width = 90, .height = 160, .offscreen = true});

    // As under nohup.
    signal(SIGHUP, SIG_IGN);
    WindowEvents ignoring(display);
    raise(SIGHUP);
    ignoring.Pump();
    EXPECT_FALSE(Application::IsQuitting());

    signal(SIGHUP, SIG_DFL);
    WindowEvents events(display);
    raise(SIGHUP);
    EXPECT_FALSE(Application::IsQuitting());
    events.Pump();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(WindowSignals, AHangUpWhileTheGameStartsIsAQuitAtTheFirstPump) {
    signal(SIGHUP, SIG_DFL);
    WindowEvents::CatchHangUp();
    // The signal arrives before a WindowEvents exists, so the constructor must not lose it.
    raise(SIGHUP);
    Display display({.width = 90, .height = 160, .offscreen = true});
    WindowEvents events(display);
    EXPECT_FALSE(Application::IsQuitting());
    events.Pump();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(WindowSignals, ALogWhoseReaderWentWithTheTerminalDoesNotEndTheProgram) {
    Display display({.width = 90, .height = 160, .offscreen = true});
    signal(SIGPIPE, SIG_DFL);
    const WindowEvents events(display);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Without a reader, write raises SIGPIPE, which by default ends the process.
    close(ends[0]);
    EXPECT_EQ(write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
}

TEST_F(WindowSignals, AWritePastTheFileSizeLimitFailsRatherThanEndTheProgram) {
    Display display({.width = 90, .height = 160, .offscreen = true});
    signal(SIGXFSZ, SIG_DFL);
    const WindowEvents events(display);
    const TempDir dir;
    const int file = open((dir.Path() / "save.json.tmp").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Lowering just the soft limit lets the old one be put back afterwards.
    const rlimit none{0, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    const ssize_t written = write(file, "x", 1);
    // errno is kept at once, since the calls below may change it.
    const int error = errno;
    setrlimit(RLIMIT_FSIZE, &old);
    close(file);
    EXPECT_EQ(written, -1);
    EXPECT_EQ(error, EFBIG);
}

}  // namespace
}  // namespace engine
