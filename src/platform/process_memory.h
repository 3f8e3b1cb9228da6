#pragma once

#include <cstdint>

namespace gorvik {

// In bytes; 0 where the system does not tell.
struct ProcessMemory {
  std::int64_t reserved = 0;
  std::int64_t used = 0;
};

ProcessMemory ReadProcessMemory();

}  // namespace gorvik
