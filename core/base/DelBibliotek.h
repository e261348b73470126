#pragma once

#include <string>

// A shared library loaded when it is first needed instead of when the program
// starts: each one a program links loads, with the libraries it pulls in, at
// every start, and most commands never use most of them. Looked up by its name
// with its interface version, as the system installs it.
class CDelBibliotek {
public:
    // Loads the library; Fejl() says why not, in Danish, naming the package.
    CDelBibliotek(const char* fil, const char* pakke);
    CDelBibliotek(const CDelBibliotek&) = delete;
    CDelBibliotek& operator=(const CDelBibliotek&) = delete;

    // Sets f to the library's function of that name; false (f null) when the
    // library is not loaded or lacks it, and Fejl() then says which.
    template <typename F>
    bool Slaa(const char* navn, F& f)
    {
        f = reinterpret_cast<F>(Find(navn));
        return f != nullptr;
    }
    // "" while everything asked for was found.
    const std::string& Fejl() const { return m_fejl; }

private:
    void* Find(const char* navn);

    void* m_lib = nullptr;
    std::string m_fil, m_pakke, m_fejl;
};

// A library's functions, found once by fyld(library, functions) the first time
// they are asked for; nullptr, with the reason in fejl, when the library or one
// of them is missing. Each place that calls this keeps its own library.
template <typename Funktioner, typename Fyld>
const Funktioner* IndlaesEngang(const char* fil, const char* pakke, Fyld fyld, std::string& fejl)
{
    struct Indlaesning {
        Funktioner funktioner{};
        std::string fejl;
    };
    static const Indlaesning indlaest = [&] {
        static CDelBibliotek lib(fil, pakke);
        Indlaesning i;
        fyld(lib, i.funktioner);
        i.fejl = lib.Fejl();
        return i;
    }();
    fejl = indlaest.fejl;
    return indlaest.fejl.empty() ? &indlaest.funktioner : nullptr;
}
