// pellorin-test-session PROGRAM [ARGS...]: runs a test program in a session
// of its own, as CTest starts every test.
//
// Linux schedules each session as one group (autogroup). A program that
// shares a group with busy processes (a compile, the fuzzers, another test)
// can wait hundreds of milliseconds before the kernel hands the bytes it
// wrote to a pseudo-terminal to the far side, which breaks the link's
// 30 ms resend ticks; in a group of its own it keeps its share. Without
// autogroup scheduling this changes nothing.
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: pellorin-test-session PROGRAM [ARGS...]\n");
        return 2;
    }
    const pid_t parent = getppid();
    // Fails only for a process group leader, which then runs where it is.
    setsid();
    // Out of the caller's process group a Ctrl-C no longer reaches the test;
    // it ends with whoever started it instead.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        return 1; // the starter ended before the line above
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
