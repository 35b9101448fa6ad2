/*
 * Serves a folder's files over HTTP on the loopback address, one connection at a time, until stop
 * is set. ServeFolder polls the listener every kLookMs, so a set stop is noticed within that time.
 * Each accepted client goes through Answer, which reads the request head, maps the path through
 * FileFor, and replies with the whole file or an error. The connection is closed after each
 * answer.
 */
#include "local_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "util/text.h"

namespace pimbrook::dev {

namespace fs = std::filesystem;

namespace {

constexpr int kLookMs = 200;
// The request head is read up to about this size; a longer head is parsed from what has arrived.
constexpr std::size_t kLongestRequest = 16 * 1024;

std::string TypeOf(const fs::path& file) {
  const std::string extension = FoldCopy(file.extension().string());
  if (extension == ".html") return "text/html; charset=utf-8";
  if (extension == ".js") return "text/javascript";
  if (extension == ".css") return "text/css";
  if (extension == ".wasm") return "application/wasm";
  if (extension == ".png") return "image/png";
  if (extension == ".json") return "application/json";
  if (extension == ".webmanifest") return "application/manifest+json";
  return "application/octet-stream";
}

void SendAll(int socket, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE. On any failure the rest is dropped
    // without a report.
    const ssize_t now = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (now <= 0) return;
    sent += static_cast<std::size_t>(now);
  }
}

void Reply(int socket, int status, const char* reason, const std::string& type, const std::string& body,
           bool withBody) {
  std::ostringstream head;
  head << "HTTP/1.1 " << status << ' ' << reason << "\r\nContent-Type: " << type
       << "\r\nContent-Length: " << body.size() << "\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
  SendAll(socket, head.str());
  if (withBody) SendAll(socket, body);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = FoldCase(c);
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The file a request path names inside folder; empty when it names none.
fs::path FileFor(const fs::path& folder, std::string target) {
  // Query and fragment are cut before decoding. A '%' without two hex digits after it is kept as
  // it is, and "%41" becomes "A".
  target = target.substr(0, target.find_first_of("?#"));
  std::string decoded;
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] == '%' && i + 2 < target.size() && HexDigit(target[i + 1]) >= 0 &&
        HexDigit(target[i + 2]) >= 0) {
      decoded += static_cast<char>(HexDigit(target[i + 1]) * 16 + HexDigit(target[i + 2]));
      i += 2;
    } else {
      decoded += target[i];
    }
  }
  // Checked after decoding, so an encoded null byte is refused as well.
  if (decoded.empty() || decoded.front() != '/' || decoded.find('\0') != std::string::npos) return {};
  fs::path file = folder;
  for (const auto& part : fs::path(decoded).relative_path()) {
    // A "." or ".." part, encoded or not, refuses the whole path instead of being resolved.
    if (part == ".." || part == ".") return {};
    file /= part;
  }
  std::error_code code;
  // A directory serves its index.html. Anything that is not then a regular file gives an empty
  // path and a 404.
  if (fs::is_directory(file, code)) file /= "index.html";
  return fs::is_regular_file(file, code) ? file : fs::path();
}

void Answer(int socket, const fs::path& folder) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kLongestRequest) {
    pollfd ready{socket, POLLIN, 0};
    // Each wait for more bytes allows 2 seconds; a silent client is dropped without a reply.
    if (poll(&ready, 1, 2000) <= 0) return;
    const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  std::istringstream line(request.substr(0, request.find("\r\n")));
  std::string method, target;
  line >> method >> target;
  const bool head = method == "HEAD";
  if (method != "GET" && !head)
    return Reply(socket, 405, "Method Not Allowed", "text/plain", "GET only\n", true);
  const fs::path file = FileFor(folder, target);
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened is a 404 too; a HEAD request gets only the headers.
  if (file.empty() || !in) return Reply(socket, 404, "Not Found", "text/plain", "not found\n", !head);
  const std::string body(std::istreambuf_iterator<char>(in), {});
  Reply(socket, 200, "OK", TypeOf(file), body, !head);
}

}  // namespace

bool ServeFolder(const fs::path& folder, int port, const std::atomic<bool>& stop, std::string& error) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  if (listener < 0) {
    error = std::string("no socket: ") + std::strerror(errno);
    return false;
  }
  const int yes = 1;
  // SO_REUSEADDR lets the port be bound again right after a previous run.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 16) != 0) {
    error = "cannot listen on localhost:" + std::to_string(port) + ": " + std::strerror(errno);
    close(listener);
    return false;
  }
  while (!stop) {
    pollfd ready{listener, POLLIN, 0};
    // A timeout or poll error just goes round to test stop again.
    if (poll(&ready, 1, kLookMs) <= 0) continue;
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) continue;
    Answer(client, folder);
    close(client);
  }
  close(listener);
  // true means the loop ended through stop; false with error set means the server never listened.
  return true;
}

}  // namespace pimbrook::dev
