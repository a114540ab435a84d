#pragma once
// The one installed instance of a module's state object: the program
// installs its own at start-up and a test installs its own for its run.
// Installing is not thread-safe: the program installs on its main thread.
// A worker thread that must not share the program's instance (the engine's
// working values) installs its own for that thread alone (ForThisThread);
// every other thread keeps seeing the program's.
#include <stdexcept>
#include <string>

template <class T>
class Installed {
public:
    // The installed instance; throws std::logic_error naming the module when
    // none is installed.
    static T& Get(const char* module)
    {
        T* state = forThread_ != nullptr ? forThread_ : current_;
        if (state == nullptr) throw std::logic_error(std::string(module) + ": no state installed");
        return *state;
    }
    static bool Has() { return forThread_ != nullptr || current_ != nullptr; }
    static void Install(T* state) { current_ = state; }

    // Installs a state for the life of the object and restores the previous one.
    class Scoped {
    public:
        explicit Scoped(T& state) : previous_(current_) { current_ = &state; }
        ~Scoped() { current_ = previous_; }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        T* previous_;
    };

    // Installs a state for the calling thread alone, for the life of the
    // object, over whatever the program installed.
    class ForThisThread {
    public:
        explicit ForThisThread(T& state) : previous_(forThread_) { forThread_ = &state; }
        ~ForThisThread() { forThread_ = previous_; }
        ForThisThread(const ForThisThread&) = delete;
        ForThisThread& operator=(const ForThisThread&) = delete;

    private:
        T* previous_;
    };

private:
    static inline T* current_ = nullptr;
    static inline thread_local T* forThread_ = nullptr;
};
