/*
 * Turns SVG text into pixels with librsvg on a cairo surface, for a PNG file or a buffer in
 * memory. Both public functions go through render, which parses the text, draws it and hands over
 * a surface that the caller must destroy. A null surface means failure with the reason already in
 * the error string, so callers just return false.
 */
#include "Render.h"

#include <algorithm>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace art {

namespace {

// The document drawn onto a new surface; null with the reason in `error` when it fails.
cairo_surface_t* render(const std::string& svg, int width, int height, std::string& error) {
    GError* failure = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure);
    if (!handle) {
        error = failure ? failure->message : "the SVG does not parse";
        if (failure) g_error_free(failure);
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // A successful parse leaves the error pointer null, so it can serve again here. The viewport
    // makes librsvg scale the document to the requested size.
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &failure);
    if (!drawn) {
        error = failure ? failure->message : "the SVG does not render";
        if (failure) g_error_free(failure);
    }
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Cairo requires a flush before the surface's memory is read directly, as renderPixels does.
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace

bool renderPng(const std::string& svg, int width, int height, const std::string& path, std::string& error) {
    cairo_surface_t* surface = render(svg, width, height, error);
    if (!surface) return false;
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!written) error = "cannot write " + path;
    cairo_surface_destroy(surface);
    return written;
}

bool renderPixels(const std::string& svg, int width, int height, std::vector<std::uint32_t>& pixels, std::string& error) {
    cairo_surface_t* surface = render(svg, width, height, error);
    if (!surface) return false;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may include padding, so the row offset is added to the byte
        // pointer before the cast. Copying row by row leaves any padding out.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::copy(row, row + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    cairo_surface_destroy(surface);
    return true;
}

}  // namespace art
