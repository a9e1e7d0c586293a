#pragma once

// Whether this build runs under AddressSanitizer (scripts/sanitize.sh), which
// changes what a few checks can measure: its quarantine keeps freed memory
// resident, and its backtrace() interceptor is a frame of its own.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool BuiltWithAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool BuiltWithAddressSanitizer = true;
#else
inline constexpr bool BuiltWithAddressSanitizer = false;
#endif
#else
inline constexpr bool BuiltWithAddressSanitizer = false;
#endif
