#pragma once
// The checksum every stored block carries: the CRC-32 of zip and PNG
// (reflected polynomial 0xEDB88320, all ones in and out), so that files
// written by earlier builds stay readable and new blocks carry the same
// value.
#include <cstddef>
#include <cstdint>

std::uint32_t PayloadChecksum(const unsigned char* bytes, std::size_t count);
// The checksum of bytes that follow bytes whose checksum was sum: the
// checksum of both together (PayloadChecksum is the continuation of 0).
std::uint32_t PayloadChecksumContinued(std::uint32_t sum, const unsigned char* bytes, std::size_t count);
