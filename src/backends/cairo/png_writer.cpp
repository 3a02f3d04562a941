#include "backends/cairo/png_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace mirabo {
namespace {

// Where cairo's PNG encoder puts its bytes: the temporary file, with the
// first error kept for the message.
struct PngSink {
  int descriptor;
  int error = 0;
};

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  auto& sink = *static_cast<PngSink*>(closure);
  while (length > 0) {
    const ssize_t written = write(sink.descriptor, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      sink.error = written < 0 ? errno : EIO;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

std::string Because(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

}  // namespace

bool WritePng(cairo_surface_t* surface, const std::string& path, std::string& reason) {
  const cairo_status_t status = surface != nullptr ? cairo_surface_status(surface) : CAIRO_STATUS_NULL_POINTER;
  if (status != CAIRO_STATUS_SUCCESS) {
    reason = status == CAIRO_STATUS_NO_MEMORY ? "there is not enough memory to make the picture"
                                              : "the picture is too large to make (at most 32767 pixels a side)";
    return false;
  }
  // Renaming over a folder fails with a reason that names no folder
  // ("Device or resource busy" for ".").
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
    reason = "is a folder";
    return false;
  }
  cairo_surface_flush(surface);

  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  PngSink sink{mkostemp(temporary.data(), O_CLOEXEC)};
  if (sink.descriptor < 0) {
    reason = Because("cannot write the picture", errno);
    return false;
  }
  const bool encoded = cairo_surface_write_to_png_stream(surface, WriteToSink, &sink) == CAIRO_STATUS_SUCCESS;
  int error = sink.error != 0 ? sink.error : (encoded ? 0 : EIO);
  // The picture gets the mode a plain creation would give it, not the
  // temporary file's private one.
  const mode_t mask = umask(0);
  umask(mask);
  if (error == 0 && fchmod(sink.descriptor, 0666 & ~mask) != 0) error = errno;
  if (error == 0 && fsync(sink.descriptor) != 0) error = errno;
  if (close(sink.descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    reason = Because("cannot write the picture", error);
    return false;
  }
  return true;
}

}  // namespace mirabo
