// Registers the asset cards with kvedra-cli report.

#include "reports/CRapportAfsnitRegister.h"
#include "reports/CStamkort.h"
#include "print/RapportValg.h"

#include <memory>

namespace {
RapportAfsnitRegistrar regStamkort(RapportValg::Stamkort, [] { return std::make_unique<CStamkort>(); });
} // namespace
