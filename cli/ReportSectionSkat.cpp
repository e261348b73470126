// The tax depreciation report in kvedra-cli's report list.

#include "reports/CRapportAfsnitRegister.h"
#include "print/RapportValg.h"
#include "tax/CSkatRapport.h"

#include <memory>

namespace {
RapportAfsnitRegistrar regSkat(RapportValg::SkattemaessigAfskrivning, [] { return std::make_unique<CSkatRapport>(); });
} // namespace
