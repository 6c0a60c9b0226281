#include "trash.h"

#include <gio/gio.h>

bool moveToTrash(const std::string& path, std::error_code& error, std::string& detail)
{
    GFile* file = g_file_new_for_path(path.c_str()); // byte path: any name works
    GError* failure = nullptr;
    const bool ok = g_file_trash(file, nullptr, &failure);
    if (!ok) {
        const bool notSupported =
            failure && failure->domain == G_IO_ERROR && failure->code == G_IO_ERROR_NOT_SUPPORTED;
        const bool missing =
            failure && failure->domain == G_IO_ERROR && failure->code == G_IO_ERROR_NOT_FOUND;
        error = std::make_error_code(missing        ? std::errc::no_such_file_or_directory
                                     : notSupported ? std::errc::operation_not_supported
                                                    : std::errc::io_error);
        detail = failure ? failure->message : "";
        g_clear_error(&failure);
    }
    g_object_unref(file);
    return ok;
}
