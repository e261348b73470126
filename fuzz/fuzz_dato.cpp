// Dates as they come in: day counts read from the database in any of its
// value types, calendar parts, and the report periods of a year. Every date
// is either refused as invalid or has calendar parts that give it back.
#include "base/CDato.h"
#include "companies/CUtil.h"
#include "print/CRapportPeriode.h"
#include "storage/DbValue.h"
#include "voucher/ByggeLinie.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void Tjek(bool ok)
{
    if (!ok)
        std::abort();
}

// Everything the program does with a date it has read.
void BrugDato(const CDato& dato, const std::string& format)
{
    const int aar = dato.Aar(), md = dato.Maaned(), dag = dato.Dag();
    dato.KortTekst();
    CRapportPeriode::DatoTekst(dato);
    CUtil::DaysInMonth(dato);
    CUtil::IsLeapYear(dato);
    DatoformatEksempler(dato);
    DatoTekst(dato, format);
    // A day count outside the calendar has no parts, whatever the date says of itself.
    if (!ErDagIAarene(dato.Dage())) {
        Tjek(aar == 0 && md == 0 && dag == 0);
        return;
    }
    Tjek(aar >= 1 && aar <= 9999 && md >= 1 && md <= 12 && dag >= 1 && dag <= 31);
    Tjek(DageFraCivil(aar, md, dag) == static_cast<long long>(std::floor(dato.Dage())));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider fdp(data, size);
    const std::string format = fdp.ConsumeRandomLengthString(64);

    // A date field as the database hands it over.
    DbValue v;
    switch (fdp.ConsumeIntegralInRange(0, 3)) {
    case 0:
        v = fdp.ConsumeFloatingPoint<double>();
        break;
    case 1:
        v = fdp.ConsumeIntegral<std::int64_t>();
        break;
    case 2:
        v = fdp.ConsumeRandomLengthString(40);
        break;
    default:
        break;
    }
    const CDato laest = DbDato(v);
    Tjek(laest.Gyldig() == (laest.Dage() == 0.0 || ErDagIAarene(laest.Dage())));
    BrugDato(laest, format);

    // A date from its calendar parts: valid exactly when it exists, and then
    // it has those parts.
    const int aar = fdp.ConsumeIntegral<int>(), md = fdp.ConsumeIntegral<int>(), dag = fdp.ConsumeIntegral<int>();
    const CDato dato = CDato::FraDato(aar, md, dag);
    Tjek(dato.Gyldig() == ErGyldigDato(aar, md, dag));
    if (dato.Gyldig())
        Tjek(dato.Aar() == aar && dato.Maaned() == md && dato.Dag() == dag);
    BrugDato(dato, format);

    // The report periods of a fiscal year.
    CRapportPeriode p;
    const int periodeAar = fdp.ConsumeIntegral<int>(), startMd = fdp.ConsumeIntegral<int>(),
              indeks = fdp.ConsumeIntegral<int>();
    if (CRapportPeriode::For(periodeAar, startMd, indeks, p)) {
        Tjek(p.start.Gyldig() && p.slut.Gyldig() && p.start.Dage() < p.slut.Dage());
        p.TitelTekst();
        BrugDato(p.sidsteDag, format);
    }
    // The period list is asked for a year of the calendar only (the reports
    // window's year field, the periods command's check).
    if (startMd >= 0 && startMd <= 11 && periodeAar >= 1 && periodeAar <= 9999)
        CRapportPeriode::Tekster(periodeAar, startMd);
    return 0;
}
