#pragma once
// Some tests read the program's documents back with a tool of its own (ezdxf
// for the DXF, poppler's pdftotext and pdfinfo for the PDF). Where the tool
// is not installed such a test is skipped, saying which Debian package brings
// it; under CI=true, where scripts/deps.sh has installed every package, a
// missing tool fails the test, so that no check goes away unnoticed.

// CI=true in the environment.
bool runningUnderCi();
// An executable file at path (a tool's path as the configure found it).
bool executableAt(const char* path);
// The interpreter at python runs "import module" without error.
bool pythonHasModule(const char* python, const char* module);

// First statement of a test that needs the tool (a GoogleTest test, whose
// FAIL and GTEST_SKIP it uses): skips it (fails it under CI=true) when
// available is false; package names the Debian package.
#define ZUREVA_NEEDS_TOOL(available, package)                                                      \
    do {                                                                                           \
        if (!(available)) {                                                                        \
            if (runningUnderCi()) FAIL() << (package) << " is missing (required under CI=true)";   \
            GTEST_SKIP() << (package) << " is missing: apt-get install " << (package)              \
                         << " to run this test";                                                   \
        }                                                                                          \
    } while (false)
