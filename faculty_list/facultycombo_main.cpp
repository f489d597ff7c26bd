// SPDX-License-Identifier: MIT
#include "facultycombo.h"
#include "form_host/run.h"

// The process's exit status is whatever the host's run returns.
int main(int argc, char** argv)
{
    return form_host::run(argc, argv, facultycombo::program);
}
