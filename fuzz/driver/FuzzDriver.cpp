// The main of a fuzz target built without libFuzzer: runs the target over the
// inputs of the files and folders given, then over generated inputs until a
// count or a time is reached. It takes libFuzzer's options of the same name,
// so a smoke run reads the same either way:
//   target [-runs=N] [-max_total_time=S] [-seed=N] [-max_len=N] [FILE|FOLDER...]
// The generated inputs are not guided by coverage: they are random bytes, and
// random changes to the files given and to earlier inputs. A sanitizer report
// or an abort ends the run; the input that caused it is written to
// "crash-<target>" in the working folder first, to be replayed by passing it.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// The sanitizers' runtime calls this back before it ends the process; weak,
// so that the driver also links without the sanitizers.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Options {
    long long runs = -1;
    double maxSeconds = 0;
    unsigned seed = 1;
    std::size_t maxLength = 4096;
    std::vector<std::filesystem::path> inputs;
};

// The input being run, kept where the crash handlers can reach it.
const Bytes* current = nullptr;
std::string crashFile = "crash-input";

void WriteCurrentInput() {
    if (current == nullptr) return;
    if (FILE* file = std::fopen(crashFile.c_str(), "wb")) {
        std::fwrite(current->data(), 1, current->size(), file);
        std::fclose(file);
        std::fprintf(stderr, "fuzz driver: the failing input (%zu bytes) is in %s\n", current->size(),
                     crashFile.c_str());
    }
    // The abort that follows a sanitizer's report comes here again.
    current = nullptr;
}

extern "C" void OnFatalSignal(int signal) {
    WriteCurrentInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool Option(std::string_view argument, std::string_view name, std::string& value) {
    if (!argument.starts_with(name)) return false;
    value = std::string(argument.substr(name.size()));
    return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string value;
        const std::string_view argument = argv[i];
        try {
            if (Option(argument, "-runs=", value)) options.runs = std::stoll(value);
            else if (Option(argument, "-max_total_time=", value)) options.maxSeconds = std::stod(value);
            else if (Option(argument, "-seed=", value)) options.seed = static_cast<unsigned>(std::stoul(value));
            else if (Option(argument, "-max_len=", value)) options.maxLength = std::stoul(value);
            else if (argument.starts_with("-")) std::fprintf(stderr, "fuzz driver: ignoring %s\n", argv[i]);
            else options.inputs.emplace_back(argument);
        } catch (const std::exception&) {
            std::fprintf(stderr, "fuzz driver: bad value in %s\n", argv[i]);
            return false;
        }
    }
    options.maxLength = std::max<std::size_t>(options.maxLength, 1);
    return true;
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The files given, each folder by its files in name order.
std::vector<Bytes> ReadInputs(const std::vector<std::filesystem::path>& inputs) {
    std::vector<Bytes> read;
    for (const auto& input : inputs) {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(input)) {
            for (const auto& entry : std::filesystem::directory_iterator(input))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
        } else {
            files.push_back(input);
        }
        for (const auto& file : files) read.push_back(ReadFile(file));
    }
    return read;
}

void Run(const Bytes& input) {
    current = &input;
    // A copy of exactly its size, so that a read past the end is caught.
    const auto copy = std::make_unique<std::uint8_t[]>(input.size());
    std::copy(input.begin(), input.end(), copy.get());
    LLVMFuzzerTestOneInput(input.empty() ? nullptr : copy.get(), input.size());
    current = nullptr;
}

class Generator {
public:
    Generator(unsigned seed, std::size_t maxLength) : m_random(seed), m_maxLength(maxLength) {}

    // Random bytes, mostly short; small values and 0xFF are frequent, as
    // lengths, counts and versions of the formats are.
    Bytes Fresh() {
        Bytes bytes(Length());
        for (auto& byte : bytes) byte = Byte();
        return bytes;
    }

    // A copy of an earlier input with a few bytes changed, inserted, removed
    // or repeated.
    Bytes Changed(Bytes bytes) {
        const int changes = 1 + static_cast<int>(m_random() % 8);
        for (int i = 0; i < changes; ++i) {
            const std::size_t at = bytes.empty() ? 0 : m_random() % bytes.size();
            switch (m_random() % 4) {
            case 0:
                if (!bytes.empty()) bytes[at] = Byte();
                break;
            case 1:
                if (bytes.size() < m_maxLength) bytes.insert(bytes.begin() + static_cast<long>(at), Byte());
                break;
            case 2:
                if (!bytes.empty()) bytes.erase(bytes.begin() + static_cast<long>(at));
                break;
            default: {
                const std::size_t count = std::min<std::size_t>(bytes.size() - at, 1 + m_random() % 16);
                const Bytes part(bytes.begin() + static_cast<long>(at),
                                 bytes.begin() + static_cast<long>(at + count));
                if (bytes.size() + part.size() <= m_maxLength) bytes.insert(bytes.end(), part.begin(), part.end());
            }
            }
        }
        return bytes;
    }

    std::size_t Pick(std::size_t count) { return m_random() % count; }
    bool OneIn(unsigned n) { return m_random() % n == 0; }

private:
    std::size_t Length() {
        const std::size_t limit = OneIn(4) ? m_maxLength : std::min<std::size_t>(m_maxLength, 64);
        return m_random() % (limit + 1);
    }

    std::uint8_t Byte() {
        switch (m_random() % 4) {
        case 0: return static_cast<std::uint8_t>(m_random() % 8);
        case 1: return 0xFF;
        default: return static_cast<std::uint8_t>(m_random());
        }
    }

    std::mt19937 m_random;
    std::size_t m_maxLength;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    crashFile = "crash-" + std::filesystem::path(argv[0]).filename().string();
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(WriteCurrentInput);
    std::signal(SIGABRT, OnFatalSignal);
    std::signal(SIGSEGV, OnFatalSignal);

    std::vector<Bytes> pool = ReadInputs(options.inputs);
    for (const auto& input : pool) Run(input);
    const long long given = static_cast<long long>(pool.size());

    // Without a count or a time, only the inputs given are run.
    const bool generate = options.runs >= 0 || options.maxSeconds > 0;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    Generator generator(options.seed, options.maxLength);
    long long generated = 0;
    while (generate && (options.runs < 0 || generated < options.runs) &&
           (options.maxSeconds <= 0 || elapsed() < options.maxSeconds)) {
        Bytes input = pool.empty() || generator.OneIn(3) ? generator.Fresh()
                                                         : generator.Changed(pool[generator.Pick(pool.size())]);
        Run(input);
        ++generated;
        // A bounded pool of earlier inputs to change further.
        if (pool.size() < 256) pool.push_back(std::move(input));
        else pool[generator.Pick(pool.size())] = std::move(input);
    }
    std::printf("fuzz driver: %lld inputs given and %lld generated ran in %.1f s without a fault\n", given, generated,
                elapsed());
    return 0;
}
