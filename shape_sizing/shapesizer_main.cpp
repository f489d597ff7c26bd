// SPDX-License-Identifier: MIT
#include "form_host/run.h"
#include "shapesizer.h"

// The result of form_host::run becomes the status of the process.
int main(int argc, char** argv)
{
    return form_host::run(argc, argv, shapesizer::program);
}
