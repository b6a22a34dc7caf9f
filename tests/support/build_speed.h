// How much slower this build runs than an optimised one, for bounds on time.
#pragma once

// Sanitizer builds (unoptimised, every access checked) run several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr double SLOWDOWN = 6.0;
#else
constexpr double SLOWDOWN = 1.0;
#endif
