#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The published amount limit of the Danish depreciation rules per income year: a tax
// balance at or below it may be deducted whole, and an asset whose price is at or below
// it may be written off at once. The program knows the years it was built with; a text
// file (skattegraenser.txt) beside the program or in the data folder adds later years or
// corrects one. A year without a known limit has none: no hint is guessed for it.
class CSkatGraenser {
public:
    static constexpr const char* kFilnavn = "skattegraenser.txt";

    // The limits the program was built with.
    static CSkatGraenser Standard();

    // Reads lines "YEAR AMOUNT" (e.g. "2026 35.900"), the amount in the Danish form; a
    // line from '#' on is a comment, blank lines are skipped. A year read here replaces
    // the one held. False when the file cannot be opened; a line that is neither read nor
    // blank is named in fejl ("linje 3: ...") and skipped.
    bool LaesFil(const std::string& sti, std::vector<std::string>* fejl = nullptr);
    void LaesTekst(const std::string& tekst, std::vector<std::string>* fejl = nullptr);
    // The built-in limits, then the file of each folder that has one, in the order given
    // (the program's folder first, the data folder after it, so the user's lines win).
    static CSkatGraenser ForMapper(const std::vector<std::string>& mapper, std::vector<std::string>* fejl = nullptr);
    // The folders to read for a program in programMappe: the shared data folder of an
    // installed program (programMappe/../share/kvedra), the program's own folder, then
    // dataMappe.
    static std::vector<std::string> Mapper(const std::string& programMappe, const std::string& dataMappe);

    void Saet(int indkomstaar, double graense) { m_graenser[indkomstaar] = graense; }
    std::optional<double> Graense(int indkomstaar) const;
    const std::map<int, double>& Alle() const { return m_graenser; }
    // Whether a limit ought to be known for the income year: the years from the first
    // one known on have one each, so a year among or after them without one is missing
    // (a later year the program was not built with). Years before them are left alone.
    bool Mangler(int indkomstaar) const;

    // The file a user adds a year to: skattegraenser.txt in the last folder ForMapper
    // read (the data folder); empty when the limits were not read from folders.
    const std::string& BrugerFil() const { return m_brugerFil; }

    // The income year of fiscal year aar (named by the calendar year it begins in): the
    // calendar year the fiscal year ends in, or the year before when it ends in January,
    // February or March.
    static int Indkomstaar(int aar, int regnskabsmd);

private:
    std::map<int, double> m_graenser;
    std::string m_brugerFil;
};
