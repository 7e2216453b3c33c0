#pragma once

#include <cairo.h>
#include <string>

// One ARGB32 picture with its Cairo context. Pixels are premultiplied, as Cairo keeps them.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return pictureWidth; }
    int height() const { return pictureHeight; }
    cairo_t* cr() const { return context; }
    cairo_surface_t* surface() const { return pixels; }

    // Gaussian-like blur (three box passes) of every channel, for glows and soft shadows.
    void blur(double radius);
    // Draws this picture over target with its top-left corner at (x, y).
    void paintOnto(cairo_t* target, double x, double y, double alpha = 1.0) const;
    // True when some pixel is not fully transparent.
    bool hasInk() const;
    void writePng(const std::string& path) const;

private:
    int pictureWidth;
    int pictureHeight;
    cairo_surface_t* pixels;
    cairo_t* context;
};
