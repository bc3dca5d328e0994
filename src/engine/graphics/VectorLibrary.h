#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

/// The drawing library and the painting library under it, opened the first time a drawing is
/// rasterised or a picture saved. The title's first frame comes from kept art, and a program linked
/// with them would load some forty libraries before it could open its window.
struct VectorLibrary {
    decltype(&rsvg_handle_new_from_file) handleNewFromFile = nullptr;
    decltype(&rsvg_handle_render_layer) handleRenderLayer = nullptr;
    decltype(&rsvg_handle_set_stylesheet) handleSetStylesheet = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&cairo_image_surface_create_for_data) imageSurfaceCreateForData = nullptr;
    decltype(&cairo_surface_destroy) surfaceDestroy = nullptr;
    decltype(&cairo_surface_write_to_png) surfaceWriteToPng = nullptr;
    decltype(&cairo_status_to_string) statusToString = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
    decltype(&cairo_translate) translate = nullptr;
    decltype(&cairo_scale) scale = nullptr;

    /// Opens them on the first call, from any thread. Throws when they are not installed.
    static const VectorLibrary& Get();
    /// Whether they have been opened.
    static bool IsOpen();
};
