// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a piece of a test on a thread with a small, fixed stack, so that a walk that recurses
// once per tree level overflows there and crashes the test instead of passing on the main
// thread's large stack.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace small_stack {

inline constexpr std::size_t kDefaultStackBytes = 256 * 1024;

// Runs `body` on a new thread whose stack is `stackBytes` and waits for it. An exception thrown
// by `body` is rethrown here; failing to create the thread throws std::runtime_error.
// GoogleTest assertions inside `body` report as usual (an ASSERT_* returns from `body` only).
inline void RunWithStack(std::size_t stackBytes, const std::function<void()>& body) {
    struct Job {
        const std::function<void()>* body;
        std::exception_ptr error;
    } job{&body, nullptr};

    auto trampoline = [](void* arg) -> void* {
        Job* j = static_cast<Job*>(arg);
        try {
            (*j->body)();
        } catch (...) {
            j->error = std::current_exception();
        }
        return nullptr;
    };

    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0)
        throw std::runtime_error("pthread_attr_init failed");
    int rc = pthread_attr_setstacksize(&attr, stackBytes);
    pthread_t thread;
    if (rc == 0)
        rc = pthread_create(&thread, &attr, trampoline, &job);
    pthread_attr_destroy(&attr);
    if (rc != 0)
        throw std::runtime_error("could not start a thread with a stack of " +
                                 std::to_string(stackBytes) + " bytes (error " +
                                 std::to_string(rc) + ")");
    pthread_join(thread, nullptr);
    if (job.error)
        std::rethrow_exception(job.error);
}

inline void RunWithSmallStack(const std::function<void()>& body) {
    RunWithStack(kDefaultStackBytes, body);
}

} // namespace small_stack
