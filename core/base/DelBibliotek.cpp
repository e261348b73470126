/*
 * Loads a shared library with dlopen and finds its functions with dlsym; when either fails, m_fejl
 * holds a Danish reason that names the package to install or update.
 */
#include "base/DelBibliotek.h"

#include <dlfcn.h>

CDelBibliotek::CDelBibliotek(const char* fil, const char* pakke) : m_fil(fil), m_pakke(pakke)
{
    // The library stays loaded for as long as the program runs.
    m_lib = dlopen(fil, RTLD_NOW | RTLD_LOCAL);
    if (!m_lib) {
        const char* hvorfor = dlerror();
        m_fejl = "biblioteket " + m_fil + " kan ikke indlæses" +
                 (hvorfor ? std::string(" (") + hvorfor + ")" : std::string()) + "; installér pakken " + m_pakke;
    }
}

void* CDelBibliotek::Find(const char* navn)
{
    if (!m_lib)
        return nullptr;
    void* f = dlsym(m_lib, navn);
    // Only the first fault is kept: a failed load, or an earlier missing function, keeps its
    // message.
    if (!f && m_fejl.empty())
        m_fejl = "biblioteket " + m_fil + " er for gammelt (mangler " + navn + "); opdatér pakken " + m_pakke;
    return f;
}
