#include "profile/SaveFile.h"

#include "platform/core/Log.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/RegularFile.h"
#include "profile/nrbf/NrbfDocument.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {
std::optional<std::string> SaveFile::read(const std::string& path) {
    return readRegularFile(path, nrbf::Document::kMaxStreamBytes);
}

bool SaveFile::write(const std::string& path, std::string_view bytes) {
    std::string error;
    if (AtomicFile::replace(path, bytes, error)) return true;
    Log::error("Could not save ", path, " (", error, "); the previous file is kept and the next save tries again");
    return false;
}

void SaveFile::keepDamaged(const std::string& path, const std::string& reason) {
    const std::string kept = damagedPath(path);
    if (std::rename(path.c_str(), kept.c_str()) == 0)
        Log::warning("Could not read ", path, " (", reason, "); kept it as ", kept, " and started a new one");
    else
        Log::error("Could not read ", path, " (", reason, ") nor keep it as ", kept, ": ", std::strerror(errno));
}

} // namespace vd
