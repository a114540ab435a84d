#pragma once
// The one installed instance of a module's state object: the program
// installs its own at start-up and a test installs its own for its run.
// Not thread-safe: the program is single-threaded.
#include <stdexcept>
#include <string>

template <class T>
class Installed {
public:
    // The installed instance; throws std::logic_error naming the module when
    // none is installed.
    static T& Get(const char* module)
    {
        if (current_ == nullptr) throw std::logic_error(std::string(module) + ": no state installed");
        return *current_;
    }
    static bool Has() { return current_ != nullptr; }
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

private:
    static inline T* current_ = nullptr;
};
