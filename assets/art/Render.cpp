#include "Render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace art {

bool renderPng(const std::string& svg, int width, int height, const std::string& path, std::string& error) {
    GError* failure = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure);
    if (!handle) {
        error = failure ? failure->message : "the SVG does not parse";
        if (failure) g_error_free(failure);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &failure);
    if (!drawn) {
        error = failure ? failure->message : "the SVG does not render";
        if (failure) g_error_free(failure);
    }
    cairo_destroy(cr);
    bool written = false;
    if (drawn) {
        written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        if (!written) error = "cannot write " + path;
    }
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return drawn && written;
}

}  // namespace art
