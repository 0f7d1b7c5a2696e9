#pragma once

#include <cstddef>

// Zeroed memory of at least `size` bytes; `mapped` receives what FreeBytes needs. Throws
// std::bad_alloc when the system refuses.
void* AllocateZeroedBytes(std::size_t size, std::size_t& mapped);
void FreeBytes(void* p, std::size_t mapped);

// A fixed-capacity table of trivially copyable elements that start as all-zero bytes. Where the
// system has anonymous mappings the memory comes straight from it, so pages that are never
// touched cost nothing, and a table of 1 MB or more is rounded up to whole huge pages (2 MB),
// which the system is asked to use; elsewhere it comes from the C heap.
// Elements are never moved.
template <typename T> class ZeroedTable
{
public:
    ZeroedTable() = default;
    ZeroedTable(const ZeroedTable&) = delete;
    ZeroedTable& operator=(const ZeroedTable&) = delete;
    ~ZeroedTable() { Free(); }

    // Drops the old contents and makes room for `capacity` zeroed elements.
    void Allocate(std::size_t capacity)
    {
        Free();
        data_ = static_cast<T*>(AllocateZeroedBytes(capacity * sizeof(T), bytes_));
    }
    void Free()
    {
        FreeBytes(data_, bytes_);
        data_ = nullptr;
        bytes_ = 0;
    }

    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }

private:
    T* data_ = nullptr;
    std::size_t bytes_ = 0;
};
