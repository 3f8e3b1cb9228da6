/*
 * Wraps GLib and Cairo handles in owners that release them, and lets Cairo draw straight into a
 * Bitmap, which must therefore outlive the surfaces and pens made on it.
 */
#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <memory>

#include "engine/drawing/bitmap.h"
#include "engine/geometry.h"
#include "engine/owned.h"

namespace gorvik {

template <class T>
using GObjectPtr = Owned<T, g_object_unref>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Pen = Owned<cairo_t, cairo_destroy>;

// Shares the bitmap's pixels.
inline Surface SurfaceOf(Bitmap& bitmap) {
  return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                     CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                     bitmap.width * 4));
}

inline Pen PenOn(Bitmap& bitmap) {
  // The pen holds its own reference to the surface, so the temporary owner may go.
  return Pen(cairo_create(SurfaceOf(bitmap).get()));
}

inline void SetInk(cairo_t* pen, Color color) {
  cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a);
}

}  // namespace gorvik
