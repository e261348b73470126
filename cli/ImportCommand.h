#pragma once

#include "CliCommand.h"

// kvedra-cli assets --company ID --csv: the company's assets in the layout
// that import reads.
int RunAssetsCsv(CliContext& ctx);
