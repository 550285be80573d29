// What a run of mosaigram-cli costs as a whole process (loading its libraries, starting Qt,
// drawing "HELLO WORLD" and printing it), beside a program that links Qt Core alone and prints
// one line. The two run alternately, so that neither alone meets a busier machine or a colder
// cache; the ratio is what the tool adds over the floor of any Qt program. The tool's --png
// run of the same text is timed beside them for information.
#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

extern char **environ;

namespace
{

struct Timing {
    double work = 0; // processor time of the process, user and system, ms
    double wall = 0; // ms
};

double milliseconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

double monotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs a program to its end with its standard output in a file; the processor time is the
// child's own, so the comparison is made on the work done rather than on the time waited for
// a processor of a shared machine.
Timing runOnce(const std::vector<std::string> &command, const std::string &outputFile)
{
    std::vector<char *> argv;
    for (const std::string &argument : command)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const double start = monotonicMilliseconds();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double wall = monotonicMilliseconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), wall};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void BM_Startup_ToolAgainstQtCoreProgram(benchmark::State &state)
{
    QTemporaryDir folder;
    const std::string output = folder.filePath(QStringLiteral("output")).toStdString();
    const std::string picture = folder.filePath(QStringLiteral("hello.png")).toStdString();
    const std::vector<std::string> tool = {MOSAIGRAM_CLI_PATH, "HELLO WORLD"};
    const std::vector<std::string> pictureRun = {MOSAIGRAM_CLI_PATH, "--png", picture,
                                                 "HELLO WORLD"};
    const std::vector<std::string> floor = {CORE_ONLY_PATH};

    for (int warmUp = 0; warmUp < 5; ++warmUp) {
        for (const auto *command : {&tool, &floor, &pictureRun}) {
            if (runOnce(*command, output).wall == 0) {
                state.SkipWithError("a program to time did not run to a good end");
                return;
            }
        }
    }

    std::vector<double> toolWork, floorWork, pictureWork, toolWall, floorWall, pictureWall;
    bool toolFirst = false;
    for (auto _ : state) {
        Timing toolTime;
        if (toolFirst)
            toolTime = runOnce(tool, output);
        const Timing floorTime = runOnce(floor, output);
        if (!toolFirst)
            toolTime = runOnce(tool, output);
        toolFirst = !toolFirst;
        const Timing pictureTime = runOnce(pictureRun, output);
        toolWork.push_back(toolTime.work);
        floorWork.push_back(floorTime.work);
        pictureWork.push_back(pictureTime.work);
        toolWall.push_back(toolTime.wall);
        floorWall.push_back(floorTime.wall);
        pictureWall.push_back(pictureTime.wall);
        state.SetIterationTime(toolTime.work / 1e3);
    }
    state.counters["tool_ms"] = median(toolWork);
    state.counters["core_ms"] = median(floorWork);
    state.counters["ratio"] = median(toolWork) / median(floorWork);
    state.counters["png_ms"] = median(pictureWork);
    state.counters["tool_wall_ms"] = median(toolWall);
    state.counters["core_wall_ms"] = median(floorWall);
    state.counters["png_wall_ms"] = median(pictureWall);
}
BENCHMARK(BM_Startup_ToolAgainstQtCoreProgram)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Never near the user's own settings: the tool reads an empty store.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
