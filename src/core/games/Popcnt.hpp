// The loops that count bits on every attempt or every (grid, draw) pair are compiled a second
// time for processors with a bit-count instruction, chosen when the program starts.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define RYX_CLONES [[gnu::target_clones("popcnt", "default")]]
#else
#define RYX_CLONES
#endif
