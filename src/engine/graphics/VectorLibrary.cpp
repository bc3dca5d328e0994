/*
 * Loads librsvg at run time and fills a table of function pointers for it, cairo and GLib. Get
 * does this once and returns the same table from then on, or throws; IsOpen only reports a success
 * and never triggers loading.
 */
#include "engine/graphics/VectorLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Atomic because Get may set it on one thread while another asks IsOpen.
std::atomic<bool> isOpen = false;

std::optional<VectorLibrary> Load(std::string& failure)
{
    // Opened once for the whole run, and never closed: its threads may outlive any owner.
    void* const handle = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        failure = reason ? reason : "librsvg-2.so.2 cannot be opened";
        return std::nullopt;
    }
    VectorLibrary library;
    // Each field has its own function type, so the cast takes its target from the field passed in.
    const auto find = [&](auto& function, const char* name) {
        // Looked up through the drawing library, which brings the painting library and GLib.
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        // Only the first missing name is kept for the message.
        if (!function && failure.empty())
            failure = std::string("the drawing library lacks ") + name;
    };
    find(library.handleNewFromFile, "rsvg_handle_new_from_file");
    find(library.handleRenderLayer, "rsvg_handle_render_layer");
    find(library.handleSetStylesheet, "rsvg_handle_set_stylesheet");
    find(library.objectUnref, "g_object_unref");
    find(library.errorFree, "g_error_free");
    find(library.imageSurfaceCreateForData, "cairo_image_surface_create_for_data");
    find(library.surfaceDestroy, "cairo_surface_destroy");
    find(library.surfaceWriteToPng, "cairo_surface_write_to_png");
    find(library.statusToString, "cairo_status_to_string");
    find(library.create, "cairo_create");
    find(library.destroy, "cairo_destroy");
    find(library.translate, "cairo_translate");
    find(library.scale, "cairo_scale");
    // A single missing function rejects the whole table, so callers need not test the pointers.
    if (!failure.empty())
        return std::nullopt;
    return library;
}

} // namespace

const VectorLibrary& VectorLibrary::Get()
{
    // Declared before `library`, whose initialiser writes the reason into it. That initialiser
    // runs once even when threads race, and a failure is final: later calls throw the same message
    // without trying again.
    static std::string failure;
    static const std::optional<VectorLibrary> library = Load(failure);
    if (!library)
        throw std::runtime_error("Drawings cannot be rasterised: " + failure);
    isOpen = true;
    return *library;
}

bool VectorLibrary::IsOpen()
{
    return isOpen;
}
