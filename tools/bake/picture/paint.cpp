/*
 * Renders an SVG document with librsvg, through a Cairo surface that wraps the raster's own
 * memory, so the drawing lands in the pixels without a copy. Failures of parsing and of rendering
 * both leave through Fail as a runtime_error.
 */
#include "bake/picture/paint.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace mirelune::bake {
namespace {

// Takes ownership of the error, which may be null. The exception copies the message before the
// GError is freed.
[[noreturn]] void Fail(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw std::runtime_error(error ? error->message : "cannot be drawn");
}

}  // namespace

void Paint(Raster& raster, const std::string& svg) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!document) Fail(error);

  // The surface borrows the pixels, so the vector must not be resized while it lives. The row
  // stride is the width times the four bytes of a Pixel, with no padding.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, raster.width, raster.height,
                                          raster.width * static_cast<int>(sizeof(Pixel))),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                   cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(raster.width),
                               static_cast<double>(raster.height)};
  if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) Fail(error);
  // Cairo may hold drawing back until a flush, and the caller reads the pixels directly.
  cairo_surface_flush(surface.get());
}

}  // namespace mirelune::bake
