// Registers the disposals list with kvedra-cli report.

#include "reports/CAfgangsliste.h"
#include "reports/CRapportAfsnitRegister.h"
#include "print/RapportValg.h"

#include <memory>

namespace {
RapportAfsnitRegistrar regAfgangsliste(RapportValg::Afgangsliste, [] { return std::make_unique<CAfgangsliste>(); });
} // namespace
