// The bookkeeping voucher among the report sections kvedra-cli offers.

#include "reports/CRapportAfsnitRegister.h"
#include "print/RapportValg.h"
#include "voucher/CBogfoeringsbilag.h"

#include <memory>

namespace {
RapportAfsnitRegistrar regBogfoeringsbilag(RapportValg::Bogfoeringsbilag,
                                           [] { return std::make_unique<CBogfoeringsbilag>(); });
} // namespace
