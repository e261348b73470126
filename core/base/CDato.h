#pragma once

#include <optional>
#include <string>
#include <string_view>

// A calendar date held as the number of days since 30 December 1899, the way
// every date is stored in the database. The value 0 means "no date set" and is
// still a valid value; an invalid date is one that could not be formed.
class CDato {
public:
    CDato() = default;
    explicit CDato(double dage, bool gyldig = true) : m_dage(dage), m_gyldig(gyldig) {}

    // year, month 1..12, day 1..31; an impossible date gives an invalid CDato
    static CDato FraDato(int aar, int maaned, int dag);
    static CDato Ugyldig() { return CDato(0.0, false); }

    double Dage() const { return m_dage; }
    bool Gyldig() const { return m_gyldig; }
    bool ErSat() const { return m_gyldig && m_dage != 0.0; }

    // The calendar parts of the date (time of day is ignored). Month 1..12.
    int Aar() const;
    int Maaned() const;
    int Dag() const;
    // Month counted 0 = January ... 11 = December, as the schedules count months.
    int Md0() const { return Maaned() - 1; }

    // "d/m-Y", the short Danish date form of lists.
    std::string KortTekst() const;

    bool operator==(const CDato& o) const { return m_dage == o.m_dage && m_gyldig == o.m_gyldig; }
    bool operator!=(const CDato& o) const { return !(*this == o); }

private:
    double m_dage = 0.0;
    bool m_gyldig = true;
};

// Days from 30 December 1899 to the given civil date (month 1..12); no validation.
long long DageFraCivil(int aar, int maaned, int dag);
// Whether a day count (fraction allowed) falls in the years 1 to 9999.
bool ErDagIAarene(double dage);
// The civil date of a day count (fraction ignored); all parts 0 for a count
// outside the years 1 to 9999.
void CivilFraDage(long long dage, int& aar, int& maaned, int& dag);
bool ErGyldigDato(int aar, int maaned, int dag);

// The parts of a date as it is typed into a date field (and read from a
// spreadsheet cell): day, month and year separated by "-", "/", "." or blanks
// ("1/8-25", "01-08-2025", "1.8.2025"), or digits only ("010825", "01082025");
// without a year ("1/8", "0108") the year is `aar` and medAar is false. A
// two-digit year is the one of its century nearest `aar`, at most 20 years
// ahead of it. None when the text has other characters or another shape;
// whether the parts form a real date is for ErGyldigDato to say.
struct DatoDele {
    int aar = 0;
    int maaned = 0;
    int dag = 0;
    bool medAar = true;
};
std::optional<DatoDele> LaesDatoDele(std::string_view tekst, int aar);
