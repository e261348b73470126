#pragma once

#include "print/IRapportAfsnit.h"

#include <functional>
#include <memory>

using RapportAfsnitFabrik = std::function<std::unique_ptr<IRapportAfsnit>()>;

// Which section prints which report of the report list. A program registers the
// sections it offers from its own source files, one registrar per section:
//   static RapportAfsnitRegistrar reg(RapportValg::Aktivliste, [] { return std::make_unique<CAktivliste>(); });
// (a registrar inside the static core library would be left out by the linker when
// nothing else in its file is used, so registrars live beside the program's main).
class CRapportAfsnitRegister {
public:
    static void Registrer(int rapport, RapportAfsnitFabrik fabrik);
    // A new section for the report, or nullptr when none is registered for it.
    static std::unique_ptr<IRapportAfsnit> Lav(int rapport);
    static bool Findes(int rapport);
};

struct RapportAfsnitRegistrar {
    RapportAfsnitRegistrar(int rapport, RapportAfsnitFabrik fabrik)
    {
        CRapportAfsnitRegister::Registrer(rapport, std::move(fabrik));
    }
};
