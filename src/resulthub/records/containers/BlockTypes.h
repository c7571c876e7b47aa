#pragma once
// The block types of the result file: each type key with the function that
// creates an empty block of it, in registration order. The keys are part of
// the result file format.
#include <span>

class CVnDataBlock;

struct BlockType {
    const char* key;
    CVnDataBlock* (*create)();
};

std::span<const BlockType> BlockTypes();

// Registers every key with the block store's object manager, in order.
void RegisterBlockTypes();
