#include "app/batch/BatchMain.h"

// Until the window lands the program runs the initial inputs in batch form.
int main(int argc, char** argv) {
    return runBatch(argc, argv);
}
