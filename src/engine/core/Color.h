/*
 * Colours held as bytes or as floats, compared member by member and usable in constant
 * expressions. The defaults give white, opaque where there is an alpha, and toColor4B() leads from
 * floats to bytes.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    constexpr Color4B(Color3B rgb, std::uint8_t a) : r(rgb.r), g(rgb.g), b(rgb.b), a(a) {}
    constexpr bool operator==(const Color4B&) const = default;
    constexpr Color3B rgb() const { return {r, g, b}; }
};

// Components from 0 to 1.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color4F&) const = default;
    constexpr Color4B toColor4B() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

private:
    static constexpr std::uint8_t toByte(float v) {
        // Clamps first, since converting a float outside the byte's range is undefined, then
        // rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
        return static_cast<std::uint8_t>((v <= 0 ? 0 : v >= 1 ? 1 : v) * 255 + 0.5f);
    }
};

} // namespace engine
