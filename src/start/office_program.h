#pragma once

#include "display/shared_state.h"

namespace start {

/// The three programs of the tournament office, each with an exchange folder of its own.
enum class OfficeProgram { RLT, KO, CH };

inline QString nameOf(OfficeProgram program)
{
    return program == OfficeProgram::RLT ? "RLT" : program == OfficeProgram::KO ? "KO" : "CH";
}

inline QString& pathOf(OfficeProgram program, display::SharedState& state)
{
    return program == OfficeProgram::RLT  ? state.extern_path
           : program == OfficeProgram::KO ? state.extern_path_2
                                          : state.extern_path_ch;
}

} // namespace start
