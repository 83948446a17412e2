/*
 * Test helpers that talk to real local processes. RunCommand runs a shell command and captures its
 * combined output. PhpServer starts PHP's built-in web server on a free loopback port in a child
 * process, and HttpRequest sends it one HTTP/1.0 request and splits the reply. FreePort chooses
 * the port, Connect is used both to probe whether the server is up and to carry requests, and
 * UrlEncode with FormBody builds url-encoded POST bodies. Callers check Ready before sending
 * requests, and the server is stopped when its PhpServer is destroyed.
 */
#pragma once

// Real peers for the page tests: php -S on 127.0.0.1, a tiny HTTP client,
// and running a program with its output captured.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace valdrin::test {

struct CommandResult {
    int code = -1;
    std::string output;  // standard output and error
};

// Appends "2>&1" so standard error lands in the same output. code stays -1 when popen fails or the
// command does not exit normally.
inline CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (const auto n = std::fread(buf.data(), 1, buf.size(), pipe)) r.output.append(buf.data(), n);
    const int status = ::pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline bool ProgramExists(const std::string& name) {
    // "command -v" exits with 0 only when the shell finds the program.
    return RunCommand("command -v " + name + " >/dev/null").code == 0;
}

// Binding to port 0 lets the kernel pick a free loopback port, which getsockname reads back before
// the socket is closed.
inline int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

inline int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A 10-second receive timeout, so a silent server ends HttpRequest's read loop instead of
    // blocking it.
    timeval timeout{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        // -1 on refusal, which PhpServer's wait loop treats as "not listening yet".
        return -1;
    }
    return fd;
}

struct HttpResponse {
    int status = 0;
    std::string headers;
    std::string body;

    // Matches "\r\nName: " exactly, case included, so the status line never matches. For
    // "\r\nLocation: /x\r\n", start skips the four characters of CRLF and ": " and returns "/x". A
    // missing header yields empty text.
    std::string Header(const std::string& name) const {
        const auto at = headers.find("\r\n" + name + ": ");
        if (at == std::string::npos) return {};
        const auto start = at + name.size() + 4;
        return headers.substr(start, headers.find("\r\n", start) - start);
    }
};

// One request with "Connection: close"; waits at most 10 seconds for data.
inline HttpResponse HttpRequest(int port, const std::string& method, const std::string& path,
                                const std::string& body = {}, const std::string& extraHeaders = {},
                                const std::string& contentType = "application/x-www-form-urlencoded") {
    HttpResponse response;
    const int fd = Connect(port);
    if (fd < 0) return response;
    std::string request = method + " " + path + " HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(port) +
                          "\r\nConnection: close\r\n" + extraHeaders;
    // Content type and length are sent only for POST; other methods send just the body, if any.
    if (method == "POST")
        request += "Content-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    request += "\r\n" + body;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string raw;
    std::array<char, 8192> buf{};
    ssize_t n;
    while ((n = ::recv(fd, buf.data(), buf.size(), 0)) > 0) raw.append(buf.data(), static_cast<std::size_t>(n));
    ::close(fd);
    const auto split = raw.find("\r\n\r\n");
    // A reply without a blank line leaves status 0 and empty headers and body.
    if (split == std::string::npos) return response;
    // The headers keep their final CRLF so that Header can find the end of the last header line.
    response.headers = raw.substr(0, split + 2);
    response.body = raw.substr(split + 4);
    // The status code starts at offset 9, after "HTTP/1.x ", so "HTTP/1.1 200 OK" gives 200.
    if (raw.size() > 12) response.status = std::atoi(raw.c_str() + 9);
    return response;
}

inline std::string UrlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        // Letters, digits and "-_.~" pass through; every other byte becomes %XX in upper-case hex,
        // so "a b" gives "a%20b".
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

inline std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    // Pairs are joined with "&" in the given order, with names and values encoded separately.
    for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + UrlEncode(name) + "=" + UrlEncode(value);
    return body;
}

// `php -S 127.0.0.1:PORT -t ROOT` with extra -d settings; stopped with the
// object. Without the ini files PHP loads no shared extensions (no GD).
class PhpServer {
public:
    PhpServer(const std::string& root, const std::vector<std::string>& settings = {}, bool withoutIniFiles = false)
        : port_(FreePort()) {
        std::vector<std::string> args = {"php"};
        if (withoutIniFiles) args.push_back("-n");
        for (const auto& s : settings) {
            args.push_back("-d");
            args.push_back(s);
        }
        args.insert(args.end(), {"-S", "127.0.0.1:" + std::to_string(port_), "-t", root});
        // In the child, argv points into the child's copy of args. If execvp fails, the child
        // exits with 127 and the parent's wait loop runs out after 10 seconds with Ready false.
        pid_ = ::fork();
        if (pid_ == 0) {
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::execvp("php", argv.data());
            ::_exit(127);
        }
        // Polls every 50 ms for up to 10 seconds until a connection succeeds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            const int fd = Connect(port_);
            if (fd >= 0) {
                ::close(fd);
                ready_ = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // Sends SIGTERM and then waits, so the child is reaped before the object is gone.
    ~PhpServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // Copying is disabled so only one object owns the child and signals it.
    PhpServer(const PhpServer&) = delete;
    PhpServer& operator=(const PhpServer&) = delete;

    bool Ready() const { return ready_; }
    int Port() const { return port_; }

private:
    int port_;
    pid_t pid_ = -1;
    bool ready_ = false;
};

}  // namespace valdrin::test
