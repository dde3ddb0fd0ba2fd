#include "window/form1_description.hpp"

#include <gio/gio.h>

#include <string>

#include "forms/description_error.hpp"

extern "C" GResource* kelmora_window_get_resource();

namespace window {
namespace {

constexpr const char* kPath = "/org/kelmora/window/Form1.ui";

GBytes* lookUp() {
    GError* error = nullptr;
    GBytes* bytes = g_resource_lookup_data(kelmora_window_get_resource(), kPath,
                                           G_RESOURCE_LOOKUP_FLAGS_NONE, &error);
    if (bytes == nullptr) {
        const std::string message = error->message;
        g_error_free(error);
        throw forms::DescriptionError(std::string("the description of Form1 is missing: ") +
                                      message);
    }
    return bytes;
}

}  // namespace

std::string_view form1Description() {
    // Resource data is static; the bytes stay for the whole run.
    static GBytes* const bytes = lookUp();
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    return {data, size};
}

}  // namespace window
