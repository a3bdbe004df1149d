/*
 * Hands the command line to runBatch, whose result becomes the exit code.
 */
#include "app/batch/BatchMain.h"

int main(int argc, char** argv) {
    return runBatch(argc, argv);
}
