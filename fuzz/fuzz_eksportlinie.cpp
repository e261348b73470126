// The line of the bookkeeping export file from any layout and any voucher
// line: never a crash, and one line (no line end inside).
#include "storage/DbValue.h"
#include "voucher/ByggeLinie.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider fdp(data, size);
    CBogfLinie linie;
    linie.nr = fdp.ConsumeIntegral<int>();
    linie.navn = fdp.ConsumeRandomLengthString(64);
    linie.type = fdp.ConsumeIntegralInRange(-1, 3);
    linie.beloeb = fdp.ConsumeFloatingPoint<double>();
    linie.konto = fdp.ConsumeRandomLengthString(16);
    linie.firmanavn = fdp.ConsumeRandomLengthString(64);
    linie.debet = fdp.ConsumeBool();
    // Any date the program can hold, the way it is read from the database.
    linie.dato = DbDato(FraDouble(fdp.ConsumeFloatingPoint<double>()));
    linie.kategori = fdp.ConsumeIntegralInRange(-1, 3);

    CBogfEksportLayout layout;
    layout.komma = fdp.ConsumeBool();
    layout.ansi = fdp.ConsumeBool();
    const int antal = fdp.ConsumeIntegralInRange(0, 20);
    for (int i = 0; i < antal; ++i) {
        CBogfEksportFeltSettings felt;
        felt.vaerdi = fdp.ConsumeIntegralInRange(-2, CBogfEksportFeltSettings::kAntalVaerdier);
        felt.tekst = fdp.ConsumeRandomLengthString(32);
        felt.debettekst = fdp.ConsumeRandomLengthString(8);
        felt.kredittekst = fdp.ConsumeRandomLengthString(8);
        felt.kodetekst0 = fdp.ConsumeRandomLengthString(8);
        felt.kodetekst1 = fdp.ConsumeRandomLengthString(8);
        felt.kodetekst2 = fdp.ConsumeRandomLengthString(8);
        felt.omslutning = fdp.ConsumeIntegralInRange(-1, 3);
        felt.talformat = fdp.ConsumeIntegralInRange(-1, 3);
        // Mostly the formats the dialog offers, sometimes any text a settings file may hold.
        if (fdp.ConsumeBool())
            felt.VaelgDatoformat(fdp.ConsumeIntegralInRange(-1, 12));
        else
            felt.datoformat = fdp.ConsumeRandomLengthString(16);
        layout.felter.push_back(felt);
    }

    const std::string tekst = ByggeLinieTekst(layout, linie);
    const std::string linjen = ByggeLinie(layout, linie);
    // Texts typed by the user may hold anything; the builder itself adds no line end.
    const bool brugerLinjeskift = tekst.find_first_of("\r\n") != std::string::npos;
    if (!brugerLinjeskift && linjen.find_first_of("\r\n") != std::string::npos)
        std::abort();
    return 0;
}
