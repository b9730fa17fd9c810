// Table store throughput: loads a generated data document of 10 000 rows x 20
// columns, reads every cell by column name, and sets the time beside what
// nlohmann-json takes just to parse the same text.
#include "foundation/tables/json_lite_db.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using KorviPlugin::Data::JsonLiteDB::JsonLiteDB;

constexpr int kRows = 10'000;
constexpr int kColumns = 20;
constexpr int kRepeats = 5;

// Columns cycle through the cell kinds of real tables: ids, texts, level
// values ("a|b"), floats and flags.
std::string MakeDocument() {
    // The fixed seed makes the document repeatable, so timings of different builds compare on the
    // same text.
    std::mt19937 random(42);
    std::string text = "{\"Bench\":{\"Columes\":[";
    for (int c = 0; c < kColumns; ++c) text += (c ? ",\"C" : "\"C") + std::to_string(c) + "\"";
    text += "],\"Values\":[";
    for (int r = 0; r < kRows; ++r) {
        text += r ? ",[" : "[";
        for (int c = 0; c < kColumns; ++c) {
            if (c) text += ',';
            // Twenty columns over five kinds give four columns of each kind.
            switch (c % 5) {
                case 0: text += std::to_string(random() % 100000); break;
                case 1: text += "\"Name_" + std::to_string(random() % 1000) + "\""; break;
                case 2:
                    text += "\"" + std::to_string(random() % 100) + "|" + std::to_string(random() % 10) + "\"";
                    break;
                // The fraction is not zero-padded: 12 and 5 give 12.5, not 12.05, which is still a
                // valid JSON number.
                case 3: text += std::to_string(random() % 1000) + "." + std::to_string(random() % 100); break;
                default: text += (random() & 1) ? "true" : "false"; break;
            }
        }
        text += ']';
    }
    text += "]}}";
    return text;
}

template <class F>
double BestSeconds(F&& run) {
    // Larger than any real run, so the first repeat replaces it. The minimum drops repeats slowed
    // by other work on the machine.
    double best = 1e30;
    for (int i = 0; i < kRepeats; ++i) {
        auto start = Clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main() {
    const std::string text = MakeDocument();
    std::string names[kColumns];
    for (int c = 0; c < kColumns; ++c) names[c] = "C" + std::to_string(c);

    std::size_t cells = 0;
    const double load = BestSeconds([&] {
        // A new store for each repeat, so no load meets rows of the one before. Its destruction
        // falls inside the timed span too.
        JsonLiteDB db;
        db.Load(std::string_view(text));
    });
    // The timed stores are gone by now; the read test needs one that stays loaded.
    JsonLiteDB db;
    db.Load(std::string_view(text));
    const double read = BestSeconds([&] {
        // Reset for each repeat, so the count ends at one pass, 200,000 cells, and not at the sum
        // of five.
        cells = 0;
        auto reader = db["Bench"]->GetReader();
        while (reader.Read()) {
            for (const std::string& name : names) cells += reader[name] ? 1 : 0;
        }
    });
    const double nlohmann_parse = BestSeconds([&] {
        // The tree is also destroyed inside the timed span, as the store is in the load test.
        nlohmann::json doc = nlohmann::json::parse(text);
        if (doc.empty()) std::puts("empty");
    });

    std::printf("bench_tables: %d rows x %d columns, %.1f MB of text (best of %d)\n", kRows, kColumns,
                static_cast<double>(text.size()) / 1e6, kRepeats);
    std::printf("  parse + load       %8.2f ms  %10.0f rows/s\n", load * 1e3, kRows / load);
    std::printf("  read every cell    %8.2f ms  %10.0f rows/s  (%zu cells)\n", read * 1e3, kRows / read, cells);
    std::printf("  load + read        %8.2f ms  %10.0f rows/s\n", (load + read) * 1e3, kRows / (load + read));
    std::printf("  nlohmann parse     %8.2f ms  %10.0f rows/s\n", nlohmann_parse * 1e3, kRows / nlohmann_parse);
    // The exit code checks the reads: one cell that does not test true makes the run fail.
    return cells == static_cast<std::size_t>(kRows) * kColumns ? 0 : 1;
}
