#pragma once

#include "print/CRapportKontekst.h"
#include "print/IRapportAfsnit.h"
#include "print/PageSetup.h"
#include "print/PdfOplysninger.h"
#include "print/PrintCycle.h"
#include "print/RapportValg.h"

#include <memory>
#include <string>

class CDbSession;
class CRapportTabel;
class IPageDevice;

// A report choice made ready to print: its section and the context of the common start,
// read once, so that the counting run and every later run (a preview, then the chosen
// pages on the printer) write the same lines with the same print time. Counting and
// printing may follow Forbered as often as needed.
class CRapportUdskrivning {
public:
    // Reads what the choice needs, with the section of the report list for its report.
    // False, with the reason in Danish, when the choice cannot be printed.
    bool Forbered(CDbSession& session, const RapportValg& valg, std::string& fejl);
    // The same with a section the caller keeps, to look into it after a run; it must
    // outlive this object.
    bool Forbered(CDbSession& session, const RapportValg& valg, IRapportAfsnit& afsnit, std::string& fejl);
    bool Forberedt() const { return m_afsnit != nullptr; }

    // The page count on the device; nothing is drawn. 0 before a successful Forbered.
    int TaelSider(IPageDevice& enhed, const PageSetup& opsaetning);
    // Prints the pages of the range, each between BeginPage and EndPage, and returns the
    // page count of the whole report. 0, and nothing printed, before a successful Forbered.
    int Udskriv(IPageDevice& enhed, const PageSetup& opsaetning, PageRange sider = {});

    // The report's rows as a table: one run measured on the device, nothing drawn. False,
    // and the table untouched, before a successful Forbered.
    bool Tabel(IPageDevice& enhed, const PageSetup& opsaetning, CRapportTabel& tabel);

    // The whole report as one run for the print cycle, from the title to the last total.
    // Valid after a successful Forbered, as long as this object lives.
    ReportRun Koersel();
    const CRapportKontekst& Kontekst() const { return m_kontekst; }
    // The description of a PDF of this report: its printed title ("Aktivliste for 2024")
    // and its company. Empty texts before a successful Forbered.
    PdfOplysninger Oplysninger() const;

    // The company's assets that cannot be read, each named with its reason, as one
    // Danish warning: the report leaves them out of its figures. "" when every asset
    // can be read.
    static std::string UdeladteAktiver(CDbSession& session, long firmaid);

private:
    bool ForberedKontekst(CDbSession& session, const RapportValg& valg, IRapportAfsnit& afsnit, std::string& fejl);

    std::unique_ptr<IRapportAfsnit> m_eget;
    IRapportAfsnit* m_afsnit = nullptr;
    CRapportKontekst m_kontekst;
};
