#pragma once

#include <cstddef>

// Atoms and shots are made and deleted by the thousand while the solver and the AI play out
// touches. Their memory is kept for reuse by the thread that frees it instead of going back to
// the allocator each time. Sizes above the pool's largest block go straight to the allocator.
void* takePoolBlock(std::size_t size);
void givePoolBlockBack(void* block, std::size_t size) noexcept;
