// Files that are no regular files, made in a test's own folder, for the writes that must refuse
// them: a character device made with mknod (the numbers of /dev/full, so that a write through it
// would fail loudly rather than vanish), a named pipe, a socket, and links to each. The system's
// own device nodes are never touched: a write that replaced one by mistake replaces only ours.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace kabefuda::testing {

// The kind of what is at path itself (a link is not followed), for checking it stayed what it was.
inline std::filesystem::file_type KindAt(const std::string& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type();
}

// Makes the nodes in folder and closes the socket's descriptor when it goes. Devices need root
// (or CAP_MKNOD): HasDevice says whether one was made.
class NonRegularFiles {
 public:
  explicit NonRegularFiles(const std::filesystem::path& folder) : folder_(folder) {
    hasDevice_ = ::mknod(Device().c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;
    ::mkfifo(Pipe().c_str(), 0666);
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, Socket().c_str(), sizeof address.sun_path - 1);
    ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    std::filesystem::create_symlink(Pipe(), LinkToPipe());
    if (hasDevice_) std::filesystem::create_symlink("device", LinkToDevice());
  }
  ~NonRegularFiles() {
    if (socket_ >= 0) ::close(socket_);
  }
  NonRegularFiles(const NonRegularFiles&) = delete;
  NonRegularFiles& operator=(const NonRegularFiles&) = delete;

  bool HasDevice() const { return hasDevice_; }
  std::string Device() const { return (folder_ / "device").string(); }
  std::string Pipe() const { return (folder_ / "pipe").string(); }
  std::string Socket() const { return (folder_ / "socket").string(); }
  std::string LinkToPipe() const { return (folder_ / "link-to-pipe").string(); }
  std::string LinkToDevice() const { return (folder_ / "link-to-device").string(); }

  // Every node made, links included.
  std::vector<std::string> All() const {
    std::vector<std::string> all{Pipe(), Socket(), LinkToPipe()};
    if (hasDevice_) all.insert(all.end(), {Device(), LinkToDevice()});
    return all;
  }

 private:
  std::filesystem::path folder_;
  bool hasDevice_ = false;
  int socket_ = -1;
};

}  // namespace kabefuda::testing
