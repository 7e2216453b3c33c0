/*
 * Declares the folder and file helpers of the asset tests and a decoded picture whose pixels are
 * read by coordinate.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assets {

std::filesystem::path sourceRoot();
std::filesystem::path resources();
std::string readFile(const std::filesystem::path& path);

// A PNG decoded to straight RGBA bytes.
class Picture {
public:
    // Empty when the file cannot be decoded or converted.
    static std::optional<Picture> load(const std::filesystem::path& path);

    int width() const { return pictureWidth; }
    int height() const { return pictureHeight; }
    std::uint8_t alpha(int x, int y) const { return rgba[index(x, y) + 3]; }
    // Channels 0 to 3 are red, green, blue and alpha.
    std::uint8_t channel(int x, int y, int c) const { return rgba[index(x, y) + c]; }
    // Whether some pixel of the rectangle is not fully transparent.
    bool hasInk(int x, int y, int width, int height) const;

private:
    // Byte offset of a pixel, row by row with four bytes each. In a picture 10 wide, pixel (2, 1)
    // starts at (10 + 2) * 4 = 48 and its alpha is byte 51.
    std::size_t index(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(pictureWidth) +
                static_cast<std::size_t>(x)) *
               4;
    }

    int pictureWidth = 0;
    int pictureHeight = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace assets
