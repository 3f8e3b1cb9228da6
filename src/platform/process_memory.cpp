/*
 * Reads the first two fields of Linux's statm, which count pages, and multiplies them by the page
 * size.
 */
#include "platform/process_memory.h"

#include <unistd.h>

#include <fstream>

namespace gorvik {

ProcessMemory ReadProcessMemory() {
  ProcessMemory pages;
  std::ifstream("/proc/self/statm") >> pages.reserved >> pages.used;
  const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
  return {pages.reserved * pageSize, pages.used * pageSize};
}

}  // namespace gorvik
