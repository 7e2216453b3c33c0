#pragma once

#include <optional>
#include <span>
#include <vector>

// The cipher of the save file and of the puzzles' recorded solutions: XXTEA (corrected block
// TEA) over little-endian 32-bit words, with the plaintext length appended as one more word so
// that deciphering can give back exactly the bytes that went in.

// Enciphers data under key (only its first 16 bytes take effect; a shorter key is padded with
// zero bytes). The result holds 4 * (ceil(size / 4) + 1) bytes.
std::vector<unsigned char> xxtea_encrypt(std::span<const unsigned char> data,
                                         std::span<const unsigned char> key);

// Deciphers a block made by xxtea_encrypt. Nothing when the block is empty or its length word
// does not fit the block (a damaged or foreign block).
std::optional<std::vector<unsigned char>> xxtea_decrypt(std::span<const unsigned char> block,
                                                        std::span<const unsigned char> key);
