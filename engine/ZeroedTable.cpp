#include "ZeroedTable.h"

#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#if defined(MAP_ANONYMOUS)
// Anonymous mappings: the system hands out zeroed pages only when they are first touched. A
// page fault can cost tens of microseconds, so a large table is given whole huge pages: one
// fault per 2 MB instead of one per 4 kB.

void* AllocateZeroedBytes(std::size_t size, std::size_t& mapped)
{
    if (size == 0) {
        mapped = 0;
        return nullptr;
    }
    constexpr std::size_t grande = std::size_t{2} << 20;
    if (size >= grande / 2)
        size = (size + grande - 1) / grande * grande;
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(p, size, MADV_HUGEPAGE);
#endif
    mapped = size;
    return p;
}

void FreeBytes(void* p, std::size_t mapped)
{
    if (p)
        munmap(p, mapped);
}

#else
// Systems without anonymous mappings: zeroed memory from the C heap.
#include <cstdlib>

void* AllocateZeroedBytes(std::size_t size, std::size_t& mapped)
{
    mapped = size;
    if (size == 0)
        return nullptr;
    void* p = std::calloc(1, size);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void FreeBytes(void* p, std::size_t)
{
    std::free(p);
}
#endif
