// Registers the asset list with kvedra-cli report.

#include "reports/CAktivliste.h"
#include "reports/CRapportAfsnitRegister.h"
#include "print/RapportValg.h"

#include <memory>

namespace {
RapportAfsnitRegistrar regAktivliste(RapportValg::Aktivliste, [] { return std::make_unique<CAktivliste>(); });
} // namespace
