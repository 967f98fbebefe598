#pragma once

namespace tavol {

// One instance per class, built once on first use and kept until process exit.
template <class T> class StaticSingleton {
public:
    static T& getInstance()
    {
        static T m_instance;
        return m_instance;
    }

protected:
    StaticSingleton() = default;
};

} // namespace tavol
