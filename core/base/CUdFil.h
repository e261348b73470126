#pragma once

#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

// Why an output file was not written.
enum class UdFilFejl {
    Ingen,
    IkkeEnFil, // the target is a folder, a device, a pipe, a socket or a link to nothing
    Beskyttet, // the target is one of the files that may never be written (the open database's own)
    Findes,    // the target exists and was not to be replaced
    System,    // the system refused a step (Fejlnr() says which)
};

// The one way the program writes an output file (a report, a spreadsheet, a backup, the
// bookkeeping export, the settings). The content goes into a new file beside the target,
// made with an exclusive create that follows no link, is flushed and synced to the disk,
// and only then takes the target's name; the folder is synced after. So the target is
// either the earlier file, whole, or the new one, whole: a full disk, a failed write or a
// killed program leave the earlier file as it was. A target that is not a regular file
// (a device, a pipe, a folder, a link to nothing) is refused and never touched, and so
// are the protected files, whatever path leads to them (`../`, links, another name of
// the same file). A link to a regular file is followed: the file it points to is
// replaced and the link stays. The temporary file of a run that was killed is removed
// by the next run for the same target.
class CUdFil {
public:
    explicit CUdFil(std::string maal, std::vector<std::string> beskyttede = {});
    // An unfinished file is abandoned: the temporary file goes, the target stays.
    ~CUdFil();
    CUdFil(const CUdFil&) = delete;
    CUdFil& operator=(const CUdFil&) = delete;

    // Whether the target may be written: a regular file, or nothing yet in a folder that
    // exists, and none of the protected files.
    bool Kontroller();
    // Whether the target exists (after Kontroller).
    bool Findes() const { return m_findes; }
    // Checks the target, removes what killed runs left for it and makes the temporary
    // file. With tilfoej the earlier file's content is copied into it first, so that
    // what is written goes after it.
    bool Aabn(bool tilfoej = false);
    bool Skriv(std::string_view bytes);
    // Syncs the temporary file and gives it the target's name. Without erstat a file
    // that has come to stand under the name meanwhile is not replaced (Findes).
    bool Afslut(bool erstat = true);
    // Removes the temporary file; the target stays as it was.
    void Afbryd();

    // The temporary file while it is open, for a writer that writes by name (the backup).
    const std::string& Midlertidig() const { return m_midlertidig; }
    const std::string& Maal() const { return m_maal; }

    UdFilFejl Fejl() const { return m_fejl; }
    int Fejlnr() const { return m_fejlnr; }
    // Why, in Danish: "disken er fuld", "det er en mappe", ...
    std::string Aarsag() const;
    // "Filen X kan ikke skrives (disken er fuld)."
    std::string Besked() const;

    // The files of every database the program has open, protected from every CUdFil
    // besides those it is given: the session adds its files when it opens a database and
    // takes them away when it closes it.
    static void Beskyt(const std::vector<std::string>& filer);
    static void Frigiv(const std::vector<std::string>& filer);

    // For tests: a step that fails as the system would with the errno the hook returns
    // (0: the step runs as usual). nullptr turns it off.
    enum class Trin { Skriv, Synk, Luk, Omdoeb };
    using Indgreb = int (*)(Trin);
    static void SaetIndgreb(Indgreb indgreb);

    // The start of the name of every temporary file for a target named navn (without folder).
    static std::string MidlertidigPraefiks(const std::string& navn);

private:
    bool System(int fejlnr);
    bool Afvis(UdFilFejl fejl, int art = 0);
    void RydOp() const;
    bool KopierTidligere();

    std::string m_maal;
    std::vector<std::string> m_beskyttede;
    std::string m_sti;   // the target with every link and `..` resolved
    std::string m_mappe; // its folder, resolved
    std::string m_navn;  // its name in the folder
    bool m_findes = false;
    struct stat m_st {};
    std::string m_midlertidig;
    int m_fd = -1;
    dev_t m_tmpDev = 0;
    ino_t m_tmpIno = 0;
    UdFilFejl m_fejl = UdFilFejl::Ingen;
    int m_fejlnr = 0;
    int m_art = 0; // the file type (S_IFDIR, ...) of a refused target; 0 for a link to nothing
};

// Writes the whole content to sti through CUdFil: true when written, else false with the
// Danish message in fejl.
bool SkrivUdFil(const std::string& sti, std::string_view indhold, const std::vector<std::string>& beskyttede,
                std::string& fejl);

// A system error number in Danish words ("disken er fuld"); the system's own text for
// the rare ones.
std::string SystemAarsag(int fejlnr);
