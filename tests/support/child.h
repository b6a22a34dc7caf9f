// Runs a built program as a child process, for tests of whole programs.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/build_speed.h"

extern char** environ;

struct Child {
    pid_t pid = -1;

    // Starts program with args; extra_env entries ("NAME=value") are added to
    // ours and come first. With stderr_path, its standard error goes to that file.
    Child(const std::string& program, const std::vector<std::string>& args,
          const std::vector<std::string>& extra_env = {}, const std::string& cwd = "",
          const std::string& stderr_path = "") {
        std::vector<std::string> argv_s{program};
        argv_s.insert(argv_s.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argv_s) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env_s(extra_env);
        for (char** e = environ; *e; ++e) env_s.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : env_s) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string old_cwd;
        if (!cwd.empty()) {
            char buf[4096];
            if (getcwd(buf, sizeof buf)) old_cwd = buf;
            if (chdir(cwd.c_str()) != 0) return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!stderr_path.empty())
            posix_spawn_file_actions_addopen(&actions, 2, stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (!old_cwd.empty() && chdir(old_cwd.c_str()) != 0) pid = -1;
    }

    // Waits for the end (at most timeout); returns the wait status, -1 on timeout.
    int wait(std::chrono::seconds timeout, rusage* usage = nullptr) {
        auto end = std::chrono::steady_clock::now() + timeout;
        rusage ru{};
        while (pid > 0) {
            int status = 0;
            pid_t r = wait4(pid, &status, WNOHANG, &ru);
            if (r == pid) {
                pid = -1;
                if (usage) *usage = ru;
                return status;
            }
            if (std::chrono::steady_clock::now() > end) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                pid = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    bool running() {
        int status;
        return pid > 0 && waitpid(pid, &status, WNOHANG) == 0;
    }

    ~Child() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            int status;
            waitpid(pid, &status, 0);
        }
    }
};

// The build writes the sample data beside the programs; until a build has
// written any, the whole-program tests have nothing to run on.
inline bool sample_data_built() {
    struct stat st;
    return stat(SEALANES_BUILD_DIR "/GR_VESK", &st) == 0 && S_ISDIR(st.st_mode);
}

inline double cpu_seconds(const rusage& ru) {
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}
