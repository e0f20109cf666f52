#pragma once

// One process-wide implementation of an interface: the one installed, else
// the real one, made on first use. The application and velnor-batch install
// theirs at start; tests install recorders.
template <class Interface, class Real>
class Seam {
public:
    static Interface& current()
    {
        if (Interface* installed = slot())
            return *installed;
        static Real real;
        return real;
    }
    static void install(Interface* implementation) { slot() = implementation; }
    // None when the real one is in use.
    static Interface* installed() { return slot(); }

private:
    static Interface*& slot()
    {
        static Interface* installed = nullptr;
        return installed;
    }
};
