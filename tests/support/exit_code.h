// Runs code that is expected to end the program.
#pragma once

#include "platform/machine.h"

// Runs `f`; the exit code when it ended the program, else -1 (it returned).
template <typename F>
int exit_code_of(F f) {
    try {
        f();
    } catch (const platform::ProgramExit& e) {
        return e.code;
    }
    return -1;
}
