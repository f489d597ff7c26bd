#pragma once

#include "form_host/form_table.h"

#include <span>
#include <string_view>

namespace benchmarks {

struct BuiltProgram
{
    std::string_view name;
    const form_host::Program& program;
};

// The programs this build has, from the form libraries CMake found (programs.cpp.in).
std::span<const BuiltProgram> built_programs();

} // namespace benchmarks
