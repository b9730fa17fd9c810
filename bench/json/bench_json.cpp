// Parse and write speed of our JSON library next to two common ones, on the usual
// comparison documents. Run: ./game.sh bench (or build/bin/bench_json).
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "foundation/json/json.h"

namespace json = KorviPlugin::Data::Json;

namespace {

// A benchmark's argument is an index into this array, so the DenseRange(0, 2) registrations below
// have to change along with its length.
const char* const kFiles[] = {"twitter", "citm_catalog", "canada"};

// The documents' folder: GAME_BENCH_DATA when set (worktrees outside the usual layout),
// else the folder configured at build time.
std::string data_dir() {
    // An unset variable and an empty one both fall back to the build's folder.
    const char* dir = std::getenv("GAME_BENCH_DATA");
    return dir && *dir ? dir : BENCH_DATA_DIR;
}

// Reads a document on first use and keeps it for the rest of the program, so the returned
// reference stays valid and file reading stays out of the timed loops. An empty text means not
// loaded: a missing file is tried again on the next call. The index is not checked.
const std::string& document(int file) {
    static std::string texts[std::size(kFiles)];
    std::string& text = texts[file];
    if (text.empty()) {
        std::ifstream in(data_dir() + "/" + kFiles[file] + ".json", std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        text = content.str();
    }
    return text;
}

// Call before the timed loop and return on false; the run is then reported as an error, and the
// other benchmarks go on.
bool have_document(benchmark::State& state, int file) {
    if (!document(file).empty()) return true;
    state.SkipWithError("bench data missing");
    return false;
}

// The tree is destroyed at the end of each iteration, so the time covers building and freeing it.
void ParseOurs(benchmark::State& state) {
    const int file = static_cast<int>(state.range(0));
    if (!have_document(state, file)) return;
    const std::string& text = document(file);
    for (auto _ : state) {
        auto root = json::JToken::Parse(text);
        benchmark::DoNotOptimize(root.get());
    }
    // Input bytes over all iterations, from which the library reports bytes per second; this makes
    // documents of different sizes comparable.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetLabel(kFiles[file]);
}

// Same loop as ParseOurs, with freeing the tree timed as well.
void ParseNlohmann(benchmark::State& state) {
    const int file = static_cast<int>(state.range(0));
    if (!have_document(state, file)) return;
    const std::string& text = document(file);
    for (auto _ : state) {
        auto root = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetLabel(kFiles[file]);
}

// A new Document per iteration, so no iteration parses into memory kept by the one before.
void ParseRapid(benchmark::State& state) {
    const int file = static_cast<int>(state.range(0));
    if (!have_document(state, file)) return;
    const std::string& text = document(file);
    for (auto _ : state) {
        rapidjson::Document root;
        root.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(root.IsObject());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetLabel(kFiles[file]);
}

// Parses once, outside the timing, and then times only the writing. The rate counts bytes written,
// not bytes of the source file, as the two can differ in whitespace and number format.
void WriteOurs(benchmark::State& state) {
    const int file = static_cast<int>(state.range(0));
    if (!have_document(state, file)) return;
    const auto root = json::JToken::Parse(document(file));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = root->ToString();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetLabel(kFiles[file]);
}

void WriteNlohmann(benchmark::State& state) {
    const int file = static_cast<int>(state.range(0));
    if (!have_document(state, file)) return;
    const auto root = nlohmann::json::parse(document(file));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = root.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetLabel(kFiles[file]);
}

// The buffer is made anew in each iteration, so its growth is timed, as the new output string is
// in the other two writers.
void WriteRapid(benchmark::State& state) {
    const int file = static_cast<int>(state.range(0));
    if (!have_document(state, file)) return;
    const std::string& source = document(file);
    rapidjson::Document root;
    root.Parse(source.c_str(), source.size());
    std::size_t bytes = 0;
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        root.Accept(writer);
        bytes = buffer.GetSize();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetLabel(kFiles[file]);
}

// Heap bytes in use (small blocks and mapped ones).
std::size_t heap_in_use() {
    // mallinfo2 is glibc's; its fields are size_t, so they do not wrap at 2 GB as mallinfo's int
    // fields do.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A 10 MB array of small integers: the memory a parsed tree holds, against nlohmann's
// tree of the same text. Registered first, so that no earlier benchmark has left freed
// nodes for the tree to reuse.
const std::string& small_integers() {
    static const std::string text = [] {
        std::string t = "[";
        while (t.size() < 10'000'000) t += "1,2,3,4,5,6,7,8,9,";
        // Closes the trailing comma left by the loop. Each round adds 18 characters and nine
        // numbers, so 555,556 rounds give 5,000,005 values in 10,000,011 bytes.
        t += "0]";
        return t;
    }();
    return text;
}

void TreeMemory(benchmark::State& state) {
    // Built before the first heap reading, so the text itself is not counted as part of a tree.
    const std::string& text = small_integers();
    std::size_t ours = 0;
    std::size_t theirs = 0;
    for (auto _ : state) {
        {
            const std::size_t before = heap_in_use();
            auto root = json::JToken::Parse(text);
            // Read while `root` is still alive; after the block closes, its memory would no longer
            // show.
            ours = std::max(ours, heap_in_use() - before);
            benchmark::DoNotOptimize(root.get());
        }
        {
            // A fresh starting point, taken after the first tree is gone, so the two trees are
            // never counted together.
            const std::size_t before = heap_in_use();
            auto root = nlohmann::json::parse(text);
            theirs = std::max(theirs, heap_in_use() - before);
            benchmark::DoNotOptimize(root);
        }
    }
    state.counters["ours_MB"] = static_cast<double>(ours) / 1e6;
    state.counters["nlohmann_MB"] = static_cast<double>(theirs) / 1e6;
    // Below 1 means that our tree takes less memory than nlohmann's.
    state.counters["ratio"] = static_cast<double>(ours) / static_cast<double>(theirs);
}

}  // namespace

// One run only: a repetition would reuse the first tree's freed nodes and show less.
BENCHMARK(TreeMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
// Runs once for each of the indices 0, 1 and 2, both ends included.
BENCHMARK(ParseOurs)->DenseRange(0, 2);
BENCHMARK(ParseNlohmann)->DenseRange(0, 2);
BENCHMARK(ParseRapid)->DenseRange(0, 2);
BENCHMARK(WriteOurs)->DenseRange(0, 2);
BENCHMARK(WriteNlohmann)->DenseRange(0, 2);
BENCHMARK(WriteRapid)->DenseRange(0, 2);
