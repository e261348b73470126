/*
 * Checks the layout, settles what happens to an existing file, then writes each voucher line
 * through the target's stream and reports the outcome to the sink. Every return path yields an
 * EksportResultat, and only a cancel returns without a message. The second overload wraps the file
 * system in a FileExportTarget holding the protected files and calls the first.
 */
#include "voucher/EksporterBogfoering.h"

#include "voucher/ByggeLinie.h"
#include "voucher/FileExportTarget.h"

namespace {
constexpr const char* kIntetFilnavn =
    "Der er ikke angivet noget filnavn!\nAngiv hvilken fil, der skal eksporteres til.";
constexpr const char* kIngenFelter = "Filen kan ikke dannes, da der ikke er angivet nogen felter, der skal "
                                     "eksporteres.\nDefiner hvilke felter, der skal eksporteres.";
constexpr const char* kFejl = "Der opstod en fejl ved dannelse af filen!";
constexpr const char* kDannet = "Filen er dannet!";
constexpr const char* kCaptionSucces = "Succes";

// Shows the general failure text, with the target's reason on a new line when the target gives
// one.
EksportResultat Fejl(IMessageSink& sink, const IExportTarget& maal)
{
    const std::string aarsag = maal.Aarsag();
    sink.Show(MessageIcon::None, kCaptionFejl, aarsag.empty() ? kFejl : std::string(kFejl) + "\n" + aarsag);
    return EksportResultat::Fejl;
}
} // namespace

EksportResultat EksporterBogfoering(const std::vector<CBogfLinie>& linier, const CBogfEksportLayout& layout,
                                    IExportTarget& maal, IFilFindesValg& valg, IMessageSink& sink)
{
    // Both layout checks come before the target is used, so a bad layout never leads to a question
    // about an existing file or to an open.
    if (layout.eksportfil.empty()) {
        sink.Show(MessageIcon::None, kCaptionFejl, kIntetFilnavn);
        return EksportResultat::IntetFilnavn;
    }
    if (layout.felter.empty()) {
        sink.Show(MessageIcon::None, kCaptionFejl, kIngenFelter);
        return EksportResultat::IngenFelter;
    }

    // Stays false unless the file exists and the answer is to extend it.
    bool tilfoej = false;
    if (maal.Exists(layout.eksportfil)) {
        switch (valg.Vaelg(layout.eksportfil)) {
        case FilFindesSvar::Afbryd:
            return EksportResultat::Afbrudt;
        case FilFindesSvar::Tilfoej:
            tilfoej = true;
            break;
        case FilFindesSvar::Overskriv:
            break;
        }
    }

    std::unique_ptr<IExportStream> fil = maal.Open(layout.eksportfil, tilfoej);
    if (!fil)
        return Fejl(sink, maal);
    for (const CBogfLinie& linie : linier) {
        // Writing stops at the first failed line. The stream is still closed, but its result is
        // not checked, since the write failure is what gets reported.
        if (!fil->Write(ByggeLinie(layout, linie) + "\r\n")) {
            fil->Close();
            return Fejl(sink, maal);
        }
    }
    // A failed Close is a failure even after every write succeeded.
    if (!fil->Close())
        return Fejl(sink, maal);
    sink.Show(MessageIcon::None, kCaptionSucces, kDannet);
    return EksportResultat::Dannet;
}

EksportResultat EksporterBogfoering(const std::vector<CBogfLinie>& linier, const CBogfEksportLayout& layout,
                                    IFilFindesValg& valg, IMessageSink& sink,
                                    const std::vector<std::string>& beskyttede)
{
    FileExportTarget filer(beskyttede);
    return EksporterBogfoering(linier, layout, filer, valg, sink);
}
