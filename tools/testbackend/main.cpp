// testbackend: runs the loopback backend service until interrupted, so the game
// can be pointed at it (the deployment setting "backend_url", for example the
// environment variable GAME_BACKEND_URL, set to the printed address). Every request is printed as one JSON line on
// standard output.
//
//   testbackend [--host 127.0.0.1] [--port 0] [--script answers.json]
//               [--cert cert.pem --key key.pem]
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "tools/common/tool_args.h"
#include "tools/testbackend/test_backend.h"

namespace {

std::atomic<bool> g_stop{false};

// Only sets the flag; main() polls it every 100 ms and does the stopping itself, since joining a
// thread is not allowed in a signal handler.
void on_signal(int) { g_stop = true; }

int usage() {
    std::cerr << "usage: testbackend [--host H] [--port N] [--script FILE] [--cert PEM --key PEM]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (auto status = tools::check_args(argc, argv, "testbackend",
                                        "[--host H] [--port N] [--script FILE] [--cert PEM --key PEM]",
                                        {"--host", "--port", "--script", "--cert", "--key"}))
        return *status;
    testbackend::BackendOptions options;
    testbackend::Json script = testbackend::Json::object();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so each pass consumes two arguments: with "--port 8080" the
        // name is read at i = 1 and the value at i = 2. A name in last place ends in the usage
        // text.
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (arg == "--host") {
            options.host = value;
        } else if (arg == "--port") {
            // Text without a leading number gives 0, which picks a free port.
            options.port = std::atoi(value.c_str());
        } else if (arg == "--cert") {
            options.cert_file = value;
        } else if (arg == "--key") {
            options.key_file = value;
        } else if (arg == "--script") {
            std::ifstream in(value);
            std::stringstream text;
            text << in.rdbuf();
            // With exceptions off, bad JSON comes back as a discarded value. A file that did not
            // open leaves the stream failed, so both end in the same message.
            script = testbackend::Json::parse(text.str(), nullptr, false);
            if (!in || script.is_discarded() || !script.is_object()) {
                std::cerr << "testbackend: " << value << " is not a JSON object\n";
                return 1;
            }
        } else {
            return usage();
        }
    }
    // Runs on a server thread. A body that is not JSON is printed as its text, and endl flushes so
    // that a reader on a pipe sees each request at once.
    options.on_request = [](const testbackend::RecordedRequest& r) {
        testbackend::Json line = {
            {"method", r.method}, {"path", r.path}, {"body", r.json.is_null() ? testbackend::Json(r.body) : r.json}};
        std::cout << line.dump() << std::endl;
    };
    testbackend::TestBackend backend(script, options);
    if (!backend.running()) {
        std::cerr << "testbackend: cannot listen on " << options.host << ":" << options.port << "\n";
        return 1;
    }
    // The backend is asked for the address because with port 0 only it knows the port it got.
    std::cout << "listening on " << backend.base_url() << std::endl;
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    backend.stop();
    return 0;
}
