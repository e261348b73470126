/*
 * Keeps the report factories in one map keyed by report number. Registrer replaces any earlier
 * factory for the same number, and Lav and Findes treat an empty factory the same as a missing
 * one.
 */
#include "reports/CRapportAfsnitRegister.h"

#include <map>

namespace {
std::map<int, RapportAfsnitFabrik>& Fabrikker()
{
    // A function-local static is built on first use, so registrars running during static
    // initialisation in other files find the map ready.
    static std::map<int, RapportAfsnitFabrik> fabrikker;
    return fabrikker;
}
} // namespace

void CRapportAfsnitRegister::Registrer(int rapport, RapportAfsnitFabrik fabrik)
{
    Fabrikker()[rapport] = std::move(fabrik);
}

std::unique_ptr<IRapportAfsnit> CRapportAfsnitRegister::Lav(int rapport)
{
    auto it = Fabrikker().find(rapport);
    return it != Fabrikker().end() && it->second ? it->second() : nullptr;
}

bool CRapportAfsnitRegister::Findes(int rapport)
{
    auto it = Fabrikker().find(rapport);
    return it != Fabrikker().end() && it->second;
}
