// Registers the additions list with kvedra-cli report.

#include "reports/CRapportAfsnitRegister.h"
#include "reports/CTilgangsliste.h"
#include "print/RapportValg.h"

#include <memory>

namespace {
RapportAfsnitRegistrar regTilgangsliste(RapportValg::Tilgangsliste, [] { return std::make_unique<CTilgangsliste>(); });
} // namespace
