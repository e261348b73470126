#pragma once

#include "settings/CBogfEksportLayout.h"

#include <string>
#include <string_view>

// The user's settings that are not business data: report font and margins,
// the main window's placement and bars, and the layout of the bookkeeping
// export. Kept in settings.dat beside the program, in the binary archive
// format older versions of the program wrote, so their files stay readable.
class CSettings {
public:
    // Report page margins in millimetres.
    int margenTop = 10;
    int margenBund = 10;
    int margenVenstre = 10;
    int margenHoejre = 10;
    // The main window was maximised when last closed.
    bool maksimeret = false;
    // The main window's outer rectangle on the screen; width 0 means never placed.
    int vinduesX = 0;
    int vinduesY = 0;
    int vinduesBredde = 0;
    int vinduesHoejde = 0;
    // Report font.
    std::string fontNavn = "Arial";
    int fontStoerrelse = 12;
    bool vaerktoejslinje = true;
    bool statuslinje = false;
    // The rate of deferred tax on the difference between book and tax value, in per cent
    // with at most two decimals.
    double udskudtSkatPct = kStandardUdskudtSkatPct;
    static constexpr double kStandardUdskudtSkatPct = 22.0;
    // Reports saved as PDF are written as PDF/A-1b, the form kept in archives: fonts
    // embedded, colours defined, the file's own description in it.
    bool pdfA = false;
    // komma, eksportfil, ansi and felter.
    CBogfEksportLayout eksport;

    static constexpr const char* kFilnavn = "settings.dat";
    // The version every save writes.
    static constexpr int kFilversion = 2;
    // A real settings file holds a few kilobytes. A larger file is not read
    // (all defaults), and the export fields may hold this much text in all,
    // references to earlier fields included.
    static constexpr size_t kMaksFilStoerrelse = 1024 * 1024;
    static constexpr size_t kMaksFeltTekst = 4 * 1024 * 1024;

    // How a load went. Whatever could not be read keeps its default.
    struct Laesning {
        enum class Status {
            Fuld,     // everything the file's version announces was read
            IngenFil, // the file could not be opened or is not a regular file; all defaults
            Afkortet, // the file ended early
            Ugyldig   // the field list names an unknown class, index or field version, its texts
                      // are beyond all reason, or the file is larger than any settings file
        };
        Status status = Status::Fuld;
        // The version the file announced (0 when none was read).
        int filversion = 0;
    };

    // Every member to its default; the export field list stays as it is.
    void SetDefaults();

    // Reads a settings file. Never fails: a missing, short or broken file
    // leaves the defaults for everything not read.
    Laesning Load(const std::string& sti);
    Laesning LoadBytes(std::string_view data);
    // Writes the file in the current version; false when it cannot be written.
    // Written as every output file is (CUdFil): the earlier file stays whole until the new
    // one is on the disk. False, with the reason naming the file in fejl, when not written.
    bool Save(const std::string& sti, std::string* fejl = nullptr) const;
    std::string SaveBytes() const;

    // OK in the export dialog: takes over the dialog's copy of the export
    // layout. True when it differs from the one held, and the settings file
    // must then be written.
    bool OvertagEksport(const CBogfEksportLayout& kopi);
};
