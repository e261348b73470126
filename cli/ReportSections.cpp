// The report sections kvedra-cli offers. Each section registers itself with one
// registrar; a new section adds its own in a cli/ReportSection*.cpp file beside this one.

#include "reports/CAarsregnskab.h"
#include "reports/CRapportAfsnitRegister.h"
#include "print/RapportValg.h"

#include <memory>

namespace {
RapportAfsnitRegistrar regAarsregnskab(RapportValg::Aarsregnskab, [] { return std::make_unique<CAarsregnskab>(); });
} // namespace
